#include "media/sound.h"

namespace vek {

namespace {

/// A script that keeps starting a loop would otherwise have the mixer hold its lock all the time.
constexpr size_t MaxVoices = 1024;

} // namespace

Sound::Sound(audio::Clip clip) : clip_(std::move(clip)), voices_{{.frequency = clip_.rate}} {
    audio::Mixer::add(*this);
}

Sound::~Sound() {
    audio::Mixer::remove(*this);
}

void Sound::play(bool loop, int volume, std::optional<uint32_t> frequency, int pan) {
    const auto lock = audio::Mixer::lock();
    audio::Voice* voice = freeVoice();
    if (!voice) return;
    voice->playing = true;
    voice->looping = loop;
    voice->frequency = frequency.value_or(voice->frequency);
    voice->volume = volume;
    voice->pan = pan;
}

audio::Voice* Sound::freeVoice() {
    for (audio::Voice& voice : voices_)
        if (!voice.playing) return &voice;
    if (voices_.size() == MaxVoices) return nullptr;
    return &voices_.emplace_back(audio::Voice{.frequency = voices_.front().frequency});
}

void Sound::mixInto(std::span<audio::Frame> block) {
    for (audio::Voice& voice : voices_) voice.mixInto(block, clip_);
}

} // namespace vek
