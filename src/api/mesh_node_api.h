// Script functions for the nodes that place meshes.
#pragma once

#include "script/args.h"

namespace vek::api {

int newMeshNode(Args args);
int copyMeshNode(Args args);
int getMeshNode(Args args);
int setMeshNode(Args args);
int setShadow(Args args);
/// Puts the node among the geometries that are only tested for touches, or takes it out of them.
int setCollisionOnly(Args args);
/// The overload of `addeventcb` for "onvisible".
int addVisibleCallback(Args args);

} // namespace vek::api
