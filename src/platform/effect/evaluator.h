// Works out expressions outside shaders: array lengths, initial values and the values of pass states. Parameters count
// with their present values. An expression that cannot be worked out throws `CompileError`, whatever those values are.
#pragma once

#include "platform/effect/syntax.h"

namespace vek::fx {

/// A scalar, a vector or the rows of a matrix, from the front; the rest is zero.
using Value = std::array<double, 16>;

/// For an expression of a numeric type. Allocates nothing.
Value evaluate(const Expression& expression);

/// For arrays and structures too: fills `numbers` with as many components as it takes.
void evaluate(const Expression& expression, std::span<double> numbers);

/// A part of a variable, with indices kept in range.
struct Location {
    const Variable* variable = nullptr;
    size_t firstComponent = 0;
};

/// Where a chain of members and indices leads. The variable is null for any other expression.
Location locate(const Expression& expression);

/// What becomes of a number that is stored with that base type.
double coerce(double number, Base base);

} // namespace vek::fx
