#pragma once

#include "platform/font/typeface.h"
#include "platform/gpu/device.h"

#include <array>
#include <span>
#include <unordered_map>

namespace vek {

/// The glyphs of one typeface that have been drawn, packed in rows into one texture: white, with coverage as alpha.
/// It lies on the device only, at four bytes a pixel.
class GlyphAtlas {
public:
    struct Glyph : GlyphMetrics {
        char32_t character = 0;
        bool placed = false;
        Vector2 uvTopLeft, uvBottomRight; ///< while it is placed
    };

    explicit GlyphAtlas(std::unique_ptr<Typeface> typeface) : typeface_(std::move(typeface)) {}

    /// The glyph stays at its address.
    Glyph& glyph(char32_t character);
    /// Paints the glyph into the atlas. False when there is no room.
    bool place(Glyph& glyph);
    /// Starts again, empty and, up to a limit, at least twice as large and large enough for the glyphs.
    void makeRoomFor(std::span<const Glyph* const> glyphs, gpu::Device& device);
    /// What its texture and the measures of its glyphs take.
    size_t bytes() const;

    /// With all that has been placed so far. Null before the first room is made, and when the device cannot make it.
    gpu::Texture* texture() { return texture_.get(); }

private:
    Glyph& findOrMeasure(char32_t character);

    std::unique_ptr<Typeface> typeface_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::array<Glyph*, 256> latinGlyphs_ = {}; ///< a short cut into `glyphs_`

    Size size_;
    int rowTop_ = 0, rowEnd_ = 0, rowHeight_ = 0; ///< of the row that is being filled
    std::unique_ptr<gpu::Texture> texture_;
};

} // namespace vek
