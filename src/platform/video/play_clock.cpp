/*
 * Works out the position from a starting value and the real time gone by since, so nothing has to
 * tick; changes set a new start under the mutex.
 */
#include "platform/video/play_clock.h"

#include "base/clock.h"

#include <algorithm>

namespace vek::video {

double PlayClock::now() const {
    const std::lock_guard lock(mutex_);
    return read();
}

bool PlayClock::isRunning() const {
    const std::lock_guard lock(mutex_);
    return running_;
}

void PlayClock::setRunning(bool running) {
    const std::lock_guard lock(mutex_);
    restartAt(read());
    running_ = running;
}

void PlayClock::set(double time, double limit) {
    const std::lock_guard lock(mutex_);
    restartAt(time);
    limit_ = limit;
}

void PlayClock::removeLimit() {
    const std::lock_guard lock(mutex_);
    // Read while the old limit holds: a clock waiting at 5 goes on from 5, without the time it
    // waited.
    restartAt(read());
    limit_ = Unlimited;
}

double PlayClock::read() const {
    return running_ ? std::min(time_ + monotonicSeconds() - since_, limit_) : time_;
}

void PlayClock::restartAt(double time) {
    time_ = time;
    since_ = monotonicSeconds();
}

} // namespace vek::video
