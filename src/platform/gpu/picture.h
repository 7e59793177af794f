#pragma once

#include "base/bytes.h"
#include "base/vector.h"

namespace vek::gpu {

/// Channels are named from the highest bits down, so an A8R8G8B8 pixel lies in memory as blue, green, red, alpha.
enum class Format {
    Unknown = 0,
    A8R8G8B8 = 21,
    X8R8G8B8 = 22,
    R5G6B5 = 23,
    X1R5G5B5 = 24,
    A1R5G5B5 = 25,
    A2R10G10B10 = 35,
    V8U8 = 60,
    X8L8V8U8 = 62,
    Q8W8V8U8 = 63,
    D32 = 71,
    D15S1 = 73,
    D24S8 = 75,
    D24X8 = 77,
    D24X4S4 = 79,
    D16 = 80,
    Dxt1 = 0x31545844,
    Dxt2 = 0x32545844,
    Dxt3 = 0x33545844,
    Dxt4 = 0x34545844,
    Dxt5 = 0x35545844,
};

constexpr int MaxTextureSize = 16'384;

/// Whether a texture or a render target can have this size.
constexpr bool isPossible(Size size) {
    return size.width > 0 && size.height > 0 && size.width <= MaxTextureSize && size.height <= MaxTextureSize;
}

constexpr bool isCompressed(Format format) {
    return format >= Format::Dxt1;
}

/// Whether the first two channels are signed offsets.
constexpr bool isBump(Format format) {
    return format == Format::V8U8 || format == Format::X8L8V8U8 || format == Format::Q8W8V8U8;
}

/// The pixels of a texture in main memory.
///
/// Every pixel takes four bytes, whatever the format, which only tells how the source was stored: blue, green, red
/// and alpha (255 where the format has none), or for bump formats signed u, signed v, luminance (or w) and q.
/// Rows run from the top, without padding.
struct Picture {
    Format format = Format::Unknown;
    Size size;
    /// One face, or six for a cube (+x, -x, +y, -y, +z, -z); each holds its mipmap levels from the largest down.
    std::vector<std::vector<Bytes>> faces;

    /// One face of one level.
    static Picture flat(Format format, Size size, Bytes pixels) {
        Picture picture = {format, size};
        picture.faces.emplace_back().push_back(std::move(pixels));
        return picture;
    }

    bool isCube() const { return faces.size() == 6; }
};

} // namespace vek::gpu
