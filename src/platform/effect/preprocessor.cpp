/*
 * Runs through the tokens line by line, obeys directives and gathers the text of active branches.
 * Gathered text is expanded in one go, when a definition is about to change or the input ends, so
 * a macro call may stretch over several lines. Conditions form a stack with the innermost last,
 * and their expressions go through the same macro table, parser and evaluator as the effect
 * itself.
 */
#include "platform/effect/preprocessor.h"

#include "platform/effect/evaluator.h"
#include "platform/effect/expression_parser.h"
#include "platform/effect/macro_table.h"

#include <algorithm>

namespace vek::fx {
namespace {

class Preprocessor {
public:
    std::vector<Token> run(Tokens input) {
        for (auto start = input.begin(); start != input.end();) {
            // The search begins after `start`, which itself starts a line.
            const auto end = std::find_if(start + 1, input.end(), [](const Token& token) { return token.startsLine; });
            // A line with nothing but `#` does nothing.
            if (start->text != "#") {
                if (isActive()) unexpanded_.insert(unexpanded_.end(), start, end);
            } else if (start + 1 != end) directive(start[1], {start + 2, end});
            start = end;
        }
        if (!conditions_.empty()) throw CompileError{conditions_.back().line, "#if without #endif"};
        flush();
        return std::move(output_);
    }

private:
    struct Condition {
        int line;
        bool active = false;
        bool settled = false; ///< no later branch can be taken
    };

    // The innermost condition is enough, since one opened inside an inactive branch is settled
    // from the outset and cannot become active.
    bool isActive() const { return conditions_.empty() || conditions_.back().active; }

    void flush() {
        std::ranges::move(macros_.expand(unexpanded_), std::back_inserter(output_));
        unexpanded_.clear();
    }

    void directive(const Token& name, Tokens rest) {
        if (name.text == "if" || name.text == "ifdef" || name.text == "ifndef") {
            // Settled at once when the surrounding text is inactive, so none of its branches is
            // taken, not even `#else`.
            conditions_.push_back({.line = name.line, .settled = !isActive()});
            beginBranch(name, rest);
        } else if (name.text == "elif" || name.text == "else" || name.text == "endif") {
            if (conditions_.empty()) throw CompileError{name.line, "#" + name.text + " without #if"};
            if (name.text == "endif") conditions_.pop_back();
            else beginBranch(name, rest);
        } else if (isActive()) command(name, rest);
    }

    void command(const Token& name, Tokens rest) {
        if (name.text == "pragma" || name.text == "line" || name.kind == Token::Kind::Number) return;
        if (name.text == "error") throw CompileError{name.line, "#error " + spell(rest)};
        if (name.text == "include") throw CompileError{name.line, "an effect cannot include other files"};
        if (rest.empty() || (name.text != "define" && name.text != "undef"))
            throw CompileError{name.line, "invalid directive #" + name.text};
        // Text before the directive must still see the old definitions: with `A` defined as 1,
        // used, redefined as 2 and used again, the output is 1 and then 2.
        flush();
        if (name.text == "define") macros_.define(rest);
        else macros_.undefine(rest.front().text);
    }

    void beginBranch(const Token& name, Tokens rest) {
        Condition& condition = conditions_.back();
        // A settled condition is not evaluated, so an `#elif` after the branch taken, or within
        // inactive text, cannot raise an error through its expression.
        condition.active = !condition.settled && holds(name, rest);
        condition.settled |= condition.active;
    }

    bool holds(const Token& name, Tokens rest) {
        if (name.text == "else") return true;
        if (rest.empty()) throw CompileError{name.line, "#" + name.text + " without a condition"};
        // Covers `ifdef` and `ifndef`: the branch is taken when being defined agrees with the
        // directive being `ifdef`.
        if (name.text.ends_with("def")) return macros_.isDefined(rest.front().text) == (name.text == "ifdef");

        // `defined` is answered before expansion, or with `A` defined as 1 the test `defined(A)`
        // would turn into `defined(1)`.
        std::vector<Token> condition = macros_.expand(withDefinedAnswered(rest));
        // Names that remain after expansion count as 0, apart from `true`, which counts as 1.
        for (Token& token : condition)
            if (token.isName()) token = truth(token.text == "true", name.line);
        // Owns the parsed expression and must outlive its evaluation.
        Module scratch;
        TokenStream tokens(condition);
        return evaluate(ExpressionParser(tokens, scratch).assignment())[0] != 0;
    }

    std::vector<Token> withDefinedAnswered(Tokens condition) const {
        std::vector<Token> result;
        for (TokenStream tokens(condition); !tokens.atEnd();) {
            result.push_back(tokens.next());
            if (result.back().text != "defined") continue;
            // Accepts both `defined A` and `defined(A)`, and an opened bracket must be closed.
            const bool bracketed = tokens.accept("(");
            result.back() = truth(macros_.isDefined(tokens.expectName()), result.back().line);
            if (bracketed) tokens.expect(")");
        }
        return result;
    }

    static Token truth(bool value, int line) { return {Token::Kind::Number, value ? "1" : "0", line}; }

    MacroTable macros_;
    std::vector<Condition> conditions_;
    // Text of active branches that still waits for expansion; `flush` moves it on to `output_`.
    std::vector<Token> unexpanded_;
    std::vector<Token> output_;
};

} // namespace

std::vector<Token> preprocess(std::string_view text) {
    return Preprocessor().run(tokenise(text));
}

} // namespace vek::fx
