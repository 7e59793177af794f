#include "script/hand_offs.h"

#include "script/interpreter_lock.h"
#include "script/thread.h"

#include <atomic>

namespace vek {

namespace {

constexpr int HostLockPollMilliseconds = 4;

std::atomic<bool> hostLocked = false;
thread_local int hostLockDepth = 0;

std::atomic<bool> pauseRequested = false, pauseAcknowledged = false, framesEnded = false;

} // namespace

HostLock::HostLock() {
    if (hostLockDepth++ > 0) return;
    while (hostLocked.exchange(true)) {
        if (Thread::isMain()) FramePause::serve();
        sleepMilliseconds(HostLockPollMilliseconds);
    }
}

HostLock::~HostLock() {
    if (--hostLockDepth == 0) hostLocked = false;
}

void FramePause::request() {
    if (Thread::isMain()) return;
    while (!framesEnded) {
        pauseRequested = true; // again each time, in case another thread's release has cleared it
        if (pauseAcknowledged) return;
        sleepMilliseconds(10);
    }
}

void FramePause::release() {
    pauseRequested = false;
}

bool FramePause::isRequested() {
    return pauseRequested;
}

void FramePause::serve() {
    while (pauseRequested) {
        pauseAcknowledged = true;
        sleepMilliseconds(8);
    }
    pauseAcknowledged = false;
}

void FramePause::close() {
    framesEnded = true;
}

} // namespace vek
