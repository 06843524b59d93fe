// The spinner follows the game clock: elapsed seconds times its speed, either way round, within
// one turn; a paused game stops it.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "ui/JustRotate.h"

namespace oink {
namespace {

TEST(JustRotate, TurnsByElapsedTimesSpeedInItsDirection) {
    for (const bool ccw : {true, false}) {
        SCOPED_TRACE(ccw ? "counter-clockwise" : "clockwise");
        World world;
        JustRotate& spin = world.CreateObject("Rays").AddComponent<JustRotate>();
        spin.rotationSpeed = 90.0f;
        spin.counterClockwise = ccw;
        const float sign = ccw ? 1.0f : -1.0f;
        for (int i = 0; i < 60; ++i) world.Frame(1.0 / 60.0);
        EXPECT_NEAR(spin.GetTransform().LocalRotation(), sign * static_cast<float>(world.GetTime().Elapsed() * 90.0),
                    1e-3);
        for (int i = 0; i < 240; ++i) world.Frame(1.0 / 60.0);
        const float turned = spin.GetTransform().LocalRotation();
        EXPECT_NEAR(turned, sign * 90.0f, 0.5f) << "five seconds: one turn and a quarter, kept within a turn";
        world.GetTime().SetTimeScale(0.0f);
        for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60.0);
        EXPECT_EQ(spin.GetTransform().LocalRotation(), turned) << "paused";
    }
}

}  // namespace
}  // namespace oink
