// Pause and resume through the real scene: only a run in play pauses; the resume countdown runs
// on real time while the game's clock stands still; the music drops to a quarter and comes back;
// a window that loses focus pauses the run (one on its way once it is in play), and a hidden one
// is silent.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "app/WindowRunner.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "play/Pig.h"

namespace oink {
namespace {

using State = Manager::GameState;

float TimeScale(GameHarness& h) { return h.GetWorld().GetTime().TimeScale(); }

// A run in play, with the pig held still so that it is not lost while the test waits.
bool RunInPlay(GameHarness& h) {
    if (!h.ReachMenu() || !h.StartRun() || !h.RunUntilState(State::GameStarted, 1.0)) return false;
    h.Hold();
    return true;
}

TEST(Pause, NothingHappensOutsideARunInPlay) {
    struct Case {
        const char* where;
        std::function<bool(GameHarness&)> reach;
    };
    const Case cases[] = {
        {"on the menu", [](GameHarness& h) { return h.ReachMenu(); }},
        {"during the warm-up", [](GameHarness& h) { return h.ReachMenu() && h.StartRun(); }},
        {"on the game-over screen",
         [](GameHarness& h) { return h.ReachMenu() && h.StartRun() && h.ReachGameOverScreen(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        GameHarness h;
        ASSERT_TRUE(c.reach(h));
        h.GetManager().PauseGame();
        h.GetManager().PauseGame();
        EXPECT_FALSE(h.GetManager().Paused());
        EXPECT_FALSE(h.GetManager().UnpauseRunning());
        EXPECT_EQ(TimeScale(h), 1.0f);
        EXPECT_FALSE(h.Shown("PauseCanvas"));
    }
}

TEST(Pause, PausingStopsTheGameLowersTheMusicAndShowsATip) {
    GameHarness h;
    ASSERT_TRUE(RunInPlay(h));
    Manager& m = h.GetManager();
    AudioSource& music = *m.bgm;
    const float normal = music.volume;
    ASSERT_GT(normal, 0.0f);
    ASSERT_TRUE(h.Press("PauseButton")) << "the heads-up display's pause button";

    EXPECT_TRUE(m.Paused());
    EXPECT_EQ(TimeScale(h), 0.0f);
    EXPECT_FLOAT_EQ(music.volume, normal * 0.25f);
    EXPECT_TRUE(music.IsPlaying()) << "the music goes on, quietly";
    EXPECT_TRUE(h.Shown("PauseCanvas"));
    EXPECT_TRUE(h.Shown("PauseIcon"));
    EXPECT_FALSE(h.Shown("PauseButtonCanvas"));
    const std::string tip = m.pauseScreenText->text;
    ASSERT_GE(tip.size(), 2u);
    EXPECT_EQ(tip.front(), '"');
    EXPECT_EQ(tip.back(), '"');
    const auto& tips = m.tips->stringArray;
    EXPECT_NE(std::find(tips.begin(), tips.end(), tip.substr(1, tip.size() - 2)), tips.end()) << tip;

    const Vec3 before = h.PigInPlay()->GetTransform().Position();
    h.Seconds(1.0);
    EXPECT_EQ(h.PigInPlay()->GetTransform().Position().y, before.y) << "nothing moves while paused";
}

TEST(Pause, TheCountdownRunsOnRealTimeAndASecondRequestChangesNothing) {
    GameHarness h;
    ASSERT_TRUE(RunInPlay(h));
    Manager& m = h.GetManager();
    const float normal = m.bgm->volume;
    m.PauseGame();
    const int beeps = h.CountPlayed("countdownBeep");
    ASSERT_TRUE(h.Press("ResumeButton"));
    EXPECT_TRUE(m.UnpauseRunning());
    EXPECT_FALSE(h.Shown("PauseIcon")) << "the countdown takes the pause symbol's place";
    EXPECT_EQ(h.CountPlayed("countdownBeep"), beeps + 1);

    h.Seconds(1.0);
    m.PauseGame();  // neither restarts nor shortens the countdown
    EXPECT_EQ(h.CountPlayed("countdownBeep"), beeps + 2);
    // 3 x 0.77 s = 2.31 s after the resume control; 1 s has gone, and 1.25 s more is still short.
    h.Seconds(1.25);
    EXPECT_TRUE(m.Paused());
    EXPECT_EQ(TimeScale(h), 0.0f);
    EXPECT_EQ(h.CountPlayed("countdownBeep"), beeps + 3);
    h.Seconds(0.1);
    EXPECT_FALSE(m.Paused());
    EXPECT_EQ(TimeScale(h), 1.0f);
    EXPECT_FLOAT_EQ(m.bgm->volume, normal);
    EXPECT_FALSE(h.Shown("PauseCanvas"));
    EXPECT_TRUE(h.Shown("PauseButtonCanvas"));
    EXPECT_EQ(h.CountPlayed("countdownBeep"), beeps + 3);

    // For half a second the countdown's handle stays: a pause works, a resume waits for it.
    EXPECT_TRUE(m.UnpauseRunning());
    m.PauseGame();
    EXPECT_TRUE(m.Paused());
    m.PauseGame();
    h.Seconds(3.0);
    EXPECT_TRUE(m.Paused()) << "the resume asked for during the half second was ignored";
    EXPECT_FALSE(m.UnpauseRunning());
    m.PauseGame();
    h.Seconds(2.4);
    EXPECT_FALSE(m.Paused());
}

TEST(Pause, TheLastTipIsNeverDrawnAndASingleTipAlwaysIs) {
    struct Case {
        std::vector<std::string> tips;
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {{"one", "two", "three"}, {"\"one\"", "\"two\""}},
        {{"alone"}, {"\"alone\""}},
        {{}, {"keep me"}},
    };
    for (const Case& c : cases) {
        GameHarness h;
        ASSERT_TRUE(RunInPlay(h));
        Manager& m = h.GetManager();
        m.tips = std::make_shared<const StringList>(StringList{c.tips});
        m.pauseScreenText->text = "keep me";
        std::set<std::string> seen;
        for (int i = 0; i < 40; ++i) {
            m.PauseGame();
            seen.insert(m.pauseScreenText->text);
            m.PauseGame();
            h.Seconds(2.9);  // resumed and the handle cleared
            ASSERT_FALSE(m.Paused());
        }
        EXPECT_EQ(seen, c.expected);
    }
}

TEST(Pause, ALostFocusPausesOnlyARunInPlayAndStopsACountdown) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    ApplyWindowState(h.GetSession(), true, false);
    EXPECT_FALSE(h.GetManager().Paused()) << "on the menu";
    ASSERT_TRUE(h.StartRun());
    ApplyWindowState(h.GetSession(), true, false);
    EXPECT_FALSE(h.GetManager().Paused()) << "during the warm-up";
    ASSERT_TRUE(h.RunUntilState(State::GameStarted, 1.0));
    EXPECT_TRUE(h.GetManager().Paused()) << "the focus lost in the warm-up pauses the run once in play";
    h.GetManager().PauseGame();
    h.Seconds(2.9);
    ASSERT_FALSE(h.GetManager().Paused());
    h.Hold();

    Manager& m = h.GetManager();
    ApplyWindowState(h.GetSession(), false, false);
    EXPECT_FALSE(m.Paused()) << "no focus lost, no pause";
    ApplyWindowState(h.GetSession(), true, false);
    EXPECT_TRUE(m.Paused());
    EXPECT_EQ(TimeScale(h), 0.0f);

    m.PauseGame();  // the countdown starts; then the player looks away again
    h.Seconds(1.0);
    ApplyWindowState(h.GetSession(), true, false);
    EXPECT_FALSE(m.UnpauseRunning());
    EXPECT_TRUE(h.Shown("PauseIcon")) << "back to the pause screen as it was";
    h.Seconds(3.0);
    EXPECT_TRUE(m.Paused()) << "the game never resumes while nobody is looking";
    EXPECT_EQ(TimeScale(h), 0.0f);
}

TEST(Pause, AHiddenWindowIsSilentUntilItShowsAgain) {
    GameHarness h;
    AudioSystem& audio = h.GetWorld().GetAudio();
    ApplyWindowState(h.GetSession(), false, true);
    EXPECT_EQ(audio.masterVolume, 0.0f);
    h.Frames(5);
    EXPECT_EQ(audio.masterVolume, 0.0f);
    ApplyWindowState(h.GetSession(), false, false);
    EXPECT_EQ(audio.masterVolume, 1.0f);
}

}  // namespace
}  // namespace oink
