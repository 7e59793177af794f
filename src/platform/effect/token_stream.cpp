/*
 * Reads forward through a run of tokens that it does not own, so the tokens must outlive the
 * stream and the spans taken from it. Past the last token `peek` yields an empty end token, which
 * lets the tests simply fail there. The `accept` functions move only on a match, while the
 * `expect` functions throw on a mismatch.
 */
#include "platform/effect/token_stream.h"

#include "base/text.h"
#include "platform/effect/compile_error.h"

namespace vek::fx {
namespace {

bool isOneOf(const Token& token, std::string_view symbols) {
    return token.text.size() == 1 && symbols.find(token.text[0]) != symbols.npos;
}

} // namespace

TokenStream::TokenStream(Tokens tokens) : tokens_(tokens) {
    // Gives errors at the end the line of the last token.
    if (!tokens.empty()) end_.line = tokens.back().line;
}

bool TokenStream::atWord(std::string_view word) const {
    return equalsIgnoreCase(peek().text, word);
}

const Token& TokenStream::next() {
    if (atEnd()) fail("unexpected end");
    return tokens_[position_++];
}

bool TokenStream::accept(std::string_view text) {
    const bool found = at(text);
    position_ += found;
    return found;
}

bool TokenStream::acceptWord(std::string_view word) {
    const bool found = atWord(word);
    position_ += found;
    return found;
}

void TokenStream::expect(std::string_view text) {
    if (!accept(text)) failExpecting("'" + std::string(text) + "'");
}

const std::string& TokenStream::expectName() {
    if (!peek().isName()) failExpecting("a name");
    return next().text;
}

void TokenStream::expectEnd() const {
    if (!atEnd()) fail("unexpected '" + peek().text + "'");
}

Tokens TokenStream::takeGroup() {
    if (!isOneOf(peek(), "([{")) failExpecting("an opening bracket");
    const int firstLine = line();
    // Only brackets of the one kind count, since comments in assembly may hold stray ones of the others.
    const std::string_view open = next().text;
    const std::string_view close = open == "(" ? ")" : open == "[" ? "]" : "}";
    const size_t start = position_;
    for (int depth = 1; depth > 0; ++position_) {
        // Reports the line of the opening bracket, which helps more than the end of the text.
        if (atEnd()) throw CompileError{firstLine, "'" + std::string(open) + "' is never closed"};
        depth += at(open) - at(close);
    }
    // By now the position is past the closing bracket, hence the 1. For "( a )" read from 0,
    // `start` is 1 and the position 3, so the length is 1.
    return tokens_.subspan(start, position_ - 1 - start);
}

Tokens TokenStream::takeUntil(std::string_view symbols) {
    const size_t start = position_;
    while (!atEnd() && !isOneOf(peek(), symbols)) {
        // Jumps over a whole group, so a symbol inside it does not stop the search. The symbol
        // found is left unread.
        if (isOneOf(peek(), "([{")) takeGroup();
        else ++position_;
    }
    return tokens_.subspan(start, position_ - start);
}

void TokenStream::fail(std::string message) const {
    throw CompileError{line(), std::move(message)};
}

void TokenStream::failExpecting(std::string_view what) const {
    fail("expected " + std::string(what) + (atEnd() ? " at the end" : " before '" + peek().text + "'"));
}

} // namespace vek::fx
