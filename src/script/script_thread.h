#pragma once

#include "script/lua.h"

namespace vek {

/// Calls the global function of that name on a new operating-system thread, and pushes its Lua thread.
void startScriptThread(lua_State* caller, std::string_view name);

} // namespace vek
