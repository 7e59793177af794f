#include "render/font.h"

#include "base/scoped.h"
#include "base/text.h"
#include "base/unicode.h"
#include "render/glyph_atlas.h"
#include "render/render_device.h"

#include <algorithm>
#include <malloc.h>

namespace vek {

namespace {

using namespace gpu;

constexpr size_t MaxFaceLength = 31;

std::vector<std::unique_ptr<Font>> fonts;

/// The fonts that hold an atlas, from the one drawn last, and the bytes that they hold together.
std::list<Font*> recentFonts;
size_t heldBytes = 0;

/// What fonts have given back since it was last returned to the system: the program keeps freed memory for the
/// rasteriser, and would otherwise keep this too. The device holds on to the textures of fonts that drew in this frame
/// until it has drawn what uses them.
struct {
    size_t bytes = 0;
    uint64_t lastDrawn = 0; ///< the latest frame of the fonts that gave it back
} givenBack;

/// What an open typeface takes: the library's tables for the face, and the pages of its file that have been read.
constexpr size_t TypefaceBytes = size_t(32) << 10;

// Kept from line to line, so that drawing allocates nothing.
std::u32string lineCharacters;
std::vector<TexturedVertex> pendingQuads;

constexpr std::pair<RenderState, StateValue> TextRenderStates[] = {
    {RenderState::ZEnable, false},
    {RenderState::StencilEnable, false},
    {RenderState::FillMode, Fill::Solid},
    {RenderState::CullMode, Cull::None},
    {RenderState::Lighting, false},
    {RenderState::SpecularEnable, false},
    {RenderState::FogEnable, false},
    {RenderState::AlphaTestEnable, false},
    {RenderState::AlphaBlendEnable, true},
    {RenderState::SeparateAlphaBlendEnable, false},
    {RenderState::BlendOp, BlendOp::Add},
    {RenderState::SrcBlend, Blend::SrcAlpha},
    {RenderState::DestBlend, Blend::InvSrcAlpha},
    {RenderState::ColourWriteEnable, 0xF},
};

constexpr std::pair<StageState, StateValue> TextStageStates[] = {
    {StageState::ColourOp, TextureOp::Modulate},
    {StageState::ColourArg1, TextureArg::Texture},
    {StageState::ColourArg2, TextureArg::Diffuse},
    {StageState::AlphaOp, TextureOp::Modulate},
    {StageState::AlphaArg1, TextureArg::Texture},
    {StageState::AlphaArg2, TextureArg::Diffuse},
    {StageState::ResultArg, TextureArg::Current},
    {StageState::TextureTransformFlags, TextureTransform::Disable},
    {StageState::TexCoordIndex, 0},
};

constexpr std::pair<SamplerState, StateValue> TextSamplerStates[] = {
    {SamplerState::MagFilter, Filter::Point}, {SamplerState::MinFilter, Filter::Point},
    {SamplerState::MipFilter, Filter::None},  {SamplerState::AddressU, Address::Clamp},
    {SamplerState::AddressV, Address::Clamp},
};

/// From pixels, counted from the top left corner.
Matrix4 pixelProjection(Size viewport) {
    return Matrix4::scaling({2.f / float(viewport.width), -2.f / float(viewport.height), 1}) *
           Matrix4::translation({-1, 1, 0});
}

void applyTextStates(Device& device, gpu::Texture& atlas) {
    for (const auto& [state, value] : TextRenderStates) device.setRenderState(state, value);
    for (const auto& [state, value] : TextStageStates) device.setStageState(0, state, value);
    for (const auto& [state, value] : TextSamplerStates) device.setSamplerState(0, state, value);
    device.setStageState(1, StageState::ColourOp, TextureOp::Disable);
    device.setTexture(0, &atlas);
    device.setShader(ShaderStage::Vertex, nullptr);
    device.setShader(ShaderStage::Pixel, nullptr);
    device.setTransform(TransformKind::World, {});
    device.setTransform(TransformKind::View, {});
    device.setTransform(TransformKind::Projection, pixelProjection(device.viewport()));
}

/// It goes past the state cache, which stays true since every state is put back.
void flushQuads(Device& device, GlyphAtlas& atlas) {
    if (pendingQuads.empty()) return;
    const ScopeExit forget([] { pendingQuads.clear(); });
    gpu::Texture* texture = atlas.texture();
    if (!texture) return;
    device.saveStates();
    applyTextStates(device, *texture);
    device.drawQuads(pendingQuads);
    device.restoreStates();
}

void addQuad(float left, float top, const GlyphAtlas::Glyph& glyph, Argb colour) {
    const float right = left + float(glyph.size.width), bottom = top + float(glyph.size.height);
    const Vector2 from = glyph.uvTopLeft, to = glyph.uvBottomRight;
    pendingQuads.insert(pendingQuads.end(), {{{left, top}, {}, colour, from},
                                             {{right, top}, {}, colour, {to.x, from.y}},
                                             {{right, bottom}, {}, colour, to},
                                             {{left, bottom}, {}, colour, {from.x, to.y}}});
}

bool overlaps(int64_t start, int length, int limit) {
    return length > 0 && start < limit && start + length > 0;
}

/// Where a glyph of a line is drawn, with the pen at `penX`.
struct GlyphPlace {
    int64_t left, top;
    bool visible;
};

GlyphPlace placeOf(const GlyphAtlas::Glyph& glyph, int64_t penX, int y, Size viewport) {
    const int64_t left = penX + glyph.left, top = int64_t(y) + glyph.top;
    return {left, top,
            overlaps(left, glyph.size.width, viewport.width) && overlaps(top, glyph.size.height, viewport.height)};
}

GlyphAtlas::Glyph& glyphOf(GlyphAtlas& atlas, char32_t character) {
    return atlas.glyph(std::max(character, U' ')); // control characters are blanks
}

/// The glyphs that show from the pen on, each once.
std::span<const GlyphAtlas::Glyph* const> glyphsStillToShow(GlyphAtlas& atlas, size_t first, int64_t penX, int y,
                                                            Size viewport) {
    static std::vector<const GlyphAtlas::Glyph*> shown;
    shown.clear();
    for (size_t index = first; index < lineCharacters.size(); ++index) {
        const GlyphAtlas::Glyph& glyph = glyphOf(atlas, lineCharacters[index]);
        if (placeOf(glyph, penX, y, viewport).visible) shown.push_back(&glyph);
        penX += glyph.advance;
    }
    std::ranges::sort(shown);
    shown.erase(std::ranges::unique(shown).begin(), shown.end());
    return shown;
}

} // namespace

Font& Font::obtain(std::string_view face, int height) {
    face = face.substr(0, MaxFaceLength);
    for (const auto& font : fonts)
        if (font->height_ == height && equalsIgnoreCase(font->face_, face)) return *font;
    return *fonts.emplace_back(std::unique_ptr<Font>(new Font(face, height)));
}

void Font::deleteAll() {
    fonts.clear();
}

Font::Font(std::string_view face, int height) : face_(face), height_(height) {}

Font::~Font() {
    if (atlas_) giveBack();
}

GlyphAtlas* Font::atlas() {
    if (atlas_ || unusable_) return atlas_.get();
    std::unique_ptr<Typeface> typeface = Typeface::open(face_, height_);
    unusable_ = !typeface;
    if (unusable_) return nullptr;
    atlas_ = std::make_unique<GlyphAtlas>(std::move(typeface));
    recency_ = recentFonts.insert(recentFonts.begin(), this);
    return atlas_.get();
}

void Font::noteUse(RenderDevice& renderer) {
    lastFrame_ = renderer.frameNumber();
    recentFonts.splice(recentFonts.begin(), recentFonts, recency_);
    const size_t bytes = TypefaceBytes + atlas_->bytes();
    heldBytes = heldBytes - bytes_ + bytes;
    bytes_ = bytes;
    if (heldBytes > Budget) makeOthersGiveBack(renderer);
}

/// The list is in the order of the fonts' last frames, so the fonts of this frame are reached last.
void Font::makeOthersGiveBack(RenderDevice& renderer) {
    while (heldBytes > Budget) {
        Font& oldest = *recentFonts.back();
        if (&oldest == this || (oldest.lastFrame_ == lastFrame_ && heldBytes <= FrameCeiling)) break;
        givenBack = {givenBack.bytes + oldest.bytes_, std::max(givenBack.lastDrawn, oldest.lastFrame_)};
        oldest.giveBack();
    }
    if (givenBack.bytes <= Budget) return;
    if (givenBack.lastDrawn == lastFrame_) renderer.device().finish();
    malloc_trim(0);
    givenBack = {};
}

void Font::giveBack() {
    heldBytes -= bytes_;
    bytes_ = 0;
    recentFonts.erase(recency_);
    atlas_.reset();
}

int Font::drawText(int x, int y, std::string_view text, Argb colour) {
    RenderDevice* renderer = RenderDevice::current();
    if (!renderer || renderer->isDeviceLost()) return 0;
    GlyphAtlas* atlas = this->atlas();
    if (!atlas) return 0;
    Device& device = renderer->device();
    const Size viewport = device.viewport();

    int64_t width = 0;
    decodeText(text, lineCharacters);
    for (size_t index = 0; index < lineCharacters.size(); ++index) {
        GlyphAtlas::Glyph& glyph = glyphOf(*atlas, lineCharacters[index]);
        const GlyphPlace place = placeOf(glyph, x + width, y, viewport);
        if (place.visible && !glyph.placed && !atlas->place(glyph)) {
            // Making room moves the other glyphs, so what refers to them is drawn first.
            flushQuads(device, *atlas);
            atlas->makeRoomFor(glyphsStillToShow(*atlas, index, x + width, y, viewport), device);
            atlas->place(glyph);
        }
        if (place.visible && glyph.placed) addQuad(float(place.left), float(place.top), glyph, colour);
        width += glyph.advance;
    }
    flushQuads(device, *atlas);
    noteUse(*renderer);
    return int(std::min<int64_t>(width, std::numeric_limits<int>::max()));
}

} // namespace vek
