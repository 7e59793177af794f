#pragma once

#include <functional>

namespace vek {

/// The threads that may run scripts. Shut-down waits for all of them, but for those whose owner waits itself.
class Thread {
public:
    enum class Awaited { AtEnd, ByOwner };

    /// The caller holds the interpreter lock; the procedure starts without it. False when the system refuses, and
    /// when no thread may start.
    static bool start(std::function<void()> procedure, Awaited awaited = Awaited::AtEnd);
    /// False once shut-down has begun to wait for the threads.
    static bool mayStart();
    static bool anyLive();
    /// Whether the caller is the program's first thread.
    static bool isMain();
};

/// Has no time-out: a script ends its own threads, in "onexit" at the latest. No thread starts after it has begun.
/// Threads awaited by their owner may still run when it returns.
void waitForAllThreads();

} // namespace vek
