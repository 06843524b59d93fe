// The pig in play: where it is lost, what its bounces score, when it wears its trail, and the two
// figures that take over when it is lost.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "environment/CameraShake.h"
#include "flow/Manager.h"
#include "flow/Score.h"
#include "harness/GameHarness.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "play/DeadPig.h"
#include "play/Pig.h"
#include "play/PigIDList.h"
#include "play/TrailModFX.h"
#include "save/SaveManager.h"
#include "ui/UIScript.h"

namespace oink {
namespace {

using State = Manager::GameState;

/// A run in play with the pig held still (no gravity) at a chosen place.
Pig* PigInPlayAt(GameHarness& h, Vec2 position) {
    // Returns nullptr as soon as one step fails, so callers must check the pointer before they use
    // it. The pig is already past the warm-up here; a test about the warm-up has to start its run
    // itself.
    if (!h.ReachMenu() || !h.StartRun() || !h.RunUntilState(State::GameStarted, 1.0)) return nullptr;
    Pig* pig = h.PigInPlay();
    if (pig == nullptr) return nullptr;
    RigidBody& body = *pig->PhysicsBody()->Rb();
    // With gravity on, the pig would drift from the chosen height, and the loss test depends on
    // differences as small as 0.01.
    body.SetGravityScale(0.0f);
    GameHarness::Teleport(body, position);
    return pig;
}

struct LossCase {
    float y;
    bool lost;
};

// The limit itself counts as lost: -4.99 stays in play, -5.0 does not.
const LossCase LOSSES[] = {{-4.99f, false}, {-5.0f, true}, {-5.5f, true}};

TEST(Pig, IsLostAtHeightMinusFiveOrLower) {
    for (const LossCase& c : LOSSES) {
        SCOPED_TRACE("y = " + std::to_string(c.y));
        GameHarness h;
        Pig* pig = PigInPlayAt(h, {3.0f, c.y});
        ASSERT_NE(pig, nullptr);
        // The Ref turns false once the pig is destroyed, while the raw pointer would dangle, so
        // the later check goes through the Ref. The pig leaves InGamePigs within one frame; its
        // destruction and the game over are checked two frames later.
        Ref<Pig> ref = pig;
        h.Frames(1);
        EXPECT_EQ(h.GetManager().InGamePigs().empty(), c.lost);
        h.Frames(2);
        EXPECT_EQ(static_cast<bool>(ref), !c.lost);
        EXPECT_EQ(h.GetManager().GS(), c.lost ? State::GameOver : State::GameStarted);
    }
}

/// Counts the pig's scoring bounces and what each of them fired.
struct PigBounces {
    // Both handlers capture this, which is why copying is deleted and the destructor unsubscribes.
    // The harness is held by reference and must outlive this object, so tests declare it first.
    PigBounces(GameHarness& harness, Pig& pig) : h(harness), body(pig.PhysicsBody()) {
        boat = body->CollidedWithBoat.Subscribe([this] { states.push_back(h.GetManager().GS()); });
        other = body->CollidedWithOtherPhysicsBody.Subscribe([this] { states.push_back(h.GetManager().GS()); });
    }
    ~PigBounces() {
        // The pig may be destroyed before the log is, and then there is no event left to
        // unsubscribe from.
        if (PhysicsBody* b = body.Get()) {
            b->CollidedWithBoat.Unsubscribe(boat);
            b->CollidedWithOtherPhysicsBody.Unsubscribe(other);
        }
    }
    PigBounces(const PigBounces&) = delete;
    PigBounces& operator=(const PigBounces&) = delete;

