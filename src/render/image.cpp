#include "render/image.h"

#include "base/file.h"
#include "platform/files.h"
#include "platform/image/png_file.h"

#include <algorithm>

namespace vek {

namespace {

void blackenInvisiblePixels(Bytes& rgba) {
    for (size_t i = 0; i < rgba.size(); i += 4)
        if (rgba[i + 3] == 0) std::fill_n(&rgba[i], 3, 0);
}

} // namespace

bool Image::decodePng(std::string_view name, ByteView data) {
    setName(name);
    const Bytes file = data.empty() ? readFile(resolvePath(name)).value_or(Bytes()) : Bytes();
    Raster raster = readPng(data.empty() ? file : data).value_or(Raster());
    if (raster.channels == 4) blackenInvisiblePixels(raster.pixels);
    // Taken as they are, for a picture as large as the screen would cost as much again.
    pixels_ = std::move(raster.pixels);
    size_ = raster.size;
    channels_ = raster.channels;
    ++revision_;
    return hasPixels();
}

std::span<uint8_t> Image::rewrite(Size size, int channels) {
    pixels_.resize(size_t(size.width) * size.height * channels);
    size_ = size;
    channels_ = channels;
    ++revision_;
    return pixels_;
}

} // namespace vek
