#pragma once

#include "platform/image/decoded_picture.h"

namespace vek {

/// A BMP file of any header, from OS/2's first to the fifth of Windows: palettes of 1 to 8 bits, 16 and 32 bits packed
/// by masks, and 24 bits. Run-length coding is refused.
DecodedPicture decodeBitmap(ByteView file);

} // namespace vek
