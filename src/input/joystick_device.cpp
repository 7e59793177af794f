#include "input/joystick_device.h"

#include <algorithm>
#include <cmath>

namespace vek {
namespace {

/// Some pads report their direction pad as these buttons instead of as a hat.
enum PadButton { PadUp = 12, PadRight, PadDown, PadLeft };

} // namespace

void JoystickDevice::update() {
    const std::optional<JoystickState> state = joystick_->read();
    if (!state) return;
    const auto& [axes, hat, buttons] = *state;
    setDirections(Pad, {float(hat.left || buttons[PadLeft]), float(hat.right || buttons[PadRight]),
                        float(hat.up || buttons[PadUp]), float(hat.down || buttons[PadDown])});
    setStick(FirstStick, axes[0], axes[1]);
    setStick(SecondStick, axes[2], axes[3]);
    for (int i = 0; i < JoystickState::ButtonCount; ++i) values_[Buttons + i] = buttons[i];
}

float JoystickDevice::shaped(int axis) const {
    const float value = float(axis) / JoystickState::AxisRange;
    if (axis == 0 || std::abs(value) < deadZone_) return 0;
    const float beyond = value > 0 ? value - deadZone_ : value + deadZone_;
    return deadZone_ == 1 ? beyond : beyond / (1 - deadZone_);
}

void JoystickDevice::setDirections(Group group, std::array<float, 4> values) {
    std::ranges::copy(values, values_.begin() + group);
}

void JoystickDevice::setStick(Group group, int x, int y) {
    const float right = shaped(x), down = shaped(y);
    setDirections(group, {std::max(0.f, -right), std::max(0.f, right), std::max(0.f, -down), std::max(0.f, down)});
}

} // namespace vek
