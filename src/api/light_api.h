// Script functions for lights.
#pragma once

#include "script/args.h"

namespace vek::api {

int newLight(Args args);
int copyLight(Args args);
int getLight(Args args);
int setLight(Args args);

} // namespace vek::api
