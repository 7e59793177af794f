/*
 * Runs scripts that build small scenes, draw them and compare single pixels of the captured
 * frames. All tests but the last put `Stage` in front of their script, which leaves them a scene,
 * a camera and helpers for making balls. With that camera x = 4 at the origin's depth lies at 64 +
 * 4 * 6.4, about pixel 90, and y = 4 at about 38, since rows count downwards. The last test loads
 * its scene from hand-made records and sets up the same camera itself.
 */
#include "support/drawing_game.h"
#include "world/records.h"

namespace vek::test {
namespace {

/// A camera at z = -10 that looks at the origin through a right angle, so that a unit at the origin is 6.4 pixels,
/// and balls of radius 1 painted by their ambient colour.
const std::string Stage = R"(
    function paint(r, g, b, diffuse)
        return material(function()
            set(261, 275, b, g, r) if diffuse then set(261, 276, 1, 1, 1) else set(261, 276, 0, 0, 0) end
        end)
    end
    stage = new(262, "stage") set(262, 275, 1, 1, 1)
    eye = new(260, "eye") set(260, 262, math.pi / 2, 1, 1, 100) lookFrom(0, 0, -10)
    new(257, "round", 2049, 24, 24)
    function ball(x, y, z) local id = new(0x100101) moveTo(0x100101, x, y, z) return id end
    -- Lit and unlit drawing take the diffuse colour from the vertices, which hold black until a material gives its own.
    function coloured(name, r, g, b, a)
        new(257, name, 2049, 24, 24)
        local id = material(function() set(261, 276, b, g, r, a or 1) end)
        new(0x100101) set(0x100101, 276) kill(get(5635, 0x100101))
        return id
    end
)";

// The first capture also checks the mirrored places, 38 across and 90 down, so a flipped axis
// cannot pass. In the second scene the red light is 3 units from the centre of the left ball but
// about 8.5 from the right one, so only the left ball mixes red into the green that both receive.
TEST(SceneRenders, AreLeftHandedAndLitByStaticAndDynamicLights) {
    EXPECT_TRUE(DrawingGame().draws(Stage + R"(
        paint(1, 0, 0) ball(4, 0, 0) paint(0, 0, 1) ball(0, 4, 0)
        capture("hands", render)
        expectPixel(90, 64, 0xFF0000) expectPixel(64, 38, 0x0000FF) expectPixel(38, 64, 0) expectPixel(64, 90, 0)

        new(262, "lit") coloured("white", 1, 1, 1) ball(-4, 0, 0) ball(4, 0, 0)
        new(0x100102) set(0x100102, 276, 1, 0, 0) set(0x100102, 4864, 3) set(0x100102, 272) moveTo(0x100102, -4, 0, -3)
        new(0x100102) set(0x100102, 276, 0, 1, 0) set(0x100102, 4864, 100) moveTo(0x100102, 0, 0, -10)
        set(262, 5637)
        acrossReset(function(when)
            capture("lights" .. when, render)
            expectPixel(38, 64, 0xCEF900, 12) expectPixel(90, 64, 0x00EE00, 24) expectPixel(64, 64, 0)
        end)
    )"));
}

// The sky has to keep its place relative to the camera. Five units ahead, a radius of 1 covers
// about 13 pixels, so pixel 74 stays blue when the camera backs off to z = -20; left at its own
// place, 25 units away, it would cover under 3. The green ball does shrink inwards, to about pixel
// 77, which empties pixel 90. In the fog 0.4 of the way gives 0.6 red and 0.4 blue, 0x99 and 0x66;
// from afar the ball is past 15 and wholly blue.
TEST(SceneRenders, HaveFogASkyAndLinkedScenes) {
    EXPECT_TRUE(DrawingGame().draws(Stage + R"(
        paint(1, 0, 0) ball(0, 0, 0)
        new(262, "beside") paint(0, 1, 0) ball(4, 0, 0)
        state(262, stage) set(262, 1044, "beside")
        capture("linked", render)
        expectPixel(64, 64, 0xFF0000) expectPixel(90, 64, 0x00FF00)

        state(262, "beside") coloured("dome", 0, 0, 1) local sky = ball(0, 0, 5)
        state(262, stage) state(0x100101, sky) set(262, 312)
        capture("sky", render)
        expectPixel(64, 64, 0x0000FF) expectPixel(74, 64, 0x0000FF) expectPixel(90, 64, 0x00FF00)
        lookFrom(0, 0, -20)
        capture("sky from afar", render)
        expectPixel(70, 64, 0x0000FF) expectPixel(74, 64, 0x0000FF) expectPixel(90, 64, 0)

        -- Linear fog from 5 to 15: the front of the red ball is 9 away, 0.4 of the way into the fog.
        new(262, "foggy") set(262, 275, 1, 1, 1) state(257, "round") paint(1, 0, 0) ball(0, 0, 0)
        lookFrom(0, 0, -10) set(260, 5636, true, 0, 0, 255, 5, 15, 0, 3)
        capture("fog", render)
        expectPixel(64, 64, 0x990066, 8)
        lookFrom(0, 0, -20)
        capture("fog from afar", render)
        expectPixel(64, 64, 0x0000FF, 8)
    )"));
}

// Four half-transparent layers over black give the expected colour: green leaves (0, 0.5), red
// (0.5, 0.25), green (0.25, 0.625) and red (0.625, 0.3125) in red and green, which is 0x9F and
// 0x50. Making the balls in either order must give the same. In the occlusion loop `not occlusion
// or nil` is nil when occlusion is on, just what `seen.far` holds if its callback did not run.
TEST(SceneRenders, BlendBackToFrontAndCullWhatIsHidden) {
    DrawingGame game;
    EXPECT_TRUE(game.draws(Stage + R"(
        local function glass(r, g, b)
            local id = coloured("glass" .. r .. g .. b, r, g, b, 0.5)
            lock(261) set(261, 275, b, g, r) set(261, 1570, 5) set(261, 1571, 6) set(261, 1572, 0.5) unlock()
            return {get(5635, 257), id}
        end
        local function glassBall(kind, x, y, z) state(257, kind[1]) state(261, kind[2]) return ball(x, y, z) end
        local red, green = glass(1, 0, 0), glass(0, 1, 0)
        glassBall(red, 0, 0, 0) glassBall(green, 0, 0, 3)
        -- The back faces of both, then their front faces, each time the far ball first: green, red, green, red.
        -- Front to back would leave green on top.
        capture("near made first", render)
        expectPixel(64, 64, 0x9F5000, 3)
        new(262, "reversed") set(262, 275, 1, 1, 1) glassBall(green, 0, 0, 3) glassBall(red, 0, 0, 0)
        capture("far made first", render)
        expectPixel(64, 64, 0x9F5000, 3)

        new(262, "hidden") set(262, 275, 1, 1, 1) state(257, "round") paint(1, 0, 0) local near = ball(0, 0, 0) lock(0x100101) scale(3, 3, 3) unlock()
        paint(0, 1, 0) local far = ball(0, 0, 5)
        seen = {}
        function nearSeen() seen.near = true end
        function farSeen() seen.far = true end
        state(0x100101, near) addeventcb("nearSeen", "onvisible", 1)
        state(0x100101, far) addeventcb("farSeen", "onvisible", 2)
        for _, occlusion in ipairs{false, true} do
            set(260, 320, occlusion) seen = {}
            frame(render) capture("occluded", render)
            expectPixel(64, 64, 0xFF0000) expectPixel(4, 4, 0)
            expect({occlusion, seen.near, seen.far}, {occlusion, true, not occlusion or nil})
        end
        -- The test's own target does not take the last frame out of the screen copy.
        frame(function() render() push() state(263, "#") expect(new(4690, "copy during test.png"), true) pop() end)
    )"));
    // The script wrote this file in the middle of its last frame, so `game` has to outlive the
    // script for the file to be read here.
    const Capture copy = game.capture("copy during test");
    EXPECT_TRUE(copy.shows(64, 64, 0xFF0000));
    EXPECT_TRUE(copy.shows(4, 4, 0));
}

// The callback kills the node being drawn and another that the same frame may still have to draw,
// then collects garbage, so nothing in the script keeps them alive. `seen` stays 1 over two
// captures because the node is gone by the second. In the second half both the old place and the
// new one, 64 - 3 * 6.4 or about row 45, must be empty.
TEST(SceneRenders, SurviveNodesThatGoWhileTheyAreDrawnOrMoved) {
    EXPECT_TRUE(DrawingGame().draws(Stage + R"(
        paint(1, 0, 0) local doomed = ball(0, 0, 0) paint(0, 1, 0) local other = ball(4, 0, 0)
        seen = 0
        function vanish() seen = seen + 1 kill(doomed) kill(other) collectgarbage() end
        state(0x100101, doomed) addeventcb("vanish", "onvisible", 1)
        capture("seen once", render)
        capture("gone", render)
        expectPixel(64, 64, 0) expectPixel(90, 64, 0)
        expect({seen, state(0x100101, doomed), state(0x100101, other)}, {1, false, false})

        -- A node in the scene's tree that moves and goes from another scene leaves nothing behind in the tree.
        paint(0, 0, 1) local fixed = ball(0, 0, 0) set(0x100101, 272) set(262, 5637)
        moveTo(0x100101, 0, 3, 0) new(262, "elsewhere") kill(fixed) collectgarbage() state(262, stage)
        capture("moved and gone", render)
        expectPixel(64, 64, 0) expectPixel(64, 45, 0)
    )"));
}

// The squares are centred at x = 0, 2, 4 and 6, so at about pixels 64, 77, 90 and 102. Each subset
// takes the next material of the chain, and the fourth, which has none left, stays black.
TEST(SceneRenders, GiveTheSubsetsOfAMeshTheChainOfMaterials) {
    DrawingGame game;
    // Only `red` is named; the other squares get their materials by their place in the chain.
    const std::string row = meshNodeRecord({}, "row", "red");
    // The project lists both files, so naming the project alone is enough when packing.
    game.write("row.qzproject", "DATA3D\n{\nrow.qz3D\n}\nMATERIALS\n{\nblue.qzmat\n}\n");
    // The scene's ambient colour is white and it has no lights, so each square shows its
    // material's ambient colour unchanged.
    game.write("row.qz3D",
               DocumentRecord{.materials = {text("red") + materialRecord({1, 0, 0, 1}),
                                            text("green") + materialRecord({0, 1, 0, 1})},
                              .meshes = {squaresRecord("row", 4)},
                              .scenes = {text("hall") + SceneRecord{.nodes = {row}, .ambient = {1, 1, 1}}.bytes()}}
                   .bytes());
    // A material in a file of its own is the bare record, without the name that goes in front
    // inside a document.
    game.write("blue.qzmat", materialRecord({0, 0, 1, 1}));
    ASSERT_TRUE(game.pack("row.dat", {"row.qzproject"}).succeeded());
    // Four squares of two units from x = -1 on, each a subset, and a chain of three materials.
    EXPECT_TRUE(game.draws(R"(
        stream("row.dat") expect(load("row"), true)
        state(262, "hall") new(260, "eye") set(260, 262, math.pi / 2, 1, 1, 100) lookFrom(0, 0, -10)
        capture("subsets", render)
        expectPixel(64, 64, 0xFF0000) expectPixel(77, 64, 0x00FF00) expectPixel(90, 64, 0x0000FF)
        expectPixel(102, 64, 0) expectPixel(50, 64, 0)
    )"));
}

} // namespace
} // namespace vek::test
