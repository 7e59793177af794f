#include "gui/gui_callbacks.h"

#include "base/scoped.h"
#include "gui/current_element.h"
#include "gui/gui_thread.h"
#include "gui/gui_window.h"
#include "gui/toolkit.h"
#include "script/interpreter_lock.h"
#include "script/script_host.h"

#include <deque>

namespace vek {
namespace {

/// Of a function without arguments, or else of the callback of an element.
struct Call {
    std::string function;
    int elementId = 0;
};

std::unique_ptr<LuaThread> guiLuaThread; // guarded by the interpreter lock
std::deque<Call> queuedCalls;            // the first stays while it runs
bool callbackRunning = false;
std::string runningFunction; // while it runs; guarded by the interpreter lock

void callElement(int id) {
    const ToolkitLock toolkit;
    GuiElement* element = guiFindElement(id);
    if (!element) return; // a script deleted it while this thread waited for the interpreter
    const CurrentElement::Pin pin(*element);
    const std::string function = element->callbackName(), name = element->name();

    const ToolkitUnlock unlocked;
    runningFunction = function;
    if (guiLuaThread && !function.empty()) guiLuaThread->callGlobal(function, name);
}

void run(const Call& call) {
    const ScopedValue running(callbackRunning, true);
    const ToolkitUnlock unlocked;
    const InterpreterLock::Held interpreter;
    const ScopedValue named(runningFunction, call.function);
    if (call.elementId) callElement(call.elementId);
    else if (guiLuaThread && !call.function.empty()) guiLuaThread->callGlobal(call.function);
}

void runOrQueue(Call call) {
    if (isGuiThread() && !callbackRunning) run(call);
    else queuedCalls.push_back(std::move(call));
}

} // namespace

const LuaThread* createGuiLuaThread() {
    if (guiLuaThread) return nullptr;
    guiLuaThread = std::make_unique<LuaThread>(ScriptHost::main());
    return guiLuaThread.get();
}

void releaseGuiLuaThread() {
    guiLuaThread.reset();
}

void queueGuiCallback(std::string function) {
    waitForGuiThread([] { return queuedCalls.empty(); });
    const ToolkitLock lock;
    queuedCalls.push_back({std::move(function)});
}

void guiWidgetCallback(const GuiElement& element) {
    runOrQueue({.elementId = element.id()});
}

void guiFunctionCallback(std::string function) {
    runOrQueue({std::move(function)});
}

/// What a callback queues waits for the next turn, so that one which queues itself does not starve the dialogs.
void runQueuedGuiCallbacks() {
    for (size_t due = queuedCalls.size(); due > 0; --due) {
        run(queuedCalls.front());
        queuedCalls.pop_front();
    }
}

bool isGuiCallbackRunning() {
    return callbackRunning;
}

std::string runningGuiCallback() {
    return runningFunction;
}

} // namespace vek
