#include "script/hand_offs.h"

#include "base/fatal.h"
#include "script/interpreter_lock.h"
#include "script/thread.h"

#include <atomic>

namespace vek {

namespace {

constexpr int HostLockPollMilliseconds = 4;

std::atomic<bool> hostLocked = false;
std::atomic<int> hostLockWaiters = 0;
thread_local int hostLockDepth = 0;
thread_local void (*waitingDuty)(bool waiting) = nullptr;

std::atomic<bool> pauseRequested = false, pauseAcknowledged = false, framesEnded = false;

/// Last before the next poll, so that a duty which holds the thread there is never passed by.
void serveBetweenPolls() {
    sleepMilliseconds(HostLockPollMilliseconds);
    if (Thread::isMain()) FramePause::serve();
    if (waitingDuty) waitingDuty(true);
}

} // namespace

/// A thread that takes the lock again and again, with a callback inside that sleeps, would leave a waiter only the
/// moments at which it holds the lock. So nobody takes it past a waiter: all of them poll for it.
HostLock::HostLock() {
    if (hostLockDepth++ > 0 || (hostLockWaiters == 0 && !hostLocked.exchange(true))) return;
    ++hostLockWaiters;
    do serveBetweenPolls();
    while (hostLocked.exchange(true));
    --hostLockWaiters;
    if (waitingDuty) waitingDuty(false);
}

HostLock::~HostLock() {
    if (--hostLockDepth == 0) hostLocked = false;
}

bool HostLock::isHeldHere() {
    return hostLockDepth > 0;
}

void HostLock::setWaitingDuty(void (*duty)(bool waiting)) {
    waitingDuty = duty;
}

void FramePause::request() {
    if (Thread::isMain()) return;
    while (!framesEnded) {
        pauseRequested = true; // again each time, in case another thread's release has cleared it
        if (pauseAcknowledged || quitRequested()) return;
        sleepMilliseconds(10);
    }
}

void FramePause::release() {
    pauseRequested = false;
}

bool FramePause::isRequested() {
    return pauseRequested;
}

/// A stop ends the hold: the holder may never let go (it may have ended), and no frame follows a stop.
void FramePause::serve() {
    while (pauseRequested && !quitRequested()) {
        pauseAcknowledged = true;
        sleepMilliseconds(8);
    }
    pauseAcknowledged = false;
}

void FramePause::close() {
    framesEnded = true;
}

} // namespace vek
