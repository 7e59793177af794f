#include "platform/image/bitmap.h"

#include "platform/image/packed_channel.h"
#include "platform/image/picture_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vek {

namespace {

constexpr size_t FileHeaderLength = 14, MasksOffset = FileHeaderLength + 40;

/// OS/2's first header: sizes of 16 bits, and palette entries of three bytes.
constexpr uint32_t CoreHeaderLength = 12;

enum Coding : uint32_t {
    Plain = 0,
    RunLength8 = 1,
    RunLength4 = 2,
    BitFields = 3,
    HoldsJpeg = 4,
    HoldsPng = 5,
    AlphaBitFields = 6,
};

using Masks = std::array<uint32_t, 4>; ///< red, green, blue and alpha

/// What the headers say, whichever kind they are.
struct Layout {
    int64_t width = 0, height = 0; ///< negative heights store the rows from the top
    int bits = 0;
    uint32_t coding = Plain;
    uint32_t colours = 0; ///< palette entries; 0 for as many as the bits can tell apart
    size_t entryLength = 4, paletteStart = 0, pixelsStart = 0;
    Masks masks = {};

    int64_t rows() const { return std::abs(height); }
    size_t pitch() const { return size_t((width * bits + 31) / 32 * 4); }
};

/// Little-endian, and 0 beyond the end of the file.
template <class T> T read(ByteView file, size_t offset) {
    T value = 0;
    if (offset + sizeof value <= file.size()) std::memcpy(&value, &file[offset], sizeof value);
    return value;
}

/// The second header of OS/2 may end after any of its fields, up to 64 bytes; Windows' are 40, 52, 56, 108 and 124
/// bytes long. OS/2 gives other meanings to the codings from 3 on.
bool isOs2Header(uint32_t length) {
    return length > CoreHeaderLength && length <= 64 && length != 40 && length != 52 && length != 56;
}

/// The masks of 16 and 32 bits without bit fields. A fourth byte that is 0 throughout is taken for padding later on.
Masks plainMasks(int bits) {
    if (bits == 16) return {0x7C00, 0x3E0, 0x1F, 0};
    return {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
}

/// Bit fields follow a header of 40 bytes, and are part of the longer ones; they lie at the same place in both.
Masks masksOf(ByteView file, uint32_t headerLength, const Layout& layout) {
    if (layout.coding != BitFields && layout.coding != AlphaBitFields) return plainMasks(layout.bits);
    const bool hasAlpha = layout.coding == AlphaBitFields || headerLength >= 56;
    return {read<uint32_t>(file, MasksOffset), read<uint32_t>(file, MasksOffset + 4),
            read<uint32_t>(file, MasksOffset + 8), hasAlpha ? read<uint32_t>(file, MasksOffset + 12) : 0};
}

size_t paletteStart(uint32_t headerLength, uint32_t coding) {
    if (headerLength != 40) return FileHeaderLength + headerLength;
    return MasksOffset + (coding == BitFields ? 12 : coding == AlphaBitFields ? 16 : 0);
}

std::optional<Refusal> codingRefusal(const Layout& layout, bool os2) {
    if (os2 && layout.coding >= BitFields) return unreadable("an OS/2 BMP of Huffman or 24-bit run-length coding");
    switch (layout.coding) {
    case Plain: return std::nullopt;
    case RunLength8:
    case RunLength4: return unreadable("a run-length coded BMP");
    case BitFields:
    case AlphaBitFields:
        if (layout.bits != 16 && layout.bits != 32) return damaged();
        return std::nullopt;
    case HoldsJpeg:
    case HoldsPng: return unreadable("a BMP that holds a JPEG or PNG");
    default: return unreadable("a BMP of an unknown coding");
    }
}

std::optional<Refusal> readLayout(ByteView file, Layout& layout) {
    const uint32_t headerLength = read<uint32_t>(file, FileHeaderLength);
    if (headerLength < CoreHeaderLength || FileHeaderLength + headerLength > file.size()) return damaged();
    if (headerLength == CoreHeaderLength) {
        layout.width = read<uint16_t>(file, 18);
        layout.height = read<uint16_t>(file, 20);
        layout.bits = read<uint16_t>(file, 24);
        layout.entryLength = 3;
    } else {
        // Fields beyond the end of a short OS/2 header read as 0, which is what they mean there.
        layout.width = read<int32_t>(file, 18);
        layout.height = read<int32_t>(file, 22);
        layout.bits = read<uint16_t>(file, 28);
        layout.coding = headerLength >= 20 ? read<uint32_t>(file, 30) : Plain;
        layout.colours = headerLength >= 36 ? read<uint32_t>(file, 46) : 0;
    }
    if (const std::optional<Refusal> refusal = codingRefusal(layout, isOs2Header(headerLength))) return refusal;
    constexpr std::array Depths = {1, 2, 4, 8, 16, 24, 32};
    if (std::ranges::find(Depths, layout.bits) == Depths.end() || layout.width <= 0 || layout.height == 0)
        return damaged();

    layout.masks = masksOf(file, headerLength, layout);
    layout.paletteStart = paletteStart(headerLength, layout.coding);
    layout.pixelsStart = read<uint32_t>(file, 10);
    if (layout.pixelsStart < layout.paletteStart) return damaged();
    return sizeRefusal(layout.width, layout.rows(), file.size(), BitmapPixelsPerByte);
}

/// Blue, green, red and alpha for each index; black for those that the file leaves out.
std::array<uint32_t, 256> paletteOf(ByteView file, const Layout& layout) {
    std::array<uint32_t, 256> palette;
    palette.fill(0xFF000000);
    const size_t room = (layout.pixelsStart - layout.paletteStart) / layout.entryLength;
    const size_t wanted = layout.colours ? layout.colours : size_t(1) << layout.bits;
    for (size_t entry = 0; entry < std::min({wanted, room, palette.size()}); ++entry)
        std::memcpy(&palette[entry], &file[layout.paletteStart + entry * layout.entryLength], 3);
    return palette;
}

/// Each pixel of a row of 1 to 8 bits, from the highest bits of its byte down.
void unpackIndexed(ByteView row, const Layout& layout, const std::array<uint32_t, 256>& palette, uint8_t* out) {
    const int perByte = 8 / layout.bits, mask = (1 << layout.bits) - 1;
    for (int64_t x = 0; x < layout.width; ++x, out += 4) {
        const int shift = 8 - layout.bits * int(x % perByte + 1);
        std::memcpy(out, &palette[row[x / perByte] >> shift & mask], 4);
    }
}

void unpackPacked(ByteView row, const Layout& layout, uint8_t* out) {
    const std::array<PackedChannel, 4> channels = {{{layout.masks[2], false, 0},
                                                    {layout.masks[1], false, 0},
                                                    {layout.masks[0], false, 0},
                                                    {layout.masks[3], false, 255}}};
    const size_t step = layout.bits / 8;
    for (size_t offset = 0; offset < size_t(layout.width) * step; offset += step) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, &row[offset], step);
        for (const PackedChannel& channel : channels) *out++ = channel.of(pixel);
    }
}

