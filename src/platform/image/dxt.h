// The block-compressed formats DXT1 to DXT5.
#pragma once

#include "platform/gpu/picture.h"

namespace vek {

/// The bytes that one level of this size takes.
size_t dxtLength(gpu::Format format, Size size);

/// One level, laid out as in `gpu::Picture`. `blocks` holds at least `dxtLength` bytes.
Bytes decodeDxt(ByteView blocks, gpu::Format format, Size size);

} // namespace vek
