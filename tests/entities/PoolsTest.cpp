// The pools of bodies, background shots and coins: which member a request gets, when a new one
// is made, and what clearing and nuking leave behind.
#include <gtest/gtest.h>

#include <string>

#include "coins/Coink.h"
#include "entities/BackgroundObject.h"
#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "play/PhysicsBody.h"

namespace oink {
namespace {

// The comparison is exact: a body that is still falling, or was moved without being stopped, does
// not count as parked.
bool Parked(const PhysicsBody& body) {
    const Vec3 p = body.GetTransform().Position();
    const Vec2 v = body.Rb()->Velocity();
    return p.x == 0.0f && p.y == -20.0f && v.x == 0.0f && v.y == 0.0f;
}

// Shots have no shared parking place in this check: the spot is read from the shot itself. Depth
// is left out of the comparison.
bool Parked(const BackgroundObject& shot) {
    const Vec3 p = shot.GetTransform().Position();
    return p.x == shot.offscreenVector.x && p.y == shot.offscreenVector.y;
}

TEST(Pools, BodiesGoEarliestRegisteredFirstOfTheirOwnKindAndRegisterTwoFramesAfterTheyAreMade) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    EntityManager& pools = h.GetEntities();
    // The pool must start empty, because the sizes and indexes below count just the bodies made in
    // this test.
    ASSERT_TRUE(pools.PhysicsBodies().empty());

    PhysicsBody* a = pools.GetMelon();
    PhysicsBody* b = pools.GetMelon();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b) << "a body made this frame is not in the pool yet";
    h.Frames(1);
    EXPECT_TRUE(pools.PhysicsBodies().empty());
    h.Frames(1);
    ASSERT_EQ(pools.PhysicsBodies().size(), 2u);
    EXPECT_EQ(pools.PhysicsBodies()[0].Get(), a);
    EXPECT_EQ(pools.PhysicsBodies()[1].Get(), b);

    // Asking for a body does not reserve it; Initialize does. That is why two requests in a row
    // return a, and b comes up once a is in play.
    EXPECT_EQ(pools.GetMelon(), a);
    EXPECT_EQ(pools.GetMelon(), a) << "a body handed out but never put into play stays free";
    a->Initialize({3.0f, 10.0f, 0.0f});
    EXPECT_EQ(pools.GetMelon(), b);

    // At this point b is free and registered, so a request that ignored the kind would return it
    // instead of making a crate.
    PhysicsBody* crate = pools.GetCrate();
    ASSERT_NE(crate, nullptr);
    EXPECT_NE(crate, b) << "a free melon is never turned into a crate";
    EXPECT_EQ(crate->PhysicsBodyType(), PhysicsBodyType::Crate);
    EXPECT_FALSE(Contains(pools.PhysicsBodies(), crate));
}

TEST(Pools, BackgroundShotsJoinAtOnceAndGoEarliestFirstOfTheirOwnKind) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    EntityManager& pools = h.GetEntities();
    // No frame is run in this test: a new shot is in the list when the request returns, unlike a
    // body, which takes two frames to register.
    BackgroundObject* first = pools.GetBackgroundMelon();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Contains(pools.BackgroundObjects(), first));
    EXPECT_EQ(pools.GetBackgroundMelon(), first) << "handed out but never flown, it stays free";
    first->Initialize({0.0f, 2.45f, 0.0f}, 0);
    BackgroundObject* second = pools.GetBackgroundMelon();
    EXPECT_NE(second, first);
    BackgroundObject* crate = pools.GetBackgroundCrate();
    EXPECT_NE(crate, second);
    EXPECT_EQ(crate->ObjectType(), PhysicsBodyType::Crate);
    // The three are first, second and the crate. The repeated request for a melon reused first and
    // so added nothing.
    EXPECT_EQ(pools.BackgroundObjects().size(), 3u);
}

TEST(Pools, ClearingFreesBodiesAtOnceAndParksThemAFrameLater) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    EntityManager& pools = h.GetEntities();
    PhysicsBody* melon = h.PutInPlay(PhysicsBodyType::Melon, {3.0f, 10.0f, 0.0f});
    PhysicsBody* crate = h.PutInPlay(PhysicsBodyType::Crate, {-3.0f, 10.0f, 0.0f});
    ASSERT_NE(melon, nullptr);
    ASSERT_NE(crate, nullptr);
    h.Frames(1);

    // Clearing works in two steps. The bodies leave the in-use list, become triggers and lose
    // their gravity at once, but they are moved to the parking place during the next frame.
    pools.ClearPhysicsBodiesInUse();
    EXPECT_TRUE(pools.PhysicsBodiesInUse().empty());
    for (PhysicsBody* body : {melon, crate}) {
        EXPECT_TRUE(body->C()->IsTrigger());
        EXPECT_EQ(body->Rb()->GravityScale(), 0.0f);
    }
    // The melon is handed out but not initialized, so it is still out of play and the next frame
    // parks it as planned.
    EXPECT_EQ(pools.GetMelon(), melon) << "free as soon as the pools are cleared";
    h.Frames(1);
    EXPECT_TRUE(Parked(*melon));
    EXPECT_TRUE(Parked(*crate));
}

