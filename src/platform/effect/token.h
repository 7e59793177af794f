#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vek::fx {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool isNameCharacter(char c) {
    return isDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// A word such as "TEXCOORD3" or "r0", taken apart.
struct NumberedName {
    explicit NumberedName(std::string_view word);

    std::string stem; ///< what stands before the first digit, in lower case
    int number = 0;   ///< 0 when there is none; never more than four digits are read
};

struct Token {
    enum class Kind { End, Name, Number, String, Symbol };

    Kind kind = Kind::End;
    std::string text; ///< as written, so a string has its quotes
    int line = 0;
    bool startsLine = false;
    bool afterSpace = false;
    bool inert = false; ///< a macro's name met inside its own expansion, which is never replaced

    bool isName() const { return kind == Kind::Name; }
    /// What a string says.
    std::string unquoted() const;
};

using Tokens = std::span<const Token>;

/// Never fails: a character that belongs to nothing is a symbol, and one outside ASCII is a space. A NUL ends the text.
std::vector<Token> tokenise(std::string_view text);

/// The tokens as one line of text.
std::string spell(Tokens tokens);

} // namespace vek::fx
