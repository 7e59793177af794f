/*
 * Turns SDL's waiting events into window messages, at most one for each call. An event that has no
 * message is passed over and the next one is tried, so an empty result means that SDL's queue has
 * run out, not that an event was of no interest.
 */
#include "platform/window_messages.h"

#include "platform/keys.h"
#include "platform/window.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace vek {
namespace {

constexpr int WheelNotch = 120;

std::optional<WindowMessage> translate(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_CLOSE) return CloseMessage{};
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) return SizeMessage{};
    return {};
}

std::optional<WindowMessage> translate(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // A held key repeats its message but is noted once. It is noted even if it has no virtual key
    // and so gives no message.
    if (down && !event.repeat) noteKeyPress(event.keysym);
    const uint8_t key = virtualKey(event.keysym);
    if (!key) return {};
    return KeyMessage{key, down};
}

std::optional<WindowMessage> translate(const SDL_MouseButtonEvent& event) {
    // SDL numbers left, middle and right 1 to 3, which become 0 to 2; side buttons give no
    // message.
    if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT) return {};
    return ButtonMessage{MouseButton(event.button - SDL_BUTTON_LEFT), event.state == SDL_PRESSED};
}

/// Another program may destroy the window, or the window that it is the child of, and only the server tells of it.
std::optional<WindowMessage> translate(const SDL_SysWMmsg& message) {
    const AppWindow* window = AppWindow::current();
    if (!window || message.subsystem != SDL_SYSWM_X11) return {};
    const XEvent& event = message.msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == window->nativeId()) return CloseMessage{};
    return {};
}

std::optional<WindowMessage> translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return CloseMessage{};
    case SDL_SYSWMEVENT: return translate(*event.syswm.msg);
    case SDL_WINDOWEVENT: return translate(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return translate(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return translate(event.button);
    case SDL_MOUSEMOTION: return MouseMoveMessage{{event.motion.x, event.motion.y}};
    // Two notches towards the user, -2, give -240.
    case SDL_MOUSEWHEEL: return WheelMessage{event.wheel.y * WheelNotch};
    default: return {};
    }
}

} // namespace

std::optional<WindowMessage> nextWindowMessage() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (auto message = translate(event)) return message;
    // Reached only once the queue is empty, so a caller has to take messages until it gets none.
    collectMouseMotion();
    return {};
}

} // namespace vek
