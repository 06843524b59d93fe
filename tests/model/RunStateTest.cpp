// The game state's announcements: every move of the run sequence, once each, in the order a
// session takes them, so a listener never has to poll the controller.
#include <gtest/gtest.h>

#include <vector>

#include "harness/GameHarness.h"
#include "model/RunState.h"
#include "scene/GameScene.h"

namespace oink {
namespace {

TEST(RunState, EveryMoveOfASessionIsAnnouncedOnceInOrder) {
    GameHarness h;
    RunState& state = *h.GetSession().Scene().runState;
    std::vector<GameState> heard;
    state.Changed.Subscribe([&](GameState now) {
        EXPECT_EQ(state.State(), now) << "announced once it holds";
        heard.push_back(now);
    });

    ASSERT_TRUE(h.ReachMenu());
    ASSERT_TRUE(h.StartRun() && h.RunUntilState(GameState::GameStarted, 2.0));
    ASSERT_TRUE(h.ReachGameOverScreen());
    h.GetManager().RestartGame();
    ASSERT_TRUE(h.RunUntilState(GameState::GameStarted, 5.0));
    ASSERT_TRUE(h.ReachGameOverScreen());
    h.GetManager().ResetGame();
    h.Frames(1);

    const std::vector<GameState> expected{GameState::Menu,        GameState::WarmingUp, GameState::GameStarted,
                                          GameState::GameOver,    GameState::WarmingUp, GameState::GameStarted,
                                          GameState::GameOver,    GameState::Menu};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(h.GetManager().GS(), GameState::Menu) << "the controller reads the same state";
}

}  // namespace
}  // namespace oink
