#pragma once

namespace vek {

class ScriptHost;

/// The constants and functions that every host starts with: events, timers, sandboxes and sockets.
void registerHostFunctions(ScriptHost& host);

} // namespace vek
