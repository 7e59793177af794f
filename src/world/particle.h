#pragma once

#include "base/colour.h"
#include "base/vector.h"

namespace vek {

/// Velocity and spin are amounts per step of the particle's system; age and lifetime are seconds.
struct Particle {
    Vector3 position;
    Vector2 size{1, 1}; ///< from the centre to the edges
    float scale = 1;
    float rotation = 0;
    float spin = 0;
    Vector3 velocity;
    Argb colour = 0xFFFFFFFF;
    float age = 0;
    float lifetime = 1;
    bool dead = false;
};

} // namespace vek
