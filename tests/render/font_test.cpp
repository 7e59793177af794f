/*
 * Checks how text is decoded, measured and drawn. The first test calls the decoder directly; the
 * others hand Lua scripts to a game, which measures lines, probes single pixels and captures whole
 * pictures. Where a test compares two captures, the C++ side does so once the scripts have run,
 * byte for byte on the PNG files. Text has a width only once a font is chosen and a window is
 * open.
 */
#include "base/unicode.h"
#include "support/drawing_game.h"

namespace vek::test {
namespace {

TEST(Text, IsUtf8OrElseWindows1252) {
    // One faulty sequence turns the whole text into Windows-1252: the lone \xC3 that ends the
    // third case makes the é before it, the bytes C3 A9, come out as Ã©. The last two cases are an
    // overlong form and a surrogate, which count as faulty too.
    const std::pair<std::string_view, std::u32string_view> cases[] = {{"aé€😀", U"aé€😀"},
                                                                      {"caf\xE9 \x80\x9F", U"café €Ÿ"},
                                                                      {"é\xC3", U"Ã©Ã"},
                                                                      {"\xC1\xA1", U"Á¡"},
                                                                      {"\xED\xA1\xA1", U"í¡¡"}};
    // Shared by all cases, so the decoder has to replace what the previous one left.
    std::u32string characters;
    for (const auto& [text, expected] : cases) {
        decodeText(text, characters);
        EXPECT_EQ(characters, expected) << text;
    }
}

TEST(Text, ReturnsTheWidthOfTheWholeLine) {
    // A negative height sizes the em: at 20 pixels each character of this face advances 12, or 0.6
    // em. A positive height covers the whole line, so 34 leaves an em of about 30 and an advance
    // of 18. The line break counts as a character, hence 36 for three.
    EXPECT_TRUE(Game()
                    .run(R"(
        local function width(line) return text(0, 0, line, 1, 1, 1, 1) end
        expect(width("no font"), 0)
        new(4688, "Liberation Mono", -20) expect(width("no window"), 0)
        openWindow()
        expect({width(""), width("a"), width("é\n€"), width(12.5), width(("wide"):rep(1000))}, {0, 12, 36, 48, 48000})
        new(4688, "liberation mono", 34) expect(width("a"), 18)
        new(4688, "no such face", 0) assert(width("a") > 0)
        for _, height in ipairs{1e9, -1e30, 0 / 0} do new(4688, "Arial", height) expect(width("a"), 0) end
        new(4688, "Arial", 2048) assert(text(-2e9, 0 / 0, "far away", 1, 1, 1, 1) > 0)
        exit())")
                    .succeeded());
}

TEST(Text, DrawsUprightAtItsPixelAndLeavesTheStatesAlone) {
    DrawingGame game;
    // L is placed at 20, so its base line is at 111 and row 110 is its last; its top is at 42,
    // between the probes at 40 and 43. T has an opacity of 0.5, which halves its green to 7F. The
    // square drawn last comes out blue only if the text left the texture and states as they were.
    EXPECT_TRUE(game.draws(R"(
        new(4688, "Liberation Sans", -100) flatCamera() texture("blue.tga", 1, {0x0000FF})
        material(function() set(261, 263, 0, state(263, "blue.tga")) end)
        acrossReset(function(after)
            capture("letters" .. after, function()
                render()
                draw(4609)
                text(10, 20, "L", 1, 1, 0, 0) text(66.9, -10, "T", 0.5, 0, 1, 0)
                draw(100, 100, 0, 0, 120, 120, 1, 1, 5)
                draw(4610)
            end)
            -- The base line is 91 pixels below the top, and capitals are 69 high.
            expectPixel(22, 43, 0xFF0000) expectPixel(22, 40, 0) expectPixel(55, 110, 0xFF0000) expectPixel(55, 111, 0)
            expectPixel(55, 50, 0) expectPixel(96, 50, 0x007F00) expectPixel(110, 110, 0x0000FF)
        end))"));
}

TEST(Text, LooksTheSameWhileTheAtlasGrows) {
    DrawingGame game;
    // Two equal bytes from 128 up are never UTF-8, so each pair is read as two Windows-1252
    // characters. The first capture meets its glyphs while it draws; the second finds them there.
    ASSERT_TRUE(game.draws(R"(
        new(4688, "Liberation Serif", 60)
        local function alphabet() for c = 33, 255 do text(c * 7 % 90, c * 13 % 80, string.char(c, c), 0.1, 1, 1, 1) end end
        capture("growing", alphabet) capture("grown", alphabet))"));
    // More than half of the pixels must be lit, or two black pictures would pass as alike.
    EXPECT_LT(game.capture("grown").count(0), 128 * 128 / 2);
    EXPECT_TRUE(contentsOf(game.path("growing.png")) == contentsOf(game.path("grown.png")));
}

// A title that zooms through a thousand heights, on a thread of its own and then in a single frame, keeps the glyphs of
// the last few; the fonts that gave theirs back draw the same pixels again.
TEST(Text, GivesBackTheGlyphsOfFontsNotDrawnAndDrawsThemAgainAlike) {
    DrawingGame game;
    game.environment("ASAN_OPTIONS", "quarantine_size_mb=0"); // the address checker would keep what is given back
#ifdef __SANITIZE_THREAD__
    game.environment("GROWTH_LIMIT", "inf"); // the thread checker shadows every byte with several of its own
#else
    game.environment("GROWTH_LIMIT", "150e6");
#endif
    // Memory is first read after a capture, so that the growth covers only what the zoom keeps.
    // The zoom is a global function because the thread is started by its name.
    ASSERT_TRUE(game.draws(R"(
        local function resident()
            local file = io.open("/proc/self/statm") local _, pages = file:read("*n", "*n") file:close()
            return pages * 4096
        end
        local function title()
            new(4688, "Liberation Sans", 30) text(2, 40, "Hello, world", 1, 1, 0.5, 0)
            new(4688, "Liberation Serif", -18) text(-3, 90, "ÀÉ ~ 0123 ÿ", 0.7, 0, 1, 1)
        end
        capture("drawn", title)
        local settled, zoomed = resident(), false
        function zoom()
            for height = 8, 1007 do
                new(4688, "Sans", height) text(10, 10, "Hello, world ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789", 1, 1, 1, 1)
            end
            zoomed = true
        end
        new(5632, "zoom")
        repeat tick() until zoomed
        frame(zoom) -- and all of them in one frame
        local grown = resident() - settled
        expect({grown < tonumber(os.getenv("GROWTH_LIMIT")), grown}, {true, grown})
        capture("drawn again", title))"));
    EXPECT_GT(game.capture("drawn").count(0), 0);
    EXPECT_LT(game.capture("drawn").count(0), 128 * 128 - 200);
    EXPECT_TRUE(contentsOf(game.path("drawn.png")) == contentsOf(game.path("drawn again.png")));
}

} // namespace
} // namespace vek::test
