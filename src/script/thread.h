#pragma once

#include <functional>

namespace vek {

/// The threads that may run scripts. Shut-down waits for all of them.
class Thread {
public:
    /// The caller holds the interpreter lock; the procedure starts without it. False when the system refuses.
    static bool start(std::function<void()> procedure);
    static bool anyLive();
    /// Whether the caller is the program's first thread.
    static bool isMain();
};

/// Has no time-out: a script ends its own threads, in "onexit" at the latest.
void waitForAllThreads();

} // namespace vek
