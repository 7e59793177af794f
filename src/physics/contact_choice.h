// The box-box collider finds up to eight points on a face that rests on a face, and trims them itself when it is asked
// for fewer; on a face turned by no more than rounding, its trimming fails a check that ends the program. Boxes are
// therefore always asked for all their points, and the choice is made here.
#pragma once

#include <ode/ode.h>

namespace vek {

/// Collides two geometries for at most `most` contacts (1 to 256), written `stride` bytes apart; returns how many.
int collideAtMost(dGeomID first, dGeomID second, int most, dContactGeom* contacts, int stride);

} // namespace vek
