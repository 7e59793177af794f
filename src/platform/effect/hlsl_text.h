// Pieces of generated shader code that depend on nothing but their arguments.
#pragma once

#include "platform/effect/syntax.h"

namespace vek::fx::hlsl {

using Texts = std::vector<std::string>;

/// No two variables have the same name here, and none is a keyword.
std::string nameOf(const Variable& variable);

std::string literal(double number, Base base);
/// "name(a, b)"
std::string call(const std::string& name, const Texts& arguments);
std::string join(const Texts& texts);
std::string cast(const Type& type, const std::string& value);

/// Every scalar of a value, in order.
Texts scalarsOf(const Type& type, const std::string& value);
/// An initial value for a variable of that type, from enough scalars or from just one.
std::string initialiser(const Type& type, const Texts& scalars);

} // namespace vek::fx::hlsl