    GameHarness& h;
    Ref<PhysicsBody> body;
    EventToken boat = 0;
    EventToken other = 0;
    std::vector<State> states;  // the game state at each bounce
};

int Oinks(GameHarness& h) {
    int n = 0;
    // rfind with position 0 is a prefix test: a clip named "oink2" counts, "boink" does not. The
    // count covers the whole play record, so tests compare it with an earlier one.
    for (const PlayRecord& r : h.GetWorld().GetAudio().Played()) n += r.clip.rfind("oink", 0) == 0 ? 1 : 0;
    return n;
}

TEST(Pig, ABounceOffTheBoatScoresAlsoDuringTheWarmUp) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    ASSERT_TRUE(h.StartRun());
    Pig* pig = h.PigInPlay();
    ASSERT_NE(pig, nullptr);
    ASSERT_EQ(h.GetManager().GS(), State::WarmingUp);
    PigBounces bounces(h, *pig);
    h.Haptics().Clear();
    const int oinks = Oinks(h);
    // At 10 units a second one 60 Hz frame covers about 0.17 units, enough to reach the deck from
    // the pig's starting place. A longer wait could let the warm-up end or a second bounce score.
    pig->PhysicsBody()->Rb()->SetVelocity({0.0f, -10.0f});  // onto the deck below it
    h.Frames(1);
    ASSERT_EQ(bounces.states.size(), 1u);
    EXPECT_EQ(bounces.states[0], State::WarmingUp);
    EXPECT_EQ(h.GetManager().ScoreUI()->GetScore(), 1);
    EXPECT_EQ(Oinks(h), oinks + 1);
    EXPECT_EQ(h.Haptics().Fired(), std::vector<HapticKind>{HapticKind::MediumImpact});
    EXPECT_TRUE(h.GetManager().CameraShake()->IsShaking());
}

struct HitCase {
    const char* name;
    PhysicsBodyType hitter;
};

const HitCase HITS[] = {{"a melon", PhysicsBodyType::Melon}, {"a crate", PhysicsBodyType::Crate}};

TEST(Pig, ABounceOffAFallingObjectScoresWithAHeavyImpact) {
    for (const HitCase& c : HITS) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        Pig* pig = PigInPlayAt(h, {3.0f, 3.0f});
        ASSERT_NE(pig, nullptr);
        PigBounces bounces(h, *pig);
        const int score = h.GetManager().ScoreUI()->GetScore();
        const int oinks = Oinks(h);
        PhysicsBody* object = h.PutInPlay(c.hitter, {3.0f, 5.0f, 0.0f});
        ASSERT_NE(object, nullptr);
        // Cleared after the object has entered play, so that the count below covers the hit and
        // not the entry.
        h.Haptics().Clear();
        object->Rb()->SetVelocity({0.0f, -10.0f});
        ASSERT_TRUE(h.RunUntil([&] { return !bounces.states.empty(); }, 2.0));
        EXPECT_EQ(h.GetManager().ScoreUI()->GetScore(), score + 1);
        EXPECT_EQ(Oinks(h), oinks + 1);
        // The object feels the hit too (a light impact), in the order the contact reaches them.
        const auto& fired = h.Haptics().Fired();
        EXPECT_EQ(std::count(fired.begin(), fired.end(), HapticKind::HeavyImpact), 1);
        EXPECT_TRUE(h.GetManager().CameraShake()->IsShaking());
    }
}

// Looks only at the direct children of the pig's gimbal. A missing gimbal and a gimbal without a
// trail both give nullptr, which the test reads as no trail shown.
Object* TrailOf(const Pig& pig) {
    const Object* gimbal = pig.PhysicsBody()->Gimbal();
    if (gimbal == nullptr) return nullptr;
    for (const Transform* child : gimbal->GetTransform().Children())
        if (child->GetObject().GetComponent<TrailModFX>() != nullptr) return &child->GetObject();
    return nullptr;
}

struct TrailCase {
    const char* name;
    const char* pigId;
    int rank;
    bool trailOn;
    bool shows;
};

// The mudpig needs both rank 3 and the switch, so each of its failing rows takes away one of the
// two. The pig and the goldenpig show a trail with neither, and the ninjapig shows none even with
// both.
const TrailCase TRAILS[] = {
    {"a ranked pig at rank 3 with its trail on", "mudpig", 3, true, true},
    {"a ranked pig at rank 3 with its trail off", "mudpig", 3, false, false},
    {"a ranked pig at rank 2 with its trail on", "mudpig", 2, true, false},
    {"a Base pig at rank 1 with its trail off", "pig", 1, false, true},
    {"a PurchaseOnly pig at rank 1 with its trail off", "goldenpig", 1, false, true},
    {"a pig without a trail at rank 3", "ninjapig", 3, true, false},
};

TEST(Pig, WearsItsTrailAtRankThreeWithTheSwitchOnOrWhenItIsOutsideTheRanks) {
    for (const TrailCase& c : TRAILS) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        ASSERT_TRUE(h.ReachMenu());
        SaveManager& save = h.GetSave();
        save.UnlockPig(c.pigId);
        // Taken by reference, so the rank and switch written below change the save's own record.
        // The assert makes sure that it is this pig's record and not another's.
        PigSaveData& record = save.GetPigData(c.pigId);
        ASSERT_EQ(record.PigID, c.pigId);
        record.PigLevel = c.rank;
        record.trailOn = c.trailOn;
        // Set before StartRun, since the run's pig is chosen from the save; the PigID check below
        // confirms the choice.
        save.MutableSaveFile().CurrentPig = c.pigId;
        ASSERT_TRUE(h.StartRun());
        Pig* pig = h.PigInPlay();
        ASSERT_NE(pig, nullptr);
        ASSERT_EQ(pig->PigID(), c.pigId);
        Object* trail = TrailOf(*pig);
        EXPECT_EQ(trail != nullptr, c.shows);
        if (trail != nullptr) {
            EXPECT_EQ(trail->GetComponent<TrailModFX>()->GetPig(), &pig->GetObject());
        }
    }
}

struct GhostCase {
    Vec2 lostAt;
};

