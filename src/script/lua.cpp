/*
 * Turns Lua errors into text or reports, and fetches the globals that are about to be called.
 */
#include "script/lua.h"

#include "base/fatal.h"

namespace vek {

std::string popError(lua_State* state) {
    const char* text = lua_tostring(state, -1);
    // Copied before the pop, after which Lua may collect the text.
    std::string message = text ? text : std::string("(an error of type ") + luaL_typename(state, -1) + ")";
    lua_pop(state, 1);
    return message;
}

void reportError(lua_State* state) {
    reportProblem("script error: %s", popError(state).c_str());
}

bool callProtected(lua_State* state, int arguments) {
    if (lua_pcall(state, arguments, 0, 0) == 0) return true;
    reportError(state);
    return false;
}

void pushGlobalFunction(lua_State* state, std::string_view name) {
    luaL_checkstack(state, LUA_MINSTACK, "callback");
    pushValue(state, name);
    lua_gettable(state, LUA_GLOBALSINDEX);
    // Only nil is caught here; a global that holds a number passes and fails in the later call.
    if (lua_isnil(state, -1)) luaL_error(state, "attempt to call global '%s' (a nil value)", std::string(name).c_str());
}

} // namespace vek
