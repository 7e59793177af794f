// The forms of `state` that look an object up.
#pragma once

#include "script/args.h"

namespace vek {
class Placeholder;
}

namespace vek::api {

// Both return the script's results.
int selectById(Args args, Kind kind, int id);
int selectByName(Args args, Kind kind, std::string_view name);

/// Makes it the current node, and the current mesh node or light if it is one.
void selectNode(Placeholder* node);

/// The fatal message of a call that cannot select `what` because `needed` is not current.
void reportMissing(const char* call, const char* what, const char* needed);

} // namespace vek::api
