/*
 * Computes values by walking an expression tree recursively, holding bool, int and float
 * components alike as doubles. Numeric types travel in a fixed 16-component value, while arrays
 * and structures are written straight into the caller's span. Variables, members and array
 * elements are read from the variable's storage, at an offset that locate adds up along the chain.
 * The components that generate makes are coerced to the expression's base type, which is what
 * keeps integer arithmetic whole. Kinds that would change a variable or run a function throw
 * instead.
 */
#include "platform/effect/evaluator.h"

#include "base/number.h"
#include "platform/effect/intrinsics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vek::fx {
namespace {

using Kind = Expression::Kind;

[[noreturn]] void failAsUnknown(const Expression& expression) {
    throw CompileError{expression.line, "this value cannot be worked out outside a shader"};
}

/// A value of the expression's type, made component by component.
template <class Component> Value generate(const Expression& expression, Component component) {
    // Starts from zeros because dot runs over the full sixteen entries and relies on the unused
    // ones adding nothing.
    Value value{};
    for (int i = 0; i < expression.type.components(); ++i) value[i] = coerce(component(i), expression.type.base);
    return value;
}

int chosenElement(const Expression& indexing) {
    // Out-of-range indices are clamped, not refused: on an array of 4, index -3 picks element 0
    // and index 7 picks element 3.
    return std::clamp(truncateToInt(evaluate(indexing[1])[0]), 0, indexing[0].type.length() - 1);
}

// Returns a view into the variable's storage, not a copy. Throws when no variable is at the root
// of the chain, when it has no storage, or when the type holds no numbers.
std::span<const double> stored(const Expression& expression) {
    const Location location = locate(expression);
    if (!location.variable || !location.variable->storage || !expression.type.holdsNumbers()) failAsUnknown(expression);
    return std::span(location.variable->storage->numbers)
        .subspan(location.firstComponent, size_t(expression.type.components()));
}

Value load(const Expression& expression) {
    const std::span<const double> numbers = stored(expression);
    return generate(expression, [&](int i) { return numbers[i]; });
}

Value convert(const Expression& expression) {
    const Value from = evaluate(expression[0]);
    const Type& source = expression[0].type;
    const int columns = expression.type.columns;
    return generate(expression, [&](int i) {
        // Cuts from the top left corner. Going from 3x3 to 2x2, component 2 is row 1, column 0, so
        // it reads 2 / 2 * 3 + 0 = 3 in the source.
        return source.isScalar() ? from[0] : from[i / columns * source.columns + i % columns];
    });
}

void concatenate(const Expression& construction, std::span<double> numbers) {
    if (construction.operands.size() == 1 && construction[0].type.isScalar()) {
        // A lone scalar is repeated, so one number can fill a whole array or structure.
        std::ranges::fill(numbers, evaluate(construction[0])[0]);
        return;
    }
    for (const Expression* part : construction.operands) {
        // A source may hold more than the target, as when 6 numbers are cast to 4. The part is
        // then cut to the room that is left.
        const size_t count = std::min(numbers.size(), size_t(part->type.components()));
        evaluate(*part, numbers.first(count));
        numbers = numbers.subspan(count);
    }
}

double operate(std::string_view symbol, double a) {
    // What remains is "~". The signed cast makes ~0 come out as -1 and not as 4294967295.
    return symbol == "-" ? -a : symbol == "!" ? a == 0 : int32_t(~truncateToBits(a));
}

double operate(std::string_view symbol, double a, double b) {
    // The switch below sees just the first character, so "&&", "||", "<<" and ">>" must be settled
    // before it.
    if (symbol == "&&") return a != 0 && b != 0;
    if (symbol == "||") return a != 0 || b != 0;
    // Shifting by the full width or more is undefined in C++, so the amount wraps: 33 shifts by 1.
    if (symbol == "<<") return truncateToBits(a) << truncateToBits(b) % 32;
    if (symbol == ">>") return truncateToBits(a) >> truncateToBits(b) % 32;
    switch (symbol[0]) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    // The quotient keeps its fraction here. For ints, 7 / 2 gives 3.5, and generate then truncates
    // it to 3.
    case '/': return a / b;
    case '&': return truncateToBits(a) & truncateToBits(b);
    case '|': return truncateToBits(a) | truncateToBits(b);
    case '^': return truncateToBits(a) ^ truncateToBits(b);
    case '<': return symbol == "<" ? a < b : a <= b;
    case '>': return symbol == ">" ? a > b : a >= b;
    // Left are "==" and "!=". For "!=" the right side is false, so the result is true when a and b
    // differ.
    default: return (a == b) == (symbol == "==");
    }
}

