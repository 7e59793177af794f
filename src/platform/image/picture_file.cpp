#include "platform/image/picture_file.h"

#include "platform/image/dds.h"
#include "platform/image/jpeg.h"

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

bool hasSensibleSize(ByteView file) {
    int width, height;
    if (file.size() > INT_MAX || !stbi_info_from_memory(file.data(), int(file.size()), &width, &height, nullptr))
        return false;
    // A bitmap that is stored from the top has a negative height.
    const int64_t rows = std::abs(int64_t(height));
    return isSensibleImageSize(width, rows) && canHoldPixels(file.size(), width, rows);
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
