#pragma once

#include <functional>

namespace vek {

/// The threads that may run scripts. Shut-down waits for all of them.
class Thread {
public:
    /// The caller holds the interpreter lock; the procedure starts without it. False when the system refuses, and
    /// when no thread may start.
    static bool start(std::function<void()> procedure);
    /// False once shut-down has begun to wait for the threads.
    static bool mayStart();
    static bool anyLive();
    /// Whether the caller is the program's first thread.
    static bool isMain();
};

/// Has no time-out: a script ends its own threads, in "onexit" at the latest. No thread starts after it has begun.
void waitForAllThreads();

} // namespace vek
