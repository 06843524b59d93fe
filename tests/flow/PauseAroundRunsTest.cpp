// Pauses at the edges of a run through the real scene: a pause is taken only while a run is in
// play, nothing a pause left outlives the run, and a run that comes into play while the window
// has no focus pauses at once.
#include <gtest/gtest.h>

#include <functional>

#include "app/WindowRunner.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "play/Pig.h"

namespace oink {
namespace {

using State = Manager::GameState;

float TimeScale(GameHarness& h) { return h.GetWorld().GetTime().TimeScale(); }

// The first flag reports a lost focus, the second a hidden window. With the second left false the
// sound is not muted, so what follows comes from the focus alone.
void LoseFocus(GameHarness& h) { ApplyWindowState(h.GetSession(), true, false); }

// Sinks the pig and steps to the frame after it has left play, before the run's end is handled.
bool ReachThePigLostRunNotEnded(GameHarness& h) {
    if (!h.ReachMenu() || !h.StartRun() || !h.RunUntilState(State::GameStarted, 1.0)) return false;
    Pig* pig = h.PigInPlay();
    if (pig == nullptr || pig->PhysicsBody() == nullptr) return false;
    GameHarness::Teleport(*pig->PhysicsBody()->Rb(), {0.0f, -6.0f});
    // The loop stops at the first frame with no pig listed. Stepping one frame more would let the
    // run end, and the gap under test would be gone; the state check below confirms that the run
    // still counts as started.
    for (int i = 0; i < 10 && !h.GetManager().InGamePigs().empty(); ++i) h.Frames(1);
    return h.GetManager().InGamePigs().empty() && h.GetManager().GS() == State::GameStarted;
}

// musicVolume has to be read before the pause is asked for: a pause cuts the music to a quarter,
// so a value taken later would match the lowered volume and hide a pause that was never undone.
void ExpectNoPause(GameHarness& h, float musicVolume) {
    const Manager& m = h.GetManager();
    EXPECT_FALSE(m.Paused());
    EXPECT_FALSE(m.UnpauseRunning());
    EXPECT_EQ(TimeScale(h), 1.0f);
    EXPECT_FLOAT_EQ(m.bgm->volume, musicVolume);
    EXPECT_FALSE(h.Shown("PauseCanvas"));
}

TEST(PauseAroundRuns, APauseBetweenLosingThePigAndTheEndOfTheRunIsRefusedAndBothWaysOnWork) {
    struct Way {
        const char* name;
        std::function<void(GameHarness&)> pause;
        bool actsAtOnce;  // Esc is routed in the next frame
    };
    const Way ways[] = {
        {"the pause button", [](GameHarness& h) { h.Press("PauseButton"); }, true},
        {"Esc", [](GameHarness& h) { h.GetWorld().GetInput().PushKey({KeyEvent::Key::Escape}); }, false},
        {"the window losing the focus", LoseFocus, true},
    };
    for (const Way& way : ways) {
        for (const bool playAgain : {true, false}) {
            SCOPED_TRACE(std::string(way.name) + (playAgain ? ", then Play again" : ", then Menu"));
            GameHarness h;
            ASSERT_TRUE(ReachThePigLostRunNotEnded(h));
            const float volume = h.GetManager().bgm->volume;
            way.pause(h);
            // A pushed Esc key waits for the next frame, so a check here would pass without
            // proving anything. That way is judged after the frame below.
            if (way.actsAtOnce) {
                EXPECT_FALSE(h.GetManager().Paused()) << "no pig, no run in play";
            }
            h.Frames(1);
            ASSERT_EQ(h.GetManager().GS(), State::GameOver);
            ExpectNoPause(h, volume);

            ASSERT_TRUE(h.RunUntil([&] { return h.Shown("GameOverCanvas"); }, 2.0));
            if (playAgain) {
                ASSERT_TRUE(h.Press("PlayAgainButton"));
                EXPECT_TRUE(h.RunUntilState(State::GameStarted, 5.0)) << "the next run comes";
            } else {
                ASSERT_TRUE(h.Press("MenuButton"));
                EXPECT_EQ(h.GetManager().GS(), State::Menu);
                EXPECT_TRUE(h.StartRun()) << "the start gesture works";
            }
            EXPECT_FALSE(h.Shown("PauseCanvas"));
        }
    }
}

TEST(PauseAroundRuns, WhatAPauseLeftIsUndoneByTheEndOfARunARestartAndTheReturnToTheMenu) {
    struct Case {
        const char* name;
        std::function<void(Manager&)> leave;
    };
    const Case cases[] = {
        {"the end of the run", [](Manager& m) { m.EndGame(); }},
        {"a restart", [](Manager& m) { m.RestartGame(); }},
        {"the return to the menu", [](Manager& m) { m.ResetGame(); }},
    };
    for (const Case& c : cases) {
        for (const bool countingDown : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (countingDown ? ", during the countdown" : ""));
            GameHarness h;
            ASSERT_TRUE(h.ReachMenu() && h.StartRun() && h.RunUntilState(State::GameStarted, 1.0));
            h.Hold();
            Manager& m = h.GetManager();
            const float volume = m.bgm->volume;
            m.PauseGame();
            // The first call pauses; a second one while paused starts the resume countdown.
            if (countingDown) m.PauseGame();
            // The countdown takes 3 x 0.77 s = 2.31 s, so after 1 s it is still running and the
            // game still paused. The two asserts below prove that there is something to undo.
            h.Seconds(1.0);
            ASSERT_TRUE(m.Paused());
            ASSERT_EQ(m.UnpauseRunning(), countingDown);

            // No frame is stepped between this call and the check, so the call itself must undo
            // the pause.
            c.leave(m);
            ExpectNoPause(h, volume);
            h.Seconds(3.0);
            EXPECT_FALSE(m.Paused()) << "no countdown left to finish";
            EXPECT_EQ(TimeScale(h), 1.0f);
        }
    }
}

TEST(PauseAroundRuns, FocusLostWhileARunIsOnItsWayPausesItInTheFrameItComesIntoPlay) {
    struct Case {
        const char* when;
        std::function<bool(GameHarness&)> reach;
    };
    const Case cases[] = {
        {"while the boat sails back to start it",
         [](GameHarness& h) {
             // Opens like StartRun but stops one frame after the release, while the boat is on its
             // way and the state is still Menu; StartRun would go on to WarmingUp.
             h.SendTutorialAway();
             h.Hold();
             const bool right = h.RunUntil([&] { return h.GetManager().BoatHitScreenRightOnMenu(); }, 5.0);
             h.Release();
             h.Frames(1);
             return right && h.GetManager().GS() == State::Menu;
         }},
        {"during the warm-up", [](GameHarness& h) { return h.StartRun(); }},
        {"during the restart glide",
         [](GameHarness& h) {
             if (!h.StartRun() || !h.ReachGameOverScreen() || !h.Press("PlayAgainButton")) return false;
             // Five frames in, the press has been taken but the restart is still gliding, so the
             // state reads GameOver. The return value fails the case if the glide ever becomes
             // shorter than that.
             h.Frames(5);
             return h.GetManager().GS() == State::GameOver;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        GameHarness h;
        ASSERT_TRUE(h.ReachMenu());
        ASSERT_TRUE(c.reach(h));
        LoseFocus(h);
        EXPECT_FALSE(h.GetManager().Paused()) << "not yet in play";
        // RunUntil tests its condition before it steps, so it returns in the very frame that
        // reached the state. The pause must already be there, with no extra frame to arrive in.
        ASSERT_TRUE(h.RunUntilState(State::GameStarted, 10.0));
        EXPECT_TRUE(h.GetManager().Paused()) << "in the frame the run came into play";
        EXPECT_EQ(TimeScale(h), 0.0f);
        EXPECT_TRUE(h.Shown("PauseCanvas"));

        // The game is paused, so this starts the resume. The 2.31 s of countdown and the half
        // second its handle stays make 2.81 s, inside the 3 s that follow.
        h.GetManager().PauseGame();
        h.Seconds(3.0);
        EXPECT_FALSE(h.GetManager().Paused()) << "resumed like any pause";
        h.Seconds(1.0);
        EXPECT_FALSE(h.GetManager().Paused()) << "and only once";
    }
}

TEST(PauseAroundRuns, FocusLostWithNoRunOnItsWayPausesNoLaterRun) {
    struct Case {
        const char* when;
        std::function<bool(GameHarness&)> reach;
        std::function<bool(GameHarness&)> play;
    };
    const Case cases[] = {
        {"on the menu, before the gesture", [](GameHarness&) { return true; },
         [](GameHarness& h) { return h.StartRun(); }},
        {"on the game-over screen", [](GameHarness& h) { return h.StartRun() && h.ReachGameOverScreen(); },
         [](GameHarness& h) { return h.Press("PlayAgainButton"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        GameHarness h;
        ASSERT_TRUE(h.ReachMenu());
        ASSERT_TRUE(c.reach(h));
        // No start has been asked for at this point, so the loss must be forgotten rather than
        // kept for the next run.
        LoseFocus(h);
        h.Seconds(0.5);
        ASSERT_TRUE(c.play(h)) << "the player is back and starts the run";
        ASSERT_TRUE(h.RunUntilState(State::GameStarted, 10.0));
        // Two frames beyond the change of state give a late pause time to show.
        h.Frames(2);
        EXPECT_FALSE(h.GetManager().Paused());
    }
}

}  // namespace
}  // namespace oink
