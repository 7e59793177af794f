// The forms of `get` and `set` that address the render device.
#pragma once

#include "script/args.h"

namespace vek::api {

int getShadowSupport(Args args);
int setDeviceState(Args args);

} // namespace vek::api
