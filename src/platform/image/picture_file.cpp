#include "platform/image/picture_file.h"

#include "base/text.h"
#include "platform/image/bitmap.h"
#include "platform/image/dds.h"
#include "platform/image/jpeg.h"
#include "platform/image/png_file.h"

#include <algorithm>
#include <memory>

#include "platform/image/stb_image.h"

namespace vek {

namespace {

using namespace std::literals;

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

/// Files that are known but not read, by the bytes they begin with.
std::optional<Refusal> knownUnreadable(std::string_view file) {
    const struct {
        std::string_view signature, name;
    } formats[] = {
        {"GIF8", "GIF"}, {"II*"sv, "TIFF"}, {"MM\0*"sv, "TIFF"}, {"8BPS", "Photoshop"}, {"\0\0\1\0"sv, "icon"}};
    for (const auto& format : formats)
        if (file.starts_with(format.signature)) return unreadable(std::string(format.name));
    if (file.starts_with("RIFF") && file.size() >= 12 && file.substr(8, 4) == "WEBP") return unreadable("WebP");
    return std::nullopt;
}

/// A TGA file has no signature: what does not read as one is no picture at all.
DecodedPicture decodeTga(ByteView file) {
    int width, height;
    if (file.size() > INT_MAX || !stbi_info_from_memory(file.data(), int(file.size()), &width, &height, nullptr))
        return unreadable("");
    if (const std::optional<Refusal> refusal = sizeRefusal(width, height, file.size(), TgaPixelsPerByte))
        return *refusal;
    if (tgaPixelsHeld(file, int64_t(width) * height) < int64_t(width) * height) return damaged();

    const stbi_io_callbacks callbacks = {Feed::read, Feed::skip, Feed::atEnd};
    Feed feed = {file};
    Size size;
    int channels;
    const std::unique_ptr<uint8_t[], decltype(&stbi_image_free)> rgba(
        stbi_load_from_callbacks(&callbacks, &feed, &size.width, &size.height, &channels, 4), stbi_image_free);
    if (!rgba || feed.ranDry) return damaged();

    Bytes pixels(rgba.get(), rgba.get() + size_t(size.width) * size.height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) std::swap(pixels[i], pixels[i + 2]);
    return gpu::Picture::flat(channels % 2 == 0 ? gpu::Format::A8R8G8B8 : gpu::Format::X8R8G8B8, size,
                              std::move(pixels));
}

} // namespace

std::optional<Refusal> sizeRefusal(int64_t width, int64_t height, size_t fileSize, int64_t pixelsPerByte) {
    if (width <= 0 || height <= 0) return damaged();
    if (!isSensibleImageSize(width, height))
        return Refusal{Refusal::Kind::TooLarge, format("%lld x %lld pixels", (long long)width, (long long)height)};
    if (isSensibleImageSize(width, height, fileSize) && canHoldPixels(fileSize, width, height, pixelsPerByte))
        return std::nullopt;
    return Refusal{Refusal::Kind::TooLargeForFile,
                   format("%lld x %lld pixels in %zu bytes", (long long)width, (long long)height, fileSize)};
}

DecodedPicture decodePicture(ByteView file) {
    const std::string_view text = asText(file);
    if (text.empty()) return Refusal{Refusal::Kind::Missing};
    if (text.starts_with("DDS ")) return decodeDds(file);
    if (text.starts_with("\xFF\xD8")) return decodeJpeg(file);
    if (text.starts_with("\x89PNG")) return decodePng(file);
    if (text.starts_with("BM")) return decodeBitmap(file);
    if (std::optional<Refusal> known = knownUnreadable(text)) return *known;
    return decodeTga(file);
}

} // namespace vek
