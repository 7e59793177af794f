#pragma once

#include "base/bytes.h"
#include "base/vector.h"

#include <optional>

namespace vek {

/// A byte for each channel, in rows from the top without padding.
struct Raster {
    Size size;
    int channels = 0; ///< 1 grey, 2 grey and alpha, 3 red, green and blue, 4 with alpha
    Bytes pixels;
};

/// Palettes and transparent colours become channels. Nothing for a damaged file or an absurd size.
std::optional<Raster> readPng(ByteView file);

/// From three channels. Nothing on failure.
std::optional<Bytes> encodePng(Size size, ByteView rgb);

} // namespace vek
