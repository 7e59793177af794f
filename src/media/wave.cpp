/*
 * Turns a WAV file into a Sound and translates script values into what its voices take. Loading
 * opens the device, checks the format and decodes; until that succeeds there is no sound, and the
 * calls merely store a volume or do nothing. Volumes and pans go through one scale of 256 steps.
 */
#include "media/wave.h"

#include "base/fatal.h"
#include "base/number.h"
#include "media/sound.h"
#include "media/sound_manager.h"
#include "media/wave_bank.h"
#include "media/wave_file.h"

#include <algorithm>

namespace vek {

namespace {

constexpr int MinFrequency = 100, MaxFrequency = 200'000;

/// The value on a scale of 256 whole steps from `audio::Silence` over `range`.
int onScale(float steps, int range) {
    // A pan of 0 gives 128 steps, half of the doubled range, and so lands on 0. Half the volume
    // gives 127 steps, which is still a little more than half of the way down to silence.
    return std::max(truncateToInt(std::min(steps, 256.f)), 0) * range / 256 + audio::Silence;
}

} // namespace

Wave::Wave(std::string_view name) {
    setName(name);
}

// Defined here because the header only declares Sound, and deleting one needs the full type.
Wave::~Wave() = default;

bool Wave::load(ByteView file) {
    if (!SoundManager::initialize()) return false;
    const std::optional<WaveFile> wave = WaveFile::parseRiff(file);
    if (!wave) return false;
    if (SoundManager::isIn3DMode() && wave->channels() > 1) {
        fatalMessage("wave %s has more than one sound-channels (not allowed in 3D sound mode)", name().c_str());
        return false;
    }
    if (!wave->isPcm()) {
        fatalMessage("wave %s is not of the PCM format (required)", name().c_str());
        return false;
    }
    std::optional<audio::Clip> clip = wave->decode();
    if (clip) sound_ = std::make_unique<Sound>(std::move(*clip));
    // Moving the clip out leaves the optional engaged, so this still reports success.
    return clip.has_value();
}

void Wave::play(bool loop, int frequency, int pan) {
    if (!sound_) return;
    std::optional<uint32_t> newFrequency;
    // The data's own rate is taken without the range check. For KeepFrequency or, say, 50, the
    // optional stays empty and the voice keeps its frequency.
    if (frequency == 0) newFrequency = sound_->ownFrequency();
    else if (frequency >= MinFrequency && frequency <= MaxFrequency) newFrequency = frequency;
    sound_->play(loop, attenuation(), newFrequency, pan);
}

void Wave::stop() {
    if (sound_) sound_->stop();
}

void Wave::setVolume(float volume) {
    volume_ = volume;
    if (sound_) sound_->setVolume(attenuation());
}

void Wave::setFrequency(uint32_t hertz) {
    // Out-of-range values are clamped here, whereas play ignores them: 50 becomes 100.
    if (sound_) sound_->setFrequency(std::clamp<uint32_t>(hertz, MinFrequency, MaxFrequency));
}

void Wave::setPan(float pan) {
    if (sound_) sound_->setPan(onScale((pan + 1) * 128, -2 * audio::Silence));
}

/// Linear in decibels, so half the volume is all but inaudible. Existing games are tuned to that.
int Wave::attenuation() const {
    return onScale(volume_ * WaveBankList::masterVolume() * 255, -audio::Silence);
}

} // namespace vek
