/*
 * Decodes a DDS texture into a picture whose faces each hold a chain of mipmap levels. The header
 * is copied raw and its pixel format normalized first, since the choice of format and the
 * unpacking of pixels both rely on the adjusted flags and masks. Format, shape and size are
 * settled before any pixel is decoded. The data after the header is one view that each face and
 * level shortens by its own length, so they must be taken in file order.
 */
#include "platform/image/dds.h"

#include "platform/image/dxt.h"
#include "platform/image/packed_channel.h"
#include "platform/image/picture_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vek {

namespace {

using gpu::Format;
using Masks = std::array<uint32_t, 4>;

/// DXT1 is the densest format: 16 pixels in 8 bytes.
constexpr int64_t DdsPixelsPerByte = 2;

struct PixelFormat {
    enum Flag : uint32_t {
        HasAlpha = 0x1,
        AlphaOnly = 0x2,
        Coded = 0x4,
        Rgb = 0x40,
        Luminance = 0x20000,
        BumpLuminance = 0x40000,
        Bump = 0x80000,
    };

    uint32_t size, flags, code, bits;
    Masks masks; ///< red, green, blue and alpha, or u, v, luminance (or w) and q

    bool isBump() const { return flags & (Bump | BumpLuminance); }
};

struct Header {
    enum Shape : uint32_t { Cube = 0x200, AllFaces = 0xFC00, Volume = 0x200000 };

    uint32_t magic, size, flags, height, width, pitch, depth, levels, reserved[11];
    PixelFormat pixels;
    uint32_t usage, shape, unused[3];
};
// The header is filled by a plain copy, and the pixels are taken to start right after it, so
// padding or a changed field would shift everything.
static_assert(sizeof(Header) == 128);

/// Spells out the formats that some writers give by number, and drops the masks that do not count.
PixelFormat normalized(PixelFormat pixels) {
    if (pixels.flags & PixelFormat::Coded) {
        // The two bump formats given by number lose the coded flag here, so that formatOf,
        // channelsOf and unpack treat them as masked pixels.
        switch (Format(pixels.code)) {
        case Format::V8U8: return {.flags = PixelFormat::Bump, .bits = 16, .masks = {0xFF, 0xFF00}};
        case Format::Q8W8V8U8:
            return {.flags = PixelFormat::Bump, .bits = 32, .masks = {0xFF, 0xFF00, 0xFF0000, 0xFF000000}};
        default: return pixels;
        }
    }
    // One mask for all three colours makes grey: 0xFF alone becomes 0xFF, 0xFF, 0xFF.
    if (pixels.flags & PixelFormat::Luminance) pixels.masks[1] = pixels.masks[2] = pixels.masks[0];
    if (!(pixels.flags & (PixelFormat::HasAlpha | PixelFormat::AlphaOnly | PixelFormat::Bump))) pixels.masks[3] = 0;
    return pixels;
}

Format formatOf(const PixelFormat& pixels) {
    if (pixels.flags & PixelFormat::Coded) {
        // With the low three bytes equal, the range check comes down to the highest byte, the
        // digit 1 to 5.
        const bool isDxt = (pixels.code & 0xFFFFFF) == (uint32_t(Format::Dxt1) & 0xFFFFFF) &&
                           pixels.code >= uint32_t(Format::Dxt1) && pixels.code <= uint32_t(Format::Dxt5);
        return isDxt ? Format(pixels.code) : Format::Unknown;
    }
    // A pixel must be 1 to 4 whole bytes: unpack divides by that count and copies that many bytes
    // into 32 bits.
    if (pixels.bits % 8 != 0 || pixels.bits < 8 || pixels.bits > 32 || pixels.masks == Masks{}) return Format::Unknown;
    if (pixels.flags & PixelFormat::BumpLuminance) return Format::X8L8V8U8;
    if (pixels.flags & PixelFormat::Bump) return pixels.masks[2] ? Format::Q8W8V8U8 : Format::V8U8;
    // Unpacked pixels have four bytes whatever the format says. Mask layouts not listed here, such
    // as 24 bits or 8-bit luminance, count as plain 32-bit colour.
    if (pixels.masks == Masks{0xF800, 0x7E0, 0x1F, 0}) return Format::R5G6B5;
    if (pixels.masks == Masks{0x7C00, 0x3E0, 0x1F, 0}) return Format::X1R5G5B5;
    if (pixels.masks == Masks{0x7C00, 0x3E0, 0x1F, 0x8000}) return Format::A1R5G5B5;
    return pixels.masks[3] ? Format::A8R8G8B8 : Format::X8R8G8B8;
}

/// In the order of a picture's bytes.
std::array<PackedChannel, 4> channelsOf(const PixelFormat& pixels) {
    const Masks& masks = pixels.masks;
    if (!pixels.isBump())
        return {{{masks[2], false, 0}, {masks[1], false, 0}, {masks[0], false, 0}, {masks[3], false, 255}}};
    // The third channel is signed as w, but luminance runs from 0 up. A missing one reads as 255.
    const bool signedThird = !(pixels.flags & PixelFormat::BumpLuminance);
    return {{{masks[0], true, 0}, {masks[1], true, 0}, {masks[2], signedThird, 255}, {masks[3], true, 255}}};
}

Bytes unpack(ByteView stored, const PixelFormat& pixels) {
    const std::array<PackedChannel, 4> channels = channelsOf(pixels);
    const size_t step = pixels.bits / 8;
    Bytes level(stored.size() / step * 4);
    uint8_t* out = level.data();
    for (size_t offset = 0; offset < stored.size(); offset += step) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, &stored[offset], step);
        for (const PackedChannel& channel : channels) *out++ = channel.of(pixel);
    }
    return level;
}

