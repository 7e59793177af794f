/*
 * Builds fragments of HLSL text from types, names and numbers, without any state of its own. A
 * value is taken apart by scalarsOf and put together in another shape by initialiser, which casts
 * each piece.
 */
#include "platform/effect/hlsl_text.h"

#include "base/number.h"

#include <algorithm>
#include <cfloat>
#include <charconv>

namespace vek::fx::hlsl {
namespace {

std::string fill(const Type& type, const Texts& scalars, size_t& next) {
    Texts parts;
    if (type.isArray()) {
        for (int i = 0; i < type.length(); ++i) parts.push_back(fill(type.element(), scalars, next));
    } else if (type.structure) {
        for (const Member& member : type.structure->members) parts.push_back(fill(member.type, scalars, next));
    } else {
        // The modulo lets a single scalar fill the whole type: one text for a float3 is used three
        // times. The list must not be empty.
        for (int i = 0; i < type.components(); ++i)
            parts.push_back(cast({type.base}, scalars[next++ % scalars.size()]));
        return call(type.name(), parts);
    }
    return "{" + join(parts) + "}";
}

} // namespace

std::string nameOf(const Variable& variable) {
    return variable.name + "_" + std::to_string(variable.id);
}

std::string literal(double number, Base base) {
    if (base == Base::Bool) return number != 0 ? "true" : "false";
    // The parentheses keep a minus sign apart from an operator before it: negating -1 gives -(-1),
    // where --1 would be a decrement.
    if (base == Base::Int) return "(" + std::to_string(int32_t(truncateToBits(number))) + ")";
    char digits[32];
    const auto value = float(std::clamp<double>(number, -FLT_MAX, FLT_MAX));
    // The exponent marks the number as a float, so 1 becomes 1e+00 and not the integer 1.
    char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::scientific).ptr;
    return "(" + std::string(digits, end) + ")";
}

std::string join(const Texts& texts) {
    std::string result;
    for (const std::string& text : texts) result += (result.empty() ? "" : ", ") + text;
    return result;
}

std::string call(const std::string& name, const Texts& arguments) {
    return name + "(" + join(arguments) + ")";
}

std::string cast(const Type& type, const std::string& value) {
    return "((" + type.name() + ")" + value + ")";
}

Texts scalarsOf(const Type& type, const std::string& value) {
    Texts scalars;
    for (const Row& row : rowsOf(type, value))
        for (int i = 0; i < row.type.columns; ++i)
            scalars.push_back(row.type.isScalar() ? row.path : row.path + "." + "xyzw"[i]);
    return scalars;
}

std::string initialiser(const Type& type, const Texts& scalars) {
    size_t next = 0;
    return fill(type, scalars, next);
}

} // namespace vek::fx::hlsl
