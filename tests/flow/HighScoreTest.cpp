// The best score: the label's text at start-up, and what the end of a run stores and celebrates.
#include <gtest/gtest.h>

#include <string>

#include "flow/Manager.h"
#include "flow/Score.h"
#include "harness/GameHarness.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Graphic.h"
#include "play/Pig.h"
#include "save/SaveManager.h"

namespace oink {
namespace {

// Compares the best-score label, the save data and the celebration with known scores, first at
// start-up and then across the end of a run. Labels are matched by their tail, so the tests need
// not spell out the prefix; the size check comes first because the unsigned subtraction would
// otherwise wrap and compare would throw. The run test sets the stored best relative to the score
// reached, drops the pig into the sea and then reads the results.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(HighScore, TheLabelReadsTheStoredBestOrZeroWithoutASaveFile) {
    {
        GameHarness h;
        h.Frames(1);
        const std::string text = h.GetManager().highScore->text;
        EXPECT_EQ(text, std::string(Manager::HIGH_SCORE_PREFIX) + "0");
    }
    {
        const std::string folder = MakeTempFolder("oink-best");
        // The save file has to exist before the harness is built on this folder, since the label
        // is checked after a single frame.
        ASSERT_TRUE(Files::WriteAll(Files::Join(folder, "save.json"), R"({"HighScore":57})"));
        HarnessOptions options;
        options.dataFolder = folder;
        {
            // The inner block destroys the harness before its data folder is removed.
            GameHarness h(options);
            h.Frames(1);
            // The two spaces belong to the match, so a label ending in 157 would fail.
            EXPECT_TRUE(EndsWith(h.GetManager().highScore->text, "  57")) << h.GetManager().highScore->text;
        }
        RemoveFolder(folder);
    }
}

struct BestCase {
    const char* name;
    int storedBelowScore;  // the stored best is the run's score minus this
    bool newBest;
};

const BestCase BEST_CASES[] = {
    {"a tie is not a new best", 0, false},
    {"one more than the best is", 1, true},
};

TEST(HighScore, OnlyAScoreAboveTheStoredBestIsStoredAndCelebratedWhileTheRunIsCountedEither) {
    for (const BestCase& c : BEST_CASES) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        ASSERT_TRUE(h.ReachMenu());
        ASSERT_TRUE(h.StartRun());
        ASSERT_TRUE(h.RunUntilState(Manager::GameState::GameStarted, 1.0));
        Score& score = *h.GetManager().ScoreUI();
        for (int i = 0; i < 3; ++i) score.AddPoint();
        const int runScore = score.GetScore();
        // With a run score of 3, the tie case stores 3 and the other case stores 2.
        const int stored = runScore - c.storedBelowScore;
        h.GetSave().MutableSaveFile().HighScore = stored;
        // Straight into the sea: no more bounces.
        Pig* pig = h.PigInPlay();
        ASSERT_NE(pig, nullptr);
        GameHarness::Teleport(*pig->PhysicsBody()->Rb(), {0.0f, -6.0f});
        const int playedBefore = h.CountPlayed("newHighScore");

        ASSERT_TRUE(h.RunUntilState(Manager::GameState::GameOver, 1.0));
        // A further bounce would turn the tie into a new best, so the score must not have changed
        // since the stored value was derived from it.
        ASSERT_EQ(score.GetScore(), runScore);
        // The celebration follows the end of the run with a delay, so checking at once would miss
        // it.
        h.Seconds(2.0);
        const int best = c.newBest ? runScore : stored;
        EXPECT_EQ(h.GetSave().CurrentSaveFile().HighScore, best);
        EXPECT_EQ(h.GetManager().highScoreStinger->GetBool("New Best"), c.newBest);
        EXPECT_EQ(h.CountPlayed("newHighScore") - playedBefore, c.newBest ? 1 : 0);
        EXPECT_TRUE(EndsWith(h.GetManager().highScore->text, "  " + std::to_string(best)));
        EXPECT_EQ(h.Find("GameOverScore")->GetComponent<Text>()->text, std::to_string(runScore));

        const auto saved = ParseJson(Files::ReadAll(h.SavePath()).value_or(""));
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ((*saved)["HighScore"], best);
        // A fresh harness for each case keeps this count at 1 in the second case too.
        EXPECT_EQ((*saved)["TotalGamesPlayed"], 1) << "the run counts either way";
        EXPECT_EQ((*saved)["TotalBounces"], runScore);
    }
}

}  // namespace
}  // namespace oink
