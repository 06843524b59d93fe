// The game's own bounces, on the menu's empty play area with pooled bodies put into play by hand:
// the direction and strength of each kind of bounce, the speed caps, contacts that give none, the
// entry into play and the splash.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "play/Boat.h"
#include "play/PhysicsBody.h"

namespace oink {
namespace {

// The boat holds whatever tilt a test gives it; melons bounce hard enough for every cap to show.
constexpr const char* STILL_BOAT_HARD_MELONS = R"({"boat":{"rotationSpeed":0},"bodies":{"melon":{"bounceForce":40}}})";

/// What a body looked like at the moment one of its bounce events was raised.
struct Bounce {
    int count = 0;
    Vec2 velocity{};
    Vec2 position{};
};

/// Records a body's bounces off the boat and off other bodies.
struct BounceLog {
    explicit BounceLog(PhysicsBody& b) : body(&b) {
        boatToken = b.CollidedWithBoat.Subscribe([this] { Record(offBoat); });
        otherToken = b.CollidedWithOtherPhysicsBody.Subscribe([this] { Record(offBody); });
    }
    ~BounceLog() {
        if (PhysicsBody* b = body.Get()) {
            b->CollidedWithBoat.Unsubscribe(boatToken);
            b->CollidedWithOtherPhysicsBody.Unsubscribe(otherToken);
        }
    }
    BounceLog(const BounceLog&) = delete;
    BounceLog& operator=(const BounceLog&) = delete;

    void Record(Bounce& b) {
        ++b.count;
        b.velocity = body->Rb()->Velocity();
        b.position = body->GetTransform().Position().XY();
    }

    Ref<PhysicsBody> body;
    EventToken boatToken = 0;
    EventToken otherToken = 0;
    Bounce offBoat;
    Bounce offBody;
};

float Speed(const PhysicsBody& body) { return body.Rb()->Velocity().Length(); }

/// The velocity one bounce of this body gives along d (the length of d counts).
Vec2 Kick(const PhysicsBody& body, Vec2 d) { return d * (body.bounceForce / body.Rb()->Mass()); }

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

struct BoatCase {
    const char* name;
    float tilt;     // degrees
    Vec3 start;     // where the melon enters play
    Vec2 velocity;  // its velocity then
    bool underside;
};

const BoatCase BOAT_CASES[] = {
    {"the deck of a level boat", 0.0f, {0.0f, 3.0f, 0.0f}, {0.0f, -1.0f}, false},
    {"the deck of a tilted boat", 20.0f, {0.0f, 3.0f, 0.0f}, {0.0f, -1.0f}, false},
    {"the underside of a tilted boat", -15.0f, {0.0f, -2.5f, 0.0f}, {0.0f, 10.0f}, true},
};

TEST(PhysicsBody, TheBoatPushesAlongItsUpDirectionFromTheDeckAndAgainstItFromBelow) {
    for (const BoatCase& c : BOAT_CASES) {
        SCOPED_TRACE(c.name);
        HarnessOptions options;
        options.tuningPatch = STILL_BOAT_HARD_MELONS;
        GameHarness h(options);
        ASSERT_TRUE(h.ReachMenu());
        h.GetBoat().GetComponent<RigidBody>()->MoveRotation(c.tilt);
        h.Frames(1);
        PhysicsBody* melon = h.PutInPlay(PhysicsBodyType::Melon, c.start);
        ASSERT_NE(melon, nullptr);
        melon->Rb()->SetVelocity(c.velocity);
        BounceLog log(*melon);
        ASSERT_TRUE(h.RunUntil([&] { return log.offBoat.count > 0; }, 3.0));

        const Vec2 up = h.GetManager().Boat()->GetTransform().Up();
        ASSERT_NEAR(h.GetManager().Boat()->GetTransform().Rotation(), c.tilt, 1e-3f);
        ExpectNear(log.offBoat.velocity, Kick(*melon, c.underside ? up * -1.0f : up), 1e-3f, "the bounce");
        EXPECT_EQ(log.offBody.count, 0);
        ASSERT_GT(Speed(*melon), melon->maxVelocityFromBoat + 5.0f) << "the bounce itself is not capped";
        h.Frames(1);
        EXPECT_NEAR(Speed(*melon), melon->maxVelocityFromBoat, 0.5f) << "capped at the boat's limit";
    }
}

/// Two bodies in play away from the boat, the upper one dropped fast onto the lower one.
struct Crash {
    PhysicsBody* lower = nullptr;
    PhysicsBody* upper = nullptr;
    std::unique_ptr<BounceLog> lowerLog;
    std::unique_ptr<BounceLog> upperLog;
};

/// Waits for both sides' bounces; lower stays nullptr if a body could not be put into play.
Crash Collide(GameHarness& h, PhysicsBodyType lowerType, PhysicsBodyType upperType) {
    Crash c;
    PhysicsBody* lower = h.PutInPlay(lowerType, {3.0f, 8.0f, 0.0f});
    PhysicsBody* upper = h.PutInPlay(upperType, {3.1f, 11.0f, 0.0f});
    if (lower == nullptr || upper == nullptr) return c;
    lower->Rb()->SetVelocity({0.0f, 0.0f});
    upper->Rb()->SetVelocity({0.0f, -20.0f});
    c.lowerLog = std::make_unique<BounceLog>(*lower);
    c.upperLog = std::make_unique<BounceLog>(*upper);
    h.RunUntil([&] { return c.lowerLog->offBody.count > 0 && c.upperLog->offBody.count > 0; }, 3.0);
    c.lower = lower;
    c.upper = upper;
    return c;
}

TEST(PhysicsBody, ACrateSendsStraightUpAndIsItselfPushedAwayFromTheOthersCentre) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    const Crash p = Collide(h, PhysicsBodyType::Crate, PhysicsBodyType::Melon);
    ASSERT_NE(p.lower, nullptr);
    const BounceLog* crateLog = p.lowerLog.get();
    const BounceLog* melonLog = p.upperLog.get();
    ASSERT_EQ(crateLog->offBody.count, 1);
    ASSERT_EQ(melonLog->offBody.count, 1);

