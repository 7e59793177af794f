/*
 * Scripts draw shadows, trails, environment maps and shader sets, and compare pixels of the
 * captured frames. `Stage` serves the shadow test alone; the others build their own scenes. Each
 * test also makes the device reset, through `acrossReset` or by resizing the window, because what
 * the graphics device holds has to be made again or dropped cleanly. The shader set comes from a
 * project that the test writes and packs before its script loads it.
 */
#include "support/drawing_game.h"
#include "world/records.h"

namespace vek::test {
namespace {

/// A grey wall at z = 4 behind a white ball at the origin, lit only by the scene's ambient colour, seen from z = -10
/// through a right angle, so that a unit on the wall is 64 / 14 pixels. A light at (-4, 0, -4) throws the ball's
/// shadow to the right on the wall, around the pixel (84, 64). `flat` renders nothing, so that `fade` takes pixels.
const std::string Stage = R"(
    function paint(r, g, b) return material(function() set(261, 275, b, g, r) set(261, 276, 0, 0, 0) end) end
    new(262, "nothing") flatCamera() flat = state(260, "flat")
    stage = new(262, "stage") set(262, 275, 1, 1, 1)
    eye = new(260, "eye") set(260, 262, math.pi / 2, 1, 1, 100) lookFrom(0, 0, -10)
    new(257, "round", 2049, 24, 24)
    paint(0.5, 0.5, 0.5) wall = new(0x100101)
    lock(0x100101) scale(12, 12, 0.05) translate(true, 0, 0, 4) unlock()
    paint(1, 1, 1) ball = new(0x100101)
    new(0x100102) set(0x100102, 276, 0, 0, 0) set(0x100102, 4864, 50) moveTo(0x100102, -4, 0, -4)
    function inTheFlat(draw) push() state(262, "nothing") state(260, flat) render() draw() pop() end
)";

// `shadowed` darkens by half the pixels that its mode selects: 311 takes those in shadow, 258
// those outside, so the two captures are opposites. The wall goes from 0x80 to 0x40 and the white
// ball from 0xFF to 0x80. The ball is half way between light and wall, so its shadow is about
// twice its size, some 9 pixels in radius: row 56 lies inside it and row 48 outside.
TEST(Shadows, DarkenTheWallBehindTheBall) {
    // Both settings must give the same pixels. Each gets a game of its own, and the variable is
    // set before that game draws.
    for (const char* faults : {"", "one-sided-stencil"}) {
        DrawingGame game;
        game.environment("VEK_DEVICE_FAULTS", faults);
        EXPECT_TRUE(game.draws(Stage + R"(
        expect(get(311), true)
        state(0x100101, ball) set(311, true)
        local function shadowed(mode)
            return function()
                render() render(311)
                inTheFlat(function() set(4865, mode) fade(0, 0, 128, 128, 5, -0.5, 0, 0, 0) set(4865, 4610) end)
            end
        end
        acrossReset(function(when)
            capture("shadow" .. when, shadowed(311))
            expectPixel(64, 64, 0xFFFFFF) expectPixel(84, 64, 0x404040) expectPixel(84, 56, 0x404040)
            expectPixel(40, 64, 0x808080) expectPixel(100, 64, 0x808080) expectPixel(84, 48, 0x808080)
        end)
        capture("lit", shadowed(258))
        expectPixel(64, 64, 0x808080) expectPixel(84, 64, 0x808080) expectPixel(40, 64, 0x404040)
    )")) << faults;
    }
}

// Cross-sections are one pixel apart: number 64 is at x = 0, which is pixel 64. Pixels 63 to 65
// therefore straddle the first seam between chunks, and 127 is beside the second. The ribbon is
// 6.4 pixels to either side of the middle, so rows 50 and 78 stay black. The window returns to its
// first size, which keeps the pixel positions valid; the old trail must be gone by then, and a new
// one must still draw.
TEST(Trails, RunAcrossChunksAndStartAgainAfterAReset) {
    EXPECT_TRUE(DrawingGame().draws(R"(
        -- From z = -10 through a right angle a unit is 6.4 pixels. 130 cross-sections fill two chunks of 64 and
        -- begin a third.
        new(262, "scene") new(260, "eye") set(260, 262, math.pi / 2, 1, 1, 100) lookFrom(0, 0, -10) material()
        local function ribbon() for i = 0, 129 do trail(i / 6.4 - 10, -1, 0, i / 6.4 - 10, 1, 0, 1, 0.5, 0, 1) end trail() end
        ribbon()
        capture("trail", render)
        for _, x in ipairs{1, 63, 64, 65, 100, 127} do expectPixel(x, 64, 0xFF7F00) end
        expectPixel(64, 50, 0) expectPixel(64, 78, 0)
        setwindow(0, 0, 160, 120) setwindow(0, 0, 128, 128)
        capture("trail after reset", render)
        expectPixel(64, 64, 0)
        ribbon()
        capture("trail drawn again", render)
        expectPixel(64, 64, 0xFF7F00) expectPixel(120, 64, 0xFF7F00)
    )"));
}

// One call renews one face, so six frames are needed before the map is complete, and they are
// repeated inside `acrossReset` to fill it anew each time. The six balls have six different
// colours, so a swapped or mirrored face shows at once. Pixel (40, 40) falls in a gap between
// balls and must stay black. With a function, three frames must give three calls; renewing all
// faces each frame would give 18.
TEST(EnvironmentMaps, SeeWhatLiesOnEverySide) {
    EXPECT_TRUE(DrawingGame().draws(R"(
        function paint(r, g, b) return material(function() set(261, 275, b, g, r) set(261, 276, 0, 0, 0) end) end
        new(262, "nothing") flatCamera() flat = state(260, "flat")
        new(262, "world") set(262, 275, 1, 1, 1)
        new(260, "eye") set(260, 262, 1, 1, 1, 100) lock(0x100104) identity() unlock()
        new(257, "round", 2049, 16, 16)
        for _, side in ipairs{{5, 0, 0, 1, 0, 0}, {-5, 0, 0, 0, 1, 0}, {0, 5, 0, 0, 0, 1},
                              {0, -5, 0, 1, 1, 0}, {0, 0, 5, 1, 0, 1}, {0, 0, -5, 0, 1, 1}} do
            paint(side[4], side[5], side[6]) new(0x100101)
            lock(0x100101) scale(2, 2, 2) translate(true, side[1], side[2], side[3]) unlock()
        end
        local map = new(2312, "around", 64, 64)
        local shows = material(function() set(261, 263) end)
        local function show() push() state(262, "nothing") state(260, flat) state(261, shows) render() draw(261) pop() end
        acrossReset(function(when)
            for face = 1, 6 do frame(function() state(263, map) rendert(2049) end) end
            -- A sphere map: behind the camera in the middle, ahead all round the rim, +x to the right, +y up.
            capture("around" .. when, show)
            expectPixel(64, 64, 0x00FFFF) expectPixel(2, 2, 0xFF00FF) expectPixel(125, 125, 0xFF00FF)
            expectPixel(105, 64, 0xFF0000) expectPixel(18, 64, 0x00FF00) expectPixel(64, 18, 0x0000FF)
            expectPixel(64, 107, 0xFFFF00) expectPixel(40, 40, 0)
        end)
        -- A function renews one face a frame too.
        faces = 0
        function face() faces = faces + 1 render() end
        for frames = 1, 3 do frame(function() state(263, map) rendert("face") end) end
        expect(faces, 3)
    )"));
}

// The ball's own ambient colour gives full red, and the shader adds 0.25 green through one target
// and 0.5 blue through the other: 0xFF, 0x40 and 0x80. Each target has a channel to itself, so
// losing one would leave that channel at zero. The `plain` capture expects bare red, with neither
// part added.
TEST(ShaderSets, AddBothTargetsOverTheFrame) {
    DrawingGame game;
    // `text` still appends its terminator, so an unused name takes one byte in the record.
    const std::string none = text("");
    // Shader sets are read only with a document.
    game.write("level.qzproject", "EFFECTS\n{\nsplit.fx\n}\nDATA3D\n{\nbare.qz3D\n}\nLIGHTSOLVERS\n{\nsplit.qzls\n}\n");
    // All its lists are empty; the script makes the scene itself.
    game.write("bare.qz3D", DocumentRecord{}.bytes());
    // The names go by position: the tag, eight empty ones, the effect, then seventeen more empty
    // ones. Changing either count would move `split.fx` to another slot or alter the length of the
    // record.
    game.write("split.qzls",
               chunk(text("qzls"), fields(std::vector(8, none)), text("split.fx"), fields(std::vector(17, none))));
    game.write("split.fx", R"(
        float4x4 wvp : WORLDVIEWPROJECTION;
        struct Targets { float4 diffuse : COLOR0; float4 specular : COLOR1; };
        float4 vs(float4 position : POSITION) : POSITION { return mul(wvp, position); }
        Targets ps() { Targets t; t.diffuse = float4(0, 0.25, 0, 1); t.specular = float4(0, 0, 0.5, 1); return t; }
        technique T { pass P { VertexShader = compile vs_2_0 vs(); PixelShader = compile ps_2_0 ps(); } })");
    // Stops here on failure, since the script could not load the level. The project brings in the
    // files it lists, so they are written first.
    ASSERT_TRUE(game.pack("level.dat", {"level.qzproject"}).succeeded());
    EXPECT_TRUE(game.draws(R"(
        stream("level.dat") expect(load("level"), true)
        new(262, "stage") set(262, 275, 1, 1, 1)
        new(260, "eye") set(260, 262, 1, 1, 0.5, 100) lookFrom(0, 0, -4)
        new(257, "ball", 2049, 16, 16)
        material(function() set(261, 275, 0, 0, 1) set(261, 276, 0, 0, 0) end) new(0x100101)
        expect(state(258, "split.qzls") ~= false, true)
        acrossReset(function(when)
            capture("split" .. when, render)
            expectPixel(64, 64, 0xFF4080, 3) expectPixel(4, 4, 0)
        end)
        -- Until the frame ends, the screen copy keeps the last one, pass or no pass.
        frame(function() render() push() state(263, "#") expect(new(4690, "copy during pass.png"), true) pop() end)
        -- A pass that sees nothing leaves the back buffer current.
        local ball = get(5635, 0x100101)
        capture("plain", function()
            set(0x100101, 2052) render()
            state(0x100101, ball) set(0x100101, 2051) clear(258) render()
        end)
        expectPixel(64, 64, 0xFF0000) expectPixel(4, 4, 0)
    )"));
    // Read after the script has ended, from the file it wrote in its middle. It must show the sum
    // of both targets, as the last complete frame did.
    const Capture copy = game.capture("copy during pass");
    EXPECT_TRUE(copy.shows(64, 64, 0xFF4080, 3));
    EXPECT_TRUE(copy.shows(4, 4, 0));
}

} // namespace
} // namespace vek::test
