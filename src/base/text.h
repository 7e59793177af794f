#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace vek {

constexpr char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

std::string lowerCase(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool endsWithIgnoreCase(std::string_view text, std::string_view ending);

/// How many characters two names share at their ends, without regard to case. A name's first character never counts.
size_t commonEnding(std::string_view a, std::string_view b);

/// What follows the last slash or backslash.
std::string_view fileNamePart(std::string_view path);

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments);

} // namespace vek
