// The first toss of a run comes back down on the boat: a player who makes the start gesture and
// then does nothing sees the pig bounce on the deck at least twice, however long the first half
// of the gesture was held, and a run started again from the game-over screen starts as fairly.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flow/Manager.h"
#include "flow/Score.h"
#include "harness/GameHarness.h"

namespace oink {
namespace {

using State = Manager::GameState;

struct HandsOff {
    int score = 0;
    long boatBounces = 0;
};

// From the moment the run starts, nobody touches the screen until the pig is lost.
HandsOff PlayHandsOff(GameHarness& h) {
    h.Release();
    h.Haptics().Clear();
    HandsOff result;
    if (!h.RunUntilState(State::GameOver, 15.0)) return result;
    result.score = h.GetManager().ScoreUI()->GetScore();
    const auto& fired = h.Haptics().Fired();
    result.boatBounces = std::count(fired.begin(), fired.end(), HapticKind::MediumImpact);
    return result;
}

TEST(FairStart, TheTossComesBackDownOnTheBoatWhateverTheLengthOfTheHold) {
    for (double hold : {0.0, 0.25, 0.6, 1.5, 4.0}) {
        SCOPED_TRACE("held " + std::to_string(hold) + " s past the right mark");
        GameHarness h;
        ASSERT_TRUE(h.ReachMenu());
        h.SendTutorialAway();  // the first launch's window holds the boat
        h.Hold();
        ASSERT_TRUE(h.RunUntil([&] { return h.GetManager().BoatHitScreenRightOnMenu(); }, 5.0));
        h.Seconds(hold);
        h.Release();
        ASSERT_TRUE(h.RunUntilState(State::WarmingUp, 5.0));
        const HandsOff run = PlayHandsOff(h);
        EXPECT_GE(run.boatBounces, 2) << "the toss and its landing on the deck";
        EXPECT_GE(run.score, 2);
    }
}

TEST(FairStart, ARunStartedFromTheGameOverScreenStartsAsFairly) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    ASSERT_TRUE(h.StartRun());
    ASSERT_TRUE(h.ReachGameOverScreen());
    ASSERT_TRUE(h.Press("PlayAgainButton"));
    ASSERT_TRUE(h.RunUntilState(State::WarmingUp, 5.0));
    const HandsOff run = PlayHandsOff(h);
    EXPECT_GE(run.boatBounces, 2);
    EXPECT_GE(run.score, 2);
}

}  // namespace
}  // namespace oink
