#pragma once

#include "platform/keys.h"
#include "platform/mouse.h"

namespace vek {

/// The keyboard and the mouse as scripts read them. Window messages write it, and then, in "onpre", the devices do.
struct InputState {
    /// Messages write it by virtual key and the keyboard device by scan code. Existing scripts read it both ways.
    std::bitset<KeyCount> keys;
    uint8_t lastKeyPressed = 0, lastKeyReleased = 0;
    bool lastKeyEventWasPress = false;

    std::array<bool, MouseButtonCount> mouseButtons = {};
    Point mousePosition; ///< in pixels of the back buffer
    Point mouseDelta;
    bool deviceGivesMouseDelta = false; ///< then messages leave the delta alone

    /// 120 for each notch. It can be read during the tick of its message and the next.
    int wheelDelta = 0;
    bool wheelSeen = false;

    void setKey(uint8_t virtualKey, bool down) {
        keys[virtualKey] = lastKeyEventWasPress = down;
        (down ? lastKeyPressed : lastKeyReleased) = virtualKey;
    }

    bool& mouseButton(MouseButton button) { return mouseButtons[int(button)]; }

    void moveMouse(Point position) {
        if (!deviceGivesMouseDelta) mouseDelta = position - mousePosition;
        mousePosition = position;
    }

    void turnWheel(int delta) {
        wheelDelta = delta;
        wheelSeen = true;
    }

    void endTick() {
        if (!wheelSeen) wheelDelta = 0;
        wheelSeen = false;
    }
};

inline InputState inputState;

} // namespace vek