// Places to the left, near the middle and to the right, all at or below the loss height of -5, so
// the dead pig has to follow the loss while the ghost's position stays the same.
const GhostCase GHOSTS[] = {{{-3.5f, -5.5f}}, {{0.5f, -5.0f}}, {{3.5f, -6.0f}}};

TEST(Pig, TheDeadPigFallsFromWhereThePigWasLostAndTheGhostRisesFromItsOwnPlace) {
    for (const GhostCase& c : GHOSTS) {
        SCOPED_TRACE("lost at x = " + std::to_string(c.lostAt.x));
        GameHarness h;
        Pig* pig = PigInPlayAt(h, c.lostAt);
        ASSERT_NE(pig, nullptr);
        // Copied before the frame runs, because the pig is lost in it and the pointer must not be
        // relied on afterwards.
        const SpriteRef picture = pig->Sprite()->sprite;
        h.Frames(1);
        ASSERT_TRUE(h.GetManager().InGamePigs().empty());
        DeadPig& dead = *h.GetManager().DeadPig();
        DeadPig& ghost = *h.GetManager().RisingGhostPig();
        const Vec3 g = ghost.GetTransform().Position();
        EXPECT_EQ(g.x, -2.0f);
        EXPECT_EQ(g.y, -16.0f);
        EXPECT_EQ(g.z, 0.0f);
        const Vec3 d = dead.GetTransform().Position();
        // The tolerance leaves room for movement within the frame, whereas the ghost's fixed place
        // is compared exactly.
        EXPECT_NEAR(d.x, c.lostAt.x, 0.2f);
        EXPECT_NEAR(d.y, c.lostAt.y, 0.2f);
        EXPECT_TRUE(dead.animator->GetBool("Fall"));
        EXPECT_EQ(dead.SpriteRenderer()->sprite, picture);
        EXPECT_EQ(ghost.SpriteRenderer()->sprite, picture);
        EXPECT_FALSE(ghost.animator->GetBool("Rise")) << "the ghost waits before it rises";
        // Runs 0.05 seconds past the delay, so the rise does not hinge on the exact frame in which
        // the delay ends.
        h.Seconds(h.GetManager().GhostPigDelay() + 0.05);
        EXPECT_TRUE(ghost.animator->GetBool("Rise"));
    }
}

TEST(Pig, TheDeadPigTakesTheEquippedPigsMaterialAndTheGhostKeepsItsOwn) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    Pig* equipped = h.GetUI().Pigs()->Find(h.GetSave().CurrentPig());
    ASSERT_NE(equipped, nullptr);
    // Three different materials tell the outcomes apart: a dead pig that took nothing would still
    // be Normal, and a ghost that wrongly copied the pig would be Additive. They are set before
    // StartRun, so the run begins with them.
    equipped->Sprite()->material = Material::Additive;
    DeadPig& dead = *h.GetManager().DeadPig();
    DeadPig& ghost = *h.GetManager().RisingGhostPig();
    dead.SpriteRenderer()->material = Material::Normal;
    ghost.SpriteRenderer()->material = Material::Desaturated;
    ASSERT_TRUE(h.StartRun());
    ASSERT_TRUE(h.RunUntilState(State::GameOver, 10.0));
    EXPECT_EQ(dead.SpriteRenderer()->material, Material::Additive);
    EXPECT_EQ(ghost.SpriteRenderer()->material, Material::Desaturated);
}

TEST(Pig, LeavingTheGameOverScreenBeforeTheGhostRisesCancelsTheRise) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    ASSERT_TRUE(h.StartRun());
    ASSERT_TRUE(h.RunUntil([&] { return h.GetManager().InGamePigs().empty(); }, 10.0));
    const double lostAt = h.GetWorld().GetTime().UnscaledElapsed();
    ASSERT_TRUE(h.ReachGameOverScreen());
    DeadPig& ghost = *h.GetManager().RisingGhostPig();
    // The rise must still be pending and its delay not yet over when the button is pressed;
    // otherwise there would be nothing to cancel and the test would pass for the wrong reason.
    ASSERT_TRUE(ghost.RisePending());
    ASSERT_LT(h.GetWorld().GetTime().UnscaledElapsed() - lostAt, h.GetManager().GhostPigDelay());
    ASSERT_TRUE(h.Press("MenuButton"));
    h.Seconds(1.5);
    // Both checks are needed: a rise that had simply happened would also no longer be pending, but
    // it would have set Rise.
    EXPECT_FALSE(ghost.RisePending());
    EXPECT_FALSE(ghost.animator->GetBool("Rise"));
    const Vec3 p = ghost.GetTransform().Position();
    EXPECT_EQ(p.x, ghost.offscreen.x);
    EXPECT_EQ(p.y, ghost.offscreen.y);
}

}  // namespace
}  // namespace oink
