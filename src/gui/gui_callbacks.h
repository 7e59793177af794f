// How dialogs call scripts: one call at a time, on the dialog thread and on one Lua thread, and unprotected.
#pragma once

#include <string>

namespace vek {

class GuiElement;
class LuaThread;

// These are called with the interpreter lock and without the toolkit's.

/// Makes the Lua thread, before which no event calls a script. Null when it is there already.
const LuaThread* createGuiLuaThread();
void releaseGuiLuaThread();
/// Has the global function called once, without arguments. First waits for the one that was queued before.
void queueGuiCallback(std::string function);

// These are called with the toolkit's lock, and let go of it while the script runs. A call that cannot be made on
// the spot, as when a `gui` command makes a widget lose the keyboard, joins the queue.

/// Makes the element the current one, and calls its function with its name.
void guiWidgetCallback(const GuiElement& element);
/// Calls a global function without arguments.
void guiFunctionCallback(std::string function);
void runQueuedGuiCallbacks();

bool isGuiCallbackRunning();
/// The global function that the running callback calls; empty when none runs.
std::string runningGuiCallback();

} // namespace vek
