/*
 * Runs scripts in a game against short films that are encoded on the spot, and checks what the
 * scripts see, hear and read back. Most films show four colours in the corners and turn upside
 * down at a known second, so one look at the corners tells which side of that second a picture
 * comes from. The script helpers compare each captured picture with the one before, so their calls
 * depend on order: a first look has to set the picture that later ones must differ from. Sound is
 * judged after the run, from the samples that were recorded.
 */
#include "support/drawing_game.h"
#include "support/media_files.h"
#include "support/recording.h"

namespace vek::test {
namespace {

using Levels = std::vector<Sample>;

/// `look(name)` captures `video` and tells whether it looks different from last time; `lookForChange` waits until it
/// does, for a few hundred frames at most.
const std::string Helpers = R"(
    function screen() material(function() set(261, 263, 0, video) end) end
    local last
    function look(name)
        capture(name, function() draw(261) end)
        local file = io.open(name .. ".png", "rb")
        local before = last
        last = file:read("*a")
        file:close()
        return last ~= before
    end
    function lookForChange(name)
        for _ = 1, 500 do if look(name) then return end end
        expect(name .. " shows what it showed", name .. " shows a new picture")
    end
    function expectCorners(...)
        for i, colour in ipairs{...} do expectPixel(i % 2 == 1 and 20 or 108, i <= 2 and 20 or 108, colour, 24) end
    end
    function upright() expectCorners(0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF) end
    function upsideDown() expectCorners(0x0000FF, 0xFFFFFF, 0xFF0000, 0x00FF00) end
)";

/// The four colours, turned over from that second on.
std::string turningOver(const std::string& second, int width = 32) {
    // The inner quotes keep the comma of gte(t,...) from being read as the end of the vflip
    // filter.
    return fourColours(width, 32) + ",vflip=enable='gte(t," + second + ")'";
}

TEST(Movie, PlaysUprightInTimeAndKeepsItsLastPicture) {
    DrawingGame game;
    // The turn at 19.8 lies shortly after the seek to 19.5, so the script plays only a fraction of
    // a second to reach it. The width of 33 is odd, which makes rows that are no multiple of an
    // even block.
    game.write("film.avi", encoded(turningOver("19.8", 33), "avi", {"-t", "20", "-c:v", "ffv1"}));
    // The film is opened as "FILM.avi" and found as "film.avi", so names match whatever their
    // case. The loop ends only when the position reaches the length; the checks after it need the
    // position to stay there and the last picture to remain on the screen.
    EXPECT_TRUE(game.draws(Helpers + R"(
        video = movie(4609, "FILM.avi")
        movie(2054) movie(4616, 19.5)
        expect(state(263, "film.avi"), video)
        expectNear(movie(4864), 20)
        screen() look("first") upright()

        movie(2053) lookForChange("later") upsideDown()
        expect(movie(4617) >= 19.799, true)
        while movie(4617) < movie(4864) do tick() end
        look("last") upsideDown()
        expect(movie(4617), movie(4864)))"));
}

TEST(Movie, SeeksToTheExactPictureWhileStopped) {
    // Each container is paired with a different codec. The file is written as plain "film", so its
    // name gives no hint of the format.
    const std::pair<const char*, const char*> formats[] = {
        {"mp4", "libx264"}, {"wmv", "wmv2"}, {"ogv", "libtheora"}, {"ts", "mpeg2video"}};
    for (const auto& [extension, codec] : formats) {
        DrawingGame game;
        game.write("film", encoded(turningOver("10.5"), extension, {"-t", "12", "-c:v", codec}));
        // Each seek crosses the turn at 10.5, since lookForChange needs a new picture every time:
        // 10.5 is upside down, 10.4 upright, 1e30 is held to the length and upside down, -1 is
        // held to 0 and upright.
        EXPECT_TRUE(game.draws(Helpers + R"(
            video = movie(4609, "film")
            movie(4610) screen() look("first")
            for _, time in ipairs{10.5, 10.4, 1e30, -1} do
                movie(4616, time) lookForChange("at " .. time)
                if time >= 10.5 then upsideDown() else upright() end
                expectNear(movie(4617), math.max(0, math.min(time, movie(4864))))
            end)"))
            << extension;
    }
}

/// Codecs of this kind decode on worker threads of their own, besides the movie's thread.
TEST(Movie, SeeksWhileItPlaysAndIsFreedOrLeftPlayingWithAThreadedCodec) {
    DrawingGame game;
    game.write("film.mp4", encoded(turningOver("2"), "mp4", {"-t", "4", "-c:v", "libx264"}));
    // Nothing stops the film before the seeks, and it is freed while it still runs. The second
    // film is opened from the same file and the script ends right after its seek, so shutting down
    // has to cope with a player that is still at work.
    EXPECT_TRUE(game.draws(Helpers + R"(
        new(5897, 3, "films")
        video = movie(4609, "film.mp4")
        screen() look("first")
        movie(4616, 3) lookForChange("ahead") upsideDown()
        movie(4616, 0.5) lookForChange("back") upright()
        free(5634, 3)
        new(5897, 4, "more films")
        expect(movie(4609, "film.mp4") > 0, true)
        movie(4616, 1))"));
}

TEST(Movie, JumpsWithItsSoundWhileItPlays) {
    Game game;
    recordSound(game);
    // The sound is 0.25 before second 2 and 0.5 from then on, which is 8192 and 16,384 in 16-bit
    // samples. The backslash keeps the comma inside gte from ending the filter.
    game.write("film.mkv", encoded(fourColours(32, 32) + ";aevalsrc=0.25*(1+gte(t\\,2))", "mkv",
                                   {"-t", "5", "-c:v", "ffv1", "-c:a", "flac"}));
    const Outcome outcome = game.run(ListenFunction + R"(
        openWindow() new(5897, 0, "films")
        movie(4609, "film.mkv")
        listen() movie(4616, 3) listen()
        expect(movie(4617) >= 3, true)
        exit())");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    Levels levels = recordedLevels(game);
    // Silence may be recorded while the film starts or jumps, so it is dropped. What is left must
    // be just the two levels: a jump that mixed old and new sound would add a third.
    std::erase(levels, Sample{});
    EXPECT_EQ(levels, (Levels{{8192, 8192}, {16'384, 16'384}}));
}

TEST(Movie, SoundsUntilItIsFreed) {
    Game game;
    recordSound(game);
    game.write("film.mkv",
               encoded(fourColours(32, 32) + ";aevalsrc=0.25", "mkv", {"-t", "5", "-c:v", "ffv1", "-c:a", "flac"}));
    // The position has to pass 0.1 first, so that the film has surely begun when it is freed.
    // Afterwards the position reads 0 and the recording goes on.
    const Outcome outcome = game.run(ListenFunction + R"(
        openWindow() new(5897, 3, "films")
        movie(4609, "film.mkv")
        while movie(4617) < 0.1 do tick() end
        free(5634, 3) tick()
        expect(movie(4617), 0)
        listen(20000) exit())");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(recordedLevels(game).at(0), (Sample{8192, 8192}));
    // The recording has to end in 20,000 whole samples of zero bytes, the stretch that
    // listen(20000) asks for after the film is freed. A player still sounding would leave 8192
    // there.
    EXPECT_TRUE(contentsOf(game.path("sound.raw")).ends_with(std::string(20'000 * sizeof(Sample), '\0')));
}

TEST(Movie, ACameraFreezesWhileItIsPaused) {
    DrawingGame game;
    // Every second picture is turned over, so any new picture differs from the one before it and a
    // moving camera can't pass for a frozen one. The realtime filter hands the pictures over at
    // the pace of their time stamps.
    game.environment("VEK_TEST_CAMERA", fourColours(32, 32) + ",vflip=enable='mod(n,2)',realtime");
    // Cameras count from 1, so 0 and 2 give nothing when there is one. Position and length stay 0
    // even after a seek. The look named "frozen" has its result ignored, because it may still show
    // a newer picture; it only sets what the five looks after it must equal.
    EXPECT_TRUE(game.draws(Helpers + R"(
        expect({movie(260), movie(260, 2), movie(260, 0)}, {1, 0, 0})
        video = movie(260, 1)
        expect(state(263, "Camera 1"), video)
        movie(4616, 5) expect({movie(4617), movie(4864)}, {0, 0})

        screen() look("first") lookForChange("moving")
        movie(2054) look("frozen")
        for i = 1, 5 do sleep(0.05) expect(look("still frozen"), false) end
        movie(2053) lookForChange("moving again"))"));
}

/// A GIF whose screen has that size, and whose one picture is a single pixel.
std::string gifScreen(uint16_t width, uint16_t height) {
    // The length of 25 is given because the literal holds zero bytes, where a plain C string would
    // end. With the 6 bytes of the signature and 4 of the size, the file is 35 bytes long.
    return "GIF89a" + packed(width, height) +
           std::string("\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;", 25);
}

TEST(Movie, PicturesLargerThanTheFileMayShowAreRefusedBeforeTheyAreDecoded) {
    Game game;
    game.write("wide.gif", gifScreen(2048, 1024));
    game.write("wider.gif", gifScreen(2048, 1025));
    // Filled up to exactly the size asked for, one byte for two pixels: 2048 * 1025 / 2 =
    // 1,049,600, less the 35 bytes that gifScreen already wrote. The same picture without the
    // filling is refused, while 2048 x 1024 passes at 35 bytes.
    game.write("paid.gif", gifScreen(2048, 1025) + std::string(2048 * 1025 / 2 - 35, '\0'));
    game.write("huge.gif", gifScreen(8192, 8192));
    // Only 262,400 pixels, far fewer than wide.gif has, so it is the height of 16,400 that gets it
    // refused.
    game.write("tall.avi", encoded("color=size=16x16400", "avi", {"-frames:v", "1", "-c:v", "ffv1"}));
    EXPECT_TRUE(game.run(R"(
        openWindow() new(5897, 0, "films")
        expect({movie(4609, "wide.gif") > 0, movie(4609, "paid.gif") > 0}, {true, true})
        for _, name in ipairs{"wider.gif", "huge.gif", "tall.avi"} do expect(movie(4609, name), 0) end
        exit())")
                    .succeededSaying(
                        "the film wider.gif is refused: pictures of 2048 x 1025 need a file of 1049600 bytes or more\n"
                        "the film huge.gif is refused: pictures of 8192 x 8192 need a file of 33554432 bytes or more\n"
                        "the film tall.avi is refused: pictures of 16 x 16400 are larger than any texture\n"));
}

TEST(Movie, WhatCannotBeShownGivesZero) {
    Game game;
    const std::string film = encoded(fourColours(32, 32), "avi", {"-t", "1"});
    game.write("good.avi", film);
    game.write("empty.avi", "");
    // Cut off just before the list that holds the pictures, so the streams are described but there
    // is nothing to show.
    game.write("header.avi", film.substr(0, film.find("movi")));
    game.write("notes.txt", std::string(10'000, 'x'));
    game.write("sound.wav", wavFile(std::vector<int16_t>(1000)));
    game.write("dot.tga", packed(0x020000, 0, 0, 0x10001, uint16_t(24)) + "bgr");
    // The good film gives 0 twice, before there is a window and before new(5897, ...) has run, so
    // both must come first. Asking for the camera after the last one works however many cameras
    // the machine has. The texture loaded near the end shows that the refusals did not spoil
    // loading; after it, movie(4617) returns no value at all instead of 0.
    EXPECT_TRUE(game.run(R"(
        expect(movie(4609, "good.avi"), 0)
        openWindow()
        expect({movie(4609, "good.avi"), movie(4617), movie(4864)}, {0, 0, 0})
        new(5897, 0, "textures")
        for _, path in ipairs{"", "missing.avi", "empty.avi", "header.avi", "notes.txt", "sound.wav"} do
            expect(movie(4609, path), 0)
        end
        expect({movie(260, movie(260) + 1), state(263, "header.avi")}, {0, false})
        expect(load(263, "dot.tga") > 0, true)
        expect(select("#", movie(4617)), 0)
        exit())")
                    .succeeded());
}

} // namespace
} // namespace vek::test
