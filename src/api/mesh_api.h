// Script functions for meshes.
#pragma once

#include "script/args.h"

namespace vek::api {

int newMesh(Args args);
int setMeshData(Args args);
int anim(Args args);

} // namespace vek::api
