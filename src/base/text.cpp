/*
 * Compares names, takes them apart and formats printf patterns. Only A to Z are folded, whatever
 * the locale, so the bytes of other letters must match exactly.
 */
#include "base/text.h"

#include <algorithm>
#include <cstdio>

namespace vek {

namespace {

bool sameLetter(char a, char b) {
    return lowerCase(a) == lowerCase(b);
}

} // namespace

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = lowerCase(c);
    return lower;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, sameLetter);
}

bool endsWithIgnoreCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && equalsIgnoreCase(text.substr(text.size() - ending.size()), ending);
}

size_t commonEnding(std::string_view a, std::string_view b) {
    // For an empty name, `rend() - 1` below would lie before `rbegin()`.
    if (a.empty() || b.empty()) return 0;
    // Both ranges stop short of the first character, so "Tree" and "tree" share 3.
    return std::mismatch(a.rbegin(), a.rend() - 1, b.rbegin(), b.rend() - 1, sameLetter).first - a.rbegin();
}

std::string_view fileNamePart(std::string_view path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == path.npos ? path : path.substr(separator + 1);
}

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, va_list arguments) {
    if (!pattern) return {};
    va_list copy;
    // Measuring uses up a list, so it gets a copy and the original remains for the writing.
    va_copy(copy, arguments);
    // A formatting error gives a negative length, which counts as 0.
    std::string text(std::max(std::vsnprintf(nullptr, 0, pattern, copy), 0), '\0');
    va_end(copy);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

} // namespace vek
