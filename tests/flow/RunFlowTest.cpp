// The game states of a run through the real scene: warm-up until the pig's body registers, the
// end of a run, the return to the menu and the restart.
#include <gtest/gtest.h>

#include <cmath>

#include "entities/EntityManager.h"
#include "flow/CameraMovement.h"
#include "flow/Manager.h"
#include "flow/Score.h"
#include "harness/GameHarness.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Graphic.h"
#include "play/Boat.h"
#include "play/Pig.h"
#include "save/SaveManager.h"

namespace oink {
namespace {

using State = Manager::GameState;

// Plays whole runs through GameHarness and checks which state the Manager is in after a known
// number of frames. Tests go through the menu first, since StartRun needs the state that ReachMenu
// leaves behind, and then step on to the point they examine. Where a pooled body matters, the
// melon is handed out as a Ref, which turns false once the object is destroyed, so a test can tell
// a body returned to its pool from one that is gone.
bool Shown(GameHarness& h, const std::string& name) {
    const Object* o = h.Find(name);
    return o != nullptr && o->ActiveSelf();
}

// A run that ends (the unsteered pig sinks) with a pooled melon in play, up to the game-over screen.
bool EndARunWithAMelonInPlay(GameHarness& h, Ref<PhysicsBody>& melon) {
    // The order matters: a run can only be started from the menu, and the melon goes in only once
    // the run has left the warm-up. The first step that fails ends the chain.
    if (!h.ReachMenu() || !h.StartRun() || !h.RunUntilState(State::GameStarted, 1.0)) return false;
    melon = h.PutInPlay(PhysicsBodyType::Melon, {3.5f, 8.0f, 0.0f});
    return melon && h.ReachGameOverScreen();
}

// StartRun returns in the first WarmingUp frame. One frame later nothing has changed; in the
// second the body is registered and the state moves on, so both are checked around the same frame.
TEST(RunFlow, WarmUpLastsUntilThePigsBodyRegistersTwoFramesAfterItIsCreated) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    ASSERT_TRUE(h.StartRun());  // returns after the frame in which the pig was created
    Pig* pig = h.PigInPlay();
    ASSERT_NE(pig, nullptr);
    PhysicsBody* body = pig->PhysicsBody();
    EntityManager& pools = h.GetEntities();

    EXPECT_EQ(h.GetManager().GS(), State::WarmingUp);
    h.Frames(1);
    EXPECT_EQ(h.GetManager().GS(), State::WarmingUp);
    EXPECT_FALSE(Contains(pools.PhysicsBodies(), body));
    h.Frames(1);
    EXPECT_EQ(h.GetManager().GS(), State::GameStarted);
    EXPECT_TRUE(Contains(pools.PhysicsBodies(), body));
    EXPECT_TRUE(Contains(pools.PhysicsBodiesInUse(), body));
}

// With the list emptied during the warm-up, the three single frames read WarmingUp, GameStarted
// and GameOver: the empty list counts only from the frame after the run has started.
TEST(RunFlow, AnEmptyPigListEndsOnlyARunThatHasStarted) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    ASSERT_TRUE(h.StartRun());
    // The pig stays in the world but no longer counts as in play.
    h.GetManager().InGamePigs().clear();
    h.Frames(1);
    EXPECT_EQ(h.GetManager().GS(), State::WarmingUp) << "an empty list during the warm-up ends nothing";
    h.Frames(1);
    EXPECT_EQ(h.GetManager().GS(), State::GameStarted);
    h.Frames(1);
    EXPECT_EQ(h.GetManager().GS(), State::GameOver);
}

TEST(RunFlow, LosingThePigEndsTheRunAndTheScreensFollowHalfASecondLater) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    ASSERT_TRUE(h.StartRun());
    // Drops what was recorded on the way into the run, so the pulses checked below come from the
    // run itself.
    h.Haptics().Clear();
    ASSERT_TRUE(h.RunUntilState(State::GameOver, 10.0));
    ASSERT_FALSE(h.Haptics().Fired().empty());
    EXPECT_EQ(h.Haptics().Fired().back(), HapticKind::Failure);
    EXPECT_FALSE(Shown(h, "PauseButtonCanvas"));
    EXPECT_TRUE(Shown(h, "HighScore"));

    int frames = 0;
    // The limit of 120 frames, 2 s, lets a screen that stays hidden fail the count below instead
    // of looping without end.
    while (!Shown(h, "GameOverCanvas") && frames < 120) {
        EXPECT_FALSE(Shown(h, "GameOverCoinkCanvas"));
        h.Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 30) << "0.5 s of real time at 60 frames a second";
    EXPECT_TRUE(Shown(h, "GameOverCoinkCanvas"));

    // Reads the file on disk and not the save manager's memory, which shows that the finished run
    // has been written out by the time the screen appears.
    const auto saved = ParseJson(Files::ReadAll(h.SavePath()).value_or(""));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ((*saved)["TotalGamesPlayed"], 1);
}