    ExpectNear(melonLog->offBody.velocity, Kick(*p.upper, {0.0f, 1.0f}), 1e-3f, "the melon goes straight up");
    // Not normalised: the crate's push is the whole vector between the two centres.
    const Vec2 apart = crateLog->offBody.position - melonLog->offBody.position;
    ASSERT_GT(std::fabs(apart.Length() - 1.0f), 0.05f) << "the fixture needs centres not one unit apart";
    ExpectNear(crateLog->offBody.velocity, Kick(*p.lower, apart), 1e-3f, "the crate is pushed away from the melon");
    EXPECT_EQ(crateLog->offBoat.count + melonLog->offBoat.count, 0);
}

TEST(PhysicsBody, TwoMelonsPushEachOtherAlongTheLineBetweenTheirCentres) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    const Crash p = Collide(h, PhysicsBodyType::Melon, PhysicsBodyType::Melon);
    ASSERT_NE(p.lower, nullptr);
    const BounceLog* lowerLog = p.lowerLog.get();
    const BounceLog* upperLog = p.upperLog.get();
    const Vec2 apart = upperLog->offBody.position - lowerLog->offBody.position;
    ExpectNear(upperLog->offBody.velocity, Kick(*p.upper, apart), 1e-3f, "the upper melon");
    ExpectNear(lowerLog->offBody.velocity, Kick(*p.lower, apart * -1.0f), 1e-3f, "the lower melon");
}

TEST(PhysicsBody, AfterASmallMelonTheCapIsLowerUntilTheNextContact) {
    // Strong bounces, so that every cap in force shows in the speed.
    HarnessOptions options;
    options.tuningPatch = R"({"bodies":{"melon":{"bounceForce":40}}})";
    GameHarness h(options);
    ASSERT_TRUE(h.ReachMenu());
    const Crash p = Collide(h, PhysicsBodyType::SmallMelon, PhysicsBodyType::Melon);
    ASSERT_NE(p.lower, nullptr);
    const BounceLog* melonLog = p.upperLog.get();
    PhysicsBody& melon = *p.upper;
    const float smallCap = melon.maxVelocityFromPhysicsBody * melon.maxVelocityFromSmallMelonMultiplier;
    ASSERT_GT(Speed(melon), smallCap + 5.0f) << "the bounce itself is not capped";
    h.Frames(1);
    EXPECT_NEAR(Speed(melon), smallCap, 0.5f) << "capped at the small-melon share";
    h.Frames(5);
    EXPECT_LE(Speed(melon), smallCap + 0.01f);

    // The next contact, with a crate, brings the ordinary cap back.
    PhysicsBody* crate = h.PutInPlay(PhysicsBodyType::Crate, {-3.0f, 8.0f, 0.0f});
    ASSERT_NE(crate, nullptr);
    crate->Rb()->SetVelocity({0.0f, 0.0f});
    GameHarness::Teleport(*melon.Rb(), {-3.0f, 10.0f});
    melon.Rb()->SetVelocity({0.0f, -20.0f});
    const int before = melonLog->offBody.count;
    ASSERT_TRUE(h.RunUntil([&] { return melonLog->offBody.count > before; }, 3.0));
    h.Frames(1);
    EXPECT_NEAR(Speed(melon), melon.maxVelocityFromPhysicsBody, 0.5f);
}

