#pragma once

#include "base/number.h"

namespace vek {

/// A colour in 32 bits: alpha in the highest byte, then red, green and blue.
using Argb = uint32_t;

/// Packs the low byte of each component.
constexpr Argb packArgb(int alpha, int red, int green, int blue) {
    return Argb(alpha & 255) << 24 | Argb(red & 255) << 16 | Argb(green & 255) << 8 | Argb(blue & 255);
}

/// A component from 0 to 1 as an integer from 0 to 255, truncated and not clamped.
constexpr int colourByte(float component) {
    return truncateToInt(component * 255.f);
}

struct Colour {
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr Colour fromArgb(Argb c) {
        return {float(c >> 16 & 255) / 255, float(c >> 8 & 255) / 255, float(c & 255) / 255, float(c >> 24) / 255};
    }
    constexpr Argb argb() const { return packArgb(colourByte(a), colourByte(r), colourByte(g), colourByte(b)); }
    constexpr Colour operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Colour&) const = default;
};

} // namespace vek
