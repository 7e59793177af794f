// A compressed ".x" file is its 16-byte header, a 32-bit size that nothing checks, and then blocks: a 16-bit inflated
// size, a 16-bit length that counts the letters "CK" after it, those letters and raw deflated data. Each block
// inflates to at most 32 KB, with the block before it as its history.
#pragma once

#include "base/bytes.h"

#include <optional>

namespace vek {

bool isCompressedX(ByteView file);

/// The same file uncompressed, with its header saying so. Nothing when a block is damaged, or when the blocks would
/// inflate to more than `most` bytes: that is known from their headers before any is inflated.
std::optional<Bytes> inflateCompressedX(ByteView file, size_t most);

} // namespace vek