TEST(PhysicsBody, ContactsWithWallsOrWithABodyNotYetRegisteredGiveNoBounce) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    PhysicsBody* melon = h.PutInPlay(PhysicsBodyType::Melon, {3.5f, 8.0f, 0.0f});
    ASSERT_NE(melon, nullptr);
    BounceLog log(*melon);
    const int bounces = melon->animator->TriggerCount(PhysicsBody::ANIM_TRIGGER);
    const float cap = melon->maxVelocity;

    melon->Rb()->SetVelocity({30.0f, 0.0f});  // into the right wall
    h.Frames(6);
    EXPECT_LT(melon->GetTransform().Position().x, 4.7f) << "the wall stopped it";
    EXPECT_EQ(log.offBody.count + log.offBoat.count, 0);
    EXPECT_EQ(melon->animator->TriggerCount(PhysicsBody::ANIM_TRIGGER), bounces);
    EXPECT_EQ(melon->maxVelocity, cap);

    // A new body put into play at once is not registered for two frames: bumping into it gives
    // nothing on this side.
    GameHarness::Teleport(*melon->Rb(), {-3.0f, 8.0f});
    PhysicsBody* fresh = h.GetEntities().GetMelon();
    ASSERT_NE(fresh, melon);
    fresh->Initialize({-3.0f, 8.4f, 0.0f});
    ASSERT_FALSE(Contains(h.GetEntities().PhysicsBodies(), fresh));
    h.Frames(2);
    EXPECT_EQ(log.offBody.count + log.offBoat.count, 0);
    EXPECT_EQ(melon->animator->TriggerCount(PhysicsBody::ANIM_TRIGGER), bounces);
}

TEST(PhysicsBody, ABodyEnteringPlayFallsAtOneUnitASecondPlusTwiceGravity) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    PhysicsBody* melon = h.GetEntities().GetMelon();
    ASSERT_NE(melon, nullptr);
    Ref<PhysicsBody> ref = melon;
    h.Frames(2);
    ASSERT_TRUE(Contains(h.GetEntities().PhysicsBodies(), melon));
    EXPECT_TRUE(melon->C()->IsTrigger()) << "a parked body lets everything through";
    EXPECT_FALSE(Contains(h.GetEntities().PhysicsBodiesInUse(), melon));

    melon->Initialize({3.0f, 12.0f, 0.0f});
    EXPECT_FALSE(melon->C()->IsTrigger());
    EXPECT_TRUE(Contains(h.GetEntities().PhysicsBodiesInUse(), melon));
    EXPECT_EQ(melon->GetTransform().Position().y, 12.0f);
    ExpectNear(melon->Rb()->Velocity(), {0.0f, -1.0f}, 1e-6f, "at entry");
    const float gravity = h.GetSession().GetContent().tuning.world.gravity;
    h.Frames(10);
    ExpectNear(melon->Rb()->Velocity(), {0.0f, -1.0f + 10.0f * 2.0f * gravity / 60.0f}, 1e-3f, "ten steps later");
}

int SplashSounds(GameHarness& h) {
    return h.CountPlayed("splash1") + h.CountPlayed("splash2") + h.CountPlayed("splash3");
}

TEST(PhysicsBody, ABodySplashesOncePerStayInPlay) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    const float below = h.GetManager().BelowScreen();
    PhysicsBody* melon = h.PutInPlay(PhysicsBodyType::Melon, {3.0f, 2.0f, 0.0f});
    ASSERT_NE(melon, nullptr);
    EntityManager& pools = h.GetEntities();
    const int before = SplashSounds(h);
    for (int stay = 1; stay <= 2; ++stay) {
        SCOPED_TRACE("stay " + std::to_string(stay));
        ASSERT_TRUE(h.RunUntil([&] { return melon->GetTransform().Position().y < below + 0.5f; }, 5.0));
        EXPECT_EQ(SplashSounds(h) - before, stay);
        EXPECT_TRUE(melon->HasShownSplash());
        // Below the screen it leaves play, one frame later it is free and parked.
        ASSERT_TRUE(h.RunUntil([&] { return !Contains(pools.PhysicsBodiesInUse(), melon); }, 2.0));
        EXPECT_FALSE(melon->HasShownSplash());
        EXPECT_EQ(melon->GetTransform().Position().y, -20.0f);
        EXPECT_EQ(SplashSounds(h) - before, stay);
        melon->Initialize({3.0f, 2.0f, 0.0f});
    }
}

}  // namespace
}  // namespace oink
