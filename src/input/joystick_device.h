#pragma once

#include "input/input_device.h"
#include "platform/joystick.h"

namespace vek {

/// Inputs 0 to 3 are the direction pad, 4 to 7 the first stick and 8 to 11 the second, each as left, right, up and
/// down. The buttons follow from 12 on. A joystick that is unplugged keeps its last values.
class JoystickDevice : public InputDevice {
public:
    static constexpr int InputCount = 32;
    enum Group { Pad = 0, FirstStick = 4, SecondStick = 8, Buttons = 12 };
    enum Direction { Left, Right, Up, Down };

    explicit JoystickDevice(std::unique_ptr<Joystick> joystick) : joystick_(std::move(joystick)) {}

    void update() override;
    int inputCount() const override { return InputCount; }
    float value(int input) const override { return values_[input]; }

    /// A stick within this share of its range reads 0. The rest of the range is stretched to reach 1.
    void setDeadZone(float deadZone) { deadZone_ = deadZone; }

private:
    float shaped(int axis) const;
    void setDirections(Group group, std::array<float, 4> values);
    void setStick(Group group, int x, int y);

    std::unique_ptr<Joystick> joystick_;
    std::array<float, InputCount> values_ = {};
    float deadZone_ = 0.4f;
};

} // namespace vek
