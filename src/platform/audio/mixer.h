#pragma once

#include <mutex>
#include <span>

namespace vek::audio {

constexpr int SampleRate = 44'100;

// Volumes and pans are in hundredths of a decibel.
constexpr int FullVolume = 0;
constexpr int Silence = -10'000;

/// One moment of sound. Full scale is 1.
struct Frame {
    float left = 0, right = 0;
};

/// The factor for each channel. A pan turns the far channel down and leaves the near one alone.
Frame channelGains(int volume, int pan);

class Source {
public:
    /// Adds the next frames to `block`. It runs on the mixer's thread, under its lock.
    virtual void mixInto(std::span<Frame> block) = 0;

protected:
    ~Source() = default;
};

/// The program's one sound output: the sum of all sources, clipped to 16 bits.
class Mixer {
public:
    /// Opens the device on the first call, and tells whether there is one. Without one, sources are played unheard.
    static bool open();
    /// For good.
    static void close();

    static void add(Source& source);
    /// Once this returns, the source is not called again.
    static void remove(Source& source);

    /// Holds off the mixing.
    [[nodiscard]] static std::unique_lock<std::mutex> lock();
};

} // namespace vek::audio
