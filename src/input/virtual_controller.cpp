#include "input/virtual_controller.h"

namespace vek {

namespace {

/// The scan code of each button's key.
constexpr int DefaultKeys[] = {
    203, 205, 200, 208,     // the arrows: left, right, up, down
    30,  32,  17,  31,      // A, D, W, S
    36,  38,  23,  37,      // J, L, I, K
    57,  42,  54,  157, 29, // space, left and right shift, right and left control
    59,  60,  61,  14,  28, // F1, F2, F3, backspace, return
};

} // namespace

void VirtualController::setKeyboardMap(const KeyboardDevice& keyboard) {
    keyboard_ = &keyboard;
    for (int i = 0; i < std::ssize(DefaultKeys); ++i) bind(i, DefaultKeys[i]);
}

void VirtualController::setJoystickMap(JoystickDevice& joystick) {
    joystick_ = &joystick;
    for (int i = 0; i < ButtonCount; ++i) bind(i, FirstJoystickSource + i);
}

std::optional<Binding> VirtualController::bindingOf(int source) const {
    const Binding binding =
        source < FirstJoystickSource ? Binding{keyboard_, source} : Binding{joystick_, source - FirstJoystickSource};
    if (!binding.device || binding.input < 0 || binding.input >= binding.device->inputCount()) return {};
    return binding;
}

void VirtualController::bind(int index, int source) {
    if (const auto binding = bindingOf(source); binding && button(index)) button(index)->bind(*binding);
}

void VirtualController::unbind(int index, int source) {
    if (const auto binding = bindingOf(source); binding && button(index)) button(index)->unbind(*binding);
}

void VirtualController::update() {
    for (ControllerButton& button : buttons_) button.update();
}

Vector2 VirtualController::direction(JoystickDevice::Group group) const {
    using enum JoystickDevice::Direction;
    const ControllerButton* four = &buttons_[group];
    return {four[Right].value() - four[Left].value(), four[Down].value() - four[Up].value()};
}

} // namespace vek