TEST(Pools, ABodyLeavingPlayStaysInUseForOneFrame) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    EntityManager& pools = h.GetEntities();
    PhysicsBody* melon = h.PutInPlay(PhysicsBodyType::Melon, {3.0f, 10.0f, 0.0f});
    ASSERT_NE(melon, nullptr);
    h.Frames(1);
    // A body that leaves by its own call is handled differently from one cleared by the pools: it
    // stays in the in-use list until the next frame has run, and a request made meanwhile has to
    // return another body.
    melon->Uninitialize();
    EXPECT_TRUE(Contains(pools.PhysicsBodiesInUse(), melon));
    EXPECT_NE(pools.GetMelon(), melon);
    h.Frames(1);
    EXPECT_FALSE(Contains(pools.PhysicsBodiesInUse(), melon));
    EXPECT_TRUE(Parked(*melon));
    // The extra melon made by the request above doesn't get in the way: it was made later, and the
    // earliest registered free body goes first.
    EXPECT_EQ(pools.GetMelon(), melon);
}

struct ReuseCase {
    const char* name;
    bool sinks;  // leaves play by sinking below the screen, else by the pools' clearing
};

const ReuseCase REUSES[] = {
    {"cleared by the pools and handed out in the same frame", false},
    {"sunk below the screen and handed out as soon as it is free", true},
};

// Parking follows an exit with a delay, so a body reused at once could still be moved away by its
// previous exit. Both ways out are tried, and the body must remain in play after its second
// Initialize.
TEST(Pools, ABodyHandedOutRightAfterItsExitStaysInPlay) {
    for (const ReuseCase& c : REUSES) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        ASSERT_TRUE(h.ReachMenu());
        EntityManager& pools = h.GetEntities();
        const float below = h.GetManager().BelowScreen();
        // A sinking melon starts 0.1 above the lower limit, so it falls past it well within the
        // two seconds allowed below. The other case starts high up, where just the clearing can
        // end its play.
        PhysicsBody* melon = h.PutInPlay(PhysicsBodyType::Melon, {3.0f, c.sinks ? below + 0.1f : 10.0f, 0.0f});
        ASSERT_NE(melon, nullptr);
        int exits = 0;
        // The handler writes to the local exits, which is destroyed before the harness. It is
        // unsubscribed at the end of the loop body so that no later announcement can reach a dead
        // variable.
        EventToken token = melon->OnUnInit.Subscribe([&] { ++exits; });
        if (c.sinks) {
            ASSERT_TRUE(h.RunUntil([&] { return !Contains(pools.PhysicsBodiesInUse(), melon); }, 2.0));
        } else {
            h.Frames(1);
            pools.ClearPhysicsBodiesInUse();
        }
        EXPECT_EQ(exits, 1) << "one exit, one announcement";
        ASSERT_EQ(pools.GetMelon(), melon);
        melon->Initialize({3.0f, 10.0f, 0.0f});
        // Three frames give any parking left over from the first exit time to show itself.
        h.Frames(3);
        EXPECT_TRUE(Contains(pools.PhysicsBodiesInUse(), melon));
        EXPECT_FALSE(melon->C()->IsTrigger());
        // From a height of 10 the fall in three frames is far less than 1, while a parked body
        // would be at -20, so 9 tells the two apart.
        EXPECT_GT(melon->GetTransform().Position().y, 9.0f) << "still falling from where it entered play";
        EXPECT_EQ(exits, 1);
        melon->OnUnInit.Unsubscribe(token);
    }
}

