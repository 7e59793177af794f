/*
 * Captures frames drawn by "render" callbacks alone and compares a pixel at the centre with one
 * near the corner. Where two objects of a group overlap, the one added last must show, so each
 * test draws both orders.
 */
#include "support/drawing_game.h"

namespace vek::test {
namespace {

/// `shows(centre, corner)` captures a frame in which only the events draw; `inOrder(kind, objects, id)` adds an event
/// on "render" for each object of the kind in turn.
constexpr std::string_view Shows = R"(
    function inOrder(kind, objects, id)
        for _, object in ipairs(objects) do state(kind, object) addeventcb(kind, "render", id) end
    end
    function shows(centre, corner)
        shots = (shots or 0) + 1
        capture("shot" .. shots, function() end)
        expectPixel(64, 64, centre) expectPixel(2, 2, corner)
    end
)";

TEST(RenderEvents, MaterialsCoverTheScreenInTheOrderOfTheirGroup) {
    // Both pixels must match, as a material fills the whole screen. `freecb()` empties the first
    // group before the second is added, or its pictures would be drawn too.
    EXPECT_TRUE(DrawingGame().draws(std::string(Shows) + R"(
        local function cover(colour) local picture = texture("c.tga", 1, {colour}) return material(function() set(261, 263, 0, picture) end) end
        local blue, green = cover(0x0000FF), cover(0x00FF00)
        inOrder(261, {blue, green}, 1) shows(0x00FF00, 0x00FF00) freecb(1)
        inOrder(261, {green, blue}, 2) shows(0x0000FF, 0x0000FF) freecb(2)

        -- Nothing is made for a group that does not exist, nor drawn once the material has gone.
        expect({addeventcb(261, "nowhere", 3), addeventcb(7, "render", 3), declined(addeventcb("f", "elsewhere", 3))},
               {nil, nil, true})
        addeventcb(261, "render", 4) free(261)
        shows(0x000000, 0x000000)
    )"));
}

TEST(RenderEvents, CamerasRenderTheirScenesInTheOrderOfTheirGroup) {
    // `stage()` takes its colour as blue, green, red, so (0, 0, 1) shows as 0xFF0000. The ball
    // covers the centre only, and the black corner shows that the scene is seen through the
    // camera, not spread over the screen.
    EXPECT_TRUE(DrawingGame().draws(std::string(Shows) + R"(
        new(257, "ball", 2049, 16, 16)
        new(260, "eye") set(260, 262, 1, 1, 0.5, 100) lookFrom(0, 0, -4)
        local function stage(name, b, g, r)
            local scene = new(262, name) set(262, 275, 1, 1, 1)
            material(function() set(261, 275, b, g, r) set(261, 4865, false) end) new(0x100101)
            return scene
        end
        local red, green = stage("red", 0, 0, 1), stage("green", 0, 1, 0)
        inOrder(262, {red, green}, 1) shows(0x00FF00, 0x000000) freecb(1)
        inOrder(262, {green, red}, 2) shows(0xFF0000, 0x000000)
    )"));
}

} // namespace
} // namespace vek::test
