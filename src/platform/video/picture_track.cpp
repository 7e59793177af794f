#include "platform/video/picture_track.h"

#include "base/clock.h"

#include <algorithm>
#include <utility>

namespace vek::video {

namespace {

/// The clock may be paused or be corrected at any time, so no wait for it is longer than this.
constexpr double ClockPollSeconds = 0.01;
/// Late pictures are dropped to catch up, but the movie never stands still for longer than this.
constexpr double LongestGapSeconds = 0.1;
/// Scripts give times in single precision, so the time of a picture may arrive as a little less.
constexpr double SeekToleranceSeconds = 0.001;

} // namespace

PictureTrack::PictureTrack(std::unique_ptr<PictureDecoder> decoder, const PlayClock* clock, FrameSink& sink)
    : decoder_(std::move(decoder)), clock_(clock), sink_(sink) {
    sink_.setMediaType(decoder_->size());
    show();
    thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

PictureTrack::~PictureTrack() {
    decoder_->cancel();
}

void PictureTrack::seek(double time) {
    const std::lock_guard lock(mutex_);
    seekTime_ = time;
    seekWanted_.notify_one();
}

void PictureTrack::run(std::stop_token stop) {
    while (true) {
        play(stop);
        std::unique_lock lock(mutex_);
        if (!seekWanted_.wait(lock, stop, [&] { return seekTime_.has_value(); })) return;
        const double time = *std::exchange(seekTime_, std::nullopt);
        lock.unlock();
        showFrameAt(time);
    }
}

/// Until the end, or until a seek is wanted.
void PictureTrack::play(const std::stop_token& stop) {
    bool dropped = false;
    while (const auto showing = decoder_->next()) {
        if (clock_ && !waitForClock(showing->from, stop)) return;
        dropped = clock_ && showing->until < clock_->now() && monotonicSeconds() < lastShown_ + LongestGapSeconds;
        if (!dropped) show();
    }
    if (dropped) show();
}

void PictureTrack::showFrameAt(double time) {
    decoder_->seek(time);
    for (auto showing = decoder_->next(); showing && showing->until <= time + SeekToleranceSeconds;) {
        if (isSeekPending()) return;
        showing = decoder_->next();
    }
    show();
}

/// False when something else is to be done first.
bool PictureTrack::waitForClock(double time, const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!seekTime_ && !stop.stop_requested()) {
        const double remaining = time - clock_->now();
        if (!(remaining > 0)) return true;
        const double wait = std::clamp(remaining, ClockPollSeconds / 10, ClockPollSeconds);
        seekWanted_.wait_for(lock, std::chrono::duration<double>(wait));
    }
    return false;
}

bool PictureTrack::isSeekPending() const {
    const std::lock_guard lock(mutex_);
    return seekTime_.has_value();
}

void PictureTrack::show() {
    sink_.doRenderSample(decoder_->frame());
    lastShown_ = monotonicSeconds();
}

} // namespace vek::video
