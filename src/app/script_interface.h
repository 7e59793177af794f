// Which script functions exist. The order matters: an overloaded name tries its functions in the order given here.
#pragma once

namespace vek {

class ScriptHost;

void registerBootInterface(ScriptHost& host);
void registerGameInterface(ScriptHost& host);
/// The functions and constants of the window side, which come last in the game host.
void registerWindowApi(ScriptHost& host);

} // namespace vek
