#pragma once

#include "platform/video/codecs.h"
#include "platform/video/play_clock.h"

#include <condition_variable>
#include <thread>

namespace vek::video {

/// Decodes sound ahead on a thread of its own, and gives it to the mixer while the clock runs. As long as there is
/// sound, the clock follows it.
class SoundTrack final : audio::Source {
public:
    SoundTrack(std::unique_ptr<SoundDecoder> decoder, PlayClock& clock);
    ~SoundTrack();

    /// Sets the clock too.
    void seek(double time);
    void setVolume(int volume);
    bool hasEnded() const;

private:
    void decodeAhead(std::stop_token stop);
    void mixInto(std::span<audio::Frame> block) override;

    const std::unique_ptr<SoundDecoder> decoder_;
    PlayClock& clock_;

    mutable std::mutex mutex_;
    std::condition_variable_any workWanted_;
    std::vector<audio::Frame> queue_;
    double queueTime_ = 0; ///< of the first frame in the queue
    bool seekPending_ = false;
    bool decodedAll_ = false;
    int volume_ = audio::FullVolume;

    std::jthread thread_;
};

} // namespace vek::video
