// The box-box collider finds up to eight points on a face that rests on a face, and trims them itself when it is asked
// for fewer; on a face turned by no more than rounding, its trimming fails a check that ends the program. Boxes are
// therefore always asked for all their points, and the choice is made here.
#pragma once

#include <ode/ode.h>

namespace vek {

constexpr int MostBoxPoints = 8;

/// `collideAtMost` for two boxes and fewer than `MostBoxPoints`.
int collideBoxesAtMost(dGeomID first, dGeomID second, int most, dContactGeom* contacts, int stride);

/// Collides two geometries for at most `most` contacts (1 to 256), written `stride` bytes apart; returns how many.
inline int collideAtMost(dGeomID first, dGeomID second, int most, dContactGeom* contacts, int stride) {
    if (most >= MostBoxPoints || dGeomGetClass(first) != dBoxClass || dGeomGetClass(second) != dBoxClass)
        return dCollide(first, second, most, contacts, stride);
    return collideBoxesAtMost(first, second, most, contacts, stride);
}

} // namespace vek
