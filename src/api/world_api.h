// The script functions that serve all kinds of 3D object. They only hand each call to the file of its kind.
#pragma once

#include "script/args.h"

namespace vek::api {

// The 3D overloads of `new`, `copy`, `free`, `get` and `set`.
int new3d(Args args);
int copy3d(Args args);
int free3d(Args args);
int get3d(Args args);
int set3d(Args args);

int add(Args args);

} // namespace vek::api
