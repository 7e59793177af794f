// What happens to the main window, one message at a time.
#pragma once

#include "base/vector.h"
#include "platform/mouse.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace vek {

struct CloseMessage {};
struct SizeMessage {};

struct KeyMessage {
    uint8_t virtualKey = 0;
    bool down = false; ///< repeated while the key is held
};

struct ButtonMessage {
    MouseButton button = MouseButton::Left;
    bool down = false;
};

struct MouseMoveMessage {
    Point position; ///< from the top left of the client area
};

struct WheelMessage {
    int delta = 0; ///< 120 for each notch away from the user
};

using WindowMessage =
    std::variant<CloseMessage, SizeMessage, KeyMessage, ButtonMessage, MouseMoveMessage, WheelMessage>;

/// Nothing once all that was waiting has been taken.
std::optional<WindowMessage> nextWindowMessage();

} // namespace vek
