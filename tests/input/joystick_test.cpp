/*
 * Drives virtual SDL joysticks through the input code and checks the resulting controller button
 * values. The fixture attaches the devices and starts the input; a test then moves axes, buttons
 * or the hat and calls values(), which runs one frame before it reads. The pad becomes controller
 * 0 and the stick controller 1, while the wheel gets none.
 */
#include "api/input_api.h"
#include "input/input.h"
#include "script/interpreter_lock.h"
#include "script/script_host.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace vek {

namespace {

/// A wheel, a game pad and a plain joystick, all virtual.
class Joysticks : public testing::Test {
protected:
    Joysticks() {
        // No window holds the focus here, and SDL would then drop joystick input without this
        // hint.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_Init(SDL_INIT_JOYSTICK);
        attach(SDL_JOYSTICK_TYPE_WHEEL);
        pad = attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
        stick = attach(SDL_JOYSTICK_TYPE_UNKNOWN);
        host.registerOverload(api::setController, "set");
        host.registerOverload(api::newOnController, "new");
        initInput(onPre);
        onPre.fire();
    }
    ~Joysticks() override {
        shutdownInput();
        SDL_Quit();
    }

    static SDL_Joystick* attach(SDL_JoystickType type) {
        return SDL_JoystickOpen(SDL_JoystickAttachVirtual(type, 4, 16, 1));
    }
    static void deflect(SDL_Joystick* joystick, int axis, float share) {
        SDL_JoystickSetVirtualAxis(joystick, axis, Sint16(share * SDL_JOYSTICK_AXIS_MAX));
    }

    /// The buttons of a controller that are not 0 after one more frame, as in "5=0.5 12=1 ".
    std::string values(int controller) {
        onPre.fire();
        std::string text;
        for (int i = 0; i < VirtualController::ButtonCount; ++i)
            if (const float value = findController(controller)->button(i)->value())
                text += format("%d=%.3g ", i, value);
        return text;
    }

    // The lock must be taken before the host is built and outlive it, and onPre needs the finished
    // host.
    InterpreterLock::Held held;
    ScriptHost host;
    EventGroup& onPre = host.createGroup("onpre");
    SDL_Joystick *pad, *stick;
};

} // namespace

TEST_F(Joysticks, TheFirstSharesControllerZeroWithTheKeyboard) {
    ASSERT_EQ(controllerCount(), 2);
    deflect(pad, 0, 1);
    deflect(pad, 3, -1);
    SDL_JoystickSetVirtualButton(pad, 10, 1);
    // Sources of a button are averaged: the idle key and the full axis give (0 + 1) / 2 = 0.5.
    // Button 22 is the pad's button 10 plus 12, with no key to halve it.
    EXPECT_EQ(values(0), "5=0.5 10=0.5 22=1 ");
    EXPECT_EQ(values(1), "");
}

TEST_F(Joysticks, SticksAreShapedByTheDeadZone) {
    // The results fit a dead zone of 0.4: 0.3 lies inside it, and 0.7 gives (0.7 - 0.4) / (1 -
    // 0.4) = 0.5.
    const struct {
        int axis;
        float share;
        const char* values;
    } cases[] = {{0, 0.3f, ""},        {0, 0.7f, "5=0.5 "}, {0, -1, "4=1 "},  {1, -1, "6=1 "}, {1, 0.7f, "7=0.5 "},
                 {2, -0.7f, "8=0.5 "}, {2, 1, "9=1 "},      {3, -1, "10=1 "}, {3, 1, "11=1 "}};
    for (const auto& c : cases) {
        deflect(stick, c.axis, c.share);
        EXPECT_EQ(values(1), c.values) << c.axis << " at " << c.share;
        deflect(stick, c.axis, 0);
    }
}

TEST_F(Joysticks, ScriptsSetThresholdDeadZoneAndBindings) {
    host.runString(
        "presses = 0 function p() presses = presses + 1 end new(2051, 'p', 1, 1331, 1) set(310, 1, 0.6, 0.2)");
    deflect(stick, 0, 0.6f);
    // The new dead zone gives (0.6 - 0.2) / (1 - 0.2) = 0.5, still below the threshold of 0.6, so
    // no press.
    EXPECT_EQ(values(1), "5=0.5 ");
    EXPECT_TRUE(host.runString("assert(presses == 0) new(1032, '', 1, 1035, 1331) new(1032, '', 1, 30, 1331)"));
    SDL_JoystickSetVirtualButton(stick, 1, 1);
    // Button 13 now feeds button 5 too: (0.5 + 1) / 2 = 0.75 passes the threshold. Key 30 takes no
    // share, or the mean would be 0.5.
    EXPECT_EQ(values(1), "5=0.75 13=1 ");
    EXPECT_TRUE(host.runString("assert(presses == 1)"));
}

TEST_F(Joysticks, ThePadIsTheHatOrFourButtonsAndOutlastsUnplugging) {
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_RIGHTUP);
    EXPECT_EQ(values(1), "1=1 2=1 ");
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_CENTERED);
    SDL_JoystickSetVirtualButton(stick, 15, 1);
    EXPECT_EQ(values(1), "0=1 27=1 ");
    // Index 2 is the stick, the third device attached.
    SDL_JoystickDetachVirtual(2);
    EXPECT_EQ(values(1), "0=1 27=1 ");
    // Plugged in again, it is read again; another kind of device is not taken for it.
    attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
    EXPECT_EQ(values(1), "0=1 27=1 ");
    stick = attach(SDL_JOYSTICK_TYPE_UNKNOWN);
    SDL_JoystickSetVirtualButton(stick, 3, 1);
    EXPECT_EQ(values(1), "15=1 ");
    EXPECT_EQ(controllerCount(), 2);
}

} // namespace vek
