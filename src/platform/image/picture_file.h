#pragma once

#include "platform/gpu/picture.h"

#include <optional>

namespace vek {

constexpr int64_t MaxImagePixels = 8192 * 8192;

/// Whether a file may claim this size: more is refused before any memory is taken for it.
constexpr bool isSensibleImageSize(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= gpu::MaxTextureSize && height <= gpu::MaxTextureSize &&
           width * height <= MaxImagePixels;
}

/// Decodes a PNG, JPEG, BMP, TGA or DDS file at its own size. The format is X8R8G8B8 for a file without alpha and
/// A8R8G8B8 for one with it; only DDS files bring other formats, mipmaps and cube faces. Nothing for a damaged file.
std::optional<gpu::Picture> decodePicture(ByteView file);

} // namespace vek
