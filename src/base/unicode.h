#pragma once

#include <string>
#include <string_view>

namespace vek {

/// Replaces `characters` by those of a text from a script: UTF-8, or Windows-1252 when it is not valid as that.
void decodeText(std::string_view text, std::u32string& characters);

} // namespace vek
