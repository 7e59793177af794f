// Script functions for position paths. `get3` evaluates them.
#pragma once

#include "script/args.h"

namespace vek::api {

int newPathOrKey(Args args);
int copyPath(Args args);
int getPath(Args args);

} // namespace vek::api
