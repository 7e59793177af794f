// Script functions that fill, save and inspect the record of current objects.
#pragma once

#include "script/args.h"

namespace vek::api {

int state(Args args);
int swap(Args args);
int clear(Args args);
int push(Args args);
int pop(Args args);
/// The overload of `get` for the record's table and the ids of current objects.
int getState(Args args);

} // namespace vek::api