TEST(Pools, NukingEmptiesThePoolsAndTheNextRequestsMakeNewObjects) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    EntityManager& pools = h.GetEntities();
    // These Refs turn false once their objects are destroyed, which lets the test ask about them
    // after the nuking. Plain pointers would dangle there.
    Ref<PhysicsBody> inPlay = h.PutInPlay(PhysicsBodyType::Melon, {3.0f, 10.0f, 0.0f});
    Ref<PhysicsBody> idle = h.PutInPlay(PhysicsBodyType::Crate, {-3.0f, 10.0f, 0.0f});
    ASSERT_TRUE(inPlay && idle);
    idle->Uninitialize();
    Ref<BackgroundObject> shot = pools.GetBackgroundMelon();
    shot->Initialize({0.0f, 2.45f, 0.0f}, 0);
    // Two frames let the crate finish leaving play, so the nuking meets both a body in use and an
    // idle one.
    h.Frames(2);

    pools.NukePhysicsBodies();
    pools.NukeBackgroundObjects();
    EXPECT_TRUE(pools.PhysicsBodies().empty());
    EXPECT_TRUE(pools.PhysicsBodiesInUse().empty());
    EXPECT_TRUE(pools.BackgroundObjects().empty());
    EXPECT_TRUE(pools.BackgroundObjectsInUse().empty());
    // The lists are empty as soon as the calls return; the objects themselves are checked for
    // destruction after one more frame.
    h.Frames(1);
    EXPECT_FALSE(inPlay);
    EXPECT_FALSE(idle);
    EXPECT_FALSE(shot);
    PhysicsBody* melon = pools.GetMelon();
    ASSERT_NE(melon, nullptr);
    EXPECT_FALSE(Contains(pools.PhysicsBodies(), melon)) << "a new body, registering itself";
    EXPECT_TRUE(Contains(pools.BackgroundObjects(), pools.GetBackgroundMelon()));
}

struct FlightCase {
    const char* name;
    bool cutShort;
    // The size of the body pool once the flight is over or cut short. A finished flight requests a
    // body, which is then registered; a flight that was cut short requests none.
    std::size_t bodiesTaken;
};

const FlightCase FLIGHTS[] = {
    {"a flight cut short by the clearing hands no body over", true, 0},
    {"a flight that ends on the menu takes a body but leaves it free", false, 1},
};

TEST(Pools, ClearingShotsParksEvenIdleOnesAndCutsFlightsShort) {
    for (const FlightCase& c : FLIGHTS) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        ASSERT_TRUE(h.ReachMenu());
        EntityManager& pools = h.GetEntities();
        BackgroundObject* flying = pools.GetBackgroundMelon();
        BackgroundObject* idle = pools.GetBackgroundCrate();
        ASSERT_NE(flying, nullptr);
        ASSERT_NE(idle, nullptr);
        flying->Initialize({0.0f, 2.45f, 0.0f}, 0);
        // The idle shot is moved off its parking place first. Otherwise it would pass the Parked
        // check below even if clearing skipped shots that are not in use.
        idle->GetTransform().SetPosition({2.0f, 5.0f, 0.0f});
        h.Frames(10);
        ASSERT_TRUE(flying->IsFlying());
        if (c.cutShort) {
            pools.ClearBackgroundObjectsInUse();
            EXPECT_TRUE(pools.BackgroundObjectsInUse().empty());
            EXPECT_FALSE(flying->IsFlying());
            EXPECT_TRUE(Parked(*flying));
            EXPECT_TRUE(Parked(*idle)) << "idle shots are parked again too";
        }
        // Long enough for the uncut flight to end and its body to register. In the cut case the
        // same wait shows that no body is handed over late.
        h.Seconds(1.5);
        EXPECT_FALSE(flying->IsFlying());
        EXPECT_EQ(pools.PhysicsBodies().size(), c.bodiesTaken);
        EXPECT_TRUE(pools.PhysicsBodiesInUse().empty());
    }
}

TEST(Pools, ClearingCoinsDeactivatesEveryCoinAndKeepsThemAll) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    EntityManager& pools = h.GetEntities();
    Coink* first = pools.GetCoink();
    ASSERT_NE(first, nullptr);
    first->Activate({3.0f, 5.0f, 0.0f});
    // The first coin is in use from its Activate call, so this request has to make a second one.
    Coink* second = pools.GetCoink();
    ASSERT_NE(second, first) << "a coin in use is not handed out";
    second->Activate({-3.0f, 5.0f, 0.0f});
    h.Frames(2);
    ASSERT_EQ(pools.Coinks().size(), 2u);

    pools.ClearCoinks();
    EXPECT_FALSE(first->IsInUse());
    EXPECT_FALSE(second->IsInUse());
    EXPECT_EQ(pools.Coinks().size(), 2u);
    pools.ClearCoinks();
    EXPECT_EQ(pools.Coinks().size(), 2u) << "clearing idle coins makes and drops none";
    // Both coins are idle again, and the one made first is handed out first, as with bodies and
    // shots.
    EXPECT_EQ(pools.GetCoink(), first);
}

}  // namespace
}  // namespace oink
