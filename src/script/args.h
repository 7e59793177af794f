#pragma once

#include "base/colour.h"
#include "base/vector.h"
#include "script/kind.h"
#include "script/lua.h"

namespace vek {

/// What a function of an overload set returns, having pushed nothing, for arguments that are not its own.
constexpr int Declined = -1;

/// The arguments of a script call, by position from 1. Reading never fails: what is missing or of another type
/// reads as 0, false or the empty text.
class Args {
public:
    explicit Args(lua_State* state) : state_(state), count_(lua_gettop(state)) {}

    lua_State* state() const { return state_; }
    int count() const { return count_; }

    /// One of Lua's type constants.
    int type(int index) const { return index <= count_ ? lua_type(state_, index) : LUA_TNONE; }
    /// A number, or a string that reads as one.
    bool isNumber(int index) const { return index <= count_ && lua_isnumber(state_, index); }
    /// A string or a number.
    bool isText(int index) const { return index <= count_ && lua_isstring(state_, index); }
    /// Full or light.
    bool isUserdata(int index) const { return index <= count_ && lua_isuserdata(state_, index); }

    float number(int index) const { return index <= count_ ? lua_tonumber(state_, index) : 0; }
    int integer(int index) const { return truncateToInt(number(index)); }
    uint32_t bits(int index) const { return truncateToBits(number(index)); }
    bool flag(int index) const { return index <= count_ && lua_toboolean(state_, index); }
    /// Up to the first NUL, which also ends the view. Valid until the script function returns.
    std::string_view text(int index) const { return isText(index) ? lua_tostring(state_, index) : ""; }
    template <class Code> Code code(int index) const { return Code(integer(index)); }
    Kind kind(int index) const { return code<Kind>(index); }

    // These read consecutive arguments.
    Vector2 vector2(int first) const { return {number(first), number(first + 1)}; }
    Vector3 vector3(int first) const { return {number(first), number(first + 1), number(first + 2)}; }
    Colour rgb(int first) const { return {number(first), number(first + 1), number(first + 2), 1}; }

    /// Pushes numbers, booleans, texts and nil (`nullptr`), and gives their count: `return args.results(x, y);`
    int results(const auto&... values) const {
        (pushValue(state_, values), ...);
        return sizeof...(values);
    }
    int results(Vector3 v) const { return results(v.x, v.y, v.z); }

private:
    lua_State* state_;
    int count_;
};

/// Returns how many results it pushed, or `Declined`.
using ScriptFunction = int (*)(Args args);

} // namespace vek
