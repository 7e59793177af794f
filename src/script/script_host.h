#pragma once

#include "base/bytes.h"
#include "script/args.h"
#include "script/event_manager.h"

#include <deque>
#include <optional>

namespace vek {

/// A global name that several functions serve: the first that does not decline the arguments has the call.
struct OverloadSet : NamedObject {
    std::vector<ScriptFunction> functions;
};

enum class RunResult { Ran, DidNotLoad, Failed };

/// A Lua state with the standard libraries, its events and its timer. The first host is the main one; those made
/// while it lives are its sandboxes, which have no overloaded functions.
class ScriptHost : public EventManager, public Watchable {
public:
    ScriptHost();
    ~ScriptHost() override;

    static bool hasMain() { return main_ != nullptr; }
    static ScriptHost& main() { return *main_; }
    /// The host that a state or any of its Lua threads belongs to.
    static ScriptHost& of(lua_State* state);

    /// The Lua thread on which the caller may run this host's code: the one that called into the runtime, if any.
    lua_State* luaState() const;

    void registerFunction(ScriptFunction function, const char* name);
    void registerOverload(ScriptFunction function, const char* name);
    /// Defines the global "c" + name, in upper case.
    void defineConstant(std::string_view name, int value);

    // Both run protected, and write an error to standard error.
    bool runString(std::string_view text);
    /// Text or a precompiled chunk.
    RunResult runBuffer(ByteView chunk);

    /// Unprotected, like every callback.
    void callGlobal(std::string_view name, const auto&... arguments) {
        vek::callGlobal(luaState(), name, arguments...);
    }
    /// Runs no script and no collection, so it is safe in a destructor.
    void clearGlobal(const std::string& name);

    /// Advances the timers, the sandboxes' too.
    void advance(float frameTime);

    /// Returns the new sandbox's id, from 1; none once this host has begun to close.
    std::optional<int> createSandbox();
    /// Null for an id that names no sandbox.
    ScriptHost* sandbox(int id) const;

    /// Names the script position from which the running script function was called.
    static std::string traceback();

private:
    void closeSandboxes();

    static inline ScriptHost* main_ = nullptr;

    lua_State* state_;
    std::deque<OverloadSet> overloadSets_; // the dispatchers point into it
    std::vector<std::unique_ptr<ScriptHost>> sandboxes_;
    bool closing_ = false;
};

/// Pushes a script function as a Lua value, with the values on top of the stack as its upvalues from 2 on.
void pushFunction(lua_State* state, ScriptFunction function, int upvalues = 0);

/// A Lua thread that is safe from collection, on which an operating-system thread runs its share of the scripts.
/// Make, use and destroy it under the interpreter lock. It may outlive its host, unused.
class LuaThread {
public:
    explicit LuaThread(ScriptHost& host);
    LuaThread(const LuaThread&) = delete;
    ~LuaThread();

    lua_State* state() const { return state_; }
    /// Pushes the thread as a value.
    void push(lua_State* target) const { lua_rawgeti(target, LUA_REGISTRYINDEX, anchor_); }
    /// Unprotected, like every callback.
    void callGlobal(std::string_view name, const auto&... arguments) { vek::callGlobal(state_, name, arguments...); }

private:
    Watch<ScriptHost> host_;
    lua_State* state_;
    int anchor_;
};

} // namespace vek
