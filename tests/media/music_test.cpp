/*
 * Plays music files from scripts and compares the recorded samples with what the files hold. Files
 * made of constant levels show by the level alone which part was heard and how loud. The fixture
 * starts recording before the game runs, adds the waiting functions to each script and reads the
 * levels back afterwards, so play has to come before levels.
 */
#include "support/media_files.h"
#include "support/recording.h"

#include <algorithm>
#include <sys/stat.h>

namespace vek::test {
namespace {

using Levels = std::vector<Sample>;

// The game is shared by all runs of one test, so files written earlier are still there when play
// is called again.
class Music : public testing::Test {
protected:
    Music() { recordSound(game); }

    /// `heard(id)` waits until that player has moved on, and the change has been recorded.
    void play(const std::string& script) {
        // heard(id) compares the position with where it started, so it must not be called for a
        // player that is paused or stopped: its loop would have no end. The closing exit() ends
        // the game even though players may still be looping.
        const Outcome outcome = game.run(ListenFunction + R"(
            function heard(id)
                local start = music(4617, id)
                while music(4617, id) < start + 0.05 do sleep(0.002) end
                listen()
            end )" + script + " exit()");
        EXPECT_EQ(outcome.status, 0) << outcome.err;
    }

    /// Without the gaps that a busy machine may leave.
    Levels levels() const {
        Levels levels = recordedLevels(game);
        // Taking out silence can leave equal levels side by side: 100, 0, 100 becomes 100, 100,
        // which the next step folds into one 100. A test that expects silence can't see it here.
        std::erase(levels, Sample{});
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
        return levels;
    }

