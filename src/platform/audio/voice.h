#pragma once

#include "platform/audio/mixer.h"

#include <cstdint>
#include <vector>

namespace vek::audio {

/// A whole sound in memory, of at least one frame.
struct Clip {
    int channels = 1; ///< 1, or 2 with the left first
    uint32_t rate = SampleRate;
    std::vector<int16_t> samples;
};

/// One play of a clip, at any rate.
struct Voice {
    bool playing = false;
    bool looping = false;
    uint32_t frequency = 0; ///< the clip's frames per second
    int volume = FullVolume;
    int pan = 0;
    uint64_t position = 0; ///< in frames of the clip, with 32 bits of fraction

    /// Adds the next frames to `block`. At the end of the clip the voice rewinds, and stops unless it loops.
    void mixInto(std::span<Frame> block, const Clip& clip);
};

} // namespace vek::audio
