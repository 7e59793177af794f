/*
 * Runs small scripts that draw, and compares pixels of the result with known colours. A script
 * given to draws() takes named pictures with capture() and checks the latest one with
 * expectPixel(); where a saved file matters, the C++ code opens it afterwards through
 * game.capture() and looks again. Scripts that use acrossReset() do their work under two names,
 * the plain one and the one ending in " after reset", so the C++ loops go through both. Functions
 * handed to rendert() are named by a string and are therefore global in the scripts.
 */
#include "base/text.h"
#include "support/drawing_game.h"
#include "support/media_files.h"

#include <array>

namespace vek::test {
namespace {

/// The four colours of `fourColours` in an uncompressed DDS file of 8 x 8 with alpha.
std::string fourColourDds() {
    std::string pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Red where right and bottom agree, green on the right and blue at the bottom: the top
            // left is red, the top right green, the bottom left blue, and the bottom right has all
            // three and is white.
            const bool right = x >= 4, bottom = y >= 4;
            pixels += packed(
                uint32_t(0xFF000000 | (right == bottom ? 0xFF0000 : 0) | (right ? 0xFF00 : 0) | (bottom ? 0xFF : 0)));
        }
    const std::array<uint32_t, 4> masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    // The first word, 124, is the size of the header after the magic: 28 bytes of words, 44 of
    // zeros, 32 for the pixel format with its four masks, and 20 at the end. A word added or
    // dropped here would shift the pixels.
    return "DDS " + packed(124, 0x1007, 8, 8, 0, 0, 0) + std::string(44, '\0') +
           packed(32, 0x41, 0, 32, masks, 0x1000, 0, 0, 0, 0) + pixels;
}

// Four different quadrants make any flip visible: upside down, red changes places with blue and
// green with white; mirrored, red with green and blue with white.
TEST(Drawing, AFourColourPictureIsUprightWhereverItGoes) {
    const struct {
        std::string extension, file;
        // JPEG is lossy, so its colours may be off by 24 where the other formats get 2. The same
        // tolerance serves the script and the saved files.
        int tolerance;
    } cases[] = {{"png", encoded(fourColours(8, 8), "png", {"-frames", "1"}), 2},
                 {"bmp", encoded(fourColours(8, 8), "bmp", {"-frames", "1"}), 2},
                 {"tga", encoded(fourColours(8, 8), "tga", {"-frames", "1"}), 2},
                 {"jpg", encoded(fourColours(8, 8), "jpg", {"-frames", "1", "-pix_fmt", "yuvj444p"}), 24},
                 {"dds", fourColourDds(), 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        DrawingGame game;
        game.write("four." + c.extension, c.file);
        // The picture takes three ways: drawn directly, through the copy of the screen named "#",
        // and through a render target filled by intoTarget. Each way is captured, or saved as a
        // file, or both. The frame that draws viaScreen has to come right after the direct
        // capture, because it needs that picture as the last frame.
        ASSERT_TRUE(game.draws(format(R"(
            local tolerance = %d
            local picture = load(263, "four.%s")
            local direct = material(function() set(261, 263, "four.%s") end)
            local screen = new(4689, "#", 128, 128)
            local target = new(5639, "target", 128, 128)
            local viaTarget = material(function() set(261, 263, "target") end)
            local viaScreen = material(function() set(261, 263, "#") end)
            function intoTarget() state(261, direct) draw(261) end
            local function save(texture, name) push() state(263, texture) expect(new(4690, name), true) pop() end
            local function corners()
                expectPixel(32, 32, 0xFF0000, tolerance) expectPixel(96, 32, 0x00FF00, tolerance)
                expectPixel(32, 96, 0x0000FF, tolerance) expectPixel(96, 96, 0xFFFFFF, tolerance)
            end
            acrossReset(function(after)
                capture("direct" .. after, function() state(261, direct) draw(261) end) corners()
                -- The copy of the last frame, drawn again, is copied once more when the frame ends.
                frame(function() state(261, viaScreen) draw(261) end)
                save(screen, "copy" .. after .. ".png")
                capture("nested" .. after, function() state(263, target) rendert("intoTarget") state(261, viaTarget) draw(261) end)
                corners()
                save(target, "target" .. after .. ".png")
            end))",
                                      c.tolerance, c.extension.c_str(), c.extension.c_str())));
        // The script looked at what was drawn; these files show whether saving a texture also
        // keeps it upright and at its full size.
        for (const char* name : {"copy", "target", "copy after reset", "target after reset"}) {
            const Capture saved = game.capture(name);
            EXPECT_EQ(saved.size(), (Size{128, 128})) << name;
            EXPECT_TRUE(saved.shows(32, 32, 0xFF0000, c.tolerance)) << name;
            EXPECT_TRUE(saved.shows(96, 32, 0x00FF00, c.tolerance)) << name;
            EXPECT_TRUE(saved.shows(32, 96, 0x0000FF, c.tolerance)) << name;
            EXPECT_TRUE(saved.shows(96, 96, 0xFFFFFF, c.tolerance)) << name;
        }
    }
}

// 10, 20, 30 is 0x0A141E and 40, 50, 60 is 0x28323C. The second capture comes after set 0 was
// freed and a new document and texture set were made, so a picture left over from the first would
// show the old colour.
TEST(Drawing, TheScreenIsCopiedAgainOnceItsSetWasFreed) {
    EXPECT_TRUE(DrawingGame().draws(R"(
        capture("before", function() set(276, 10, 20, 30) clear(4865) end) expectPixel(5, 5, 0x0A141E)
        free(5634, 0) new(5891, 0, "document") new(5897, 0, "textures")
        capture("after", function() set(276, 40, 50, 60) clear(4865) end) expectPixel(5, 5, 0x28323C))"));
}

// Saving a texture that came from a file returns false and is no script error, so the same script
// can go on to the render target.
TEST(Drawing, OnlyARenderTextureIsCaptured) {
    // The current texture is first read as any texture (by the material), then as a render texture.
    EXPECT_TRUE(DrawingGame().draws(R"(
        state(263, texture("plain.tga", 1, {0xFF0000}))
        material(function() set(261, 263) end)
        expect(new(4690, "plain.png"), false)
        state(263, new(5639, "target", 4, 4))
        material(function() set(261, 263) end)
        expect(new(4690, "target.png"), true))"));
}

TEST(Drawing, ScriptThreadsMakeWhatIsDrawn) {
    // The worker sets done last, so the main thread reads painted only when everything has been
    // made; tick() inside the loop lets the worker run. The pixel at (100, 100) is far from the
    // letter drawn at (0, 0), and a width above 0 shows that the font works.
    EXPECT_TRUE(DrawingGame().draws(R"(
        function worker()
            texture("blue.tga", 1, {0x0000FF})
            painted = material(function() set(261, 263, "blue.tga") end)
            new(4688, "Liberation Sans", -40)
            new(257, "ball", 2049, 8, 8)
            done = true
        end
        new(5632, "worker")
        repeat tick() until done
        new(4688, "Liberation Sans", -40)
        capture("threaded", function() state(261, painted) draw(261) width = text(0, 0, "I", 1, 1, 0, 0) end)
        expectPixel(100, 100, 0x0000FF) expect(width > 0, true))"));
}

// Corner 0 is the top left, 1 the top right and 2 the bottom right. The black pixels lie just
// below the top edge, on the right, left and bottom edges, and inside the lower face, where a
// filled quad or a complete outline would be green.
TEST(Drawing, InLineModeAQuadGivesTheLinesOfItsTwoFaces) {
    // The faces (0, 1, 2) and (0, 2, 3) give the lines 0-1 and 2-0: the top edge and the diagonal.
    EXPECT_TRUE(DrawingGame().draws(R"(
        flatCamera() texture("green.tga", 1, {0x20C040})
        material(function() set(261, 263) set(261, 513, true) end)
        capture("lines", function() render() draw(20.5, 20.5, 0, 0, 100.5, 100.5, 1, 1, 5) end)
        expectPixel(50, 20, 0x20C040) expectPixel(60, 60, 0x20C040) expectPixel(50, 21, 0)
        expectPixel(100, 60, 0) expectPixel(20, 60, 0) expectPixel(30, 80, 0) expectPixel(60, 100, 0))"));
}

TEST(Drawing, OpeningABatchThatHoldsPrimitivesIsFatal) {
    // Opens each kind of batch twice while it is still empty, which is allowed. The function is
    // left without its end, which every run below appends after its own calls.
    const std::string start = "openWindow() new(5891, 0) new(261, 'plain') "
                              "function paint() draw(4609) draw(4609) draw(257, true) draw(257, true) ";
    const char* const cases[][2] = {
        {"draw(1, 1, 0, 0, 2, 2, 1, 1, 5) draw(4609)", "draw(cOPEN) called without having closed the previous batch"},
        {"draw(0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 1, 1) draw(257, true)",
         "draw(cMESH, true) called without having closed the previous batch"}};
    for (const auto& [calls, message] : cases)
        EXPECT_TRUE(Game()
                        .run(start + calls + " end addeventcb('paint', 'render', 0) tick() tick() exit()")
                        .failedWith(message))
            << calls;
    // The same opening succeeds when both batches are closed, so the failures above come from the
    // primitives and not from the repeated opening.
    EXPECT_TRUE(Game()
                    .run(start + "draw(4610) draw(257, false) end addeventcb('paint', 'render', 0) tick() exit()")
                    .succeeded());
}

TEST(Drawing, AMaterialMovesItsTextureByItsTransform) {
    DrawingGame game;
    game.write("four.png", encoded(fourColours(8, 8), "png", {"-frames", "1"}));
    // A transform of two coordinates takes (u, v, 1), so its third row moves the texture.
    EXPECT_TRUE(game.draws(R"(
        load(263, "four.png")
        local function transformed(edit)
            local id = material(function() set(261, 263, "four.png") end)
            lock(263) edit() unlock()
            return id
        end
        local halved = transformed(function() scale(2, 2, 1) end)
        local shifted = transformed(function() set3(1026, 0.5, 0, 1) end)
        capture("halved", function() state(261, halved) draw(261) end)
        expectPixel(16, 16, 0xFF0000) expectPixel(48, 16, 0x00FF00) expectPixel(16, 48, 0x0000FF)
        expectPixel(80, 80, 0xFF0000)
        capture("shifted", function() state(261, shifted) draw(261) end)
        expectPixel(32, 32, 0x00FF00) expectPixel(96, 32, 0xFF0000) expectPixel(32, 96, 0xFFFFFF))"));
}

TEST(Drawing, AnXMeshFacesTheWayItsFileSays) {
    DrawingGame game;
    // Its corners run clockwise as seen from -z, where the camera is.
    game.write("wedge.x", "xof 0303txt 0032\nMesh { 3; 0;0;0;, 0;1;0;, 1;0;0;; 1; 3;0,1,2;; }\n");
    game.write("level.qzproject", "DATA3D\n{\nwedge.x\n}\n");
    // The mesh reaches the script only through the packed file, so the pack must succeed before
    // anything is drawn.
    ASSERT_TRUE(game.pack("levels.dat", {"level.qzproject"}).succeeded());
    // Material colours are given blue first, so 0, 0, 1 is red. The wedge lies to the right of and
    // above the centre: (57, 57) would be lit if it were mirrored, (71, 71) if it were upside
    // down, and (86, 42) is beyond its sloping edge. Seen from behind, its face would be missing.
    EXPECT_TRUE(game.draws(R"(
        stream("levels.dat") expect(load("level"), true)
        new(262, "stage") set(262, 275, 1, 1, 1)
        new(260, "eye") set(260, 262, 1, 1, 0.5, 100) lookFrom(0, 0, -4)
        material(function() set(261, 275, 0, 0, 1) end) state(257, "wedge.x") new(0x100101)
        capture("wedge", render)
        expectPixel(71, 57, 0xFF0000) expectPixel(57, 57, 0) expectPixel(86, 42, 0) expectPixel(71, 71, 0))"));
}

TEST(Drawing, ATargetMayKeepItsDepthsFromOneDrawingToTheNext) {
    // A far quad after a near one: hidden by the depths that were kept, though the colours were cleared.
    DrawingGame game;
    // Near and far are drawn in separate frames into one target, at depths 2 and 8. The second
    // round begins with the depths of the first, but near still passes there because 2 is in front
    // of 8.
    ASSERT_TRUE(game.draws(R"(
        flatCamera()
        local target = new(5639, "target", 128, 128)
        function near() render() fade(0, 0, 128, 128, 2, 1, 1, 0, 0) end
        function far() render() fade(0, 0, 128, 128, 8, 1, 0, 1, 0) end
        for _, clearsDepths in ipairs{true, false} do
            state(263, target) set(263, 4866, clearsDepths)
            for _, draw in ipairs{"near", "far"} do frame(function() state(263, target) rendert(draw) end) end
            push() state(263, target) expect(new(4690, tostring(clearsDepths) .. ".png"), true) pop()
        end)"));
    EXPECT_TRUE(game.capture("true").shows(64, 64, 0x00FF00));
    // Black, neither red nor green: the colours were cleared before the far quad, and the kept
    // depth of 2 hid it.
    EXPECT_TRUE(game.capture("false").shows(64, 64, 0));
}

TEST(Drawing, ABatchFillsExactlyItsPixelsAndFadesAddOrBlend) {
    DrawingGame game;
    // On the grey of 64, a factor of 0.5 adds: red becomes 64 + 127 = 191, 0xBF, and green and
    // blue stay 0x40. A factor of -0.5 blends: green and blue fall by half to 32, 0x20.
    ASSERT_TRUE(game.draws(R"(
        flatCamera() texture("green.tga", 1, {0x20C040}) material(function() set(261, 263) end)
        acrossReset(function(after)
            capture("batch" .. after, function()
                render() set(276, 0, 0, 0) clear(4865)
                draw(4609)
                for i = 0, 39 do for j = 0, 24 do draw(3 * i + 1, 3 * j + 1, 0, 0, 3 * i + 3, 3 * j + 3, 1, 1, 5) end end
                draw(4610)
            end)
            capture("fades" .. after, function()
                render() set(276, 64, 64, 64) clear(4865)
                fade(0, 0, 64, 128, 5, 0.5, 1, 0, 0) fade(64, 0, 128, 128, 5, -0.5, 1, 0, 0)
            end)
            expectPixel(10, 10, 0xBF4040, 0) expectPixel(100, 100, 0x5F2020, 1)
        end))"));
    for (const std::string name : {"batch", "batch after reset"}) {
        const Capture batch = game.capture(name);
        // 40 x 25 quads make 1000, each from 3i + 1 up to but without 3i + 3, which is 2 x 2
        // pixels with a gap of one. An overlap, a lost quad or a blurred edge changes one of the
        // two counts.
        EXPECT_EQ(batch.count(0x20C040), 1000 * 4) << name;
        EXPECT_EQ(batch.count(0), 128 * 128 - 1000 * 4) << name;
        EXPECT_TRUE(batch.shows(1, 1, 0x20C040)) << name;
        EXPECT_TRUE(batch.shows(3, 3, 0)) << name;
        // The last quad, with i = 39 and j = 24, covers 118 to 119 across and 73 to 74 down, so
        // this is its last pixel.
        EXPECT_TRUE(batch.shows(119, 74, 0x20C040)) << name;
    }
}

// Each case lists texture numbers, the operation of each stage and the colour expected. With 4 the
// texture multiplies: red 255 by 0x80 gives 0x80. With 7 it adds: 0x80401F and t1's 0x102040 give
// 0x90605F. In the last case the final stage leaves t2's 0x204060 alone. Textures count from 0 but
// Lua lists from 1, hence slots[slot + 1].
TEST(Drawing, EachStageSetupCombinesItsTextures) {
    // Unlit, so that the diffuse colour is the material's own (255, 127, 63). The flat bump map moves nothing.
    EXPECT_TRUE(DrawingGame().draws(R"(
        texture("t0.tga", 1, {0x808080}) texture("t1.tga", 1, {0x102040}) texture("t2.tga", 1, {0x204060})
        texture("t3.tga", 1, {0x808080})
        local slots, operations = {263, 521, 540, 545}, {1536, 1537, 1538, 1539}
        local cases = {
            {{}, {}, 0xFF7F3F},
            {{0}, {4}, 0x80401F},
            {{0, 1}, {4, 7}, 0x90605F},
            {{0, 1, 2}, {4, 7, 7}, 0xB0A0BF},
            {{2, 3}, {4, 22}, 0x201F17},
            {{0, 2, 3}, {4, 7, 22}, 0xA0807F},
            {{0, 1, 2, 3}, {4, 7, 22, 2}, 0x204060},
        }
        for number, case in ipairs(cases) do
            local textures, ops, colour = unpack(case)
            local id = material(function()
                set(261, 276, 0.25, 0.5, 1)
                for _, slot in ipairs(textures) do set(261, slots[slot + 1], "t" .. slot .. ".tga") end
                for k, op in ipairs(ops) do set(261, operations[k], op) end
            end)
            capture("setup " .. number, function() set(258, 2052) state(261, id) draw(261) set(258, 2051) end)
            expectPixel(64, 64, colour, 3)
        end)"));
}

TEST(Drawing, TargetsNestAndChainAlsoAfterAReset) {
    DrawingGame game;
    // The chain is set up once, before the reset: chained is filled with a copy of outer whenever
    // outer is drawn. In intoOuter the inner target is drawn between the two fades, so the green
    // half reaches outer only if drawing returns there after the nested target ends.
    ASSERT_TRUE(game.draws(R"(
        flatCamera()
        local outer, inner, chained = new(5639, "outer", 128, 128), new(5639, "inner", 128, 128),
                                      new(5639, "chained", 128, 128)
        local copyOuter = material(function() set(261, 263, "outer") end)
        state(261, copyOuter) state(263, chained) swap(263) state(263, outer) add(1032)
        function nothing() end
        function intoInner() fade(0, 0, 128, 128, 5, 1, 0, 0, 1) end
        function intoOuter()
            fade(0, 0, 64, 128, 5, 1, 1, 0, 0)
            state(263, inner) rendert("intoInner")
            fade(64, 0, 128, 128, 5, 1, 0, 1, 0)
        end
        acrossReset(function(after)
            -- Only a target that begins with a clear has its depths cleared, and the chain does not clear.
            frame(function() render() state(263, chained) rendert("nothing") end)
            frame(function() render() state(263, outer) rendert("intoOuter") end)
            for _, target in ipairs{"outer", "inner", "chained"} do
                push() state(263, target) expect(new(4690, target .. after .. ".png"), true) pop()
            end
        end))"));
    for (const std::string after : {"", " after reset"}) {
        for (const std::string name : {"outer", "chained"}) {
            const Capture picture = game.capture(name + after);
            EXPECT_TRUE(picture.shows(32, 64, 0xFF0000)) << name + after;
            EXPECT_TRUE(picture.shows(96, 64, 0x00FF00)) << name + after;
        }
        // Blue on both sides shows that neither fade of the outer target ended up in the inner
        // one.
        const Capture inner = game.capture("inner" + after);
        EXPECT_TRUE(inner.shows(32, 64, 0x0000FF)) << after;
        EXPECT_TRUE(inner.shows(96, 64, 0x0000FF)) << after;
    }
}

} // namespace
} // namespace vek::test
