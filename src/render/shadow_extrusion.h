// The effect that stretches shadow volumes away from the light.
#pragma once

#include "render/effect.h"

namespace vek {

/// Null before the window exists. Its shader is translated when it first draws, so merely having it costs nothing.
inline Watch<Effect> shadowExtrusionEffect;

void createShadowExtrusionEffect();

/// How far the next volume is stretched, as a multiple of each vertex's distance from the light.
void setShadowExtrusion(float factor);

} // namespace vek
