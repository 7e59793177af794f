/*
 * Draws a ball through the script's render calls and checks the colour in the middle of the
 * picture. `Ball` opens the scripts with the scene and with `shows`, which captures one picture
 * under a new name and reads its pixel at 64, 64. States and nodes carry over from one `shows` to
 * the next, so the pictures depend on their order.
 */
#include "support/drawing_game.h"

namespace vek::test {
namespace {

/// A red ball that fills the middle of the picture, under white ambient light, and a green material beside it.
const std::string Ball = R"(
    function paint(r, g, b) return material(function() set(261, 275, b, g, r) end) end
    new(262, "stage") set(262, 275, 1, 1, 1)
    new(260, "eye") set(260, 262, 1, 1, 0.5, 100) lookFrom(0, 0, -4)
    new(257, "ball", 2049, 16, 16)
    green, red = paint(0, 1, 0), paint(1, 0, 0)
    ball = new(0x100101)
    function shows(colour, draw) shots = (shots or 0) + 1 capture("shot" .. shots, draw) expectPixel(64, 64, colour) end
)";

// `paint` leaves its new material current, which is why `render(261)` shows blue after `paint(0,
// 0, 1)`. Black means that the call drew no ball.
TEST(Render, ChoosesItsMaterialsByCode) {
    EXPECT_TRUE(DrawingGame().draws(Ball + R"(
        state(261, green) swap(261) state(261, red) set(261, 1045)
        shows(0x00FF00, function() render(1045) end)
        shows(0xFF0000, function() render(1032) end)
        shows(0x000000, function() render(1032, true) end)
        paint(0, 0, 1)
        shows(0x0000FF, function() render(261) end)
        shows(0xFF0000, render)

        set(0x100101, 2052)
        shows(0x000000, render)
        shows(0xFF0000, function() render(0x100101) end)
        state(261, green) set(0x100101, 261)
        shows(0x00FF00, function() render(0x100101) end)
    )"));
}

// The green ball stands behind the red one as the camera sees it, so drawing it last shows green
// only where a state was changed first. The background 16, 32, 48 is 0x102030.
TEST(Render, ObeysTheDeviceStatesThatScriptsSet) {
    EXPECT_TRUE(DrawingGame().draws(Ball + R"(
        state(261, green) local behind = new(0x100101) moveTo(0x100101, 0, 0, 3)
        local function draw(node) state(0x100101, node) render(0x100101) end
        shows(0xFF0000, render)
        shows(0xFF0000, function() draw(ball) draw(behind) end)
        shows(0x00FF00, function() draw(ball) set(4865, 2052) draw(behind) end)
        shows(0x00FF00, function() set(4866, 2052) draw(ball) set(4866, 1) draw(behind) end)
        shows(0x102030, function() draw(ball) set(276, 16, 32, 48) clear(4865) end)
        shows(0xFF0000, function() draw(ball) set(310, false) end)
        shows(0xFF0000, function() set(310, true) end)
        shows(0x102030, function() end)

        set(261, 276, 1, 0, 1) set(0x100101, 276)
        shows(0xFF00FF, function() set(2052, 258) draw(ball) end)
        shows(0xFF0000, function() set(258, 2051) draw(ball) end)
    )"));
}

// Were the target still in use after the error, `render` would draw into it and the picture would
// lack the red ball.
TEST(Render, ATargetIsEndedAfterAnError) {
    EXPECT_TRUE(DrawingGame().draws(Ball + R"(
        new(5639, "target", 16, 16)
        function broken() free(263) error("on purpose") end
        shows(0xFF0000, function() expect(pcall(rendert, "broken"), false) render() end)
    )"));
}

// The camera stands 4 away, so a point 4 * tan(0.5) above the centre lies on the upper edge of a
// view of angle 1, at row 0. The point at -5 is behind the camera at -4.
TEST(Render, ProjectsAndPicksThroughTheCamera) {
    EXPECT_TRUE(DrawingGame().draws(Ball + R"(
        frame(render) clear(0x100101)
        expectNear({get(260, 279, 0, 4 * math.tan(0.5), 0)}, {64, 0, true}, 0.1)
        expect(select(3, get(260, 279, 0, 0, -5)), false)
        expect({get(260, 0x100101, 2, 2), get(5635, 0x100101)}, {false})
        expect({get(260, 0x100101, 66, 62), get(5635, 0x100101)}, {true, ball})

        local snapshot = get(21, 260)
        set(260, 0, 10, 10, 1, 2) lookFrom(0, 0, 50) set(21, 260, snapshot)
        shows(0xFF0000, render)
    )"));
}

// A unit ball at {7, 8, 9} has a box with sides of 2, whose half diagonal is sqrt(12) / 2 =
// sqrt(3). It is measured after `corners` was collected, so the mesh must hold its own copy.
TEST(Render, MeshDataIsCopiedAndCheckedAgainstTheCounts) {
    EXPECT_TRUE(DrawingGame().draws(Ball + R"(
        -- The only userdata of known content is a snapshot, which begins with the two corners of a box.
        moveTo(0x100101, 7, 8, 9) state(0x100101)
        local corners = get(21, 0x100000)
        new(257, "pair", 100, 50, 0)
        set(4873, 100, 50, corners, corners, corners)
        new(0x100101) expect({get(2306)}, {0, 0, 0, 0})
        set(4873, 2, 1, corners, nil, corners) corners = nil collectgarbage()
        set(0x100101, 257) expectNear({get(2306)}, {math.sqrt(3), 7, 8, 9})
        set(4873, 1e9, -5, nil, nil, nil) set(4873, 1e9) frame(render)

        state(0x100101, ball) moveTo(0x100101, 0, 0, 0) state(514) set(4873, 0)
        shows(0x000000, render)
    )"));
}

} // namespace
} // namespace vek::test