double dot(const Value& a, const Value& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

// A left vector counts as one row and a right vector as one column. For two 2x2 matrices,
// component 1 is row 0 times column 1: a[0] * b[1] + a[1] * b[3].
Value multiply(const Expression& product, const Value& a, const Value& b) {
    const int inner = product[0].type.columns;
    const int columns = product[1].type.isMatrix() ? product[1].type.columns : 1;
    return generate(product, [&](int i) {
        double sum = 0;
        for (int k = 0; k < inner; ++k) sum += a[i / columns * inner + k] * b[k * columns + i % columns];
        return sum;
    });
}

Value callIntrinsic(const Expression& call, const Value& a, const Value& b, const Value& c) {
    const std::string_view name = call.intrinsic->name;
    const Type& type = call.type;
    // Intrinsics with a fold function work component by component; the names below need whole
    // vectors or matrices.
    if (const auto fold = call.intrinsic->fold) return generate(call, [&](int i) { return fold(a[i], b[i], c[i]); });
    if (name == "mul") return multiply(call, a, b);
    if (name == "dot") return {dot(a, b)};
    if (name == "length") return {std::sqrt(dot(a, a))};
    // This is the squared length of a - b, multiplied out. Rounding can leave it slightly below
    // zero for nearly equal points, and abs keeps the root from becoming NaN.
    if (name == "distance") return {std::sqrt(std::abs(dot(a, a) - 2 * dot(a, b) + dot(b, b)))};
    if (name == "cross") return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    // The test for zero keeps a zero vector from dividing 0 by 0.
    if (name == "normalize") return generate(call, [&](int i) { return a[i] == 0 ? 0 : a[i] / std::sqrt(dot(a, a)); });
    if (name == "reflect") return generate(call, [&](int i) { return a[i] - 2 * dot(a, b) * b[i]; });
    // The type is that of the result, so its rows are the source's columns. For a 2x3 source and a
    // 3x2 result, component 1 reads 1 * 3 + 0 = 3, the start of the source's second row.
    if (name == "transpose")
        return generate(call, [&](int i) { return a[i % type.columns * type.rows + i / type.columns]; });
    failAsUnknown(call);
}

/// The kinds that are computed from the values of up to three operands.
Value combine(const Expression& expression) {
    // Operands are evaluated before the kind is looked at, so nothing short-circuits: an unknown
    // value in the branch not taken, or to the right of "&&", still throws.
    std::array<Value, 3> operands{};
    for (size_t i = 0; i < std::min(operands.size(), expression.operands.size()); ++i)
        operands[i] = evaluate(expression[i]);
    const Value &a = operands[0], &b = operands[1], &c = operands[2];
    switch (expression.kind) {
    case Kind::Swizzle: return generate(expression, [&](int i) { return a[expression.picks[i]]; });
    case Kind::Prefix: return generate(expression, [&](int i) { return operate(expression.symbol, a[i]); });
    case Kind::Binary: return generate(expression, [&](int i) { return operate(expression.symbol, a[i], b[i]); });
    case Kind::Select:
        return generate(expression, [&](int i) { return a[expression[0].type.isScalar() ? 0 : i] != 0 ? b[i] : c[i]; });
    case Kind::Sequence: return b;
    default: return callIntrinsic(expression, a, b, c);
    }
}

} // namespace

Value evaluate(const Expression& expression) {
    if (!expression.type.isNumeric()) failAsUnknown(expression);
    switch (expression.kind) {
    case Kind::Literal: return {expression.number};
    case Kind::Variable:
    case Kind::Member: return load(expression);
    case Kind::Index: {
        // An array can exceed sixteen components, so its element is read from storage. A vector or
        // matrix may itself be a computed result and is evaluated whole.
        if (expression[0].type.isArray()) return load(expression);
        const Value whole = evaluate(expression[0]);
        // The element of a matrix is a row: index 2 into a 3x3 matrix starts at 2 * 3 = 6. For a
        // vector the element has one column, so the index is the offset.
        const int first = chosenElement(expression) * expression.type.columns;
        return generate(expression, [&](int i) { return whole[first + i]; });
    }
    case Kind::Convert: return convert(expression);
    case Kind::Construct: {
        Value parts{};
        concatenate(expression, std::span(parts).first(size_t(expression.type.components())));
        return generate(expression, [&](int i) { return parts[i]; });
    }
    case Kind::Postfix:
    case Kind::Assign:
    case Kind::Call: failAsUnknown(expression);
    default: return combine(expression);
    }
}

void evaluate(const Expression& expression, std::span<double> numbers) {
    // A span longer than the type keeps its old contents past the type's components; a shorter one
    // receives just the front of the value.
    numbers = numbers.first(std::min(numbers.size(), size_t(expression.type.components())));
    if (expression.type.isNumeric()) std::copy_n(evaluate(expression).begin(), numbers.size(), numbers.begin());
    else if (expression.kind == Kind::Construct) concatenate(expression, numbers);
    else std::copy_n(stored(expression).begin(), numbers.size(), numbers.begin());
}

Location locate(const Expression& expression) {
    if (expression.kind != Kind::Member && expression.kind != Kind::Index) return {expression.variable};
    Location location = locate(expression[0]);
    // The offset grows from the root outwards. In an array of float4, index 2 adds 2 * 4 = 8, and
    // a member after it adds its own offset within the element.
    location.firstComponent += size_t(expression.member ? expression.member->firstComponent
                                                        : chosenElement(expression) * expression.type.components());
    return location;
}

double coerce(double number, Base base) {
    return base == Base::Bool ? number != 0 : base == Base::Int ? std::trunc(number) : number;
}

} // namespace vek::fx
