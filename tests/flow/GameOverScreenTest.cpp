// What the game-over screen shows: one score, the coinks the run brought in, the new-best badge
// for the run that set the best and for no other, and the lost pig come to rest in view.
#include <gtest/gtest.h>

#include <string>

#include "flow/Manager.h"
#include "flow/Score.h"
#include "harness/GameHarness.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "play/DeadPig.h"
#include "play/Pig.h"
#include "save/SaveManager.h"

namespace oink {
namespace {

using State = Manager::GameState;

bool NewBest(GameHarness& h) { return h.GetManager().highScoreStinger->GetBool("New Best"); }

// From a run just started: `points` bounces, then straight into the sea, up to the game-over screen.
bool EndRunWithScore(GameHarness& h, int points) {
    if (!h.RunUntilState(State::GameStarted, 3.0)) return false;
    Score& score = *h.GetManager().ScoreUI();
    while (score.GetScore() < points) score.AddPoint();
    Pig* pig = h.PigInPlay();
    if (pig == nullptr) return false;
    GameHarness::Teleport(*pig->PhysicsBody()->Rb(), {0.0f, -6.0f});
    return h.ReachGameOverScreen();
}

TEST(GameOverScreen, TheNewBestBadgeBelongsToTheRunThatSetTheBestOnly) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    ASSERT_TRUE(h.StartRun());
    ASSERT_TRUE(EndRunWithScore(h, 20));
    h.Seconds(2.0);
    ASSERT_TRUE(NewBest(h)) << "20 beats the empty record";

    ASSERT_TRUE(h.Press("PlayAgainButton"));
    h.Frames(1);
    EXPECT_FALSE(NewBest(h)) << "gone as the next run starts";
    ASSERT_TRUE(h.RunUntilState(State::WarmingUp, 5.0));
    ASSERT_TRUE(EndRunWithScore(h, 5));
    for (int i = 0; i < 180; ++i) {
        h.Frames(1);
        ASSERT_FALSE(NewBest(h)) << "a worse run never shows it";
    }

    // A best celebrated, then home: the badge does not follow onto the title screen.
    ASSERT_TRUE(h.Press("PlayAgainButton"));
    ASSERT_TRUE(h.RunUntilState(State::WarmingUp, 5.0));
    ASSERT_TRUE(EndRunWithScore(h, 30));
    h.Seconds(2.0);
    ASSERT_TRUE(NewBest(h));
    ASSERT_TRUE(h.Press("MenuButton"));
    h.Frames(1);
    EXPECT_FALSE(NewBest(h));
}

TEST(GameOverScreen, ABadgeStillOnItsWayIsCalledOffByAQuickPlayAgain) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    ASSERT_TRUE(h.StartRun());
    ASSERT_TRUE(EndRunWithScore(h, 20));  // the screen is up; the badge is due a second after the end
    ASSERT_FALSE(NewBest(h));
    const int fanfares = h.CountPlayed("newHighScore");
    ASSERT_TRUE(h.Press("PlayAgainButton"));
    h.Seconds(3.0);
    EXPECT_FALSE(NewBest(h));
    EXPECT_EQ(h.CountPlayed("newHighScore"), fanfares);
    EXPECT_EQ(h.GetSave().CurrentSaveFile().HighScore, 20) << "the best is stored all the same";
}

TEST(GameOverScreen, TheScreenShowsOneScoreAndTheHeadsUpScoreComesBackWithTheNextRun) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    ASSERT_TRUE(h.StartRun());
    ASSERT_TRUE(h.Shown("Score"));
    ASSERT_TRUE(EndRunWithScore(h, 7));
    EXPECT_FALSE(h.Shown("Score")) << "the heads-up score would sit over the boat";
    EXPECT_TRUE(h.Shown("GameOverScore"));
    EXPECT_EQ(h.Find("GameOverScore")->GetComponent<Text>()->text, "7");
    ASSERT_TRUE(h.Press("PlayAgainButton"));
    h.Frames(1);
    EXPECT_TRUE(h.Shown("Score"));
    EXPECT_EQ(h.GetManager().ScoreUI()->GetScore(), 0);
}

TEST(GameOverScreen, TheCoinPanelShowsTheCoinksOfTheRun) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    h.GetSave().MutableSaveFile().coinksValue = 40;  // coinks from before do not count
    ASSERT_TRUE(h.StartRun());
    ASSERT_TRUE(h.RunUntilState(State::GameStarted, 1.0));
    h.GetManager().AddCoink();
    h.GetManager().AddCoink();
    h.GetManager().AddCoink();
    ASSERT_TRUE(EndRunWithScore(h, 1));
    EXPECT_TRUE(h.Shown("CoinksSaved"));
    const Text& saved = *h.Find("CoinksSaved")->GetComponent<Text>();
    EXPECT_EQ(saved.text, "3 coinks saved");

    ASSERT_TRUE(h.Press("PlayAgainButton"));
    ASSERT_TRUE(h.RunUntilState(State::WarmingUp, 5.0));
    h.GetManager().AddCoink();
    ASSERT_TRUE(EndRunWithScore(h, 1));
    EXPECT_EQ(saved.text, "1 coink saved");
}

TEST(GameOverScreen, TheLostPigComesToRestWholeInViewOnTallAndWideScreens) {
    const ScreenShape shapes[] = {{"9:19.5", 1080, 2340}, {"3:4", 1440, 1920}};
    for (const ScreenShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        GameHarness h(OnScreen(shape));
        ASSERT_TRUE(h.ReachMenu());
        ASSERT_TRUE(h.StartRun());
        ASSERT_TRUE(EndRunWithScore(h, 1));
        h.Seconds(15.0);
        const Camera& camera = *h.GetSession().Scene().camera;
        const float bottom = camera.GetTransform().Position().y - camera.orthographicSize;
        const float y = h.GetManager().DeadPig()->GetTransform().Position().y;
        const float halfPig = 0.5f * 1.25f;  // the pig's radius and sprite scale in tuning.json
        EXPECT_GT(y - halfPig, bottom) << "whole above the bottom edge";
        EXPECT_LT(y, bottom + 2.0f) << "resting near the bottom, under the screens";
        const float later = y;
        h.Seconds(5.0);
        EXPECT_EQ(h.GetManager().DeadPig()->GetTransform().Position().y, later) << "at rest";
    }
}

}  // namespace
}  // namespace oink
