// Script functions for sound, music and video.
#pragma once

#include "script/args.h"

namespace vek::api {

int play(Args args);
int music(Args args);
int movie(Args args);

} // namespace vek::api
