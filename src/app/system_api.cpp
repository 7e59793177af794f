#include "app/system_api.h"

#include "api/codes.h"
#include "app/application.h"
#include "base/fatal.h"
#include "base/scoped.h"
#include "media/sound_manager.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/priority.h"
#include "render/camera_state.h"
#include "render/material.h"
#include "script/interpreter_lock.h"
#include "script/script_thread.h"
#include "script/thread.h"

#include <filesystem>

namespace vek::api {

namespace {

/// True for OK and for Yes.
bool messageBox(const std::string& text, bool isQuestion) {
    const std::string title = Application::instance().name();
    const InterpreterLock::Dropped dropped;
    if (isQuestion) return askQuestion(BoxKind::Information, title, text);
    showMessageBox(BoxKind::Information, title, text);
    return true;
}

/// The first argument of this form of `msg` is never shown.
int fileDialog(Args args) {
    const std::string title(args.text(3)), filter(args.text(4));
    const bool forSaving = args.flag(5);
    const std::optional<std::string> path = [&] {
        const InterpreterLock::Dropped dropped;
        return chooseFile(title, filter, forSaving);
    }();
    return path ? args.results(*path) : args.results(nullptr);
}

} // namespace

int doNothing(Args) {
    return 0;
}

int fail(Args args) {
    fatalMessage("%s", args.text(1).data());
    return 0;
}

int msg(Args args) {
    if (args.code<WindowCode>(2) == WindowCode::FileDialog) return fileDialog(args);
    const bool isQuestion = args.count() > 1;
    const bool answer = messageBox(std::string(args.text(1)), isQuestion);
    return isQuestion ? args.results(answer) : 0;
}

int beep(Args) {
    ringBell();
    return 0;
}

int call(Args args) {
    if (!args.isNumber(1)) {
        ScriptHost::main().runString(args.text(1));
        return 0;
    }
    switch (args.code<CallCode>(1)) {
    case CallCode::Queued: Application::instance().queueCall(args.text(2)); break;
    case CallCode::Now: ScriptHost::main().callGlobal(args.text(2)); break;
    case CallCode::Refocus: Application::instance().windowEvents().clearFocusFlag(); break;
    default: break;
    }
    return 0;
}

int tick(Args) {
    if (!Thread::isMain()) return 0; // frames belong to the main thread, whose loop goes on anyway
    currentCamera = {};
    lastAppliedMaterial = {};
    const Watch<CapturedState> holder = CurrentState::holder();
    const ScopeExit restore([&] { CurrentState::setHolder(holder.get()); });
    Application::instance().tick();
    return 0;
}

int exit(Args) {
    requestQuit();
    return 0;
}

int sleep(Args args) {
    sleepMilliseconds(std::max(truncateToInt(args.number(1) * 1000), 0));
    return 0;
}

int dir(Args args) {
    const std::vector<std::string> names = listDirectory(args.isText(1) ? args.text(1) : "*.*");
    lua_createtable(args.state(), int(names.size()), 0);
    int key = 0;
    for (const std::string& name : names) {
        pushValue(args.state(), name);
        lua_rawseti(args.state(), -2, ++key);
    }
    return 1;
}

int chdir(Args args) {
    std::error_code error;
    std::filesystem::current_path(resolvePath(args.text(1)), error);
    return args.results(!error);
}

int getcwd(Args args) {
    std::error_code error;
    return args.results(std::filesystem::current_path(error).native());
}

int setPriority(Args args) {
    setProcessPriority(args.code<PriorityClass>(1));
    return 0;
}

int newThread(Args args) {
    if (args.kind(1) != Kind::Thread || !args.isText(2)) return Declined;
    return startScriptThread(args.state(), args.text(2)) ? 1 : Declined;
}

int getNumber(Args args) {
    return args.kind(1) == Kind::Number ? args.results(CurrentState::number()) : Declined;
}

int setNumber(Args args) {
    if (args.kind(1) != Kind::Number) return Declined;
    CurrentState::setNumber(args.number(2));
    return 0;
}

int enable(Args args) {
    switch (args.code<EnableCode>(1)) {
    case EnableCode::Sound3D: SoundManager::enable3DMode(); return 0;
    case EnableCode::LockableBackBuffer: return 0; // this device can always read its back buffer
    default: return Declined;
    }
}

} // namespace vek::api
