// What the chunks of a PNG file really hold, whatever its header claims.
#pragma once

#include "base/bytes.h"

namespace vek {

/// Whether each chunk lies whole inside the file, and its image data inflates to `length` bytes or more. Decoders make
/// room for a chunk, or for all the pixels, before they know; this costs no more memory than a small buffer.
bool holdsPngData(ByteView png, size_t length);

} // namespace vek
