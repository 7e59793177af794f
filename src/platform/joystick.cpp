/*
 * Polls joysticks and game pads through SDL. `openAll` starts the subsystem and turns its events
 * off, so `read` has to ask for an update before it looks at a device. A joystick holds up to two
 * handles on one device: the plain one gives presence, buttons and hat, and the pad one, where
 * there is one, gives the axes. All joysticks share the list `opened`, by which `reopen` avoids a
 * device that another of them holds.
 */
#include "platform/joystick.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vek {
namespace {

bool isJoystickOrPad(int index) {
    const SDL_JoystickType type = SDL_JoystickGetDeviceType(index);
    return type != SDL_JOYSTICK_TYPE_WHEEL && type != SDL_JOYSTICK_TYPE_FLIGHT_STICK &&
           type != SDL_JOYSTICK_TYPE_THROTTLE;
}

// Every living `Joystick`, plugged in or not; the list does not own them.
std::vector<const Joystick*> opened;

std::array<uint8_t, 16> modelOf(int index) {
    const SDL_JoystickGUID guid = SDL_JoystickGetDeviceGUID(index);
    return std::to_array(guid.data);
}

} // namespace

std::vector<std::unique_ptr<Joystick>> Joystick::openAll(int limit) {
    std::vector<std::unique_ptr<Joystick>> joysticks;
    // Without this hint SDL drops input while no window of the program has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return joysticks;
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_GameControllerEventState(SDL_IGNORE);
    // Skipped devices count towards the limit: with a limit of 2 and a wheel at index 0, only
    // index 1 can be opened.
    for (int index = 0; index < std::min(SDL_NumJoysticks(), limit); ++index) {
        if (!isJoystickOrPad(index)) continue;
        auto joystick = std::make_unique<Joystick>(index);
        // The first read weeds out a device that could not be opened, whose handle is null.
        if (joystick->read()) joysticks.push_back(std::move(joystick));
    }
    if (joysticks.empty()) stop(); // or SDL would look for new devices in every frame
    return joysticks;
}

void Joystick::stop() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Joystick::Joystick(int index)
    : joystick_(SDL_JoystickOpen(index)), pad_(SDL_GameControllerOpen(index)), model_(modelOf(index)) {
    opened.push_back(this);
}

Joystick::~Joystick() {
    std::erase(opened, this);
    close();
}

void Joystick::close() {
    // The handle becomes null as it is closed, so a later `close` from the destructor does not
    // close it twice.
    if (pad_) SDL_GameControllerClose(std::exchange(pad_, nullptr));
    if (joystick_) SDL_JoystickClose(std::exchange(joystick_, nullptr));
}

/// As the system's input devices do, a joystick that comes back is read again; so is another of the same model.
bool Joystick::reopen() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        const SDL_JoystickID device = SDL_JoystickGetDeviceInstanceID(index);
        const auto holds = [&](const Joystick* other) {
            return other->joystick_ && SDL_JoystickInstanceID(other->joystick_) == device;
        };
        // Of two pads of one model, each passes over the one that the other holds.
        if (modelOf(index) != model_ || std::ranges::any_of(opened, holds)) continue;
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        if (!joystick) continue;
        // The old handles go only once the new one is open. Until then `read` still has a detached
        // handle, and so tries again at each call.
        close();
        joystick_ = joystick;
        pad_ = SDL_GameControllerOpen(index);
        return true;
    }
    return false;
}

/// Many pads number a trigger between their sticks, which would read as a stick that is held to one side.
int Joystick::axis(int index) const {
    // SDL numbers a pad's axes 0 to 3 as left x and y, then right x and y, which is the order of
    // `JoystickState::axes`.
    const int raw =
        pad_ ? SDL_GameControllerGetAxis(pad_, SDL_GameControllerAxis(index)) : SDL_JoystickGetAxis(joystick_, index);
    // 32,767 becomes 1000 and 16,384 becomes 500; -32,768 gives -1000.03, which rounds to -1000.
    return int(std::lround(double(raw) * JoystickState::AxisRange / SDL_JOYSTICK_AXIS_MAX));
}

std::optional<JoystickState> Joystick::read() {
    SDL_JoystickUpdate();
    if (!joystick_ || (!SDL_JoystickGetAttached(joystick_) && !reopen())) return {};

    JoystickState state;
    for (int i = 0; i < std::min<int>(state.axes.size(), SDL_JoystickNumAxes(joystick_)); ++i) state.axes[i] = axis(i);
    // Buttons beyond the sixteenth are left out, and those that the device lacks stay up.
    for (int i = 0; i < std::min(JoystickState::ButtonCount, SDL_JoystickNumButtons(joystick_)); ++i)
        state.buttons[i] = SDL_JoystickGetButton(joystick_, i);
    const int hat = SDL_JoystickNumHats(joystick_) > 0 ? SDL_JoystickGetHat(joystick_, 0) : SDL_HAT_CENTERED;
    state.hat = {bool(hat & SDL_HAT_LEFT), bool(hat & SDL_HAT_RIGHT), bool(hat & SDL_HAT_UP), bool(hat & SDL_HAT_DOWN)};
    return state;
}

} // namespace vek
