// The mouse as a device: it is read whether or not the pointer is over the window.
#pragma once

#include "base/vector.h"

#include <array>
#include <optional>

namespace vek {

enum class MouseButton { Left, Middle, Right };
constexpr int MouseButtonCount = 3;

struct MouseReading {
    std::array<bool, MouseButtonCount> buttons = {};
    /// Since the last reading, and none in the first. It goes on when the pointer has stopped at the screen's edge.
    Point movement;
};

/// Nothing where the system tells of the mouse only through window messages.
std::optional<MouseReading> readMouse();

/// Adds up the motion that the system has sent for the next reading. It would pile up while no frames are drawn.
void collectMouseMotion();

} // namespace vek
