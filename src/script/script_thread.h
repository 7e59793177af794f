#pragma once

#include "script/lua.h"

namespace vek {

/// Calls the global function of that name on a new operating-system thread, and pushes its Lua thread. Once
/// shut-down has begun to wait for the threads it starts none, pushes nothing and returns false.
bool startScriptThread(lua_State* caller, std::string_view name);

} // namespace vek
