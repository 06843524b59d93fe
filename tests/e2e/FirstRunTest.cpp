// Whole runs through the real scene and the real pilot: menu, start gesture, bouncing, loss,
// game over and play again, and the same seed giving the same runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/RunTracker.h"
#include "flow/Manager.h"
#include "flow/Score.h"
#include "harness/GameHarness.h"
#include "play/Boat.h"
#include "save/SaveManager.h"

namespace oink {
namespace {

std::vector<std::string> PlayRuns(std::uint64_t seed, int runs) {
    HarnessOptions options;
    options.seed = seed;
    GameHarness h(options);
    Autopilot pilot(seed + 1, 0.8f);
    RunTracker tracker;
    std::vector<std::string> lines;
    for (int frame = 0; frame < 60 * 60 * 20 && static_cast<int>(lines.size()) < runs; ++frame) {
        pilot.SetPlayAgain(tracker.FinishedRuns() < runs);
        pilot.Step(h.GetSession());
        h.Frames(1);
        if (auto run = tracker.Observe(h.GetSession())) lines.push_back(run->Line());
    }
    return lines;
}

TEST(FirstRun, UnsteeredPigIsTossedLandsOnTheBoatAndIsThenLost) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    ASSERT_TRUE(h.StartRun());
    // Released, the boat sails to the left wall; the pig rides its toss there and lands on the
    // deck, whose tilt then throws it out of reach.
    ASSERT_TRUE(h.RunUntil([&] { return h.GetManager().GS() == Manager::GameState::GameStarted; }, 1.0));
    ASSERT_TRUE(h.RunUntil([&] { return h.GetManager().GS() == Manager::GameState::GameOver; }, 10.0));
    EXPECT_EQ(h.GetManager().ScoreUI()->GetScore(), 2);
    EXPECT_EQ(h.GetSave().CurrentSaveFile().TotalGamesPlayed, 1);
}

TEST(FirstRun, PilotPlaysThreeRunsThatAreStoredAndRepeatWithTheSeed) {
    const std::vector<std::string> first = PlayRuns(7, 3);
    ASSERT_EQ(first.size(), 3u);
    for (const std::string& line : first) EXPECT_NE(line.find(": score "), std::string::npos) << line;
    EXPECT_EQ(PlayRuns(7, 3), first) << "a seeded run is reproducible frame for frame";
}

}  // namespace
}  // namespace oink
