// Script functions for flat drawing.
#pragma once

#include "script/args.h"

namespace vek::api {

int draw(Args args);
int fade(Args args);
/// Fonts, the screen copy and captures.
int new2D(Args args);

} // namespace vek::api
