// The scene's hand-written animators: the gulls' wings beat only in flight and hold their pose
// (their animator resting) on the ground; the boar answers its parameters however long they
// have stood, including after its animator is switched off and on again; a drifting figure rests
// while its flag is off and moves again whenever it is set.
#include <gtest/gtest.h>

#include "enemy/EnemyBoat.h"
#include "environment/EnvironmentManager.h"
#include "harness/GameHarness.h"
#include "model/AnimatorParameters.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "scene/world/EnemyAnimations.h"
#include "scene/world/FigureDrift.h"

namespace oink {
namespace {

constexpr double FRAME = 1.0 / 60.0;

TEST(SceneAnimators, AGullsWingsBeatInFlightAndHoldTheirPoseOnTheGround) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    EnvironmentManager& environment = *h.GetSession().Scene().environment;
    environment.SetEnabled(false);  // no flights of its own while the test flies the gull
    ASSERT_FALSE(environment.seagulls.empty());
    Object& gull = *environment.seagulls[0].Get();
    Animator& wings = *gull.GetComponent<Animator>();
    ASSERT_FALSE(wings.GetBool(AnimParams::FLY));
    Object& up = gull.GetTransform().Find("WingsUp")->GetObject();
    Object& down = gull.GetTransform().Find("WingsDown")->GetObject();
    h.Frames(1);
    EXPECT_TRUE(wings.UpdatesAtRest()) << "grounded";

    // One pose every 0.16 s: six or seven changes in a second, always exactly one pose shown.
    const auto flips = [&](int frames) {
        int n = 0;
        bool raised = up.ActiveSelf();
        for (int i = 0; i < frames; ++i) {
            h.Frames(1);
            EXPECT_NE(up.ActiveSelf(), down.ActiveSelf());
            if (up.ActiveSelf() != raised) ++n, raised = up.ActiveSelf();
        }
        return n;
    };
    wings.SetBool(AnimParams::FLY, true);
    const int inFlight = flips(60);
    EXPECT_GE(inFlight, 6);
    EXPECT_LE(inFlight, 7);
    EXPECT_FALSE(wings.UpdatesAtRest());

    wings.SetBool(AnimParams::FLY, false);
    EXPECT_EQ(flips(30), 0) << "landed, the pose it had stays";
    EXPECT_TRUE(wings.UpdatesAtRest());

    wings.SetBool(AnimParams::FLY, true);
    EXPECT_GE(flips(30), 3) << "setting it again wakes the wings";
}

class BoarTest : public ::testing::Test {
protected:
    BoarTest() { animator.SetController(MakeBoar(&boar, POSES)); }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s / FRAME + 0.5); ++i) world.Frame(FRAME);
    }
    [[nodiscard]] float Height() const { return boar.GetTransform().LocalPosition().y; }

    static constexpr BoarPoses POSES{-2.0f, 0.0f, 1.0f, 3.0f};
    World world;
    Object& boar = world.CreateObject("Boar");
    Animator& animator = boar.AddComponent<Animator>();
};

TEST_F(BoarTest, ItSurfacesRoarsAndSinksOnItsParameters) {
    Seconds(0.5);
    EXPECT_EQ(Height(), POSES.down);
    animator.SetBool(EnemyBoat::START_GAME, true);
    Seconds(2.0);
    EXPECT_NEAR(Height(), POSES.up, 0.06) << "swimming, with its bob";

    // Long after the last change of a parameter, a trigger still plays at once.
    animator.SetTrigger(EnemyBoat::DIFFICULTY_CHANGE);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Height(), POSES.peek);
    EXPECT_FALSE(animator.IsTriggerPending(EnemyBoat::DIFFICULTY_CHANGE));

    animator.SetBool(EnemyBoat::START_GAME, false);
    animator.SetTrigger(EnemyBoat::BIG_ROAR);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Height(), POSES.down);
    EXPECT_FALSE(animator.IsTriggerPending(EnemyBoat::BIG_ROAR)) << "dropped while it is down";
}

TEST_F(BoarTest, SwitchedOffAndOnWhileUpItSurfacesAgain) {
    animator.SetBool(EnemyBoat::START_GAME, true);
    Seconds(2.0);
    animator.SetEnabled(false);  // keeps "Start Game" set
    Seconds(0.5);
    animator.SetEnabled(true);
    Seconds(0.1);
    EXPECT_LT(Height(), POSES.up - 0.5f) << "back in its entry pose, under the waves";
    Seconds(2.0);
    EXPECT_NEAR(Height(), POSES.up, 0.06) << "up again: the parameter is read anew";
}

TEST(SceneAnimators, ADriftRestsWhileItsFlagIsOffAndMovesWhenItIsSet) {
    World world;
    Object& figure = world.CreateObject("Figure");
    Animator& animator = figure.AddComponent<Animator>();
    animator.SetController(MakeDrift(&figure, "Rise", {0.0f, 2.0f}, 0.0f));
    const auto height = [&] { return figure.GetTransform().Position().y; };
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) world.Frame(FRAME);
    };
    frames(3);
    EXPECT_TRUE(animator.UpdatesAtRest()) << "a flag never set: nothing to move";
    EXPECT_EQ(height(), 0.0f);

    // Set for the first time after the drift has looked for it.
    animator.SetBool("Rise", true);
    frames(30);
    EXPECT_FALSE(animator.UpdatesAtRest());
    EXPECT_NEAR(height(), 1.0f, 0.05f);

    animator.SetBool("Rise", false);
    frames(2);
    const float stopped = height();
    frames(30);
    EXPECT_EQ(height(), stopped);
    EXPECT_TRUE(animator.UpdatesAtRest());

    // Hiding the figure clears its flag; set again once shown, it drifts on from where it stood.
    figure.SetActive(false);
    frames(2);
    figure.SetActive(true);
    frames(2);
    EXPECT_EQ(height(), stopped);
    animator.SetBool("Rise", true);
    frames(30);
    EXPECT_NEAR(height(), stopped + 1.0f, 0.05f);
}

}  // namespace
}  // namespace oink
