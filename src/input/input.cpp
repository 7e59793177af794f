#include "input/input.h"

#include "input/mouse_device.h"
#include "script/thread.h"

#include <deque>

namespace vek {

namespace {

constexpr int MaxJoysticks = 8;

std::vector<std::unique_ptr<InputDevice>> devices;
std::deque<VirtualController> controllers;

class InputEvent : public Event {
public:
    InputEvent() : Event("Input", RuntimeEventId) {}

    void fire() override {
        // A script thread can trigger "onpre" too, but shut-down would delete the controllers under its callbacks.
        if (!Thread::isMain()) return;
        for (const auto& device : devices) device->update();
        for (VirtualController& controller : controllers) controller.update();
    }
};

template <class Device> Device& addDevice(auto... arguments) {
    devices.push_back(std::make_unique<Device>(std::move(arguments)...));
    return static_cast<Device&>(*devices.back());
}

} // namespace

void initInput(EventGroup& onPre) {
    controllers.emplace_back().setKeyboardMap(addDevice<KeyboardDevice>());
    addDevice<MouseDevice>();
    for (auto& joystick : Joystick::openAll(MaxJoysticks)) {
        if (controllers.back().joystick()) controllers.emplace_back();
        controllers.back().setJoystickMap(addDevice<JoystickDevice>(std::move(joystick)));
    }
    onPre.add(std::make_unique<InputEvent>());
}

void shutdownInput() {
    controllers.clear();
    devices.clear();
    Joystick::stop();
}

int controllerCount() {
    return int(controllers.size());
}

VirtualController* findController(int index) {
    return index >= 0 && index < controllerCount() ? &controllers[index] : nullptr;
}

} // namespace vek
