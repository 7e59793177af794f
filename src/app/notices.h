#pragma once

#include <string_view>

namespace vek {

/// The licence notices of the engine and of the libraries that it uses.
extern const std::string_view Notices;

} // namespace vek
