/*
 * Answers scripts that read the keyboard and mouse, and lets them read, adjust and bind virtual
 * controllers. Keyboard and mouse answers come from the shared `inputState`. Controller calls look
 * up the controller by number and, where a button is meant, turn its code into an index. Keys,
 * joystick directions and joystick buttons share one range of codes, which `buttonIndex` and
 * `sourceOf` translate for the controller.
 */
#include "api/input_api.h"

#include "api/codes.h"
#include "input/input.h"
#include "input/input_state.h"

#include <algorithm>

namespace vek::api {

namespace {

/// May be out of range.
int buttonIndex(int code) {
    // A direction's index is its place in the table. Any other code counts from `FirstButtonCode`.
    const int* direction = std::ranges::find(DirectionCodes, code);
    if (direction != std::end(DirectionCodes)) return int(direction - DirectionCodes);
    // Raising negative codes to 0 first keeps the subtraction from overflowing near the lowest
    // int.
    return std::max(code, 0) - FirstButtonCode;
}

int sourceOf(int code) {
    // A key code is its own source number. Other codes are moved to the sources that start at
    // `FirstJoystickSource`, so keys and joystick inputs fit in one numbering.
    return code < KeyCount ? code : VirtualController::FirstJoystickSource + buttonIndex(code);
}

ControllerButton* findButton(int controllerIndex, int code) {
    VirtualController* controller = findController(controllerIndex);
    // Null stands for a missing controller as well as a missing button, so callers need a single
    // test.
    return controller ? controller->button(buttonIndex(code)) : nullptr;
}

int getStick(Args args, JoystickDevice::Group stick) {
    const VirtualController* controller = findController(args.integer(2));
    // A missing controller reads as a stick at rest: the script gets 0 and 0, not a declined call.
    const Vector2 direction = controller ? controller->direction(stick) : Vector2{};
    return args.results(direction.x, direction.y);
}

int setSensitivity(Args args) {
    VirtualController* controller = findController(args.integer(2));
    // The settings belong to the joystick, so a controller without one declines before anything is
    // changed.
    if (!controller || !controller->joystick()) return Declined;
    controller->joystick()->setPressThreshold(args.number(3));
    controller->joystick()->setDeadZone(args.number(4));
    return 0;
}

int setNeedsAllBindings(Args args) {
    ControllerButton* button = findButton(args.integer(2), args.integer(3));
    if (!button) return Declined;
    button->setNeedsAllBindings(args.flag(4));
    return 0;
}

int newBinding(Args args) {
    const int sourceCode = args.integer(4);
    // Codes from `KeyCount` up to just below `FirstButtonCode` are no source, and the call then
    // binds nothing.
    const bool isSource = sourceCode < KeyCount || sourceCode >= FirstButtonCode;
    VirtualController* controller = findController(args.integer(3));
    // The script gives the source in 4 and the button in 5, while `bind` takes the button first.
    if (controller && isSource) controller->bind(buttonIndex(args.integer(5)), sourceOf(sourceCode));
    return 0;
}

// The member pointer picks the group, so press and release callbacks share this code. When the
// button is not found, no event is made.
int newCallback(Args args, EventGroup& (ControllerButton::*group)()) {
    if (ControllerButton* button = findButton(args.integer(3), args.integer(4)))
        (button->*group)().add(std::make_unique<ScriptEvent>(args.text(2), args.integer(5)));
    return 0;
}

} // namespace

int getInput(Args args) {
    if (!args.isNumber(1)) return Declined;
    const int key = args.integer(1);
    // A negative number asks for the character of a scan code: -30 looks up 30. Negating it as
    // unsigned also works for the lowest int, which has no positive counterpart.
    if (key < 0) return args.results(scanCodeToAscii(-uint32_t(key)));
    // Negative numbers would pass this test too, so they have to be dealt with above.
    if (key < KeyCount) return args.results(inputState.keys.test(key));

    switch (args.code<InputCode>(1)) {
    case InputCode::KeyEvent: return args.results(inputState.lastKeyEventWasPress);
    case InputCode::LastKeyPressed: return args.results(inputState.lastKeyPressed);
    case InputCode::LastKeyReleased: return args.results(inputState.lastKeyReleased);
    case InputCode::LeftButton: return args.results(inputState.mouseButton(MouseButton::Left));
    case InputCode::MiddleButton: return args.results(inputState.mouseButton(MouseButton::Middle));
    case InputCode::RightButton: return args.results(inputState.mouseButton(MouseButton::Right));
    // The position and the movement each give two results, x and y.
    case InputCode::MousePosition: return args.results(inputState.mousePosition.x, inputState.mousePosition.y);
    case InputCode::MouseMovement: return args.results(inputState.mouseDelta.x, inputState.mouseDelta.y);
    default: return Declined;
    }
}

int getController(Args args) {
    switch (args.code<ControllerCode>(1)) {
    case ControllerCode::FirstStick: return getStick(args, JoystickDevice::FirstStick);
    // Both sticks share one reader and differ only in the group they ask for.
    case ControllerCode::SecondStick: return getStick(args, JoystickDevice::SecondStick);
    case ControllerCode::Count: return args.results(controllerCount());
    default: return Declined;
    }
}

int setController(Args args) {
    switch (args.code<ControllerCode>(1)) {
    case ControllerCode::Sensitivity: return setSensitivity(args);
    case ControllerCode::NeedsAllBindings: return setNeedsAllBindings(args);
    default: return Declined;
    }
}

int newOnController(Args args) {
    // All three forms below need a text in second place; without one, the call is declined before
    // the code is looked at.
    if (!args.isText(2)) return Declined;
    switch (args.code<ControllerCode>(1)) {
    case ControllerCode::Binding: return newBinding(args);
    case ControllerCode::OnPress: return newCallback(args, &ControllerButton::pressGroup);
    case ControllerCode::OnRelease: return newCallback(args, &ControllerButton::releaseGroup);
    default: return Declined;
    }
}

/// Unlike `new`, this takes the button first, reads it like a source code, and takes the source as it is. Existing
/// scripts depend on it.
int freeBinding(Args args) {
    if (args.code<ControllerCode>(1) != ControllerCode::Binding) return Declined;
    // An unknown controller is ignored, and the call still counts as handled.
    if (VirtualController* controller = findController(args.integer(2)))
        controller->unbind(sourceOf(args.integer(3)), args.integer(4));
    return 0;
}

} // namespace vek::api
