/*
 * Parses a function body by recursive descent, with one method for each form of statement. The
 * parsers for expressions and declarations work on the same token stream, so whatever one of them
 * consumes is gone for the others. Names live in scopes of the module that open and close along
 * with the blocks, hence the order in which things are parsed and declared decides what a name
 * means.
 */
#include "platform/effect/statement_parser.h"

namespace vek::fx {

using Kind = Statement::Kind;

StatementParser::StatementParser(Tokens body, Module& module, const Function& function)
    : tokens_(body), module_(module), function_(function) {
    expressions_.function = &function;
}

Statement StatementParser::body() {
    const Module::Scope scope(module_);
    // Parameters stand in a scope outside that of the block, so the body's own variables are
    // declared in an inner one.
    for (Variable* parameter : function_.parameters) module_.declare(*parameter);
    Statement result = block();
    // Catches a stray closing brace, at which block stops without consuming it.
    tokens_.expectEnd();
    return result;
}

Statement StatementParser::block() {
    const Module::Scope scope(module_);
    Statement result;
    while (!tokens_.atEnd() && !tokens_.at("}")) result.children.push_back(statement());
    return result;
}

Statement StatementParser::statement() {
    // Statements recurse into each other, so each level is counted for as long as it is being
    // read.
    const Nesting nesting(depth_, tokens_.line());
    declarations_.skipAttributes();
    if (tokens_.accept("{")) {
        Statement inner = block();
        tokens_.expect("}");
        return inner;
    }
    if (tokens_.accept("if")) return ifStatement();
    if (tokens_.accept("for")) return forLoop();
    if (tokens_.accept("while")) return whileLoop();
    if (tokens_.accept("do")) return doLoop();
    for (const std::string_view keyword : {"return", "break", "continue", "discard"})
        if (tokens_.accept(keyword)) return jump(keyword);
    return declarations_.acceptTypedef() ? Statement{} : simpleStatement();
}

Statement StatementParser::scopedStatement() {
    // A branch or loop body without braces may be a declaration; its name ends with it.
    const Module::Scope scope(module_);
    return statement();
}

Statement StatementParser::simpleStatement() {
    Statement result;
    if (declarations_.atDeclaration()) result = declaration();
    else if (!tokens_.at(";")) result = {Kind::Evaluate, &expressions_.expression()};
    tokens_.expect(";");
    return result;
}

Statement StatementParser::declaration() {
    Variable common = declarations_.specifiers();
    common.home = Variable::Home::Local;
    Statement result;
    // A type may be declared without any variable. The semicolon is left for simpleStatement.
    if (tokens_.at(";")) return result;
    do {
        Variable& variable = module_.add(declarations_.declarator(common));
        // Read before the name is declared, so in "float x = x" the right side means an outer x.
        // In "a = 1, b = a", however, a is already known.
        declarations_.initialValue(variable);
        if (variable.isConst) declarations_.storeInitialValue(variable);
        module_.declare(variable);
        result.children.push_back({.kind = Kind::Declare, .variable = &variable});
    } while (tokens_.accept(","));
    return result;
}

Statement StatementParser::ifStatement() {
    Statement result{Kind::If, &bracketedCondition()};
    result.children.push_back(scopedStatement());
    // The innermost if gets to look for the else first, and so takes it.
    if (tokens_.accept("else")) result.children.push_back(scopedStatement());
    return result;
}

// A variable declared in the head belongs to the enclosing block, and is still there after the loop.
Statement StatementParser::forLoop() {
    tokens_.expect("(");
    Statement result;
    result.children.push_back(simpleStatement());
    // "for (int i = 0; i < 4; i++)" becomes a block of two children, the declaration and this
    // loop. A missing condition stays null.
    Statement loop{Kind::For, tokens_.at(";") ? nullptr : &condition()};
    tokens_.expect(";");
    if (!tokens_.at(")")) loop.step = &expressions_.expression();
    tokens_.expect(")");
    loop.children.push_back(scopedStatement());
    result.children.push_back(std::move(loop));
    return result;
}

Statement StatementParser::whileLoop() {
    // A while loop is a For without a step.
    Statement loop{Kind::For, &bracketedCondition()};
    loop.children.push_back(scopedStatement());
    return loop;
}

Statement StatementParser::doLoop() {
    Statement loop{Kind::DoWhile};
    loop.children.push_back(scopedStatement());
    tokens_.expect("while");
    // The body's scope is closed by now, so the condition cannot see variables declared in it.
    loop.expression = &bracketedCondition();
    tokens_.expect(";");
    return loop;
}

Statement StatementParser::jump(std::string_view keyword) {
    Statement result{.kind = Kind::Jump, .keyword = keyword};
    // A bare return leaves the expression null only in a void function. In others the expression
    // parser meets the semicolon.
    if (keyword == "return" && (!tokens_.at(";") || function_.result.type.base != Base::Void))
        result.expression = &expressions_.build().convert(expressions_.expression(), function_.result.type);
    tokens_.expect(";");
    return result;
}

const Expression& StatementParser::condition() {
    return expressions_.build().convert(expressions_.expression(), {Base::Bool});
}

const Expression& StatementParser::bracketedCondition() {
    tokens_.expect("(");
    const Expression& result = condition();
    tokens_.expect(")");
    return result;
}

} // namespace vek::fx
