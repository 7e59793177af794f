/*
 * Turns the tokens of a function body into a tree of statements, leaving expressions and
 * declarations to two helper parsers that share its stream and module.
 */
#pragma once

#include "platform/effect/declaration_parser.h"

namespace vek::fx {

/// Reads the body of one function.
class StatementParser {
public:
    /// `body` is what stands between the braces.
    StatementParser(Tokens body, Module& module, const Function& function);

    Statement body();

private:
    Statement statement();
    Statement block();
    Statement scopedStatement();
    Statement simpleStatement();
    Statement declaration();
    Statement ifStatement();
    Statement forLoop();
    Statement whileLoop();
    Statement doLoop();
    Statement jump(std::string_view keyword);
    const Expression& condition();
    const Expression& bracketedCondition();

    // The order matters: members are initialized from top to bottom, and the two parsers below
    // take references to those above them.
    TokenStream tokens_;
    Module& module_;
    const Function& function_;
    ExpressionParser expressions_{tokens_, module_};
    DeclarationParser declarations_{tokens_, module_, expressions_};
    int depth_ = 0;
};

} // namespace vek::fx
