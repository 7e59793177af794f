#pragma once

#include "script/args.h"

namespace vek::api {

/// Builds and drives dialog windows.
int gui(Args args);

} // namespace vek::api
