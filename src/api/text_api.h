#pragma once

#include "script/args.h"

namespace vek::api {

int text(Args args);

} // namespace vek::api
