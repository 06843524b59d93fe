// A whole game on a gamepad alone, headless, with SDL's virtual joystick: plugged in at the menu,
// it walks the focus frame and opens and leaves the options, makes the start gesture with A,
// steers, pauses and plays on with Start, and pulled out mid-run it pauses the run.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GamepadState.h"
#include "collection/MenuTestKit.h"
#include "platform/input/Gamepads.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualPad.h"
#include "platform/ui/KeyboardNavigation.h"

namespace oink {
namespace {

// The runner's order each frame: the pads into Input and onto the run, then the frame.
struct PadGame {
    Menu m;
    Gamepads pads;
    VirtualPad pad;

    // Plugged in at the menu, and seen at the next frame.
    PadGame() { Frames(1); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            pads.Pump(m.h.GetWorld().GetInput());
            ApplyGamepadState(m.h.GetSession(), pads);
            m.h.Frames(1);
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0)); }
    bool Until(const std::function<bool()>& condition, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }
    void Press(SDL_GameControllerButton button) {
        pad.Button(button, true);
        Frames(1);
        pad.Button(button, false);
        Frames(1);
    }
    std::string Focused() {
        const Component* c = KeyboardNavigation::Focused(m.h.GetWorld());
        return c != nullptr ? c->GetObject().Name() : "";
    }
    Manager& manager() { return m.h.GetManager(); }
};

TEST(GamepadPlay, TheDPadWalksTheMenuAPressesTheFramedControlAndBLeaves) {
    PadGame g;
    ASSERT_TRUE(g.pad.Plugged()) << SDL_GetError();
    // Round the title's stops until the Options tab has the frame.
    bool found = false;
    for (int i = 0; i < 20 && !found; ++i) {
        g.Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        found = g.Focused() == "OptionsTab";
    }
    ASSERT_TRUE(found) << "the D-pad never framed the Options tab";
    EXPECT_TRUE(KeyboardNavigation::FocusShown(g.m.h.GetWorld())) << "the frame shows";
    g.Press(SDL_CONTROLLER_BUTTON_A);
    g.Seconds(1.0);
    ASSERT_EQ(g.m.ui().GetAnimState(), UIScript::AnimState::Options);
    EXPECT_EQ(g.manager().GS(), Manager::GameState::Menu) << "the press opened the page, it did not sail";
    EXPECT_FALSE(g.manager().BoatHitScreenRightOnMenu());
    g.Press(SDL_CONTROLLER_BUTTON_B);
    g.Seconds(1.0);
    EXPECT_EQ(g.m.ui().GetAnimState(), UIScript::AnimState::Hiding) << "B leaves the page as Esc does";
}

TEST(GamepadPlay, AStartsARunAndSteersStartPausesAndPlaysOnAndAPadPulledOutPauses) {
    PadGame g;
    ASSERT_TRUE(g.pad.Plugged()) << SDL_GetError();
    // The start gesture with A: hold until the boat is off to the right, let go.
    g.pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    ASSERT_TRUE(g.Until([&] { return g.manager().BoatHitScreenRightOnMenu(); }, 5.0));
    g.pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    ASSERT_TRUE(g.Until([&] { return g.manager().GS() == Manager::GameState::GameStarted; }, 10.0));

    // A held is a finger on the screen, let go it is none.
    g.pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    g.Frames(2);
    EXPECT_EQ(g.m.h.GetWorld().GetInput().TouchCount(), 1);
    g.pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    g.Frames(2);
    EXPECT_EQ(g.m.h.GetWorld().GetInput().TouchCount(), 0);

    // Start pauses; Start again plays on after the countdown.
    g.Press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(g.manager().Paused());
    g.Seconds(1.0);
    EXPECT_TRUE(g.manager().Paused()) << "stays paused";
    g.Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(g.manager().UnpauseRunning());
    ASSERT_TRUE(g.Until([&] { return !g.manager().Paused(); }, 6.0));
    ASSERT_EQ(g.manager().GS(), Manager::GameState::GameStarted);

    // Pulled out mid-run, with A held: the run pauses and the finger is let go.
    g.pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    g.Frames(1);
    g.pad.Unplug();
    g.Frames(1);
    EXPECT_TRUE(g.manager().Paused());
    EXPECT_EQ(g.m.h.GetWorld().GetInput().TouchCount(), 0);
    EXPECT_EQ(g.manager().GS(), Manager::GameState::GameStarted);
}

}  // namespace
}  // namespace oink
