/*
 * Decodes bytes to code points. The whole text is tried as strict UTF-8, and one malformed
 * sequence makes every byte a single Windows-1252 character.
 */
#include "base/unicode.h"

#include <bit>
#include <cstdint>

namespace vek {

namespace {

char32_t fromWindows1252(uint8_t byte) {
    constexpr std::u32string_view From128 = U"€ ‚ƒ„…†‡ˆ‰Š‹Œ Ž  ‘’“”•–—˜™š›œ žŸ";
    static_assert(From128.size() == 32);
    return byte >= 128 && byte < 160 ? From128[byte - 128] : byte;
}

bool decodeUtf8(std::string_view text, std::u32string& characters) {
    constexpr char32_t LeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    for (size_t i = 0; i < text.size();) {
        // The leading 1 bits give the sequence length: 0 for ASCII, 3 for 0xE2. Exactly 1 marks a
        // continuation byte, which cannot start a character.
        const size_t length = std::countl_one(uint8_t(text[i]));
        if (length == 1 || length > 4 || length > text.size() - i) return false;
        char32_t character = text[i++] & 0x7F >> length;
        for (size_t taken = 1; taken < length; ++taken, ++i) {
            if ((text[i] & 0xC0) != 0x80) return false;
            character = character << 6 | (text[i] & 0x3F);
        }
        const bool isSurrogate = character >= 0xD800 && character < 0xE000;
        // Refuses overlong forms: C0 80 decodes to 0, but two bytes must reach at least 0x80.
        if (character < LeastOfLength[length] || character > 0x10FFFF || isSurrogate) return false;
        characters += character;
    }
    return true;
}

} // namespace

void decodeText(std::string_view text, std::u32string& characters) {
    characters.clear();
    if (decodeUtf8(text, characters)) return;
    // The failed attempt may have left the characters that came before the bad byte.
    characters.clear();
    for (const char byte : text) characters += fromWindows1252(byte);
}

} // namespace vek
