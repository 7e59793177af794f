#pragma once

#include "platform/effect/expression_builder.h"
#include "platform/effect/token_stream.h"

#include <functional>

namespace vek::fx {

/// Reads expressions, and the names of types, which occur inside them.
class ExpressionParser {
public:
    ExpressionParser(TokenStream& tokens, Module& module) : tokens_(tokens), module_(module) {}

    /// Gives further names a value, as the states of a pass do. They hide variables.
    std::function<std::optional<double>(const std::string& name)> namedConstant;
    /// The function whose body is being read.
    const Function* function = nullptr;

    /// With the comma operator.
    const Expression& expression();
    const Expression& assignment();
    /// "(a, b)"
    Operands arguments();
    /// The values in a list in braces, however it is nested; or one value without braces.
    Operands list();
    /// A value for a variable of that type, whose length is filled in if it was left open.
    const Expression& initialValue(Type& type);

    Type typeName();
    /// Adds the array lengths that follow, if any.
    Type withLengths(Type type);

    ExpressionBuilder build() const { return {module_, tokens_.line()}; }

private:
    const Expression& binary(int lowestPrecedence);
    const Expression& unary();
    const Expression& cast();
    const Expression& postfix();
    const Expression& primary();
    const Expression& number();
    const Expression& name();
    bool atCast() const;
    Type typeArguments(bool isMatrix);
    int size(const Expression& value, int largest) const;
    void checkSize(const Type& type) const;

    TokenStream& tokens_;
    Module& module_;
    int depth_ = 0;
};

} // namespace vek::fx
