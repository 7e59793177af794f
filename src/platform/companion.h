#pragma once

#include "base/bytes.h"

#include <string_view>

namespace vek {

/// Runs one of the runtime's own companion programs to its end, with the request as its input. Returns what it wrote.
Bytes runCompanion(std::string_view name, ByteView request);

} // namespace vek
