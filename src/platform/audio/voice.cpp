/*
 * Resamples a clip into an output block by linear interpolation, walking it with a 32.32
 * fixed-point position that carries over from one block to the next.
 */
#include "platform/audio/voice.h"

namespace vek::audio {

namespace {

constexpr int FractionBits = 32;

float interpolate(int16_t from, int16_t to, float share) {
    return (float(from) + float(to - from) * share) / 32768;
}

} // namespace

void Voice::mixInto(std::span<Frame> block, const Clip& clip) {
    if (!playing) return;
    const Frame gains = channelGains(volume, pan);
    const uint64_t frames = clip.samples.size() / clip.channels, end = frames << FractionBits;
    // A 22050 Hz clip gives 2^31, half a frame per output frame.
    const uint64_t step = (uint64_t(frequency) << FractionBits) / SampleRate;
    const int right = clip.channels - 1;

    for (Frame& out : block) {
        const uint64_t index = position >> FractionBits;
        // The last frame blends into the first in a loop, and into itself otherwise.
        const uint64_t nextIndex = index + 1 < frames ? index + 1 : looping ? 0 : index;
        const int16_t* from = &clip.samples[index * clip.channels];
        const int16_t* to = &clip.samples[nextIndex * clip.channels];
        const float share = float(uint32_t(position)) * 0x1p-32f;
        out.left += interpolate(from[0], to[0], share) * gains.left;
        out.right += interpolate(from[right], to[right], share) * gains.right;

        position += step;
        if (position < end) continue;
        // The remainder keeps the overshoot, so a loop does not drift.
        position = looping ? position % end : 0;
        playing = looping;
        if (!playing) return;
    }
}

} // namespace vek::audio
