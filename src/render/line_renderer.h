#pragma once

#include "base/colour.h"
#include "base/function_ref.h"
#include "base/vector.h"

#include <optional>
#include <span>

namespace vek {

/// Lines one pixel wide, over whatever the current target shows. It holds nothing that a device reset takes away.
class LineRenderer {
public:
    /// Joins the points, which are in pixels from the top left. The device's states stay as they were.
    static void draw(Argb colour, std::span<const Vector2> points);
};

/// Draws a white line from `start` to `start + offset`. `project` gives a point's place on the screen, or nothing for
/// one behind the camera; then no part of the line is drawn.
void drawProjectedSegment(Vector3 start, Vector3 offset, FunctionRef<std::optional<Vector2>(Vector3)> project);

} // namespace vek