TEST(RunFlow, BackToTheMenuDestroysThePooledBodiesAndTheGestureIsNeededAgain) {
    GameHarness h;
    Ref<PhysicsBody> melon;
    ASSERT_TRUE(EndARunWithAMelonInPlay(h, melon));
    ASSERT_TRUE(melon) << "the end of a run only returns bodies to their pool";

    ASSERT_TRUE(h.Press("MenuButton"));
    EXPECT_EQ(h.GetManager().GS(), State::Menu);
    // The bodies are looked at after one more frame, while the state is already Menu straight
    // after the press.
    h.Frames(1);
    EXPECT_FALSE(melon) << "the return to the menu destroys pooled bodies";
    EXPECT_TRUE(h.GetEntities().PhysicsBodies().empty());
    EXPECT_TRUE(h.GetEntities().PhysicsBodiesInUse().empty());
    EXPECT_FALSE(h.GetManager().BoatHitScreenRightOnMenu());
    EXPECT_TRUE(Shown(h, "MoveRightText"));
    EXPECT_FALSE(Shown(h, "MoveLeftText"));
    EXPECT_FALSE(Shown(h, "HighScore"));
    EXPECT_FALSE(Shown(h, "GameOverCanvas"));

    // Untouched, the boat is held at its start; a release alone starts nothing.
    h.Seconds(1.0);
    EXPECT_EQ(h.GetManager().GS(), State::Menu);
    EXPECT_EQ(h.GetBoat().Velocity().x, 0.0f);
    // Direction is 0 for the boat at rest; the play-again test below reads 1 when the boat is
    // pushed left and 2 when it is held to the right.
    EXPECT_EQ(h.GetBoat().boatAnimator->GetInteger("Direction"), 0);
    // StartRun holds until the boat has reached the right side and only then releases, which is
    // the part that the untouched second above lacked.
    EXPECT_TRUE(h.StartRun()) << "the whole gesture starts the next run";
}

TEST(RunFlow, PlayAgainWaitsForTheCameraGlideAndAFrameAndTheBoatObeysAtOnce) {
    GameHarness h;
    Ref<PhysicsBody> melon;
    ASSERT_TRUE(EndARunWithAMelonInPlay(h, melon));

    ASSERT_TRUE(h.Press("PlayAgainButton"));
    // The length is read from the scene, so the expected frame count follows the tuned value.
    const double glide = h.GetSession().Scene().cameraMovement->GameOverToGameTime();
    int frames = 0;
    // No pig may exist while the camera glides, which is checked before each frame; the loop gives
    // up after 600 frames, 10 s.
    while (h.GetManager().GS() == State::GameOver && frames < 600) {
        EXPECT_EQ(h.PigInPlay(), nullptr);
        h.Frames(1);
        ++frames;
    }
    // Rounds to the nearest frame, since a product just under a whole number would lose a frame if
    // cut off. A glide of 0.5 s, for example, gives 30 + 1 = 31 frames.
    EXPECT_EQ(frames, static_cast<int>(std::lround(glide * 60.0)) + 1) << "the glide, then one frame";
    EXPECT_EQ(h.GetManager().GS(), State::WarmingUp);
    EXPECT_NE(h.PigInPlay(), nullptr);
    EXPECT_FALSE(Shown(h, "GameOverCanvas"));
    EXPECT_EQ(h.GetManager().ScoreUI()->GetScore(), 0);
    ASSERT_TRUE(melon) << "playing again keeps the pooled bodies";
    EXPECT_TRUE(Contains(h.GetEntities().PhysicsBodies(), melon.Get()));
    EXPECT_FALSE(Contains(h.GetEntities().PhysicsBodiesInUse(), melon.Get()));

    // The gesture flag stays set: released, the boat is pushed left from the first frame; held, right.
    EXPECT_TRUE(h.GetManager().BoatHitScreenRightOnMenu());
    h.Frames(1);
    EXPECT_LT(h.GetBoat().Velocity().x, 0.0f);
    EXPECT_EQ(h.GetBoat().boatAnimator->GetInteger("Direction"), 1);
    // The hold is not released again, so the rest of the warm-up passes with the boat steered to
    // the right.
    h.Hold();
    h.Frames(1);
    EXPECT_EQ(h.GetBoat().boatAnimator->GetInteger("Direction"), 2);
    EXPECT_TRUE(h.RunUntilState(State::GameStarted, 1.0));
}

TEST(RunFlow, ThePointerFollowsThePigOnlyWhileItIsAboveTheTopMarker) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    ASSERT_TRUE(h.StartRun());
    ASSERT_TRUE(h.RunUntilState(State::GameStarted, 1.0));
    Pig* pig = h.PigInPlay();
    ASSERT_NE(pig, nullptr);
    RigidBody& body = *pig->PhysicsBody()->Rb();
    // Without gravity the pig stays at the height it is teleported to while the frames run.
    body.SetGravityScale(0.0f);
    Object* pointer = h.Find("OffscreenPointer");
    ASSERT_NE(pointer, nullptr);
    const float marker = h.GetManager().Offscreen()->GetTransform().Position().y;
    const float pointerY = pointer->GetTransform().Position().y;

    GameHarness::Teleport(body, {2.5f, marker + 0.5f});
    h.Frames(1);
    EXPECT_TRUE(pointer->ActiveSelf());
    EXPECT_EQ(pointer->GetTransform().Position().x, 2.5f);
    // Only x follows the pig; the pointer keeps the height it had before it was first shown.
    EXPECT_EQ(pointer->GetTransform().Position().y, pointerY);
    GameHarness::Teleport(body, {-1.0f, marker + 0.5f});
    h.Frames(1);
    EXPECT_EQ(pointer->GetTransform().Position().x, -1.0f);
    // Exactly at the marker counts as not above it, so the boundary itself hides the pointer.
    GameHarness::Teleport(body, {-1.0f, marker});
    h.Frames(1);
    EXPECT_FALSE(pointer->ActiveSelf()) << "at the marker's height it hides";

    // Brings the pointer back first, so that the last check sees it change to hidden and not
    // merely stay hidden from the step above.
    GameHarness::Teleport(body, {0.0f, marker + 0.5f});
    h.Frames(1);
    ASSERT_TRUE(pointer->ActiveSelf());
    GameHarness::Teleport(body, {0.0f, -6.0f});
    h.Frames(2);
    EXPECT_TRUE(h.GetManager().InGamePigs().empty());
    EXPECT_FALSE(pointer->ActiveSelf()) << "with no pig in play it hides";
}

}  // namespace
}  // namespace oink
