#include "render/glyph_atlas.h"

#include <algorithm>

namespace vek {

namespace {

constexpr int MinSide = 128, MaxSide = 4096;
/// Sides grow in these steps beyond the glyph's own size, so that a glyph of a very large height costs not much more
/// than itself.
constexpr int SideStep = 64;
/// Under multisampling, the edge of a glyph's quad may read the next texel.
constexpr int Gap = 1;
constexpr Argb ClearWhite = 0x00FFFFFF; ///< around the glyphs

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
    if (!texture_) return false;
    const auto [width, height] = glyph.size;
    if (rowEnd_ + width > size_.width) {
        rowTop_ += rowHeight_;
        rowEnd_ = rowHeight_ = 0;
    }
    if (width > size_.width || rowTop_ + height > size_.height) return false;

    const Bytes coverage = typeface_->coverage(glyph.character);
    static std::vector<Argb> pixels;
    pixels.resize(coverage.size());
    std::ranges::transform(coverage, pixels.begin(), [](uint8_t alpha) { return ClearWhite | Argb(alpha) << 24; });
    if (!pixels.empty()) texture_->write({rowEnd_, rowTop_}, glyph.size, bytesOf(pixels));

    glyph.placed = true;
    const float across = float(size_.width), down = float(size_.height);
    glyph.uvTopLeft = {float(rowEnd_) / across, float(rowTop_) / down};
    glyph.uvBottomRight = {float(rowEnd_ + width) / across, float(rowTop_ + height) / down};
    rowEnd_ += width + Gap;
    rowHeight_ = std::max(rowHeight_, height + Gap);
    return true;
}

void GlyphAtlas::makeRoomFor(std::span<const Glyph* const> glyphs, gpu::Device& device) {
    Size largest;
    int64_t area = 0;
    for (const Glyph* glyph : glyphs) {
        const Size size = {glyph->size.width + Gap, glyph->size.height + Gap};
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
        area += int64_t(size.width) * size.height;
    }
    // Rows of several glyphs leave gaps, hence the quarter more. The area at least doubles, so that a few glyphs more
    // each time cost few starts. It grows wider first, so that a line of one height fills long rows.
    const int64_t packed = glyphs.size() > 1 ? area + area / 4 : area;
    const int64_t wanted = std::max(int64_t(size_.width) * size_.height * 2, packed);
    const auto fit = [](int side, int needed) {
        return std::clamp(std::max(side, (needed + SideStep - 1) / SideStep * SideStep), MinSide, MaxSide);
    };
    size_ = {fit(size_.width, largest.width), fit(size_.height, largest.height)};
    while (int64_t(size_.width) * size_.height < wanted && (size_.width < MaxSide || size_.height < MaxSide)) {
        const bool wider = size_.height == MaxSide || (size_.width <= size_.height && size_.width < MaxSide);
        int& side = wider ? size_.width : size_.height;
        side = std::min(side * 2, MaxSide);
    }
    rowTop_ = rowEnd_ = rowHeight_ = 0;
    texture_.reset(); // before the next one is made
    Bytes clear(size_t(size_.width) * size_.height * sizeof(Argb), 0xFF);
    for (size_t alpha = 3; alpha < clear.size(); alpha += sizeof(Argb)) clear[alpha] = 0; // white, and clear
    texture_ = device.createTexture(gpu::Picture::flat(gpu::Format::A8R8G8B8, size_, std::move(clear)));
    for (auto& entry : glyphs_) entry.second.placed = false;
}

size_t GlyphAtlas::bytes() const {
    return (texture_ ? size_t(size_.width) * size_.height * sizeof(Argb) : 0) + glyphs_.size() * sizeof(Glyph);
}

} // namespace vek
