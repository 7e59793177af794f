#pragma once

#include "platform/image/decoded_picture.h"

namespace vek {

/// A flat or cube texture with its mipmaps: DXT1 to DXT5, or uncompressed colour, luminance, alpha or bump pixels.
DecodedPicture decodeDds(ByteView file);

} // namespace vek
