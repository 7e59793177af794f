#include "platform/image/picture_file.h"

#include "platform/image/dds.h"
#include "platform/image/jpeg.h"
#include "platform/image/png_data.h"

#include <algorithm>
#include <memory>

#include "platform/image/stb_image.h"

namespace vek {

namespace {

/// Feeds a file to stb_image, which takes whatever is missing from it for zeros without a word.
struct Feed {
    ByteView rest;
    bool ranDry = false;

    static int read(void* self, char* destination, int size) {
        Feed& feed = *static_cast<Feed*>(self);
        if (feed.rest.empty() && size > 0) feed.ranDry = true;
        const ByteView part = feed.take(size);
        std::fill(std::ranges::copy(part, destination).out, destination + size, 0);
        return int(part.size());
    }
    static void skip(void* self, int size) { static_cast<Feed*>(self)->take(size); }
    static int atEnd(void* self) { return static_cast<Feed*>(self)->rest.empty(); }

    ByteView take(size_t size) {
        const ByteView part = rest.first(std::min(size, rest.size()));
        rest = rest.subspan(part.size());
        return part;
    }
};

/// How many pixels the data of a TGA file covers, counting up to `wanted`. The decoder makes up for those that are
/// missing, one at a time, so that a file cut short costs as much as a whole one.
int64_t tgaPixelsHeld(ByteView tga, int64_t wanted) {
    constexpr size_t HeaderLength = 18;
    if (tga.size() < HeaderLength) return 0;
    const bool mapped = tga[1] == 1, runLength = tga[2] & 8;
    const size_t mapLength = mapped ? (tga[5] | tga[6] << 8) * ((tga[7] + 7) / 8) : 0;
    const size_t pixelBytes = std::max((tga[16] + 7) / 8, 1);
    ByteView rest = tga.subspan(std::min(tga.size(), HeaderLength + tga[0] + mapLength));
    if (!runLength) return int64_t(rest.size() / pixelBytes);

    int64_t pixels = 0;
    while (pixels < wanted && !rest.empty()) {
        // A packet repeats one pixel, or lists its pixels, 1 to 128 of them.
        const int count = (rest[0] & 127) + 1;
        const size_t length = 1 + (rest[0] & 128 ? 1 : count) * pixelBytes;
        if (length > rest.size()) break;
        pixels += count;
        rest = rest.subspan(length);
    }
    return pixels;
}

bool holdsPixels(ByteView file, int64_t width, int64_t rows) {
    if (asText(file).starts_with("\x89PNG"))
        return canHoldPixels(file.size(), width, rows, PngPixelsPerByte) && holdsPngData(file, 0);
    if (asText(file).starts_with("BM")) return canHoldPixels(file.size(), width, rows, BitmapPixelsPerByte);
    return tgaPixelsHeld(file, width * rows) >= width * rows;
}

bool hasSensibleSize(ByteView file) {
    int width, height;
    if (file.size() > INT_MAX || !stbi_info_from_memory(file.data(), int(file.size()), &width, &height, nullptr))
        return false;
    // A bitmap that is stored from the top has a negative height.
    const int64_t rows = std::abs(int64_t(height));
    return isSensibleImageSize(width, rows, file.size()) && holdsPixels(file, width, rows);
}

bool isOpaque(ByteView pixels) {
    for (size_t i = 3; i < pixels.size(); i += 4)
        if (pixels[i] != 255) return false;
    return true;
}

std::optional<gpu::Picture> decodePngBmpOrTga(ByteView file) {
    if (!hasSensibleSize(file)) return std::nullopt;
    const stbi_io_callbacks callbacks = {Feed::read, Feed::skip, Feed::atEnd};
    Feed feed = {file};
    Size size;
    int channels;
    const std::unique_ptr<uint8_t[], decltype(&stbi_image_free)> rgba(
        stbi_load_from_callbacks(&callbacks, &feed, &size.width, &size.height, &channels, 4), stbi_image_free);
    if (!rgba || feed.ranDry) return std::nullopt;

    Bytes pixels(rgba.get(), rgba.get() + size_t(size.width) * size.height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) std::swap(pixels[i], pixels[i + 2]);
    // In most 32-bit bitmaps the fourth byte is only padding.
    const bool hasAlpha = channels % 2 == 0 && !(asText(file).starts_with("BM") && isOpaque(pixels));
    return gpu::Picture::flat(hasAlpha ? gpu::Format::A8R8G8B8 : gpu::Format::X8R8G8B8, size, std::move(pixels));
}

} // namespace

std::optional<gpu::Picture> decodePicture(ByteView file) {
    if (asText(file).starts_with("DDS ")) return decodeDds(file);
    if (asText(file).starts_with("\xFF\xD8")) return decodeJpeg(file);
    return decodePngBmpOrTga(file);
}

} // namespace vek
