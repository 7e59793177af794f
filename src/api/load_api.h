// The script function that loads projects and single files.
#pragma once

#include "script/args.h"

namespace vek::api {

int load(Args args);

} // namespace vek::api
