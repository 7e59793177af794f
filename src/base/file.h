// Whole files, by native path. A path from a script goes through `resolvePath` first.
#pragma once

#include "base/bytes.h"

#include <optional>
#include <string>

namespace vek {

/// Nothing when the path is not a regular file that can be read.
std::optional<Bytes> readFile(const std::string& path);

/// Replaces the file in one step: after a failure, what was there before is still whole.
bool writeFile(const std::string& path, ByteView contents);

} // namespace vek
