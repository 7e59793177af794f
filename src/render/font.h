#pragma once

#include "base/colour.h"
#include "base/watch.h"

#include <memory>
#include <string>

namespace vek {

class GlyphAtlas;

/// A typeface at one height, which draws single lines into the current render target. Fonts live until shut-down,
/// and lose nothing with the device.
class Font : public Watchable {
public:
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

    std::string face_;
    int height_;
    std::unique_ptr<GlyphAtlas> atlas_; ///< null when the font could not be made
};

} // namespace vek
