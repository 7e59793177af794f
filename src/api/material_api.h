// Script functions for materials and their trails.
#pragma once

#include "script/args.h"

namespace vek::api {

int newMaterial(Args args);
int copyMaterial(Args args);
int freeMaterial();
int getMaterial(Args args);
int setMaterial(Args args);
int trail(Args args);

} // namespace vek::api
