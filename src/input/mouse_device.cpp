#include "input/mouse_device.h"

#include "input/input_state.h"

#include <utility>

namespace vek {

MouseDevice::MouseDevice() {
    inputState.deviceGivesMouseDelta = readMouse().has_value();
}

void MouseDevice::update() {
    const std::optional<MouseReading> reading = readMouse();
    if (!reading) return;
    inputState.mouseButtons = reading->buttons;
    inputState.mouseDelta = std::exchange(firstUpdate_, false) ? Point{} : reading->movement;
}

} // namespace vek
