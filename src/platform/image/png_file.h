// PNG files: the pictures of dialogs and textures, and captures.
#pragma once

#include "base/bytes.h"
#include "base/vector.h"
#include "platform/image/decoded_picture.h"

#include <optional>

namespace vek {

/// A byte for each channel, in rows from the top without padding.
struct Raster {
    Size size;
    int channels = 0; ///< 1 grey, 2 grey and alpha, 3 red, green and blue, 4 with alpha
    Bytes pixels;
};

/// Palettes and transparent colours become channels, and 16-bit samples bytes. Nothing for a damaged file or an
/// absurd size.
std::optional<Raster> readPng(ByteView file);

/// As a texture: blue, green, red and alpha, which is 255 for a file without it. Each 16-bit sample is narrowed to a
/// byte as it is read, and an interlaced file takes no more memory than a plain one.
DecodedPicture decodePng(ByteView file);

/// From three channels. Nothing on failure.
std::optional<Bytes> encodePng(Size size, ByteView rgb);

} // namespace vek
