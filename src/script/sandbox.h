// The two ways between the main host and a sandbox. Errors on the other side are reported and go no further.
#pragma once

#include <string_view>

namespace vek {

class ScriptHost;

void runInSandbox(ScriptHost& sandbox, std::string_view text);

/// Defines a global function in the sandbox that calls the main host's function of the same name. Nil, booleans,
/// numbers and strings arrive as they are, anything else as nil. No results come back.
void defineSandboxProxy(ScriptHost& sandbox, std::string_view name);

} // namespace vek
