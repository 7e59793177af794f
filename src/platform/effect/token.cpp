/*
 * Splits text into tokens in a single pass, taking turns between skipping space and scanning one
 * token, both of which advance the same position and line count. Each token records whether it
 * begins a line and whether a gap came before it, which is enough for `spell` to join tokens again
 * without running separate words together.
 */
#include "platform/effect/token.h"

#include "base/text.h"

#include <charconv>

namespace vek::fx {
namespace {

constexpr std::string_view LongSymbols[] = {"<<=", ">>=", "++", "--", "+=", "-=", "*=", "/=", "%=", "&=", "|=",
                                            "^=",  "==",  "!=", "<=", ">=", "&&", "||", "<<", ">>", "##"};

class Lexer {
public:
    // Cutting at the first NUL lets `peek` use '\0' for the end and nothing else.
    explicit Lexer(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

    std::vector<Token> run() {
        std::vector<Token> tokens;
        while (true) {
            const size_t previousEnd = position_;
            // `skipSpace` stands first because it has to run every time; the other way round, `||`
            // would skip it before the first token.
            const bool startsLine = skipSpace() || tokens.empty();
            if (!peek()) return tokens;
            const size_t start = position_;
            const int line = line_;
            const Token::Kind kind = scan();
            tokens.push_back(
                {kind, std::string(text_.substr(start, position_ - start)), line, startsLine, start > previousEnd});
        }
    }

private:
    char peek(size_t ahead = 0) const { return position_ + ahead < text_.size() ? text_[position_ + ahead] : '\0'; }
    bool at(std::string_view text) const { return text_.substr(position_).starts_with(text); }
    bool atLineEnd() const { return !peek() || peek() == '\n' || peek() == '\r'; }

    /// Steps over one character, or over both of a two-character line break.
    void advance() {
        // `atLineEnd` is also true at the end of the text, which must not add a line.
        if (!peek()) return;
        line_ += atLineEnd();
        position_ += at("\r\n") ? 2 : 1;
    }

    // Blanks may stand between the backslash and the line break. The line is counted, but
    // `skipSpace` does not report it as ended, so a directive can run on over several lines.
    bool skipContinuation() {
        if (peek() != '\\') return false;
        const size_t end = text_.find_first_not_of(" \t", position_ + 1);
        if (end == text_.npos || (text_[end] != '\n' && text_[end] != '\r')) return false;
        position_ = end;
        advance();
        return true;
    }

    // A line comment stops before its line break, which `skipSpace` then reports. Breaks inside a
    // block comment only raise the line count. A block comment that is never closed runs to the
    // end.
    bool skipComment() {
        if (at("//")) {
            while (!atLineEnd())
                if (!skipContinuation()) advance();
            return true;
        }
        if (!at("/*")) return false;
        for (position_ += 2; peek() && !at("*/");) advance();
        if (peek()) position_ += 2;
        return true;
    }

    /// Returns whether a line ended.
    bool skipSpace() {
        bool lineEnded = false;
        while (peek()) {
            if (skipComment() || skipContinuation()) continue;
            // Works whether `char` is signed or not: a byte outside ASCII is either negative or
            // above '~'.
            if (peek() > ' ' && peek() <= '~') break;
            lineEnded |= atLineEnd();
            advance();
        }
        return lineEnded;
    }

    void skipWhile(bool (*accepts)(char)) {
        while (accepts(peek())) ++position_;
    }

    Token::Kind scan() {
        // Digits are name characters as well, so numbers have to be tried before names.
        if (isDigit(peek()) || (peek() == '.' && isDigit(peek(1)))) return scanNumber();
        if (peek() == '"') return scanString();
        if (!isNameCharacter(peek())) return scanSymbol();
        skipWhile(isNameCharacter);
        return Token::Kind::Name;
    }

    Token::Kind scanNumber() {
        skipWhile(isDigit);
        // The point of "1.xxx" belongs to a swizzle.
        if (peek() == '.' && peek(1) != 'x' && peek(1) != 'r') ++position_;
        skipWhile(isDigit);
        if (lowerCase(peek()) == 'e' && (peek(1) == '+' || peek(1) == '-')) position_ += 2;
        // Takes suffixes and whatever the steps above left. In "1.5e-3f" that is "3f", after "1",
        // ".", "5" and "e-"; in "0x1F" it is "x1F".
        skipWhile(isNameCharacter);
        return Token::Kind::Number;
    }

    Token::Kind scanString() {
        // The character after a backslash is stepped over, so an escaped quote does not close the
        // string. An unclosed string stops at the end of its line.
        for (advance(); !atLineEnd() && peek() != '"'; advance())
            if (peek() == '\\') advance();
        if (peek() == '"') advance();
        return Token::Kind::String;
    }

    Token::Kind scanSymbol() {
        size_t length = 1;
        // The longest match wins whatever the order of the table: "<<=" beats both "<<" and "<=".
        // A character that matches nothing is a symbol of length 1.
        for (const std::string_view symbol : LongSymbols)
            if (symbol.size() > length && at(symbol)) length = symbol.size();
        position_ += length;
        return Token::Kind::Symbol;
    }

    std::string_view text_;
    size_t position_ = 0;
    int line_ = 1;
};

} // namespace

// `stem` is initialised first, and its length says where the digits begin: "TEXCOORD12" gives
// "texcoord" and 12. If no digit follows, `from_chars` leaves `number` at 0.
NumberedName::NumberedName(std::string_view word) : stem(lowerCase(word.substr(0, word.find_first_of("0123456789")))) {
    const std::string_view digits = word.substr(stem.size(), 4);
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
}

std::string Token::unquoted() const {
    std::string result;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        // Other backslashes stay: they are far more often part of a path than an escape.
        if (text[i] == '\\' && (text[i + 1] == '\\' || text[i + 1] == '"')) ++i;
        result += text[i];
    }
    return result;
}

std::vector<Token> tokenise(std::string_view text) {
    return Lexer(text).run();
}

std::string spell(Tokens tokens) {
    std::string text;
    for (const Token& token : tokens) {
        if (token.afterSpace && !text.empty()) text += ' ';
        text += token.text;
    }
    return text;
}

} // namespace vek::fx
