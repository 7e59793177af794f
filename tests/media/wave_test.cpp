/*
 * Checks the sounds that a project lists: how they are loaded, mixed, pitched, panned and answered
 * for, and below that how a wave file is taken apart. The fixture packs wave data into a project,
 * runs a script on it and leaves a recording that the tests compare sample by sample. Very short
 * looping waves give constant levels, so each change in a script shows as one new level. The last
 * test needs no game and hands bytes straight to the parser.
 */
#include "media/wave_file.h"

#include "base/text.h"
#include "support/media_files.h"
#include "support/recording.h"

#include <algorithm>

namespace vek::test {
namespace {

using Levels = std::vector<Sample>;

/// Scripts start with the waves loaded as "0.wav", "1.wav" and so on.
class Waves : public testing::Test {
protected:
    Waves() { recordSound(game); }

    // Builds the project's list and then adds the data under it in the same order, so the wave at
    // index i is both number i and "i.wav" to the script. The text in `before` runs ahead of load,
    // for settings that have to be on by then. The outcome is returned unchecked, since some tests
    // want the run to fail; play is the variant that insists on success.
    Outcome run(const std::vector<std::string>& waves, const std::string& script, const std::string& before = "") {
        std::string project = "SOUNDS\n{\n";
        for (size_t i = 0; i < waves.size(); ++i) project += format("%zu.wav\n", i);
        game.entry(project + "}\nend\n");
        for (const std::string& wave : waves) game.entry(wave);
        return game.run(ListenFunction + before + " load('sounds', 7) " + script + " exit()");
    }
    void play(const std::vector<std::string>& waves, const std::string& script, const std::string& before = "") {
        const Outcome outcome = run(waves, script, before);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
    }

