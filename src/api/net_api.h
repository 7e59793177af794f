#pragma once

#include "script/args.h"

namespace vek::api {

int net(Args args);

} // namespace vek::api
