/*
 * Has SDL write the game's sound to a file in the game's folder and reads it back as samples.
 * `recordSound` has to come before the start, as the environment is handed over at launch.
 */
#include "support/recording.h"

#include <algorithm>

namespace vek::test {

void PrintTo(Sample sample, std::ostream* out) {
    *out << sample.left << '|' << sample.right;
}

void recordSound(Game& game) {
    game.environment("SDL_AUDIODRIVER", "disk")
        .environment("SDL_DISKAUDIOFILE", "sound.raw")
        .environment("SDL_DISKAUDIODELAY", "4");
}

// It holds no line break, so a script that follows it keeps its line numbers. A sample takes four
// bytes: `listen(100)` waits for (100 + 4096) * 4 = 16784 more.
const std::string ListenFunction = "function listen(samples)"
                                   "  local file = assert(io.open('sound.raw'))"
                                   "  local goal = file:seek('end') + ((samples or 0) + 4096) * 4"
                                   "  while file:seek('end') < goal do sleep(0.002) end "
                                   "  file:close() "
                                   "end ";

std::vector<Sample> recordedSound(const Game& game) {
    const std::string file = contentsOf(game.path("sound.raw"));
    // The division drops a last sample that was not written whole.
    std::vector<Sample> samples(file.size() / sizeof(Sample));
    std::copy_n(file.begin(), samples.size() * sizeof(Sample), reinterpret_cast<char*>(samples.data()));
    const auto audible = [](Sample sample) { return sample != Sample{}; };
    // `base()` points behind the last audible sample; without one it is the beginning, and
    // everything goes.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
    return samples;
}

std::vector<Sample> recordedLevels(const Game& game) {
    std::vector<Sample> samples = recordedSound(game);
    samples.erase(std::unique(samples.begin(), samples.end()), samples.end());
    return samples;
}

} // namespace vek::test
