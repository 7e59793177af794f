// The hand-offs by which scripts on different threads keep out of each other's way. Both are polled.
#pragma once

namespace vek {

/// Held for a scope by the script functions that change or fire event groups. A thread may take it again.
///
/// Its holder runs scripts, and a script on another thread may wait there for the main loop to pause. So the main
/// thread serves the frame pause while it waits for this lock, in the middle of a frame if need be. Another thread
/// that others may wait for gives itself a duty of the same kind.
class HostLock {
public:
    HostLock();
    HostLock(const HostLock&) = delete;
    ~HostLock();

    /// Whether this thread holds it.
    static bool isHeldHere();
    /// For this thread only: called with true between its polls for the lock, and with false once it has the lock.
    static void setWaitingDuty(void (*duty)(bool waiting));
};

/// Lets another thread hold the main loop between two frames.
class FramePause {
public:
    /// Returns once the main loop is held. On the main thread, after the last frame and once a stop has been
    /// requested, it returns at once.
    static void request();
    static void release();
    static bool isRequested();

    /// The main loop's side between frames: stays here for as long as a request stands and no stop has been
    /// requested. Only the main thread calls it. The main thread also serves a hold where it waits for the host lock,
    /// in the middle of its work; the holder then finds no edit open and a copy of the selection, and the main
    /// thread's edit and selection come back when the hold ends.
    static void serve();
    /// Sets the main thread's open edit aside (true) and brings it back (false); the edit belongs to a floor above.
    static void setOpenEditHook(void (*hook)(bool setAside));
    /// There will be no more frames.
    static void close();
};

} // namespace vek
