// The overloads that read the keyboard and the mouse, and those of the virtual controllers.
#pragma once

#include "script/args.h"

namespace vek::api {

int getInput(Args args);
int getController(Args args);
int setController(Args args);
int newOnController(Args args);
int freeBinding(Args args);

} // namespace vek::api
