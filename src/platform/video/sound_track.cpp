/*
 * Decodes sound into a queue on a worker thread, while the mixer takes frames from it and moves
 * the clock along with what it took. One mutex guards the queue, its start time, the flags and the
 * volume, but decoding runs outside it, so a seek can come in the middle of a block. The seek then
 * only empties the queue and leaves a flag for the worker.
 */
#include "platform/video/sound_track.h"

#include <utility>

namespace vek::video {

namespace {

constexpr size_t FramesAhead = audio::SampleRate / 2;

} // namespace

// The thread is declared last, so it starts once the other members exist, and is stopped and
// joined before they are destroyed.
SoundTrack::SoundTrack(std::unique_ptr<SoundDecoder> decoder, PlayClock& clock)
    : decoder_(std::move(decoder)), clock_(clock), thread_([this](std::stop_token stop) { decodeAhead(stop); }) {
    clock_.set(0, 0);
    audio::Mixer::add(*this);
}

SoundTrack::~SoundTrack() {
    audio::Mixer::remove(*this);
    decoder_->cancel();
}

void SoundTrack::seek(double time) {
    const std::lock_guard lock(mutex_);
    queue_.clear();
    queueTime_ = time;
    seekPending_ = true;
    decodedAll_ = false;
    clock_.set(time, time);
    workWanted_.notify_one();
}

void SoundTrack::setVolume(int volume) {
    const std::lock_guard lock(mutex_);
    volume_ = volume;
}

bool SoundTrack::hasEnded() const {
    const std::lock_guard lock(mutex_);
    return decodedAll_ && queue_.empty();
}

void SoundTrack::decodeAhead(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (workWanted_.wait(lock, stop, [&] { return !decodedAll_ && queue_.size() < FramesAhead; }) &&
           !stop.stop_requested()) {
        const bool seeking = std::exchange(seekPending_, false);
        const double time = queueTime_;
        lock.unlock();
        if (seeking) decoder_->seek(time);
        const std::span<const audio::Frame> frames = decoder_->next();
        lock.lock();
        // A seek came while the lock was free. These frames belong to the old place, and the flag
        // stays set for the next round.
        if (seekPending_) continue;
        queue_.insert(queue_.end(), frames.begin(), frames.end());
        decodedAll_ = frames.empty();
    }
}

void SoundTrack::mixInto(std::span<audio::Frame> block) {
    const std::lock_guard lock(mutex_);
    // Waiting for a whole block makes one pause, where parts of blocks would crackle.
    if (!clock_.isRunning() || (queue_.size() < block.size() && !decodedAll_)) return;
    if (queue_.empty()) return clock_.removeLimit();

    const size_t count = std::min(block.size(), queue_.size());
    const audio::Frame gains = audio::channelGains(volume_, 0);
    for (size_t i = 0; i < count; ++i) {
        block[i].left += queue_[i].left * gains.left;
        block[i].right += queue_[i].right * gains.right;
    }
    queue_.erase(queue_.begin(), queue_.begin() + ptrdiff_t(count));
    workWanted_.notify_one();

    // From 2.0 s, a tenth of a second of frames gives the clock 2.0 to 2.1, and the queue now
    // starts at 2.1.
    const double start = std::exchange(queueTime_, queueTime_ + double(count) / audio::SampleRate);
    clock_.set(start, queueTime_);
}

} // namespace vek::video
