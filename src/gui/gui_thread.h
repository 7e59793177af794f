// The thread that runs the toolkit for the scripts' dialogs. It never holds the toolkit's lock while it sleeps, runs
// a script or waits for the interpreter, so a `gui` call waits at most for one redraw.
#pragma once

#include "base/function_ref.h"

namespace vek {

// These are called with the interpreter lock and without the toolkit's.

/// Starts the thread unless it runs. False once it has been stopped, and when the system refuses.
bool startGuiThread();
/// Deletes every dialog and ends the thread, for good. Waits for a running callback for some seconds only: false
/// when it still runs. A later call then waits no more, and ends the stop if the callback has returned meanwhile.
bool stopGuiThread();

/// Holds the thread until `resumeGui`: no event is handled and no callback runs, while `gui` goes on working.
/// Waits for a running callback to return, or to wait for the host lock. Does nothing while no dialog is shown.
void pauseGui();
void resumeGui();

/// Polls, under the toolkit's lock, until the thread has brought about the condition. Gives up after some seconds,
/// and at once when the thread cannot: it is the caller, or it is held, or it waits for the caller.
void waitForGuiThread(FunctionRef<bool()> condition);

bool isGuiThread();

} // namespace vek
