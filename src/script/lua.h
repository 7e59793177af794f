// Lua is built as C++, so its headers are read without C linkage.
#pragma once

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace vek {

inline void pushValue(lua_State* state, std::nullptr_t) {
    lua_pushnil(state);
}

inline void pushValue(lua_State* state, std::same_as<bool> auto value) {
    lua_pushboolean(state, value);
}

template <class T, class = std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>>
void pushValue(lua_State* state, T value) {
    lua_pushnumber(state, lua_Number(value));
}

inline void pushValue(lua_State* state, std::string_view text) {
    lua_pushlstring(state, text.empty() ? "" : text.data(), text.size());
}

inline void pushValue(lua_State* state, const char* text) {
    lua_pushstring(state, text);
}

/// The error on top of the stack, which is popped.
std::string popError(lua_State* state);

/// Writes the error on top of the stack to standard error, and pops it.
void reportError(lua_State* state);

/// Calls the function below the arguments, protected and for no results. An error is reported and gives false.
bool callProtected(lua_State* state, int arguments);

/// Pushes a global that is about to be called. Raises an error that names it when it cannot be.
void pushGlobalFunction(lua_State* state, std::string_view name);

/// Calls a global function for no results. An error goes to the enclosing protected call, or else ends the process.
void callGlobal(lua_State* state, std::string_view name, const auto&... arguments) {
    pushGlobalFunction(state, name);
    (pushValue(state, arguments), ...);
    lua_call(state, sizeof...(arguments), 0);
}

} // namespace vek
