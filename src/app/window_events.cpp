#include "app/window_events.h"

#include "app/main_window.h"
#include "base/fatal.h"
#include "input/input_state.h"

namespace vek {

void WindowEvents::createInputGroups(EventManager& host) {
    onKey_ = &host.createGroup("onkey");
    onMouse_ = &host.createGroup("onmouse");
    onMouseMove_ = &host.createGroup("onmousemove");
}

void WindowEvents::createFocusGroups(EventManager& host) {
    onFocus_ = &host.createGroup("onfocus");
    onDefocus_ = &host.createGroup("ondefocus");
}

void WindowEvents::pumpMessages() {
    while (const std::optional<WindowMessage> message = nextWindowMessage())
        std::visit([this](auto content) { handle(content); }, *message);
}

void WindowEvents::checkFocus() {
    const AppWindow* window = AppWindow::current();
    if (!window) return;
    const bool focused = window->hasFocus();
    if (std::exchange(focused_, focused) != focused) (focused ? onFocus_ : onDefocus_)->fire();
}

void WindowEvents::handle(CloseMessage) {
    requestQuit();
}

void WindowEvents::handle(SizeMessage) {
    window_.onSizeChanged();
}

void WindowEvents::handle(KeyMessage message) {
    if (isScreenSaver_ && message.down) requestQuit();
    inputState.setKey(message.virtualKey, message.down);
    onKey_->fire();
}

void WindowEvents::handle(ButtonMessage message) {
    if (isScreenSaver_ && message.down) requestQuit();
    inputState.mouseButton(message.button) = message.down;
    onMouse_->fire();
}

void WindowEvents::handle(MouseMoveMessage message) {
    inputState.moveMouse(window_.clientToBackBuffer(message.position));
    onMouseMove_->fire();
}

void WindowEvents::handle(WheelMessage message) {
    inputState.turnWheel(message.delta);
}

} // namespace vek
