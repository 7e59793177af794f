// The script functions that bracket the edit of a transform or a material, or hold another thread.
#pragma once

#include "script/args.h"

namespace vek::api {

int lock(Args args);
int unlock(Args args);

} // namespace vek::api
