#pragma once

#include "platform/effect/module.h"
#include "platform/effect/technique.h"

namespace vek::fx {

class Translator;

/// Reads the passes and translates their shaders. A shader that fails throws; a state whose value makes no sense is
/// only left out, with a warning in the module.
std::unique_ptr<Technique> buildTechnique(const TechniqueText& text, Module& module, Translator& translator);

} // namespace vek::fx
