#pragma once

#include "platform/audio/voice.h"

#include <optional>

namespace vek {

/// A clip with as many voices as it takes to overlap itself. Volumes and pans are in hundredths of a decibel.
class Sound final : audio::Source {
public:
    explicit Sound(audio::Clip clip);
    Sound(const Sound&) = delete;
    ~Sound();

    uint32_t ownFrequency() const { return clip_.rate; }

    /// Starts the first idle voice from where it stopped. Without a frequency, the voice keeps its own.
    void play(bool loop, int volume, std::optional<uint32_t> frequency, int pan);

    // These act on every voice.
    void stop() { setAll(&audio::Voice::playing, false); }
    void setVolume(int volume) { setAll(&audio::Voice::volume, volume); }
    void setPan(int pan) { setAll(&audio::Voice::pan, pan); }
    void setFrequency(uint32_t frequency) { setAll(&audio::Voice::frequency, frequency); }

private:
    void mixInto(std::span<audio::Frame> block) override;
    audio::Voice* freeVoice();

    template <class T> void setAll(T audio::Voice::*field, T value) {
        const auto lock = audio::Mixer::lock();
        for (audio::Voice& voice : voices_) voice.*field = value;
    }

    const audio::Clip clip_;
    std::vector<audio::Voice> voices_; ///< under the mixer's lock
};

} // namespace vek
