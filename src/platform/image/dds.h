#pragma once

#include "platform/gpu/picture.h"

#include <optional>

namespace vek {

/// A flat or cube texture with its mipmaps: DXT1 to DXT5, or uncompressed colour, luminance, alpha or bump pixels.
std::optional<gpu::Picture> decodeDds(ByteView file);

} // namespace vek
