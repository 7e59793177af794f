// The rows of `new`, `copy`, `free` and `set` for particles. The dispatchers have looked at argument 1.
#pragma once

#include "script/args.h"

namespace vek::api {

int newParticleSystem(Args args);
/// Adds a copy of the particle template to the current system.
int newParticle(Args args);
/// With one argument, the current emitter emits instead.
int newEmitter(Args args);
int copyEmitter(Args args);
int freeParticles(Args args);
/// Adds an operator.
int setParticleSystem(Args args);
/// With two arguments it switches the current emitter; otherwise it fills the particle template.
int setEmitter(Args args);

} // namespace vek::api
