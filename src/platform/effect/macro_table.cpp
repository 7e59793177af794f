/*
 * Replaces macro names in a token list by their bodies until nothing is left to replace. Tokens
 * wait on a stack, and a replacement goes back onto it to be read again, so names inside it are
 * replaced in turn. Meanwhile its macro is marked as expanding, until an end token beneath the
 * replacement is reached. The marks and the count of spent bytes belong to the table, so the
 * nested expansion of arguments shares them.
 */
#include "platform/effect/macro_table.h"

#include "platform/effect/compile_error.h"
#include "platform/effect/token_stream.h"

#include <algorithm>

namespace vek::fx {
namespace {

constexpr size_t MaxExpandedBytes = 96 << 20;
constexpr size_t MaxParameters = 128;

/// Joins the last token and the first of `right` into one.
void paste(std::vector<Token>& left, Tokens right) {
    // Both sides must hold a token. The joined spelling is read afresh, so `a` and `1` become the
    // one name `a1`.
    const std::vector<Token> joined = tokenise(left.back().text + right.front().text);
    left.pop_back();
    left.insert(left.end(), joined.begin(), joined.end());
    left.insert(left.end(), right.begin() + 1, right.end());
}

} // namespace

void MacroTable::define(Tokens definition) {
    TokenStream tokens(definition);
    const std::string& name = tokens.expectName();
    Macro macro;
    // A bracket opens a parameter list only when it touches the name: `F(x)` takes a parameter,
    // while `F (x)` is a plain macro with the body `(x)`.
    if (tokens.at("(") && !tokens.peek().afterSpace) {
        macro.parameters.emplace();
        for (const Token& token : tokens.takeGroup())
            if (token.isName()) macro.parameters->push_back(token.text);
        if (macro.parameters->size() > MaxParameters) tokens.fail("too many macro parameters");
    }
    while (!tokens.atEnd()) macro.body.push_back(tokens.next());
    macros_[name] = std::move(macro);
}

std::vector<Token> MacroTable::expand(Tokens input) {
    if (input.empty()) return {};
    const Nesting nesting(depth_, input.front().line);
    charge(input, input.front().line);
    std::vector<Token> output;
    // Reversed, so that taking a token and putting a replacement in front both happen at the cheap
    // end of the vector.
    Pending pending(input.rbegin(), input.rend());
    while (peek(pending)) {
        Token token = std::move(pending.back());
        pending.pop_back();
        Macro* macro = invokedMacro(token, pending);
        if (!macro) {
            output.push_back(std::move(token));
            continue;
        }
        std::vector<Token> replacement = substitute(*macro, takeArguments(token, *macro, pending), token.line);
        if (!replacement.empty()) replacement.front().afterSpace = token.afterSpace;
        // Set after the arguments are expanded, so the inner call in `F(F(1))` is still replaced,
        // while an `F` in the body of `F` is not.
        macro->expanding = true;
        pending.push_back({Token::Kind::End, token.text});
        pending.insert(pending.end(), replacement.rbegin(), replacement.rend());
    }
    return output;
}

const Token* MacroTable::peek(Pending& pending) {
    for (; !pending.empty(); pending.pop_back()) {
        if (pending.back().kind != Token::Kind::End) return &pending.back();
        macros_.at(pending.back().text).expanding = false;
    }
    return nullptr;
}

MacroTable::Macro* MacroTable::invokedMacro(Token& name, Pending& pending) {
    const auto found = name.isName() ? macros_.find(name.text) : macros_.end();
    if (found == macros_.end()) return nullptr;
    Macro& macro = found->second;
    // The mark stays on the token, so a name met inside its own expansion is left alone even if it
    // is read again as part of an argument.
    name.inert |= macro.expanding;
    if (name.inert) return nullptr;
    if (!macro.parameters) return &macro;
    // The bracket may lie beyond the end of the replacement that produced the name. Without a
    // bracket the name stays ordinary text.
    const Token* following = peek(pending);
    return following && following->text == "(" ? &macro : nullptr;
}

MacroTable::Arguments MacroTable::takeArguments(const Token& name, const Macro& macro, Pending& pending) {
    if (!macro.parameters) return {};
    Arguments arguments(1);
    // Drops the opening bracket, which `invokedMacro` has left on top. In `(a, (b, c))` the depth
    // is 2 at the second comma, so the arguments are `a` and `(b, c)`.
    pending.pop_back();
    for (int depth = 1; depth > 0; pending.pop_back()) {
        const Token* token = peek(pending);
        if (!token) throw CompileError{name.line, "the arguments of '" + name.text + "' are never closed"};
        depth += (token->text == "(") - (token->text == ")");
        if (depth == 1 && token->text == ",") arguments.emplace_back();
        else if (depth > 0) arguments.back().push_back(*token);
    }
    // Missing arguments become empty and surplus ones are dropped, so `substitute` can index by
    // parameter.
    arguments.resize(macro.parameters->size());
    return arguments;
}

std::vector<Token> MacroTable::substitute(const Macro& macro, const Arguments& arguments, int line) {
    const auto argumentFor = [&](const Token& token) -> const std::vector<Token>* {
        if (!macro.parameters) return nullptr;
        const auto found = std::ranges::find(*macro.parameters, token.text);
        return found == macro.parameters->end() ? nullptr : &arguments[size_t(found - macro.parameters->begin())];
    };
    charge(macro.body, line);
    std::vector<Token> result;
    bool leftIsEmpty = true;
    for (TokenStream body(macro.body); !body.atEnd();) {
        const bool pasted = body.accept("##");
        const bool quoted = argumentFor(body.peek(1)) && body.accept("#");
        const Token& token = body.next();
        std::vector<Token> piece{token};
        if (const auto* argument = argumentFor(token)) {
            // Operands of `#` and `##` are used as written; other arguments are fully expanded
            // first.
            if (quoted) piece = {{Token::Kind::String, '"' + spell(*argument) + '"'}};
            else piece = pasted || body.at("##") ? *argument : expand(*argument);
            if (!piece.empty()) piece.front().afterSpace = token.afterSpace;
            charge(piece, line);
        }
        if (pasted && !leftIsEmpty && !piece.empty() && !result.empty()) {
            charge({&result.back(), 1}, line);
            paste(result, piece);
        } else result.insert(result.end(), piece.begin(), piece.end());
        // With `a` empty, `x a ## b` must not join `b` to `x`. An empty piece within a chain of
        // `##` leaves a left side that has text as it was.
        leftIsEmpty = piece.empty() && (leftIsEmpty || !pasted);
    }
    for (Token& token : result) token.line = line;
    return result;
}

void MacroTable::charge(Tokens tokens, int line) {
    // The total only grows, so many small expansions reach the limit just as one huge one does.
    for (const Token& token : tokens) spent_ += sizeof token + token.text.size();
    if (spent_ > MaxExpandedBytes) throw CompileError{line, "the text is too large once its macros are expanded"};
}

} // namespace vek::fx
