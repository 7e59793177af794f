#pragma once

#include "support/game.h"

namespace vek::test {

struct Sample {
    int16_t left = 0, right = 0;
    bool operator==(const Sample&) const = default;
};
void PrintTo(Sample sample, std::ostream* out);

/// Has the game's sound written to a file, several times faster than it would be heard.
void recordSound(Game& game);
/// Defines `listen([samples])`, which returns once that much more sound has been recorded; by default enough to show
/// whatever the script did before.
extern const std::string ListenFunction;

/// All that was recorded, without the silence at both ends.
std::vector<Sample> recordedSound(const Game& game);
/// The same with every stretch of equal samples as one. It suits sounds of a constant level.
std::vector<Sample> recordedLevels(const Game& game);

} // namespace vek::test
