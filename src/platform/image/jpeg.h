#pragma once

#include "platform/image/decoded_picture.h"

namespace vek {

/// Grey, colour, CMYK and YCCK JPEG files, baseline, progressive or arithmetic coded.
DecodedPicture decodeJpeg(ByteView file);

} // namespace vek
