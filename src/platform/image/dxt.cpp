/*
 * Expands blocks of 4 x 4 pixels into plain rows of four-byte pixels. The blocks are walked from
 * left to right and top to bottom, and each takes 8 or 16 bytes off the front of one shared view,
 * so the halves must be read in file order. Blocks that reach past the right or bottom edge are
 * decoded whole and clipped when their rows are copied.
 */
#include "platform/image/dxt.h"

#include "base/colour.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vek {

namespace {

constexpr int BlockSide = 4;
constexpr size_t HalfLength = 8; ///< a block is a colour half, which outside DXT1 follows an alpha half

using Block = std::array<Argb, BlockSide * BlockSide>;

uint64_t takeHalf(ByteView& blocks) {
    uint64_t half;
    std::memcpy(&half, blocks.data(), HalfLength);
    blocks = blocks.subspan(HalfLength);
    return half;
}

// The top bits are repeated at the bottom to fill the whole range: 31 gives 248 | 7 = 255, and 0
// stays 0.
Argb widen565(uint16_t colour) {
    const int red = colour >> 11, green = colour >> 5 & 63, blue = colour & 31;
    return packArgb(255, red << 3 | red >> 2, green << 2 | green >> 4, blue << 3 | blue >> 2);
}

/// The value at `step` of `steps` on the way from `a` to `b`.
int between(int a, int b, int step, int steps) {
    return (a * (steps - step) + b * step + steps / 2) / steps;
}

Argb colourBetween(Argb a, Argb b, int step, int steps) {
    const auto channel = [&](int shift) { return between(a >> shift & 255, b >> shift & 255, step, steps); };
    return packArgb(255, channel(16), channel(8), channel(0));
}

Block decodeColours(uint64_t half, bool mayHaveHoles) {
    const uint16_t first = uint16_t(half), second = uint16_t(half >> 16);
    const Argb a = widen565(first), b = widen565(second);
    // In DXT1 the order of the two stored colours picks the palette: first <= second gives one
    // midpoint and a transparent fourth entry, otherwise two colours at thirds.
    const bool holes = mayHaveHoles && first <= second;
    const Argb palette[] = {a, b, colourBetween(a, b, 1, holes ? 2 : 3), holes ? 0 : colourBetween(a, b, 2, 3)};
    Block block;
    for (size_t i = 0; i < block.size(); ++i) block[i] = palette[half >> (32 + 2 * i) & 3];
    return block;
}

int explicitAlpha(uint64_t half, size_t pixel) {
    return int(half >> 4 * pixel & 15) * 17;
}

int interpolatedAlpha(uint64_t half, size_t pixel) {
    const int a = half & 255, b = half >> 8 & 255, index = half >> (16 + 3 * pixel) & 7;
    if (index < 2) return index == 0 ? a : b;
    // With a > b six values lie between: 255 and 0 at index 2 give (255 * 6 + 3) / 7 = 219.
    // Otherwise there are four, and indices 6 and 7 mean 0 and 255.
    if (a > b) return between(a, b, index - 1, 7);
    if (index < 6) return between(a, b, index - 1, 5);
    return index == 6 ? 0 : 255;
}

Block takeBlock(ByteView& blocks, gpu::Format format) {
    if (format == gpu::Format::Dxt1) return decodeColours(takeHalf(blocks), true);
    const uint64_t alphas = takeHalf(blocks);
    // Dxt2 is read like Dxt3, and Dxt4 like Dxt5.
    const auto alphaOf = format <= gpu::Format::Dxt3 ? explicitAlpha : interpolatedAlpha;
    Block block = decodeColours(takeHalf(blocks), false);
    for (size_t i = 0; i < block.size(); ++i) block[i] = (block[i] & 0xFFFFFF) | Argb(alphaOf(alphas, i)) << 24;
    return block;
}

} // namespace

size_t dxtLength(gpu::Format format, Size size) {
    // Rounded up, as a partly used block is stored whole: 5 x 3 pixels take 2 x 1 blocks.
    const size_t columns = (size.width + BlockSide - 1) / BlockSide, rows = (size.height + BlockSide - 1) / BlockSide;
    return columns * rows * (format == gpu::Format::Dxt1 ? HalfLength : 2 * HalfLength);
}

Bytes decodeDxt(ByteView blocks, gpu::Format format, Size size) {
    Bytes pixels(size_t(size.width) * size.height * sizeof(Argb));
    for (int top = 0; top < size.height; top += BlockSide) {
        for (int left = 0; left < size.width; left += BlockSide) {
            const Block block = takeBlock(blocks, format);
            const size_t rowLength = std::min(BlockSide, size.width - left) * sizeof(Argb);
            for (int row = 0; row < std::min(BlockSide, size.height - top); ++row)
                std::memcpy(&pixels[(size_t(top + row) * size.width + left) * sizeof(Argb)], &block[row * BlockSide],
                            rowLength);
        }
    }
    return pixels;
}

} // namespace vek
