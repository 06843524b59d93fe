// Melons and crates in play: hits lost to bounces off bodies, the damaged pictures, the smash with
// its coin, explosion and count, and the full hits and intact picture of an object back in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "coins/Coink.h"
#include "entities/EntityManager.h"
#include "entities/FXObject.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "play/FallingObject.h"
#include "play/Boat.h"
#include "play/PhysicsBody.h"
#include "play/Pig.h"

namespace oink {
namespace {

using T = PhysicsBodyType;
using State = Manager::GameState;

/// A run in play with the pig parked out of the way, so the run lasts.
bool RunWithPigAside(GameHarness& h) {
    // The order matters: evaluation stops at the first step that fails, so the pig below is
    // fetched only from a run that has reached GameStarted. Callers wrap the call in ASSERT_TRUE,
    // so false ends their test.
    if (!h.ReachMenu() || !h.StartRun() || !h.RunUntilState(State::GameStarted, 1.0)) return false;
    RigidBody& pig = *h.PigInPlay()->PhysicsBody()->Rb();
    // Gravity goes off before the move: a pig left to fall from y = 14 could be lost, and that
    // ends the run.
    pig.SetGravityScale(0.0f);
    GameHarness::Teleport(pig, {-4.2f, 14.0f});
    return true;
}

/// The object held still in the air, so it neither falls nor sinks.
FallingObject& HeldInPlay(GameHarness& h, T type, Vec2 at) {
    // ASSERT_NE needs a function that returns void, and this one returns a reference, so the check
    // is an EXPECT.
    PhysicsBody* body = h.PutInPlay(type, {at.x, at.y, 0.0f});
    EXPECT_NE(body, nullptr);
    body->Rb()->SetGravityScale(0.0f);
    GameHarness::Teleport(*body->Rb(), at);
    return *body->GetComponent<FallingObject>();
}

/// 0 intact, 1 damaged, 2 nearly broken.
int Picture(const FallingObject& object) {
    // The number is the index of the shown sprite in the object's own list. A sprite that is not
    // in the list gives the list's size, 3 for three pictures, which matches no expected value.
    const auto& sprites = object.sprites;
    const SpriteRef shown = object.spriteRenderer->sprite;
    return static_cast<int>(std::find(sprites.begin(), sprites.end(), shown) - sprites.begin());
}

int CoinsInUse(GameHarness& h) {
    int n = 0;
    // The && binds tighter than the ?:, so a null entry or a coin not in use adds 0. The total
    // covers the whole pool, not one smash.
    for (const Ref<Coink>& coin : h.GetEntities().Coinks()) n += coin && coin->IsInUse() ? 1 : 0;
    return n;
}

int Playing(GameHarness& h, FXType type) {
    int n = 0;
    // Null entries and effects of another type are skipped first, so Particle() is called only on
    // an effect of the wanted type.
    for (const Ref<FXObject>& fx : h.GetEntities().FXObjects())
        n += fx && fx->GetFXType() == type && fx->Particle()->IsPlaying() ? 1 : 0;
    return n;
}

// Builds the JSON by hand: Hits("melon", 5) gives {"bodies":{"melon":{"hits":5}}}. The kind is
// pasted in unescaped, so it has to be a plain key name.
HarnessOptions Hits(const char* kind, int hits) {
    HarnessOptions options;
    options.tuningPatch = std::string(R"({"bodies":{")") + kind + R"(":{"hits":)" + std::to_string(hits) + "}}}";
    return options;
}

TEST(FallingObject, FiveHitsShowDamageAtTheThirdAndFourthAndTheFifthSmashes) {
    GameHarness h(Hits("melon", 5));
    ASSERT_TRUE(RunWithPigAside(h));
    FallingObject& melon = HeldInPlay(h, T::Melon, {2.0f, 10.0f});
    PhysicsBody& body = *melon.PhysicsBody();
    ASSERT_EQ(melon.Hits(), 5);
    ASSERT_EQ(melon.sprites.size(), 3u);
    h.Frames(3);  // the prewarmed effects have registered
    const int melons = h.GetManager().MelonsSmashed;
    // Expected picture after bounces one to four: with 4 and 3 hits left the melon still looks
    // intact, with 2 left it shows picture 1, with 1 left picture 2.
    const int pictures[] = {0, 0, 1, 2};
    for (int bounce = 0; bounce < 4; ++bounce) {
        body.CollidedWithOtherPhysicsBody.Raise();
        EXPECT_EQ(melon.Hits(), 4 - bounce);
        EXPECT_EQ(Picture(melon), pictures[bounce]) << "after bounce " << bounce + 1;
    }
    EXPECT_EQ(CoinsInUse(h), 0);
    // Drops whatever was fired before, so that the exact list compared below holds the smash's own
    // haptics.
    h.Haptics().Clear();
    body.CollidedWithOtherPhysicsBody.Raise();
    EXPECT_EQ(h.GetManager().MelonsSmashed, melons + 1);
    EXPECT_EQ(h.GetManager().CratesSmashed, 0);
    EXPECT_EQ(CoinsInUse(h), 1) << "every smash drops a coin";
    EXPECT_EQ(Playing(h, FXType::MelonExplosion), 1);
    EXPECT_EQ(h.Haptics().Fired(), (std::vector<HapticKind>{HapticKind::LightImpact}));
    EXPECT_TRUE(body.IsLeavingPlay());
    EXPECT_EQ(melon.Hits(), 5) << "restored as it leaves play";
    EXPECT_EQ(Picture(melon), 0);
    // A contact reported in the same step as the smash costs the object nothing more.
    body.CollidedWithOtherPhysicsBody.Raise();
    EXPECT_EQ(melon.Hits(), 5);
    EXPECT_EQ(h.GetManager().MelonsSmashed, melons + 1);
    // The smash marks the body as leaving play; one frame later it must be off the in-use list and
    // on offer from GetMelon again.
    h.Frames(1);
    EXPECT_FALSE(Contains(h.GetEntities().PhysicsBodiesInUse(), &body));
    EXPECT_EQ(h.GetEntities().GetMelon(), &body) << "back in the pool";
}

struct SmashCase {
    const char* name;
    T type;
    FXType effect;
    bool crate;
};

const SmashCase SMASHES[] = {
    {"a crate", T::Crate, FXType::CrateExplosion, true},
    {"a big melon", T::BigMelon, FXType::MelonExplosion, false},
    {"a small melon", T::SmallMelon, FXType::MelonExplosion, false},
};

TEST(FallingObject, EverySmashCountsByKindWithItsOwnExplosion) {
    for (const SmashCase& c : SMASHES) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        ASSERT_TRUE(RunWithPigAside(h));
        FallingObject& object = HeldInPlay(h, c.type, {1.0f, 9.0f});
        h.Frames(3);
        // Read once before the loop, because each bounce changes Hits(). Tested against the live
        // value, an object with 3 hits would get two bounces (0 < 3, 1 < 2, then 2 < 1 fails) and
        // never smash.
        const int hits = object.Hits();
        for (int i = 0; i < hits; ++i) object.PhysicsBody()->CollidedWithOtherPhysicsBody.Raise();
        EXPECT_EQ(h.GetManager().CratesSmashed, c.crate ? 1 : 0);
        EXPECT_EQ(h.GetManager().MelonsSmashed, c.crate ? 0 : 1);
        EXPECT_EQ(Playing(h, c.effect), 1);
        EXPECT_EQ(CoinsInUse(h), 1);
    }
}

// The picture follows the hits left, not the hits taken. Of 3 hits, the first bounce leaves 2 and
// shows picture 1, the second leaves 1 and shows picture 2. With a single hit the first bounce
// smashes, and the crate is already restored when it is checked.
TEST(FallingObject, ACrateOfThreeHitsShowsDamageAtOnceAndOneHitSmashesAtTheFirstBounce) {
    {
        GameHarness h(Hits("crate", 3));
        ASSERT_TRUE(RunWithPigAside(h));
        FallingObject& crate = HeldInPlay(h, T::Crate, {1.0f, 9.0f});
        ASSERT_EQ(crate.Hits(), 3);
        crate.PhysicsBody()->CollidedWithOtherPhysicsBody.Raise();
        EXPECT_EQ(Picture(crate), 1);
        crate.PhysicsBody()->CollidedWithOtherPhysicsBody.Raise();
        EXPECT_EQ(Picture(crate), 2);
        crate.PhysicsBody()->CollidedWithOtherPhysicsBody.Raise();
        EXPECT_EQ(h.GetManager().CratesSmashed, 1);
    }
    GameHarness h(Hits("crate", 1));
    ASSERT_TRUE(RunWithPigAside(h));
    FallingObject& crate = HeldInPlay(h, T::Crate, {1.0f, 9.0f});
    ASSERT_EQ(crate.Hits(), 1);
    crate.PhysicsBody()->CollidedWithOtherPhysicsBody.Raise();
    EXPECT_EQ(h.GetManager().CratesSmashed, 1);
    EXPECT_EQ(Picture(crate), 0);
    EXPECT_EQ(crate.Hits(), 1);
}

TEST(FallingObject, BouncingOnTheBoatCostsNoHit) {
    GameHarness h;
    ASSERT_TRUE(RunWithPigAside(h));
    PhysicsBody* melon = h.PutInPlay(T::Melon, {h.GetBoat().GetTransform().Position().x, 4.0f, 0.0f});
    ASSERT_NE(melon, nullptr);
    FallingObject& object = *melon->GetComponent<FallingObject>();
    int boatBounces = 0;
    // The handler holds a reference to the local counter, so it is unsubscribed before the test
    // ends.
    EventToken token = melon->CollidedWithBoat.Subscribe([&] { ++boatBounces; });
    // Keep the boat under the melon: it bounces on the deck again and again.
    for (int f = 0; f < 60 * 6 && Contains(h.GetEntities().PhysicsBodiesInUse(), melon); ++f) {
        // Holding drives the boat right, so it is held while the melon is to the right and
        // released otherwise. The loop ends after 360 frames, or sooner if the melon leaves play.
        const float dx = melon->GetTransform().Position().x - h.GetBoat().GetTransform().Position().x;
        dx > 0.0f ? h.Hold() : h.Release();
        h.Frames(1);
    }
    h.Release();
    melon->CollidedWithBoat.Unsubscribe(token);
    // Without this the two checks below would also pass for a melon that never touched the deck.
    EXPECT_GE(boatBounces, 3);
    EXPECT_EQ(object.Hits(), object.HitsCache());
    EXPECT_EQ(h.GetManager().MelonsSmashed, 0);
}

TEST(FallingObject, ADamagedObjectThatSinksComesBackIntactWithAllItsHits) {
    GameHarness h(Hits("melon", 5));
    ASSERT_TRUE(RunWithPigAside(h));
    FallingObject& melon = HeldInPlay(h, T::Melon, {2.0f, 10.0f});
    PhysicsBody& body = *melon.PhysicsBody();
    // Four of the five hits leave one, the most damage possible without a smash. A fifth would
    // restore the hits and picture by itself and prove nothing about sinking.
    for (int i = 0; i < 4; ++i) body.CollidedWithOtherPhysicsBody.Raise();
    ASSERT_EQ(Picture(melon), 2);
    GameHarness::Teleport(*body.Rb(), {2.0f, h.GetManager().BelowScreen() - 1.0f});
    ASSERT_TRUE(h.RunUntil([&] { return !Contains(h.GetEntities().PhysicsBodiesInUse(), &body); }, 1.0));
    EXPECT_EQ(h.GetManager().MelonsSmashed, 0);
    ASSERT_EQ(h.GetEntities().GetMelon(), &body);
    body.Initialize({-2.0f, 12.0f, 0.0f});
    EXPECT_EQ(melon.Hits(), melon.HitsCache());
    EXPECT_EQ(Picture(melon), 0);
}

TEST(FallingObject, ARealCollisionBetweenTwoObjectsCostsEachAHit) {
    GameHarness h;
    ASSERT_TRUE(RunWithPigAside(h));
    FallingObject& below = HeldInPlay(h, T::Crate, {2.0f, 8.0f});
    PhysicsBody* above = h.PutInPlay(T::Melon, {2.0f, 10.0f, 0.0f});
    ASSERT_NE(above, nullptr);
    FallingObject& melon = *above->GetComponent<FallingObject>();
    const int melonHits = melon.Hits();
    const int crateHits = below.Hits();
    ASSERT_TRUE(h.RunUntil([&] { return melon.Hits() < melonHits; }, 2.0));
    // The run stops at the first frame in which the melon has lost a hit, so the crate must have
    // lost its own by then, and neither may lose two to one contact.
    EXPECT_EQ(melon.Hits(), melonHits - 1);
    EXPECT_EQ(below.Hits(), crateHits - 1);
}

}  // namespace
}  // namespace oink
