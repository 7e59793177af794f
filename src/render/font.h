#pragma once

#include "base/colour.h"
#include "base/watch.h"

#include <list>
#include <memory>
#include <string>

namespace vek {

class GlyphAtlas;
class RenderDevice;

/// A typeface at one height, which draws single lines into the current render target. Fonts live until shut-down,
/// and lose nothing with the device. What they hold is made when they are first drawn: the typeface, and the glyphs
/// drawn so far. Beyond a budget, that is given back by the fonts drawn least recently, and made again when they are
/// drawn; it draws the same pixels.
class Font : public Watchable {
public:
    /// Bytes of typefaces and glyphs that all fonts may keep together. Beyond it, those drawn least recently give back
    /// theirs, but not those drawn in this frame.
    static constexpr size_t Budget = size_t(32) << 20;
    /// Beyond this, also fonts drawn earlier in this frame give back theirs.
    static constexpr size_t FrameCeiling = size_t(64) << 20;

    /// The font of that face and height; it is made when there is none yet. A positive height is that of a whole
    /// line in pixels, a negative one that of the characters, and 0 is a default. An unknown face gets a substitute.
    static Font& obtain(std::string_view face, int height);
    static void deleteAll();

    ~Font() override;

    /// Draws with the top left corner at that pixel, leaves the device's states as they were, and returns the width.
    /// The text is UTF-8, or else Windows-1252. A font that could not be made, or a lost device, gives 0.
    int drawText(int x, int y, std::string_view text, Argb colour);

private:
    Font(std::string_view face, int height);

    /// Null when the font cannot be made.
    GlyphAtlas* atlas();
    /// Counts what the font holds now, and makes others give back theirs beyond the budget.
    void noteUse(RenderDevice& renderer);
    void makeOthersGiveBack(RenderDevice& renderer);
    void giveBack();

    std::string face_;
    int height_;
    bool unusable_ = false;              ///< its typeface could not be opened
    std::unique_ptr<GlyphAtlas> atlas_;  ///< null until it is drawn, and while it is given back
    size_t bytes_ = 0;                   ///< what it held when it was last counted
    uint64_t lastFrame_ = 0;             ///< of its last drawing
    std::list<Font*>::iterator recency_; ///< its place among the fonts that hold glyphs, while it has an atlas
};

} // namespace vek
