/*
 * Runs a global script function on a new operating-system thread, with a Lua thread that the
 * caller creates beforehand under the interpreter lock.
 */
#include "script/script_thread.h"

#include "base/fatal.h"
#include "script/interpreter_lock.h"
#include "script/script_host.h"
#include "script/thread.h"

namespace vek {

namespace {

struct ScriptThreadRunner {
    std::string name;
    std::unique_ptr<LuaThread> thread;
};

void scriptThreadMain(ScriptThreadRunner& runner) {
    const InterpreterLock::Held held;
    runner.thread->callGlobal(runner.name);
    // Reset while `held` is in scope, because the destructor changes the Lua registry and the
    // runner itself may die after the lock is dropped.
    runner.thread.reset();
}

} // namespace

bool startScriptThread(lua_State* caller, std::string_view name) {
    if (!Thread::mayStart()) return false;
    const auto runner = std::make_shared<ScriptThreadRunner>();
    runner->name = name;
    runner->thread = std::make_unique<LuaThread>(ScriptHost::of(caller));
    runner->thread->push(caller);
    if (!Thread::start([runner] { scriptThreadMain(*runner); }))
        fatalMessage("could not start a thread for %s", runner->name.c_str());
    return true;
}

} // namespace vek
