#include "script/hand_offs.h"

#include "base/fatal.h"
#include "script/event.h"
#include "script/interpreter_lock.h"
#include "script/thread.h"

#include <atomic>
#include <optional>

namespace vek {

namespace {

constexpr int HostLockPollMilliseconds = 4;

std::atomic<bool> hostLocked = false;
thread_local int hostLockDepth = 0;
thread_local void (*waitingDuty)(bool waiting) = nullptr;

std::atomic<bool> pauseRequested = false, pauseAcknowledged = false, framesEnded = false;
void (*openEditHook)(bool setAside) = nullptr;

/// While a hold lasts, the frame that it interrupts keeps its selection and its open edit out of the holder's way:
/// the holder works on a copy of the selection, and may lock and unlock as between frames. Afterwards the frame's
/// `freecb()` still means the frame's callback, whatever the holder fired.
class FrameSetAside {
public:
    FrameSetAside() : frames_(CurrentState::holder()), holds_(CurrentState::record()), event_(Event::current()) {
        CurrentState::setHolder(&holds_);
        if (openEditHook) openEditHook(true);
    }
    FrameSetAside(const FrameSetAside&) = delete;
    ~FrameSetAside() {
        if (openEditHook) openEditHook(false);
        CurrentState::setHolder(frames_.get()); // an event that the holder freed leaves the default selection
        Event::setCurrent(event_.get());
    }

private:
    Watch<CapturedState> frames_;
    CapturedState holds_;
    Watch<Event> event_;
};

/// A stop ends the hold: the holder may never let go (it may have ended), and no frame follows a stop.
void serveFramePause(bool inFrame) {
    if (pauseRequested && !quitRequested()) {
        std::optional<FrameSetAside> aside;
        if (inFrame) aside.emplace();
        do {
            pauseAcknowledged = true;
            sleepMilliseconds(8);
        } while (pauseRequested && !quitRequested());
    }
    pauseAcknowledged = false;
}

/// Last before the next poll, so that a duty which holds the thread there is never passed by. The main thread waits
/// here in the middle of its work.
void serveBetweenPolls() {
    sleepMilliseconds(HostLockPollMilliseconds);
    if (Thread::isMain()) serveFramePause(true);
    if (waitingDuty) waitingDuty(true);
}

} // namespace

HostLock::HostLock() {
    if (hostLockDepth++ > 0 || !hostLocked.exchange(true)) return;
    do serveBetweenPolls();
    while (hostLocked.exchange(true));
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

void FramePause::serve() {
    serveFramePause(false);
}

void FramePause::setOpenEditHook(void (*hook)(bool setAside)) {
    openEditHook = hook;
}

void FramePause::close() {
    framesEnded = true;
}

} // namespace vek
