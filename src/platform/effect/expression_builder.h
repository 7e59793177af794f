/*
 * Turns operators, calls and conversions into typed expression nodes that are added to a module. A
 * builder holds nothing but a reference to the module and one source line, so it is cheap to make
 * for a single construct. The public functions check their operands, and failures leave as
 * CompileError with that line. Since nodes link to their operands by pointer, the module has to
 * outlive the builder and keep its nodes in place.
 */
#pragma once

#include "platform/effect/module.h"

namespace vek::fx {

using Operands = std::vector<const Expression*>;

/// The typing rules: makes expressions, putting in the conversions that the language implies.
class ExpressionBuilder {
public:
    // The line is fixed for the builder's life, so nodes from another line need a new builder.
    ExpressionBuilder(Module& module, int line) : module_(module), line_(line) {}

    const Expression& literal(Base base, double number) const;
    const Expression& variable(Variable& variable) const;
    /// A member of a structure, or a swizzle.
    const Expression& field(const Expression& value, const std::string& name) const;
    const Expression& index(const Expression& value, const Expression& index) const;

    // Returns the same node when the type already matches, so callers may convert without checking
    // first.
    const Expression& convert(const Expression& value, const Type& type) const;
    const Expression& construct(const Type& type, Operands parts) const;

    const Expression& prefix(const std::string& symbol, const Expression& value) const;
    const Expression& postfix(const std::string& symbol, const Expression& value) const;
    const Expression& binary(const std::string& symbol, const Expression& left, const Expression& right) const;
    const Expression& select(const Expression& condition, const Expression& yes, const Expression& no) const;
    const Expression& assign(const Expression& target, const Expression& value) const;
    const Expression& sequence(const Expression& first, const Expression& second) const;

    /// Chooses among the functions of that name, leaving out `caller`, and then among the built-in ones.
    const Expression& call(const std::string& name, Operands arguments, const Function* caller = nullptr) const;
    // Takes a function that is already chosen, so it weighs no overloads; arguments left out need
    // an initial value.
    const Expression& call(const Function& function, Operands arguments) const;

private:
    const Expression& make(Expression expression) const;
    Type commonType(const Operands& values, Base atLeast) const;
    // Also serves as the check that the target can be written to, so it must run on the original
    // operand.
    void markAssigned(const Expression& target) const;
    const Expression& callIntrinsic(const Intrinsic& intrinsic, Operands arguments) const;
    const Expression& callMatrixIntrinsic(const Intrinsic& intrinsic, const Operands& arguments) const;
    const Expression& multiply(const Intrinsic& mul, const Expression& left, const Expression& right) const;
    [[noreturn]] void fail(std::string message) const { throw CompileError{line_, std::move(message)}; }

    Module& module_;
    int line_;
};

} // namespace vek::fx
