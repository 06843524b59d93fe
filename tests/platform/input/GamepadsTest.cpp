// A gamepad into the one Input, through SDL's game-controller API and a virtual pad: plugged in
// at run time it works at once, A is the finger (with Space's press for the menus), B is Esc, the
// D-pad and the stick step the focus, Start asks for a pause, and a pad pulled out lets go.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Gamepads.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualPad.h"

namespace oink {
namespace {

using Key = KeyEvent::Key;

std::vector<Key> Keys(const Input& input) {
    std::vector<Key> keys;
    for (const KeyEvent& e : input.KeyEvents()) keys.push_back(e.key);
    return keys;
}

struct PadRig {
    Gamepads pads;
    Input input;
    int before = pads.Connected();
    VirtualPad pad;

    PadRig() { pads.Pump(input); }
    // SDL's pump, then the frame's sample.
    void Frame() {
        pads.Pump(input);
        input.BeginFrame();
    }
};

TEST(Gamepads, APadPluggedInWhileRunningIsTheFingerAtOnce) {
    PadRig rig;
    ASSERT_TRUE(rig.pad.Plugged()) << SDL_GetError();
    EXPECT_EQ(rig.pads.Connected(), rig.before + 1) << rig.pads.Error();
    rig.pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    rig.Frame();
    EXPECT_EQ(rig.input.TouchCount(), 1);
    EXPECT_EQ(Keys(rig.input), std::vector<Key>{Key::Space}) << "the press a menu control takes";
    rig.Frame();
    EXPECT_EQ(rig.input.TouchCount(), 1) << "held";
    EXPECT_TRUE(Keys(rig.input).empty()) << "a hold is one press";
    rig.pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    rig.Frame();
    EXPECT_EQ(rig.input.TouchCount(), 0);
}

TEST(Gamepads, APressAndReleaseBetweenTwoFramesStillTouchesForOneFrame) {
    PadRig rig;
    rig.pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    rig.pads.Pump(rig.input);
    rig.pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    rig.Frame();
    EXPECT_EQ(rig.input.TouchCount(), 1);
    rig.Frame();
    EXPECT_EQ(rig.input.TouchCount(), 0);
}

TEST(Gamepads, ButtonsAreTheMenuKeysAndStartAsksForAPause) {
    struct Case {
        const char* name;
        SDL_GameControllerButton button;
        std::vector<Key> keys;
        bool pause;
    };
    const Case cases[] = {
        {"B", SDL_CONTROLLER_BUTTON_B, {Key::Escape}, false},
        {"D-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, {Key::Up}, false},
        {"D-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, {Key::Down}, false},
        {"D-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, {Key::Left}, false},
        {"D-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {Key::Right}, false},
        {"left shoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {Key::PageUp}, false},
        {"right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {Key::PageDown}, false},
        {"Start", SDL_CONTROLLER_BUTTON_START, {}, true},
        {"X does nothing", SDL_CONTROLLER_BUTTON_X, {}, false},
    };
    PadRig rig;
    for (const Case& c : cases) {
        rig.pad.Button(c.button, true);
        rig.Frame();
        EXPECT_EQ(Keys(rig.input), c.keys) << c.name;
        EXPECT_EQ(rig.input.TouchCount(), 0) << c.name << " is no finger";
        EXPECT_EQ(rig.pads.TakePauseRequest(), c.pause) << c.name;
        EXPECT_FALSE(rig.pads.TakePauseRequest()) << c.name << ": asked once";
        rig.pad.Button(c.button, false);
        rig.Frame();
        EXPECT_TRUE(Keys(rig.input).empty()) << c.name << " acts on its press only";
    }
}

TEST(Gamepads, TheStickStepsOncePerPushAndIgnoresASmallTilt) {
    struct Step {
        SDL_GameControllerAxis axis;
        Sint16 value;
        std::vector<Key> keys;
    };
    const Step steps[] = {
        {SDL_CONTROLLER_AXIS_LEFTY, 6000, {}},             // resting slack
        {SDL_CONTROLLER_AXIS_LEFTY, 30000, {Key::Down}},    // pushed down: one step
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, {}},            // held there
        {SDL_CONTROLLER_AXIS_LEFTY, 15000, {}},            // eased, not back in the middle
        {SDL_CONTROLLER_AXIS_LEFTY, 30000, {}},            // so pushing again is no new step
        {SDL_CONTROLLER_AXIS_LEFTY, 0, {}},
        {SDL_CONTROLLER_AXIS_LEFTY, 30000, {Key::Down}},    // back from the middle: a new step
        {SDL_CONTROLLER_AXIS_LEFTY, -30000, {Key::Up}},     // straight over to the other side
        {SDL_CONTROLLER_AXIS_LEFTY, 0, {}},
        {SDL_CONTROLLER_AXIS_LEFTX, -25000, {Key::Left}},
        {SDL_CONTROLLER_AXIS_LEFTX, 0, {}},
        {SDL_CONTROLLER_AXIS_LEFTX, 25000, {Key::Right}},
        {SDL_CONTROLLER_AXIS_RIGHTX, 30000, {}},            // the right stick is not used
    };
    PadRig rig;
    int n = 0;
    for (const Step& s : steps) {
        rig.pad.Axis(s.axis, s.value);
        rig.Frame();
        EXPECT_EQ(Keys(rig.input), s.keys) << "step " << n;
        ++n;
    }
}

TEST(Gamepads, APadPulledOutLetsGoOfTheFingerAndSaysSo) {
    PadRig rig;
    VirtualPad second;
    rig.Frame();
    ASSERT_EQ(rig.pads.Connected(), rig.before + 2);
    rig.pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    second.Button(SDL_CONTROLLER_BUTTON_A, true);
    rig.Frame();
    EXPECT_EQ(Keys(rig.input), std::vector<Key>{Key::Space}) << "the second pad's A joins the held finger";
    rig.pad.Unplug();
    rig.Frame();
    EXPECT_TRUE(rig.pads.TakeDisconnected());
    EXPECT_FALSE(rig.pads.TakeDisconnected()) << "said once";
    EXPECT_EQ(rig.pads.Connected(), rig.before + 1);
    EXPECT_EQ(rig.input.TouchCount(), 1) << "the other pad still holds";
    second.Unplug();
    rig.Frame();
    EXPECT_TRUE(rig.pads.TakeDisconnected());
    EXPECT_EQ(rig.pads.Connected(), rig.before);
    EXPECT_EQ(rig.input.TouchCount(), 0) << "nothing left holding";
}

}  // namespace
}  // namespace oink
