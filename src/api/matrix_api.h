// The script functions that work on the locked transform. With nothing locked they change and return nothing.
#pragma once

#include "script/args.h"

namespace vek::api {

int identity(Args args);
int inverse(Args args);
int transpose(Args args);
int scale(Args args);
int translate(Args args);
int rotate(Args args);
int lookat(Args args);
int get3(Args args);
int set3(Args args);

} // namespace vek::api