void unpackRow(ByteView row, const Layout& layout, const std::array<uint32_t, 256>& palette, uint8_t* out) {
    if (layout.bits <= 8) return unpackIndexed(row, layout, palette, out);
    if (layout.bits != 24) return unpackPacked(row, layout, out);
    for (size_t offset = 0; offset < size_t(layout.width) * 3; offset += 3, out += 4) {
        std::copy_n(&row[offset], 3, out);
        out[3] = 255;
    }
}

/// Most bitmaps of 32 bits use the fourth byte only as padding: alpha that is 0 throughout means none.
gpu::Format settleAlpha(Bytes& pixels) {
    const auto alphas = [&](auto&& test) {
        for (size_t i = 3; i < pixels.size(); i += 4)
            if (!test(pixels[i])) return false;
        return true;
    };
    if (alphas([](uint8_t alpha) { return alpha == 0; }))
        for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return alphas([](uint8_t alpha) { return alpha == 255; }) ? gpu::Format::X8R8G8B8 : gpu::Format::A8R8G8B8;
}

} // namespace

DecodedPicture decodeBitmap(ByteView file) {
    Layout layout;
    if (const std::optional<Refusal> refusal = readLayout(file, layout)) return *refusal;
    // The last row may go without its padding.
    const size_t pitch = layout.pitch(), rowLength = size_t((layout.width * layout.bits + 7) / 8);
    if (layout.pixelsStart + pitch * (layout.rows() - 1) + rowLength > file.size()) return damaged();

    const std::array<uint32_t, 256> palette = paletteOf(file, layout);
    Bytes pixels(size_t(layout.width) * layout.rows() * 4);
    for (int64_t y = 0; y < layout.rows(); ++y) {
        const int64_t stored = layout.height > 0 ? layout.rows() - 1 - y : y;
        unpackRow(file.subspan(layout.pixelsStart + stored * pitch, rowLength), layout, palette,
                  &pixels[size_t(y) * layout.width * 4]);
    }
    const gpu::Format format = settleAlpha(pixels);
    return gpu::Picture::flat(format, {int(layout.width), int(layout.rows())}, std::move(pixels));
}

} // namespace vek
