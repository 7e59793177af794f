// Script functions for scenes.
#pragma once

#include "script/args.h"

namespace vek::api {

int newScene(Args args);
int copyScene(Args args);
int setScene(Args args);
/// Adds the current object of a kind to the current scene, if both exist. False for a kind that scenes do not hold.
bool addToScene(Kind kind);

} // namespace vek::api
