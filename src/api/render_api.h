// Script functions that have the current camera draw.
#pragma once

#include "script/args.h"

namespace vek::api {

int render(Args args);
/// Draws into the current render texture.
int rendert(Args args);

} // namespace vek::api
