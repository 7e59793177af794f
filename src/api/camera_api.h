// Script functions for cameras.
#pragma once

#include "script/args.h"

namespace vek::api {

int newCamera(Args args);
int copyCamera(Args args);
int getCamera(Args args);
int setCamera(Args args);

} // namespace vek::api
