/*
 * Links script arguments and Lua globals to C++ values. Some functions read an argument as a name,
 * a position or bytes; the others make, test or return a global. `isGlobalNil` pops what it
 * pushed, while `globalResult` leaves its value on the stack as the result.
 */
#include "api/helpers.h"

#include "base/fatal.h"
#include "script/script_host.h"

#include <algorithm>

namespace vek::api {

void invalidCall(std::string_view text) {
    // Both parts are passed as arguments, so a percent sign in the text is printed and not read as
    // a format.
    fatalMessage("%s%s", std::string(text).c_str(), ScriptHost::traceback().c_str());
}

std::string_view nameArgument(Args args, int index) {
    return args.isText(index) ? args.text(index) : NamedObject::DefaultName;
}

std::optional<int> indexOfCode(Args args, int index, std::span<const int> codes) {
    const auto found = std::ranges::find(codes, args.integer(index));
    // With the codes 10, 20 and 30, an argument of 20 gives 1 and an argument of 25 gives nothing.
    return found == codes.end() ? std::nullopt : std::optional(int(found - codes.begin()));
}

ByteView userdataBytes(Args args, int index) {
    if (args.type(index) != LUA_TUSERDATA) return {};
    // This is a view into Lua's memory, valid only while the userdata lives.
    return {static_cast<const uint8_t*>(lua_touserdata(args.state(), index)), lua_objlen(args.state(), index)};
}

void makeGlobalTable(Args args, const std::string& name) {
    // The name becomes Lua source, so it must be something assignable. A value already there is
    // replaced.
    ScriptHost::of(args.state()).runString(name + " = {}");
}

bool isGlobalNil(Args args, const std::string& name) {
    lua_getglobal(args.state(), name.c_str());
    const bool nil = lua_isnil(args.state(), -1);
    lua_pop(args.state(), 1);
    return nil;
}

int globalResult(Args args, const std::string& name) {
    lua_getglobal(args.state(), name.c_str());
    return 1;
}

} // namespace vek::api