    Game game;
    // One single sample, which gives a constant level when it loops.
    const std::string steady = wavFile({20'000});
};

// At a volume of 1, 0.4 dB down.
constexpr Sample Steady = {19'100, 19'100}, Quiet = {};

TEST_F(Waves, VolumeAndPanFollowTheirFormulas) {
    // The sixteen steps make fourteen levels, because the two that set 18 change nothing that is
    // already sounding; its 0.5 is heard in the next play as 60. Each new play starts in the
    // middle again, whatever the pan was before. The volume of 0.9 given with the call 1 stays
    // with the wave, as the last play shows, while its pan of -600, which takes 5936 down to 2975
    // on the right, does not.
    play({steady}, R"(
        for _, step in ipairs{
            {2053, 0, true}, {2056, 0, 0.5}, {2056, 0, 9}, {2056, 0, -1}, {2056, 0, 1},
            {2058, 0, 0.125}, {2058, 0, -1}, {2058, 0, 77},
            {18, 0.5}, {2054, 0}, {2053, "0.WAV", true}, {18, 1}, {2052},
            {1, 0, true, 0.9, 0, -600}, {2052, 0}, {2053, 0, true},
        } do play(unpack(step)) listen() end)");
    EXPECT_EQ(recordedLevels(game), (Levels{Steady,
                                            {60, 60},
                                            {20'000, 20'000},
                                            Quiet,
                                            Steady,
                                            {4529, 19'100},
                                            {19'100, 0},
                                            {0, 19'100},
                                            Quiet,
                                            {60, 60},
                                            Quiet,
                                            {5936, 2975},
                                            Quiet,
                                            {5936, 5936}}));
}

TEST_F(Waves, PlaysOverlapAndTheirSumIsClipped) {
    // Each play adds another copy: the left goes 9000, 18,000, 27,000 and then 36,000, held at
    // 32,767, and the right is held at -32,768 from the second copy on. Freeing the sounds keeps
    // later plays from starting but does not cut off the running ones, so the listen after it adds
    // no silent level.
    play({wavFile({9000, -20'000}, {.channels = 2})}, R"(
        play(2056, 0, 2)
        for i = 1, 4 do play(2053, 0, true) listen() end
        free(5634, 7) listen()
        expect(play(2053, 0), false))");
    EXPECT_EQ(recordedLevels(game), (Levels{{9000, -20'000}, {18'000, -32'768}, {27'000, -32'768}, {32'767, -32'768}}));
}

TEST_F(Waves, TheFrequencySetsThePitchAndStays) {
    // 100 samples at 22,050 last 200 at the recording's 44,100, and 400 once the rate is 11,025. A
    // rate of -1 ends up very high, with all 100 samples gone in 23. As the fifth argument, 1
    // keeps the rate that was set and 0 returns to the wave's own. The pause of 1000 is longer
    // than any of these plays, so they stay apart.
    play({wavFile(std::vector<int16_t>(100, 20'000), {.rate = 22'050})}, R"(
        local function once(...) play(...) listen(1000) end
        once(2053, 0)
        play(2057, 0, 11025) once(2053, 0) once(2053, 0, false, 1, 1, 0)
        play(2057, 0, -1) once(2053, 0)
        once(2053, 0, false, 1, 0, 0))");
    std::vector<int> lengths;
    Sample last;
    for (const Sample sample : recordedSound(game)) {
        // A sample that sounds after silence opens a new run, and the next line counts it along
        // with the rest of that run.
        if (sample != Quiet && last == Quiet) lengths.push_back(0);
        if ((last = sample) != Quiet) ++lengths.back();
    }
    EXPECT_EQ(lengths, (std::vector{200, 400, 400, 23, 200}));
}

TEST_F(Waves, EightBitDataIsInterpolatedAndLoopsWithoutASeam) {
    play({riffWave(riffChunk("fmt ", WavFormat{1, 22'050, 8}.record()) + riffChunk("data", "\x90\xA0\x40"))},
         "play(2053, 0, true, 2, 0, 0) listen()");
    const std::vector<Sample> sound = recordedSound(game);
    // Eight-bit data has its zero at 128, so 0x90 becomes 16 * 256 = 4096. At twice the rate, a
    // halfway value follows each sample. The last one, -6144, lies between -16,384 and the first
    // sample, 4096, so the loop is interpolated across its end too.
    const int16_t period[] = {4096, 6144, 8192, -4096, -16'384, -6144};
    ASSERT_GT(sound.size(), 1024u);
    for (size_t i = 0; i < sound.size(); ++i) ASSERT_EQ(sound[i], (Sample{period[i % 6], period[i % 6]})) << i;
}

TEST_F(Waves, StoppingDoesNotRewind) {
    std::vector<int16_t> ramp(30'000);
    // Starts at 1 so that no sample of the ramp looks like silence. At 441 samples a second it
    // lasts over a minute, so neither play gets to its end.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = int16_t(i + 1);
    play({wavFile(ramp, {.rate = 441})},
         "play(2056, 0, 2) for i = 1, 2 do play(2053, 0) listen() play(2052) listen() end");
    Levels levels = recordedLevels(game);
    EXPECT_EQ(std::erase(levels, Quiet), 1u);
    // The second play must go on at or above the level where the first was stopped; starting again
    // at 1 would break the order.
    EXPECT_TRUE(std::ranges::is_sorted(levels, {}, &Sample::left));
}

TEST_F(Waves, PlayAnswersWithTheIndexOrFalse) {
    game.environment("SDL_AUDIODRIVER", "none at all");
    // Without a device the two unusable waves do no harm, and even the garbage one answers with
    // its number. After clear(7682) number 1 is refused, but it works again once "2.wav" has been
    // played by name; the table relies on its entries being evaluated from left to right.
    EXPECT_TRUE(run({wavFile({1}, {.tag = 3}), "garbage", steady}, R"(
        expect({play(2053, 1), play(2053, "2.wav"), play(2053, "2.wav", false, 1, 0, 0), play(9, 0, false, 1, 0, 0)},
               {1, 2, 2, 0})
        for _, wave in ipairs{3, -1, 0 / 0, "other.wav"} do
            expect({play(2053, wave), play(2053, wave, false, 1, 0, 0)}, {false, false})
        end
        for code = 2051, 2058 do if code ~= 2053 then expect(select("#", play(code, 99, 1)), 0) end end
        clear(7682)
        expect(play(2053, 1), false)
        expect({play(2053, "2.wav"), play(2053, 1)}, {2, 1}))")
                    .succeeded());
}

TEST_F(Waves, AFormatOtherThanPcmIsFatal) {
    // The script is empty: listing the wave in a loaded project is enough to end the run.
    EXPECT_TRUE(run({wavFile({1}, {.tag = 3})}, "").failedWith("wave 0.wav is not of the PCM format (required)"));
}

TEST_F(Waves, In3DModeMonoPlaysAndStereoIsFatal) {
    // The 3D mode is switched on before the load. The script never plays the stereo wave, yet the
    // run fails over it.
    EXPECT_TRUE(run({steady, wavFile({1, 1}, {.channels = 2})}, "play(2053, 0, true) listen()", "enable(390875)")
                    .failedWith("wave 1.wav has more than one sound-channels (not allowed in 3D sound mode)"));
    // The mono wave still got into the recording, at its usual level.
    EXPECT_EQ(recordedLevels(game), Levels{Steady});
}

TEST(WaveFile, WalksTheChunksWithoutLeavingTheFile) {
    const std::string mono = riffChunk("fmt ", WavFormat().record()), data = riffChunk("data", "\x01\x02");
    // The odd LIST chunk needs its padding byte skipped. The first format chunk counts, even if a
    // good one follows a short one; 14 bytes of it are enough and 12 are not. Of 24-bit samples
    // the upper two bytes are kept. A data size past the end is cut to what is there, while
    // 0xFFFFFFF8 plus the 8 bytes of a chunk header would wrap to 0 in 32 bits and keep a careless
    // walk in place. Data behind the end of the RIFF chunk is not read.
    const struct {
        std::string file;
        // Empty where the file must give no clip at all, either from parsing or from decoding.
        std::vector<int16_t> samples;
    } cases[] = {
        {riffWave(riffChunk("LIST", "odd") + mono + riffChunk("fmt ", "x") + data), {0x0201}},
        {riffWave(data + mono), {0x0201}},
        {riffWave(riffChunk("data", "") + mono + data), {0x0201}},
        {riffWave(riffChunk("fmt ", WavFormat().record().substr(0, 14)) + data), {0x0201}},
        {riffWave(riffChunk("fmt ", WavFormat{.bits = 24}.record()) + riffChunk("data", "\x01\x02\x03")), {0x0302}},
        {riffWave(mono + "data" + packed(0xFFFFFFFF) + "\x01\x02"), {0x0201}},
        {riffWave("junk" + packed(0xFFFFFFF8) + mono + data), {}},
        {riffWave(riffChunk("fmt ", WavFormat().record().substr(0, 12)) + mono + data), {}},
        {riffWave(mono) + data, {}},
        {riffWave(mono + "dat"), {}},
        {wavFile({}), {}},
        {wavFile({1}, {.channels = 0}), {}},
        {wavFile({1}, {.rate = 0}), {}},
        {wavFile({1}, {.bits = 0}), {}},
    };
    for (const auto& c : cases) {
        const auto wave = WaveFile::parseRiff(asBytes(c.file));
        const auto clip = wave ? wave->decode() : std::nullopt;
        EXPECT_EQ(clip.has_value(), !c.samples.empty()) << &c - cases;
        EXPECT_EQ(clip.value_or(audio::Clip()).samples, c.samples) << &c - cases;
    }
}

} // namespace
} // namespace vek::test