/// Reads the levels of one face off the front of `rest`. Empty when they are not all there.
std::vector<Bytes> takeFace(ByteView& rest, const Header& header, Format format) {
    const uint32_t fullChain = std::bit_width(std::max(header.width, header.height));
    const bool compressed = gpu::isCompressed(format);
    std::vector<Bytes> levels;
    // A count of 0 still means one level, and a count beyond the full chain is cut: 256 x 64 has
    // bit_width(256) = 9 levels, down to 1 x 1.
    for (uint32_t level = 0; level < std::clamp(header.levels, 1u, fullChain); ++level) {
        const Size size = {std::max(int(header.width >> level), 1), std::max(int(header.height >> level), 1)};
        const size_t length =
            compressed ? dxtLength(format, size) : size_t(size.width) * size.height * (header.pixels.bits / 8);
        // Checked before decoding, because decodeDxt relies on its caller for enough blocks. It
        // gets a copy of the view, so `rest` moves on only through the subspan here.
        if (length > rest.size()) return {};
        levels.push_back(compressed ? decodeDxt(rest, format, size) : unpack(rest.first(length), header.pixels));
        rest = rest.subspan(length);
    }
    return levels;
}

/// 0 for a shape that cannot be drawn.
int faceCount(const Header& header) {
    if (header.shape & Header::Volume) return 0;
    if (!(header.shape & Header::Cube)) return 1;
    // The caller reads six faces one after another, so all six face bits must be set.
    return (header.shape & Header::AllFaces) == Header::AllFaces && header.width == header.height ? 6 : 0;
}

/// The formats that D3D numbers from 111 to 116: 16 and 32 bits a channel.
bool isFloatingPoint(uint32_t code) {
    return code >= 111 && code <= 116;
}

/// Why a header of no known format, or of no shape that can be drawn, is refused.
Refusal refusalOf(const Header& header, Format format) {
    if (format == Format::Unknown) {
        if (!(header.pixels.flags & PixelFormat::Coded)) return unreadable("a DDS of other bit masks");
        if (header.pixels.code == 0x30315844) return unreadable("a DDS with the extended header");
        if (isFloatingPoint(header.pixels.code)) return unreadable("a floating-point DDS");
        return unreadable("a DDS of another format");
    }
    if (header.shape & Header::Volume) return unreadable("a volume DDS");
    return unreadable("a cube DDS without six square faces");
}

} // namespace

DecodedPicture decodeDds(ByteView file) {
    Header header;
    if (file.size() < sizeof header) return damaged();
    std::memcpy(&header, file.data(), sizeof header);
    header.pixels = normalized(header.pixels);

    gpu::Picture picture = {formatOf(header.pixels), {int(header.width), int(header.height)}};
    picture.faces.resize(faceCount(header));
    if (picture.format == Format::Unknown || picture.faces.empty()) return refusalOf(header, picture.format);
    // Must come before takeFace, which needs sides above 0 for its chain and allocates memory by
    // them.
    if (std::optional<Refusal> refusal = sizeRefusal(header.width, header.height, file.size(), DdsPixelsPerByte))
        return *refusal;

    ByteView rest = file.subspan(sizeof header);
    for (std::vector<Bytes>& face : picture.faces) {
        face = takeFace(rest, header, picture.format);
        // A face that succeeds has at least one level, so an empty one means that the data ran
        // out.
        if (face.empty()) return damaged();
    }
    return picture;
}

} // namespace vek
