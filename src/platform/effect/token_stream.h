#pragma once

#include "platform/effect/token.h"

namespace vek::fx {

/// A reading position in a run of tokens. Whatever is expected and missing throws `CompileError`.
class TokenStream {
public:
    explicit TokenStream(Tokens tokens);

    const Token& peek(size_t ahead = 0) const {
        return position_ + ahead < tokens_.size() ? tokens_[position_ + ahead] : end_;
    }
    int line() const { return peek().line; }
    bool atEnd() const { return position_ == tokens_.size(); }
    bool at(std::string_view text) const { return peek().text == text; }
    /// The words of the effect framework may be written in any case.
    bool atWord(std::string_view word) const;

    const Token& next();
    bool accept(std::string_view text);
    bool acceptWord(std::string_view word);
    void expect(std::string_view text);
    const std::string& expectName();
    void expectEnd() const;

    /// From the opening bracket that stands here over its partner; gives what lies between.
    Tokens takeGroup();
    /// Up to the first of these one-character symbols outside brackets, or to the end.
    Tokens takeUntil(std::string_view symbols);

    [[noreturn]] void fail(std::string message) const;
    [[noreturn]] void failExpecting(std::string_view what) const;

private:
    Tokens tokens_;
    size_t position_ = 0;
    Token end_;
};

} // namespace vek::fx
