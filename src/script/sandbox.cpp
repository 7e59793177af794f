#include "script/sandbox.h"

#include "base/fatal.h"
#include "base/scoped.h"
#include "script/script_host.h"

namespace vek {

namespace {

// Lua limits the nesting of calls for each Lua thread, and every crossing starts a new one.
constexpr int MaxCrossings = 32;
thread_local int crossings = 0;

/// Runs text in another host, on a Lua thread of its own: another operating-system thread may be parked in that host.
void cross(ScriptHost& host, const std::string& text, FunctionRef<int(lua_State*)> pushArguments) {
    if (crossings == MaxCrossings) return reportProblem("script error: calls between sandbox and host nest too deeply");
    const ScopedValue deeper(crossings, crossings + 1);
    const LuaThread thread(host);
    if (luaL_loadstring(thread.state(), text.c_str()) != 0) reportError(thread.state());
    else callProtected(thread.state(), pushArguments(thread.state()));
}

void copyValue(lua_State* from, int index, lua_State* to) {
    switch (lua_type(from, index)) {
    case LUA_TBOOLEAN: return lua_pushboolean(to, lua_toboolean(from, index));
    case LUA_TNUMBER: return lua_pushnumber(to, lua_tonumber(from, index));
    case LUA_TSTRING: return lua_pushlstring(to, lua_tostring(from, index), lua_objlen(from, index));
    default: return lua_pushnil(to);
    }
}

int sandboxProxyCall(Args args) {
    // The name comes from the host, and may be an expression such as "game.score". The arguments never become text.
    const std::string name = lua_tostring(args.state(), lua_upvalueindex(2));
    cross(ScriptHost::main(), name + "(...)", [&](lua_State* target) {
        if (!lua_checkstack(target, args.count())) luaL_error(args.state(), "too many arguments");
        for (int index = 1; index <= args.count(); ++index) copyValue(args.state(), index, target);
        return args.count();
    });
    return 0;
}

} // namespace

void runInSandbox(ScriptHost& sandbox, std::string_view text) {
    cross(sandbox, std::string(text), [](lua_State*) { return 0; });
}

void defineSandboxProxy(ScriptHost& sandbox, std::string_view name) {
    cross(sandbox, "local globals, name, proxy = ... globals[name] = proxy", [&](lua_State* target) {
        lua_pushvalue(target, LUA_GLOBALSINDEX);
        pushValue(target, name);
        pushValue(target, name);
        pushFunction(target, sandboxProxyCall, 1);
        return 3;
    });
}

} // namespace vek
