// Quick taps through the real scene: a touch reaches the boat even when the frames it lasted ran
// no physics step (a display's frames are not the physics' steps), and a touch the boat has felt
// once is not felt again after it ended.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "harness/GameHarness.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "play/Boat.h"

namespace oink {
namespace {

// A frame too short for a physics step at 60 steps a second, as a faster display or a frame a
// little early gives.
constexpr double SHORT_FRAME = 1.0 / 120.0;
constexpr double FRAME = 1.0 / 60.0;

struct Finger {
    const char* name;
    std::function<void(Input&, bool)> set;
};

const Finger FINGERS[] = {
    {"a touch", [](Input& in, bool down) { down ? in.TouchDown(5) : in.TouchUp(5); }},
    {"the mouse button", [](Input& in, bool down) { in.SetMouseHeld(down); }},
    {"Space", [](Input& in, bool down) { in.SetKeyHeld(down); }},
};

TEST(QuickTap, APressTheBoatHasNotFeltStillPushesItOnceAndAFeltOneDoesNotAgain) {
    struct Timing {
        const char* name;
        std::function<void(GameHarness&, const Finger&)> play;
        bool pushes;  // in the first physics step after it
    };
    const Timing timings[] = {
        {"pressed and let go within a frame that runs no step",
         [](GameHarness& h, const Finger& f) {
             f.set(h.GetWorld().GetInput(), true);
             f.set(h.GetWorld().GetInput(), false);
             h.GetSession().Frame(SHORT_FRAME);
         },
         true},
        {"held over exactly one frame, which runs no step",
         [](GameHarness& h, const Finger& f) {
             f.set(h.GetWorld().GetInput(), true);
             h.GetSession().Frame(SHORT_FRAME);
             f.set(h.GetWorld().GetInput(), false);
         },
         true},
        {"pressed and let go within a frame that runs a step",
         [](GameHarness& h, const Finger& f) {
             f.set(h.GetWorld().GetInput(), true);
             f.set(h.GetWorld().GetInput(), false);
             h.GetSession().Frame(FRAME);
             // Felt in that step; the boat is held at its start again from the next.
             h.GetSession().Frame(SHORT_FRAME);
         },
         false},
        {"held over a frame with a step, let go after one without",
         [](GameHarness& h, const Finger& f) {
             f.set(h.GetWorld().GetInput(), true);
             h.GetSession().Frame(FRAME);
             h.GetSession().Frame(SHORT_FRAME);
             f.set(h.GetWorld().GetInput(), false);
         },
         false},
    };
    for (const Finger& finger : FINGERS) {
        for (const Timing& timing : timings) {
            SCOPED_TRACE(std::string(finger.name) + ", " + timing.name);
            GameHarness h;
            ASSERT_TRUE(h.ReachMenu());
            h.SendTutorialAway();  // no touch reaches the boat under the first launch's window
            ASSERT_EQ(h.GetBoat().Velocity().x, 0.0f) << "held at its start";
            timing.play(h, finger);
            h.GetSession().Frame(FRAME);  // one physics step
            if (timing.pushes) {
                EXPECT_GT(h.GetBoat().Velocity().x, 0.0f) << "the tap pushed the boat right";
            } else {
                EXPECT_EQ(h.GetBoat().Velocity().x, 0.0f) << "nothing held, nothing left to feel";
            }
        }
    }
}

}  // namespace
}  // namespace oink
