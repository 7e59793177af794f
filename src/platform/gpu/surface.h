#pragma once

#include "base/vector.h"

namespace vek::gpu {

/// What drawing must know about the frame buffer that it goes to.
struct Surface {
    Size size;
    int samples = 1;
    bool hasAlpha = false;
    bool hasSecondTarget = false;
    bool bottomUp = false; ///< row 0 is the lowest, as in a window and unlike in a texture
    bool mirrored = false; ///< programs negate y, which turns the winding round as well
};

} // namespace vek::gpu
