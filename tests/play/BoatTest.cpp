// The player's boat on the menu and in a run: the start gesture's two marks, when a touch is
// ignored (the splash, the open panel, any menu screen), and the braking when the push opposes
// the motion.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "collection/PigSelectMenu.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "model/AnimatorParameters.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "play/Boat.h"
#include "save/SaveFile.h"
#include "piggybank/PiggyBank.h"
#include "ui/FakeLeaderboard.h"
#include "ui/TutorialWindow.h"
#include "ui/UIScript.h"

namespace oink {
namespace {

using State = Manager::GameState;

// A boat that neither pushes nor glides home: it stays wherever a test puts it.
constexpr const char* STILL_BOAT = R"({"boat":{"boatSpeed":0,"rotationSpeed":0,"linearDamping":0}})";

bool Shown(GameHarness& h, const char* name) {
    const Object* o = h.Find(name);
    return o != nullptr && o->ActiveSelf();
}

RigidBody& BoatBody(GameHarness& h) { return *h.GetBoat().GetComponent<RigidBody>(); }

// A player who has played before: no how-to-play window over the title (under it the boat is held).
HarnessOptions ReturningPlayer(const char* tuningPatch = "") {
    HarnessOptions options;
    options.tuningPatch = tuningPatch;
    options.save = [](SaveFile& s) { s.newGame = false; };
    return options;
}

struct Step {
    float x;              // where the boat is put before the frame
    bool rightMarkPassed;  // the first half of the gesture after it
    State state;
};

struct GestureCase {
    const char* name;
    std::vector<Step> steps;
};

const GestureCase GESTURES[] = {
    {"exactly on the marks counts for neither half",
     {{1.5f, false, State::Menu}, {1.5001f, true, State::Menu}, {-1.5f, true, State::Menu},
      {-1.5001f, true, State::WarmingUp}}},
    {"left before right starts nothing",
     {{-3.0f, false, State::Menu}, {0.0f, false, State::Menu}, {3.0f, true, State::Menu},
      {-3.0f, true, State::WarmingUp}}},
};

TEST(Boat, TheStartGestureNeedsXAboveOnePointFiveThenBelowMinusOnePointFive) {
    for (const GestureCase& c : GESTURES) {
        SCOPED_TRACE(c.name);
        GameHarness h(ReturningPlayer(STILL_BOAT));
        ASSERT_TRUE(h.ReachMenu());
        for (const Step& s : c.steps) {
            SCOPED_TRACE("x = " + std::to_string(s.x));
            GameHarness::Teleport(BoatBody(h), {s.x, 0.0f});
            h.Frames(1);
            EXPECT_EQ(h.GetManager().BoatHitScreenRightOnMenu(), s.rightMarkPassed);
            EXPECT_EQ(h.GetManager().GS(), s.state);
        }
    }
}

TEST(Boat, EachHalfOfTheGestureSwitchesTheInstructions) {
    GameHarness h(ReturningPlayer(STILL_BOAT));
    ASSERT_TRUE(h.ReachMenu());
    EXPECT_TRUE(Shown(h, "MoveRightText"));
    EXPECT_FALSE(Shown(h, "MoveLeftText"));
    const int chimes = h.CountPlayed("gameStart");
    h.Haptics().Clear();

    GameHarness::Teleport(BoatBody(h), {2.0f, 0.0f});
    h.Frames(1);
    EXPECT_FALSE(Shown(h, "MoveRightText"));
    EXPECT_TRUE(Shown(h, "MoveLeftText"));
    EXPECT_TRUE(h.GetManager().logoAnimator->GetBool("Move Up"));
    EXPECT_EQ(h.CountPlayed("gameStart"), chimes + 1);
    EXPECT_EQ(h.Haptics().Fired(), std::vector<HapticKind>{HapticKind::MediumImpact});

    GameHarness::Teleport(BoatBody(h), {-2.0f, 0.0f});
    h.Frames(1);
    EXPECT_EQ(h.GetManager().GS(), State::WarmingUp);
    EXPECT_FALSE(Shown(h, "MoveLeftText"));
    EXPECT_EQ(h.CountPlayed("gameStart"), chimes + 2);
}

struct IgnoredCase {
    const char* name;
    const char* tuningPatch;
    bool menuBeforePanelHides;  // some frames are on the menu with the panel still open
};

const IgnoredCase IGNORED[] = {
    {"while the splash is up", "", false},
    {"while the menu panel is not hidden", R"({"splash":{"showTime":0,"fadeTime":0.01}})", true},
};

TEST(Boat, ATouchIsIgnoredUnderTheSplashAndWhileTheMenuPanelIsOpen) {
    for (const IgnoredCase& c : IGNORED) {
        SCOPED_TRACE(c.name);
        GameHarness h(ReturningPlayer(c.tuningPatch));
        h.Hold();
        const Boat& boat = h.GetBoat();
        int menuFramesWithPanelOpen = 0;
        int frames = 0;
        auto steerable = [&] {
            return h.GetManager().GS() == State::Menu && h.GetUI().GetAnimState() == UIScript::AnimState::Hiding;
        };
        while (!steerable() && frames < 600) {
            h.Frames(1);
            ++frames;
            if (steerable()) break;
            if (h.GetManager().GS() == State::Menu) ++menuFramesWithPanelOpen;
            ASSERT_EQ(boat.GetTransform().Position().x, boat.StartPos().x) << "frame " << frames;
            ASSERT_EQ(boat.Velocity().x, 0.0f) << "frame " << frames;
            ASSERT_EQ(boat.Velocity().y, 0.0f) << "frame " << frames;
        }
        ASSERT_TRUE(steerable());
        EXPECT_EQ(menuFramesWithPanelOpen > 0, c.menuBeforePanelHides);
        h.Frames(2);
        EXPECT_GT(boat.Velocity().x, 0.0f) << "once the menu is ready the touch pushes right";
    }
}

struct BrakeCase {
    const char* name;
    bool touching;
    float velocity;
    bool brakes;
};

const BrakeCase BRAKES[] = {
    {"touching while moving left", true, -5.0f, true},
    {"released while moving right", false, 5.0f, true},
    {"touching while moving right", true, 5.0f, false},
    {"released while moving left", false, -5.0f, false},
};

TEST(Boat, APushAgainstTheMotionKeepsTheRestOfTheBrakePercentageEachStep) {
    for (const BrakeCase& c : BRAKES) {
        SCOPED_TRACE(c.name);
        GameHarness h(ReturningPlayer(STILL_BOAT));  // no push and no drag: only the brake changes the speed
        ASSERT_TRUE(h.ReachMenu());
        GameHarness::Teleport(BoatBody(h), {2.0f, 0.0f});
        h.Frames(1);
        ASSERT_TRUE(h.GetManager().BoatHitScreenRightOnMenu());
        const float keep = (100.0f - h.GetBoat().brakeForcePercentageReduction) / 100.0f;
        ASSERT_LT(keep, 1.0f);

        BoatBody(h).SetVelocity({c.velocity, 0.0f});
        if (c.touching) h.Hold();
        for (int step = 1; step <= 3; ++step) {
            h.Frames(1);
            const float expected = c.brakes ? c.velocity * std::pow(keep, static_cast<float>(step)) : c.velocity;
            EXPECT_NEAR(h.GetBoat().Velocity().x, expected, 1e-4f) << "step " << step;
        }
    }
}

// The boat tells its animator which way it steers each step; the animator must show that way
// whatever else changed it since, and whichever animator the boat is given.
TEST(Boat, TheAnimatorShowsTheSteeringAfterAnyChangeToItOrToTheBoatsAnimator) {
    const struct {
        const char* name;
        std::function<Animator&(GameHarness&, Animator& own, Animator& spare)> change;  // the animator to check after
        int direction;
    } cases[] = {
        {"held", [](GameHarness&, Animator& own, Animator&) -> Animator& { return own; }, 2},
        {"set back by something else",
         [](GameHarness&, Animator& own, Animator&) -> Animator& {
             own.SetInteger(AnimParams::DIRECTION, 0);
             return own;
         },
         2},
        {"released", [](GameHarness& h, Animator& own, Animator&) -> Animator& {
             h.Release();
             return own;
         },
         1},
        {"given another animator",
         [](GameHarness& h, Animator&, Animator& spare) -> Animator& {
             h.GetBoat().boatAnimator = &spare;
             return spare;
         },
         2},
        {"its animator destroyed and another given",
         [](GameHarness& h, Animator& own, Animator&) -> Animator& {
             h.GetWorld().DestroyImmediate(own.GetObject());
             Animator& other = h.GetWorld().CreateObject("other").AddComponent<Animator>();
             h.GetBoat().boatAnimator = &other;
             return other;
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(ReturningPlayer());
        ASSERT_TRUE(h.ReachMenu());
        GameHarness::Teleport(BoatBody(h), {2.0f, 0.0f});
        h.Frames(1);
        ASSERT_TRUE(h.GetManager().BoatHitScreenRightOnMenu());
        Animator& spare = h.GetWorld().CreateObject("spare").AddComponent<Animator>();
        h.Hold();
        h.Frames(3);
        Animator* own = h.GetBoat().boatAnimator.Get();
        ASSERT_NE(own, nullptr);
        ASSERT_EQ(own->GetInteger(AnimParams::DIRECTION), 2);
        Animator& shown = c.change(h, *own, spare);
        h.Frames(3);
        EXPECT_EQ(shown.GetInteger(AnimParams::DIRECTION), c.direction);
    }
}


// The boat keeps what it found of the panel script and its leaderboard between steps; every way
// the answer can change must reach the next step: the board shown, the script pointed at another
// board that shows, the manager left without a script, the board destroyed.
struct PanelChange {
    const char* name;
    std::function<void(GameHarness&, Object& other)> change;
    bool pushes;  // a held touch still pushes the boat right afterwards
};

const PanelChange PANEL_CHANGES[] = {
    {"nothing", [](GameHarness&, Object&) {}, true},
    {"the leaderboard shown",
     [](GameHarness& h, Object&) { h.GetUI().Leaderboard()->GetObject().SetActive(true); }, false},
    {"the script pointed at another board that shows",
     [](GameHarness& h, Object& other) { h.GetUI().leaderboard = other.GetComponent<FakeLeaderboard>(); }, false},
    {"the manager left without a script", [](GameHarness& h, Object&) { h.GetManager().uiScript = nullptr; }, false},
    {"a shown board destroyed",
     [](GameHarness& h, Object& other) {
         h.GetUI().leaderboard = other.GetComponent<FakeLeaderboard>();
         h.GetWorld().DestroyImmediate(other);
     },
     true},
};

TEST(Boat, WhatTheBoatKnowsOfThePanelFollowsEveryChangeToIt) {
    for (const PanelChange& c : PANEL_CHANGES) {
        SCOPED_TRACE(c.name);
        GameHarness h(ReturningPlayer());
        h.Hold();
        for (int i = 0; i < 600 && !(h.GetManager().GS() == State::Menu &&
                                     h.GetUI().GetAnimState() == UIScript::AnimState::Hiding);
             ++i)
            h.Frames(1);
        // Another board, shown, made before the steps that are watched: making it is a change
        // to the hierarchy, and what is checked is a change that is not.
        Object& other = h.GetWorld().CreateObject("OtherBoard");
        other.AddComponent<FakeLeaderboard>();
        h.Frames(2);
        ASSERT_GT(BoatBody(h).Velocity().x, 0.0f) << "the held touch pushes";
        c.change(h, other);
        BoatBody(h).SetVelocity({0.0f, 0.0f});
        h.Frames(1);
        EXPECT_EQ(BoatBody(h).Velocity().x > 0.0f, c.pushes);
    }
}

// A screen over the title with the panel collapsed under it: a hold and a release there must not
// start a run that would be played behind the screen.
TEST(Boat, NoRunStartsWhileAMenuScreenIsUp) {
    const struct {
        const char* name;
        std::function<void(GameHarness&)> open;
        bool startsRun;
    } cases[] = {
        {"nothing over the title", [](GameHarness&) {}, true},
        {"the piggy bank", [](GameHarness& h) { h.GetUI().OpenPiggyBankCanvas(); }, false},
        {"the piggy bank, Esc after its first tap",
         [](GameHarness& h) {
             h.GetUI().PigSelectButton();
             h.Seconds(1.0);
             h.GetUI().OpenPiggyBankCanvas();
             h.Frames(1);
             h.GetUI().TapPig();
             h.GetWorld().GetInput().PushKey({KeyEvent::Key::Escape});
             h.Frames(1);
         },
         false},
        {"the first win's popup", [](GameHarness& h) { h.GetUI().PigSelect()->ShowUpgradePopupNotice(); }, false},
        {"the showcase", [](GameHarness& h) { h.GetUI().PigSelect()->OpenShowcase(); }, false},
        {"the credits", [](GameHarness& h) { h.GetUI().OpenCredits(); }, false},
        {"the leaderboard", [](GameHarness& h) { h.GetUI().Leaderboard()->OpenFakeLeaderboard(); }, false},
        {"the how-to-play window", [](GameHarness& h) { h.GetUI().HowToPlayButton(); }, false},
        {"the reward window", [](GameHarness& h) { h.Find("RewardWindow")->SetActive(true); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HarnessOptions options;
        options.save = [](SaveFile& s) {
            s.newGame = false;
            s.coinksValue = 300;
        };
        GameHarness h(options);
        ASSERT_TRUE(h.ReachMenu());
        c.open(h);
        h.Hold();
        h.Seconds(3.0);
        h.Release();
        h.Seconds(3.0);
        EXPECT_EQ(h.GetManager().GS() != State::Menu, c.startsRun);
        if (!c.startsRun) {
            EXPECT_FALSE(h.GetManager().BoatHitScreenRightOnMenu()) << "not even the gesture's first half";
            EXPECT_NEAR(h.GetBoat().GetTransform().Position().x, h.GetBoat().StartPos().x, 0.01f);
        }
    }
}

}  // namespace
}  // namespace oink
