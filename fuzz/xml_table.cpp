// XML data tables, read into a Lua table and written out again.
#include "script/xml_table.h"
#include "fuzz_target.h"

#include <lauxlib.h>
#include <lua.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static lua_State* const state = luaL_newstate();
    lua_newtable(state);
    if (vek::readXmlTable(state, {data, size})) vek::writeXmlTable(state, -1);
    lua_settop(state, 0);
    lua_gc(state, LUA_GCCOLLECT, 0);
    return 0;
}
