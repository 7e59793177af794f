// The dialog toolkit. Any thread may use it, and the windows and elements built on it, under its lock.
//
// A thread may wait for the toolkit's lock while it holds the interpreter lock, never the other way round. So no
// script runs under the toolkit's lock, and nothing is done under it that could collect Lua's garbage.
#pragma once

namespace vek {

/// Holds the toolkit's lock for a scope. The toolkit lets go of it while it waits for events.
class [[nodiscard]] ToolkitLock {
public:
    ToolkitLock();
    ToolkitLock(const ToolkitLock&) = delete;
    ~ToolkitLock();
};

/// Lets go of the toolkit's lock for a scope.
class [[nodiscard]] ToolkitUnlock {
public:
    ToolkitUnlock();
    ToolkitUnlock(const ToolkitUnlock&) = delete;
    ~ToolkitUnlock();
};

/// Connects the toolkit to the display, once. Where there is none, nothing may be shown and no text measured: the
/// toolkit would end the process.
bool connectToolkit();

/// Returns when the display has carried out everything that the toolkit has asked of it.
void syncToolkit();

} // namespace vek
