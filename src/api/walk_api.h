// The script function that walks over objects.
#pragma once

#include "script/args.h"

namespace vek::api {

int forevery(Args args);

} // namespace vek::api
