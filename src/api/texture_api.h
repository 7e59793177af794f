// Script functions for texture sets, textures and render textures.
#pragma once

#include "script/args.h"

namespace vek::api {

int newTextureSet(Args args);
int newRenderTexture(Args args);
int newEnvironmentMap(Args args);
int loadTexture(Args args);
int freeTexture();
int setTexture(Args args);
/// Makes the previous object the follow-up target of the current one.
void chainRenderTexture();

} // namespace vek::api
