/*
 * Draws one ball with a series of effect files and compares chosen pixels with recorded colours.
 * The first script text makes the textures, and the second sets up the scene and goes through the
 * effects. Its shows() loads an effect, puts it in a new material, gives that to the ball and
 * captures a frame, so the expectPixel() calls after it refer to that effect. Parameters of an
 * effect are set after a first load, and the load inside shows() must leave them as they are.
 */
#include "support/drawing_game.h"

#include <filesystem>

namespace vek::test {
namespace {

// Writes textures that the effects of the gallery read: a checker, a normal map of ridges, a ramp of three bands and
// a cube map of six colours.
const std::string Textures = R"lua(
    local function checker(name, a, b)
        local colours = {}
        for y = 0, 7 do for x = 0, 7 do colours[#colours + 1] = (math.floor(x / 2) + math.floor(y / 2)) % 2 == 0 and a or b end end
        return texture(name, 8, colours)
    end
    checker("checker.tga", 0xE0C080, 0x604020)
    local ridges = {}
    for y = 0, 7 do for x = 0, 7 do
        local tilt = ({0x40, 0x80, 0xC0, 0x80})[x % 4 + 1]
        ridges[#ridges + 1] = tilt * 65536 + 0x80 * 256 + 0xE0
    end end
    texture("ridges.tga", 8, ridges)
    texture("ramp.tga", 4, {0x404040, 0x404040, 0xA0A0A0, 0xFFFFFF})

    -- Script numbers are single floats, exact only to 24 bits.
    local function u32(n) return string.char(n % 256, math.floor(n / 256) % 256, math.floor(n / 65536) % 256, 0) end
    local header = "DDS " .. u32(124) .. u32(0x1007) .. u32(2) .. u32(2) .. u32(0) .. u32(0) .. u32(1) .. string.rep(u32(0), 11)
        .. u32(32) .. u32(0x41) .. u32(0) .. u32(32) .. u32(0xFF0000) .. u32(0xFF00) .. u32(0xFF) .. "\0\0\0\255"
        .. u32(0x1008) .. u32(0xFE00) .. string.rep(u32(0), 3)
    local file = io.open("sky.dds", "wb") file:write(header)
    for _, colour in ipairs({{0xFF, 0x40, 0x20}, {0x20, 0xC0, 0xC0}, {0xA0, 0xD0, 0xFF}, {0x40, 0x30, 0x20}, {0x40, 0xE0, 0x40}, {0xE0, 0xE0, 0x40}}) do
        file:write(string.rep(string.char(colour[3], colour[2], colour[1], 255), 4))
    end
    file:close()
    expect(load(263, "sky.dds") ~= 0, true)
)lua";

/// Each effect draws the ball in a frame of its own, under a light up and to the left of the eye. The colours expected
/// are those of pictures that were looked at and found right.
const std::string Gallery = R"lua(
    new(262, "stage") set(262, 275, 1, 1, 1)
    new(260, "eye") set(260, 262, 1, 1, 0.5, 100) lookFrom(0, 0, -4)
    new(257, "ball", 2049, 24, 24)
    material() ball = new(0x100101)
    new(258) set(0x100102, 276, 1, 1, 1) moveTo(0x100102, -3, 4, -5)
    function shows(name, edit)
        expect(load(136273, name), true)
        local id = material(function() set(261, 136273, name) if edit then edit() end end)
        state(261, id) state(0x100101, ball) set(0x100101, 261)
        capture(name, render)
    end
    shows("phong.fx", function() set(261, 276, 0.1, 0.3, 0.9) set(261, 277, 1, 1, 1) set(261, 275, 0.1, 0.3, 0.9) set(261, 5397, 24) end)
    expectPixel(64, 64, 0xCA4E25, 6) expectPixel(50, 50, 0xFFDB9F, 6) expectPixel(80, 80, 0x2E0F05, 6)
    shows("normalmap.fx", function() set(261, 263, "checker.tga") set(261, 521, "ridges.tga") end)
    expectPixel(64, 64, 0x5C4A2E, 6) expectPixel(50, 50, 0xAE8B56, 6) expectPixel(64, 90, 0x19140D, 6)
    shows("reflect.fx")
    expectPixel(64, 64, 0xB8B83B, 6) expectPixel(38, 64, 0x1FA0A2, 6) expectPixel(64, 40, 0x85ACD4, 6)
    expectPixel(64, 90, 0x392C21, 6)
    -- Bone 0 halves the ball and moves it right.
    expect(load(136273, "skinning.fx"), true)
    set(136273, get(136273, "skinning.fx", "Bones"), 0.5, 0, 0, 0, 0.5, 0, 0, 0, 0.5, 0.5, 0, 0)
    shows("skinning.fx", function() set(261, 276, 1, 0.8, 0.2) end)
    expectPixel(79, 56, 0x2CB0DC, 6) expectPixel(50, 64, 0x000000)
    shows("blur.fx", function() set(261, 263, "checker.tga") end)
    expectPixel(64, 64, 0xA18050, 6) expectPixel(50, 50, 0xD6B67A, 6)
    expect(load(136273, "toon.fx"), true)
    set(136273, get(136273, "toon.fx", "inkColour"), 1, 1, 1, 1)
    shows("toon.fx", function() set(261, 276, 0.2, 0.5, 1) set(261, 263, "ramp.tga") end)
    expectPixel(50, 50, 0xFF8033) expectPixel(64, 64, 0xA05020) expectPixel(80, 80, 0x40200D) expectPixel(32, 64, 0xFFFFFF)
    shows("gloss.fx", function() set(261, 263, "checker.tga") end)
    expectPixel(64, 64, 0xFFEEB2, 6) expectPixel(80, 80, 0x583814, 6)
    shows("fixed.fx", function() set(261, 263, "checker.tga") end)
    expectPixel(64, 64, 0xCFAF4B, 6) expectPixel(50, 50, 0xFFFF94, 6) expectPixel(80, 80, 0xA85F14, 6)
)lua";

// The toon numbers can be followed by hand: the material's colour is 1, 0.5, 0.2 in red, green and
// blue, and the ramp's middle band is 0xA0 = 160, which gives 160, 80 and 32, or 0xA05020. The
// bright band gives 0xFF8033 and the dark one 0x40200D.
TEST(Effects, DrawAGallery) {
    DrawingGame game;
    // The script loads effects by their bare names, so each file is copied into the game's folder
    // under its file name alone. The order in which the folder is listed does not matter, since
    // nothing is loaded before all are there.
    for (const auto& file : std::filesystem::directory_iterator(VEK_TEST_SOURCES "/render/effects"))
        game.write(file.path().filename().string(), contentsOf(file.path().string()));
    // Textures has to come first, because the materials in Gallery name its files. Its u32()
    // always writes 0 as the top byte, so the alpha mask of the cube map is written as a string of
    // bytes instead.
    EXPECT_TRUE(game.draws(Textures + Gallery));
}

} // namespace
} // namespace vek::test
