// The form of `get` that tells the name of a current object.
#pragma once

#include "script/args.h"

namespace vek::api {

int getName(Args args);

} // namespace vek::api
