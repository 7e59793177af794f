#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct _SDL_Joystick;
struct _SDL_GameController;

namespace vek {

struct JoystickState {
    static constexpr int ButtonCount = 16;
    static constexpr int AxisRange = 1000;

    /// The first stick's x and y, then the second's, from -`AxisRange` at the left and the top to `AxisRange`.
    std::array<int, 4> axes = {};
    struct {
        bool left, right, up, down;
    } hat = {};
    std::bitset<ButtonCount> buttons;
};

/// An attached joystick or game pad. It is read whether or not the window has the focus.
class Joystick {
public:
    /// Those among the first `limit` game controllers that can be opened, except wheels and flight controls.
    static std::vector<std::unique_ptr<Joystick>> openAll(int limit);
    /// Lets go of the system's devices, after the last joystick has been destroyed.
    static void stop();

    explicit Joystick(int index);
    Joystick(const Joystick&) = delete;
    ~Joystick();

    /// Nothing while it is unplugged. A device of the same model that is plugged in takes its place.
    std::optional<JoystickState> read();

private:
    void close();
    bool reopen();
    int axis(int index) const;

    _SDL_Joystick* joystick_;
    _SDL_GameController* pad_;      ///< null unless SDL knows which of its axes are the sticks
    std::array<uint8_t, 16> model_; ///< the system's identifier of the make and the model
};

} // namespace vek
