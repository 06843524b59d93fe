// Frames at rest allocate nothing: the menu after it has settled, and a run with the pig and the
// boat in play before the enemy's first volley, through the real scene and the real pilot.
#include <gtest/gtest.h>

#include "app/Autopilot.h"
#include "enemy/EnemyBoat.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/AllocationCount.h"

namespace oink {
namespace {

TEST(SteadyFrames, TheMenuAndARunBeforeTheFirstVolleyAllocateNothing) {
    if (!AllocationCount::Works()) GTEST_SKIP() << "another allocation hook replaced the counting one";
#if defined(__SANITIZE_ADDRESS__)
    // The optimiser drops a few short-lived allocations (a new paired with its delete) that the
    // sanitizer build keeps; the frame that ships is the optimised one.
    GTEST_SKIP() << "allocations are counted in the optimised build";
#endif
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    h.Seconds(5.0);  // the splash gone, the menu's animations played in
    {
        AllocationCount count;
        h.Seconds(3.0);
        EXPECT_EQ(count.Count(), 0) << "three seconds of the menu at rest";
    }

    h.GetSession().Scene().enemy->initialWait = 1e9f;  // the enemy holds its fire
    ASSERT_TRUE(h.StartRun());
    const Manager& manager = *h.GetSession().Scene().manager;
    ASSERT_TRUE(h.RunUntilState(Manager::GameState::GameStarted));
    Autopilot pilot(3, 1.0f);
    auto play = [&](int frames) {
        for (int i = 0; i < frames && manager.GS() == Manager::GameState::GameStarted; ++i) {
            pilot.Step(h.GetSession());
            h.Frames(1);
        }
    };
    play(60 * 10);  // every pool the pig and the boat use has grown
    ASSERT_EQ(manager.GS(), Manager::GameState::GameStarted);
    AllocationCount count;
    play(60 * 5);
    ASSERT_EQ(manager.GS(), Manager::GameState::GameStarted) << "the pilot lost the pig: the count spans a game over";
    EXPECT_EQ(count.Count(), 0) << "five seconds of a run before the first volley";
}

}  // namespace
}  // namespace oink
