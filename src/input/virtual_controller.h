#pragma once

#include "input/controller_button.h"
#include "input/joystick_device.h"
#include "input/keyboard_device.h"

#include <optional>

namespace vek {

/// What a game reads instead of a device: buttons laid out like the inputs of a `JoystickDevice`, which keys and
/// joystick inputs drive alike.
class VirtualController {
public:
    static constexpr int ButtonCount = JoystickDevice::InputCount;
    /// A source below this is a scan code; from here on it is an input of the controller's joystick.
    static constexpr int FirstJoystickSource = KeyCount;

    // Both give the controller that device, with the default bindings.
    void setKeyboardMap(const KeyboardDevice& keyboard);
    void setJoystickMap(JoystickDevice& joystick);

    // Both do nothing for a button, a device or an input that the controller does not have.
    void bind(int index, int source);
    void unbind(int index, int source);

    void update();

    /// Null for an index out of range.
    ControllerButton* button(int index) { return index >= 0 && index < ButtonCount ? &buttons_[index] : nullptr; }
    JoystickDevice* joystick() { return joystick_; }
    /// Right and down are positive.
    Vector2 direction(JoystickDevice::Group group) const;

private:
    std::optional<Binding> bindingOf(int source) const;

    std::array<ControllerButton, ButtonCount> buttons_;
    const KeyboardDevice* keyboard_ = nullptr;
    JoystickDevice* joystick_ = nullptr;
};

} // namespace vek
