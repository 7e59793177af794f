/*
 * Sums the registered sources into stereo blocks and feeds them to the SDL audio device as 16-bit
 * samples. SDL's callback pulls the blocks; with no device, a thread of our own asks for them at
 * the same pace, so the sources still advance. Both go through mix(), which holds the one mutex
 * that also guards the source list. Opening happens once, and closing rules out a later opening.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

namespace vek::audio {

namespace {

constexpr int BlockFrames = 1024;

struct Output {
    std::mutex mutex;
    std::vector<Source*> sources;

    bool tried = false;
    SDL_AudioDeviceID device = 0;
    std::jthread standIn; ///< keeps time when there is no device
};

/// Never destroyed, since the device's thread runs on through an exit that skips the shut-down.
Output& output() {
    static Output& instance = *new Output;
    return instance;
}

void mix(std::span<Frame> block) {
    std::ranges::fill(block, Frame{});
    const auto lock = Mixer::lock();
    // The mutex is not recursive, so a source that adds, removes or locks from inside mixInto()
    // would hang here.
    for (Source* source : output().sources) source->mixInto(block);
}

/// A damaged file can decode to something that is not a number; `fmax` takes care of that too.
int16_t toSample(float value) {
    // 1.0 becomes 32768 and is held to 32767; not-a-number falls to -32768.
    return int16_t(std::lrint(std::fmin(std::fmax(value * 32768, -32768.f), 32767.f)));
}

void fillDeviceBuffer(void*, Uint8* buffer, int length) {
    std::array<Frame, BlockFrames> frames;
    auto* out = reinterpret_cast<int16_t*>(buffer);
    for (int remaining = length / int(2 * sizeof *out); remaining > 0; remaining -= BlockFrames) {
        const auto block = std::span(frames).first(std::min(remaining, BlockFrames));
        mix(block);
        for (const Frame& frame : block) *out++ = toSample(frame.left), *out++ = toSample(frame.right);
    }
}

void mixUnheard(std::stop_token stop) {
    constexpr std::chrono::nanoseconds BlockTime(int64_t(1e9 * BlockFrames / SampleRate));
    std::array<Frame, BlockFrames> frames;
    for (auto due = std::chrono::steady_clock::now(); !stop.stop_requested(); due += BlockTime) {
        // Due times advance by a fixed 1024 / 44100 s, about 23.2 ms, so late wake-ups do not add
        // up.
        std::this_thread::sleep_until(due);
        mix(frames);
    }
}

SDL_AudioDeviceID openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    const SDL_AudioSpec format = {.freq = SampleRate,
                                  .format = AUDIO_S16SYS,
                                  .channels = 2,
                                  .samples = BlockFrames,
                                  .callback = fillDeviceBuffer};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
    if (device) SDL_PauseAudioDevice(device, false);
    else SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device;
}

float gain(int volume) {
    // -2000 gives 10^-1 = 0.1; a volume above full counts as 0 and gives 1.
    return volume <= Silence ? 0 : std::pow(10.f, float(std::min(volume, FullVolume)) / 2000);
}

} // namespace

Frame channelGains(int volume, int pan) {
    // Clamped before it is negated, which could overflow otherwise. A pan of 2000 gives 0.1 left
    // and 1 right.
    pan = std::clamp(pan, Silence, -Silence);
    return {gain(volume) * gain(-pan), gain(volume) * gain(pan)};
}

bool Mixer::open() {
    Output& out = output();
    if (!std::exchange(out.tried, true)) {
        out.device = openDevice();
        if (!out.device) out.standIn = std::jthread(mixUnheard);
    }
    return out.device != 0;
}

void Mixer::close() {
    Output& out = output();
    out.tried = true;
    // Assigning an empty jthread asks the old one to stop and joins it, so the caller must not
    // hold lock().
    out.standIn = {};
    if (!out.device) return;
    SDL_CloseAudioDevice(std::exchange(out.device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::add(Source& source) {
    const auto held = lock();
    output().sources.push_back(&source);
}

void Mixer::remove(Source& source) {
    const auto held = lock();
    std::erase(output().sources, &source);
}

std::unique_lock<std::mutex> Mixer::lock() {
    return std::unique_lock(output().mutex);
}

} // namespace vek::audio
