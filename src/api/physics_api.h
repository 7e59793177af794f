// Script functions of the physics world and of the nodes' bodies.
#pragma once

#include "script/args.h"

namespace vek::api {

int getp(Args args);
int setp(Args args);
int step(Args args);
/// The overload of `addeventcb` for "oncoll", and for events that draw a material or render a scene.
int addPhysicsEventCallback(Args args);
/// The overload of `addtimedcb` for timed steps and collision tests.
int addPhysicsTimedCallback(Args args);

} // namespace vek::api
