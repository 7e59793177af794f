// Script functions for archives and XML tables.
#pragma once

#include "script/args.h"

namespace vek::api {

int stream(Args args);
int run(Args args);
int data(Args args);

} // namespace vek::api
