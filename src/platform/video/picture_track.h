#pragma once

#include "platform/video/codecs.h"
#include "platform/video/play_clock.h"

#include <condition_variable>
#include <thread>

namespace vek::video {

/// Where the pictures of a movie or a camera go.
class FrameSink {
public:
    /// Comes once, before the first frame.
    virtual void setMediaType(Size size) = 0;
    /// The first frame comes with the opening, the others on a thread of the track.
    virtual void doRenderSample(FrameView frame) = 0;

protected:
    ~FrameSink() = default;
};

/// Decodes pictures on a thread of its own, and hands each to the sink when the clock reaches it.
class PictureTrack {
public:
    /// Without a clock, pictures are handed on as they arrive.
    PictureTrack(std::unique_ptr<PictureDecoder> decoder, const PlayClock* clock, FrameSink& sink);
    ~PictureTrack();

    /// Shows the picture of that time, whether or not the clock runs.
    void seek(double time);

private:
    void run(std::stop_token stop);
    void play(const std::stop_token& stop);
    void showFrameAt(double time);
    bool waitForClock(double time, const std::stop_token& stop);
    bool isSeekPending() const;
    void show();

    const std::unique_ptr<PictureDecoder> decoder_;
    const PlayClock* const clock_;
    FrameSink& sink_;
    double lastShown_ = 0; ///< in real time

    mutable std::mutex mutex_;
    std::condition_variable_any seekWanted_;
    std::optional<double> seekTime_;

    std::jthread thread_;
};

} // namespace vek::video
