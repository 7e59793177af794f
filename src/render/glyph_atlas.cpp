#include "render/glyph_atlas.h"

#include <algorithm>

namespace vek {

namespace {

constexpr int MinSide = 128, MaxSide = 4096;
/// Under multisampling, the edge of a glyph's quad may read the next texel.
constexpr int Gap = 1;
constexpr Argb ClearWhite = 0x00FFFFFF;

} // namespace

GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t character) {
    if (character >= latinGlyphs_.size()) return findOrMeasure(character);
    Glyph*& known = latinGlyphs_[character];
    if (!known) known = &findOrMeasure(character);
    return *known;
}

GlyphAtlas::Glyph& GlyphAtlas::findOrMeasure(char32_t character) {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) entry->second = {typeface_->metrics(character), character};
    return entry->second;
}

bool GlyphAtlas::place(Glyph& glyph) {
    const auto [width, height] = glyph.size;
    if (rowEnd_ + width > side_) {
        rowTop_ += rowHeight_;
        rowEnd_ = rowHeight_ = 0;
    }
    if (width > side_ || rowTop_ + height > side_) return false;

    const Bytes coverage = typeface_->coverage(glyph.character);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels_[(rowTop_ + y) * side_ + rowEnd_ + x] = ClearWhite | Argb(coverage[y * width + x]) << 24;
    textureIsStale_ = true;

    glyph.placed = true;
    glyph.uvTopLeft = Vector2{float(rowEnd_), float(rowTop_)} / float(side_);
    glyph.uvBottomRight = glyph.uvTopLeft + Vector2{float(width), float(height)} / float(side_);
    rowEnd_ += width + Gap;
    rowHeight_ = std::max(rowHeight_, height + Gap);
    return true;
}

void GlyphAtlas::makeRoomFor(const Glyph& glyph) {
    const int needed = int(std::bit_ceil(unsigned(std::max(glyph.size.width, glyph.size.height))));
    side_ = std::clamp(std::max(side_ * 2, needed), MinSide, MaxSide);
    rowTop_ = rowEnd_ = rowHeight_ = 0;
    pixels_.assign(size_t(side_) * side_, ClearWhite);
    texture_.reset();
    for (auto& entry : glyphs_) entry.second.placed = false;
}

gpu::Texture* GlyphAtlas::texture(gpu::Device& device) {
    const ByteView pixels = bytesOf(pixels_);
    if (!texture_)
        texture_ = device.createTexture(
            gpu::Picture::flat(gpu::Format::A8R8G8B8, {side_, side_}, {pixels.begin(), pixels.end()}));
    else if (textureIsStale_) texture_->write(pixels);
    textureIsStale_ = false;
    return texture_.get();
}

} // namespace vek
