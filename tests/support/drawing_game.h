#pragma once

#include "base/colour.h"
#include "platform/gpu/picture.h"
#include "support/game.h"

namespace vek::test {

/// The pixels of a picture file.
class Capture {
public:
    /// Without pixels when the file cannot be read.
    explicit Capture(const std::string& path);

    Size size() const { return picture_.size; }
    /// As 0xRRGGBB, from the top left.
    Argb at(int x, int y) const;
    /// How many pixels have exactly that colour.
    int count(Argb rgb) const;
    testing::AssertionResult shows(int x, int y, Argb rgb, int tolerance = 2) const;

private:
    gpu::Picture picture_;
};

/// A game whose script is checked by its pixels. It starts with a window of 128 x 128, a texture set and a document,
/// and exits by itself. Besides those of `Game`, it has these helpers; colours are written 0xRRGGBB.
/// - `frame(draw)` runs one frame, and calls `draw` in it with the caller's selection.
/// - `capture(name, draw)` does the same, and saves the window's picture as "<name>.png".
/// - `expectPixel(x, y, colour [, tolerance])` checks the last capture, once the game has ended.
/// - `acrossReset(check)` calls `check` before and after a device reset, with a text to end capture names with.
/// - `texture(name, width, colours [, alpha])` loads a texture with those pixels, row by row, and returns its id.
/// - `material(edit)` makes a material, runs `edit` inside its lock, and returns its id.
/// - `flatCamera()` makes a camera under which `draw` and `fade` take pixels, with depths from 1 to 10; `render()`
///   puts it on the device.
/// - `moveTo(kind, x, y, z)` places the current node of a kind, and `lookFrom(x, y, z)` aims the camera at the origin.
///
/// With VEK_KEEP_CAPTURES naming a folder, the pictures are copied there to be looked at.
class DrawingGame : public Game {
public:
    /// Whether the script succeeds, saying nothing but `errors` on standard error, and all its expected pixels are
    /// right.
    testing::AssertionResult draws(std::string_view script, std::string_view errors = {});
    Capture capture(const std::string& name) const { return Capture(path(name + ".png")); }
};

} // namespace vek::test
