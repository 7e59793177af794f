#pragma once

#include <atomic>

namespace vek {

/// The one lock that guards Lua and, with it, every object that scripts can reach.
///
/// It is fair: threads get it in the order in which they asked, and a running script hands it over at its next jump
/// once another thread has waited for a time slice. Whoever holds it drops it around everything that blocks.
class InterpreterLock {
public:
    /// Holds the lock for a scope. Does nothing on a thread that holds it already.
    class Held {
    public:
        Held();
        Held(const Held&) = delete;
        ~Held();

    private:
        bool taken_;
    };

    enum class Hook { Run, Skip };

    /// Drops the lock for a scope. Does nothing on a thread that does not hold it. Keeps `errno`.
    /// Any object that the thread has no `Ref` on may be gone afterwards.
    class Dropped {
    public:
        explicit Dropped(Hook hook = Hook::Run);
        Dropped(const Dropped&) = delete;
        ~Dropped();

    private:
        bool dropped_;
    };

    static bool isHeld();
    static bool isWanted() { return wanted_.load(std::memory_order_relaxed); }
    /// Lets every waiting thread have its turn.
    static void handOver();

    /// The hook runs on the holder just before it lets go, as long as the main thread is not the only one.
    static void setHandOverHook(void (*hook)());

private:
    static void acquire();
    static void release(Hook hook);

    static inline std::atomic<bool> wanted_ = false;
};

/// Sleeps without the interpreter lock.
void sleepMilliseconds(int milliseconds);

} // namespace vek
