/*
 * Copies a texture's pixels into three-byte RGB, masked to the bits its format stores, and writes
 * them out as PNG. The changed mark is set by blackening and cleared by each attempt to copy.
 */
#include "render/texture_image.h"

#include "base/file.h"
#include "platform/files.h"
#include "platform/image/picture_file.h"
#include "platform/image/png_file.h"

#include <algorithm>

namespace vek {

namespace {

constexpr int Channels = 3;

/// The bits of each byte that the format really stores; none for a format that is not copied.
uint8_t storedBits(gpu::Format format) {
    // Five-bit channels keep their top five bits: a byte read as 0xFF becomes 0xF8.
    switch (format) {
    case gpu::Format::A8R8G8B8:
    case gpu::Format::X8R8G8B8: return 0xFF;
    case gpu::Format::A1R5G5B5:
    case gpu::Format::X1R5G5B5: return 0xF8;
    default: return 0;
    }
}

} // namespace

TextureImage::TextureImage(Size size, gpu::Format format) {
    if (storedBits(format) && isSensibleImageSize(size.width, size.height)) rewrite(size, Channels);
}

bool TextureImage::copyPixels(gpu::Texture& texture) {
    // Cleared before the read, so a failed copy is not asked for again until something sets the
    // mark.
    changed_ = false;
    const uint8_t bits = storedBits(texture.format());
    const Bytes bgra = bits ? texture.read() : Bytes();
    if (bgra.empty()) return false;

    const uint8_t* source = bgra.data();
    const std::span<uint8_t> rgb = rewrite(texture.size(), Channels);
    // Source pixels are blue, green, red, alpha without row padding: channel 0 takes byte 2,
    // channel 2 takes byte 0, and alpha is skipped.
    for (size_t i = 0; i < rgb.size(); i += Channels, source += 4)
        for (int channel = 0; channel < Channels; ++channel) rgb[i + channel] = source[2 - channel] & bits;
    return true;
}

void TextureImage::blacken() {
    std::ranges::fill(rewrite(size(), Channels), 0);
    changed_ = true;
}

bool TextureImage::writePng(std::string_view path) const {
    if (!hasPixels()) return false;
    const std::optional<Bytes> file = encodePng({width(), height()}, pixels());
    return file && writeFile(resolvePath(path), *file);
}

} // namespace vek
