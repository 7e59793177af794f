// Script functions for effects and their parameters.
#pragma once

#include "script/args.h"

namespace vek::api {

int loadEffect(Args args);
int getEffectParameter(Args args);
int setEffectParameter(Args args);

} // namespace vek::api