    Game game;
};

/// Each level is held for `seconds`.
std::string staircase(std::initializer_list<int16_t> levels, double seconds) {
    std::vector<int16_t> samples;
    // One level takes seconds * 44,100 samples, so 0.05 seconds make 2205.
    for (const int16_t level : levels) samples.insert(samples.end(), size_t(seconds * 44'100), level);
    return wavFile(samples);
}

TEST_F(Music, VolumeFollowsItsFormulaOnceItIsSet) {
    game.write("Tunes/Steady.wav", staircase({10'000}, 60));
    // The path differs from the written one in case and in its slash. The player starts at the
    // file's own 10,000 although 18 was set to 0.5 before; only setting a volume afterwards brings
    // the formula in. A volume of 0.5 under 1 and one of 1 under 0.5 both give 4624, and 99 is
    // held to full loudness. The step to 0 adds no level of its own to the list.
    play(R"(
        music(18, 0.5)
        local id = music(2053, "tunes\\steady.wav") heard(id)
        for _, step in ipairs{{18, 1}, {2056, 0.5}, {2056, id, 1 / 200}, {2056, 99}, {2056, 0}, {2056, 1}, {18, 0.5}} do
            music(unpack(step)) heard(id)
        end)");
    std::vector<int> left;
    for (const Sample level : levels()) left.push_back(level.left);
    EXPECT_EQ(left, (std::vector{10'000, 6800, 4624, 316, 10'000, 6800, 4624}));
}

TEST_F(Music, PausesAndSeeksByIdOrAsTheOldestPlayer) {
    game.write("stairs.wav", staircase({100, 200, 300}, 20));
    // The levels tell the position: 100 before second 20, 200 before 40, 300 after. Calls without
    // an id reach the first player until it is stopped; from then on they reach the second, which
    // is why the last seeks are read back by its id. They are held to the range from 0 to 60, in
    // whichever order pairs gives them.
    play(R"(
        local first = music(2053, "stairs.wav") heard(first)
        music(2054)
        local paused = music(4617) listen() expect(music(4617, first), paused)
        music(279, 40) listen() expect(music(4617), 40)
        music(2051) heard(first) music(2054, first) listen()

        local second = music(2053, "stairs.wav") heard(second)
        music(279, second, 20) heard(second)
        music(2052, first) music(2054)
        for wanted, reached in pairs{[-5] = 0, [1e30] = 60} do music(279, wanted) expect(music(4617, second), reached) end
        music(2052) expect({music(4617), music(4617, second)}, {0, 0}))");
    EXPECT_EQ(levels(), (Levels{{100, 100}, {300, 300}, {100, 100}, {200, 200}}));
}

TEST_F(Music, LoopsUnlessToldOtherwise) {
    game.write("short.wav", staircase({100, 200}, 0.05));
    play(R"(
        openWindow()
        local function playThrough(id)
            while music(4617, id) < 0.099 do sleep(0.002) end
            listen() tick()
        end
        local looping = music(2053, "short.wav") playThrough(looping)
        while music(4617, looping) < 0.099 do sleep(0.002) end
        listen() music(2052)

        local once = music(2053, "short.wav", false) playThrough(once)
        listen() expect(music(4617, once), 0))");
    std::vector<Sample> sound = recordedSound(game);
    std::erase(sound, Sample{});
    // Three passes of 2 * 2205 samples: two of the looping player and one of the other. The exact
    // count shows that no sample is lost or repeated where the loop starts over.
    EXPECT_EQ(sound.size(), 3 * 4410u);
    EXPECT_EQ(levels().size(), 6u);
}

TEST_F(Music, EveryFormatIsHeardAtItsPitchAfterASeek) {
    for (const std::string extension : {"mp3", "ogg", "flac", "wma"}) {
        SCOPED_TRACE(extension);
        // The tone is on the left channel only and is delayed by 20 seconds. The seek to 20.1
        // therefore skips its first 0.1 of 0.5 seconds, and a seek that lands elsewhere changes
        // how much of it is heard.
        game.write("tone", encoded("aevalsrc='0.5*sin(2*PI*441*t)|0':sample_rate=32000:duration=0.5,adelay=20000:all=1",
                                   extension));
        play(R"(
            local id = music(2053, "tone")
            music(279, 20.1)
            while music(4617) < 20.45 do sleep(0.002) end
            listen())");
        std::vector<Sample> sound = recordedSound(game);
        std::erase(sound, Sample{});
        int periods = 0;
        // Counts the rises through 8000, about half of the peak of 16,384, so that small coding
        // noise around zero isn't taken for a period. 0.4 seconds at 441 a second make about 176.
        for (size_t i = 1; i < sound.size(); ++i) periods += sound[i - 1].left < 8000 && sound[i].left >= 8000;
        EXPECT_NEAR(periods, 0.4 * 441, 0.07 * 441);
        // The right channel was silent, and the margin of 500 is for what lossy codecs add.
        EXPECT_LT(std::ranges::max(sound, {}, &Sample::right).right, 500);
    }
}

TEST_F(Music, RunsOnWithoutADevice) {
    // SDL has no driver of that name, so no device opens. The script ends only if the position
    // moves on all the same.
    game.environment("SDL_AUDIODRIVER", "none at all").write("short.wav", staircase({100}, 0.1));
    play("local id = music(2053, 'short.wav') while music(4617, id) < 0.099 do sleep(0.002) end");
}

TEST_F(Music, WhatCannotBePlayedGivesAnIdThatAddressesNothing) {
    game.write("empty.mp3", "");
    game.write("garbled.mp3", std::string(100'000, 'x'));
    game.write("good.wav", staircase({100}, 60));
    // This list, like the "concat:" path in the script, leads to good.wav, which could be played.
    // If either were followed, a level of 100 would be recorded.
    game.write("list.ffconcat", "ffconcat version 1.0\nfile good.wav\n");
    // Nobody writes to this pipe, and a plain blocking open for reading would wait for a writer
    // and hang the game.
    mkfifo(game.path("pipe.mp3").c_str(), 0600);
    play(R"(
        for _, path in ipairs{"", ".", "missing.mp3", "empty.mp3", "garbled.mp3", "pipe.mp3", "list.ffconcat",
                              "concat:good.wav"} do
            local id = music(2053, path)
            music(279, id, 1) listen()
            expect({id > 0, music(4617, id), music(4617)}, {true, 0, 0})
        end)");
    EXPECT_EQ(levels(), Levels{});
}

} // namespace
} // namespace vek::test
