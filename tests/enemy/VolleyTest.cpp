// The line runner through the real scene: what each line fires from which cannon, the launch
// sound, the random pool carried over from volley to volley, the barrels' squash, and the shots'
// flight into play.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "enemy/EnemyBoat.h"
#include "entities/BackgroundObject.h"
#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/RigidBody.h"
#include "play/Pig.h"

namespace oink {
namespace {

using T = PhysicsBodyType;

EnemyBoat& Enemy(GameHarness& h) { return *h.GetSession().Scene().enemy; }

/// (cannon, kind) of every shot in flight, in firing order.
std::vector<std::pair<int, T>> InFlight(GameHarness& h) {
    // Skips null entries in the list; the order of the rest is kept, because the tests compare it
    // with the order of firing.
    std::vector<std::pair<int, T>> shots;
    for (const Ref<BackgroundObject>& shot : h.GetEntities().BackgroundObjectsInUse())
        if (shot) shots.emplace_back(shot->SpawnSpot(), shot->ObjectType());
    return shots;
}

// The launch count is 0 only for a wait. Every other line plays the sound once, even if it fires
// nothing.
struct LineCase {
    const char* line;
    int launches;
    std::vector<std::pair<int, T>> shots;
};

const std::vector<LineCase>& Lines() {
    // "0" is here as a volley because a wait must be above zero, and "ooooo" because only the
    // capital letter fires a melon.
    static const std::vector<LineCase> cases{
        {"2", 0, {}},
        {"OOOOO", 1, {{0, T::Melon}, {1, T::Melon}, {2, T::Melon}, {3, T::Melon}, {4, T::Melon}}},
        {".....", 1, {}},
        {"..C..", 1, {{2, T::Crate}}},
        {"S.B.C", 1, {{0, T::SmallMelon}, {2, T::BigMelon}, {4, T::Crate}}},
        {"ooooo", 1, {}},
        {"0", 1, {}},
        {"?0", 1, {}},
        {"?x", 1, {}},
        {"?", 1, {}},
        // Past the fifth cannon: nothing fires and nothing is taken from the pools.
        {"....OCCB", 1, {{4, T::Melon}}},
    };
    return cases;
}

TEST(Volley, EachLineFiresItsShotsFromItsCannonsWithOneLaunchSound) {
    for (const LineCase& c : Lines()) {
        SCOPED_TRACE(std::string("line \"") + c.line + "\"");
        // A new harness for each line, so objects taken by an earlier case cannot raise the
        // counts.
        GameHarness h;
        ASSERT_TRUE(h.ReachMenu());
        EnemyBoat& enemy = Enemy(h);
        const int launches = h.CountPlayed("launch");
        // The routine runs up to its first wait inside this call, so the shots can be read before
        // any frame has passed.
        const RoutineHandle line = enemy.StartRoutine(enemy.StartAction(c.line));
        EXPECT_EQ(InFlight(h), c.shots);
        EXPECT_EQ(line.IsRunning(), c.launches == 0) << "a volley ends at once, a wait does not";
        h.Frames(1);
        EXPECT_EQ(h.CountPlayed("launch") - launches, c.launches);
        // This list also holds objects that are not in use, so its size would give away one taken
        // from the pool and put back unfired.
        EXPECT_EQ(h.GetEntities().BackgroundObjects().size(), c.shots.size()) << "nothing taken that is not fired";
        for (const Ref<BackgroundObject>& shot : h.GetEntities().BackgroundObjectsInUse()) {
            // The spawn spot is also the index of the cannon's smoke, which stands in for the
            // muzzle position.
            const auto cannon = static_cast<std::size_t>(shot->SpawnSpot());
            EXPECT_TRUE(enemy.cannonSmokes[cannon]->IsPlaying());
            EXPECT_FLOAT_EQ(shot->GetTransform().Position().x, enemy.cannonSmokes[cannon]->GetTransform().Position().x)
                << "a shot rises from its cannon's muzzle";
        }
    }
}

TEST(Volley, AWaitLineWaitsItsSecondsSilently) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    EnemyBoat& enemy = Enemy(h);
    const RoutineHandle line = enemy.StartRoutine(enemy.StartAction("1.5"));
    // The checks at 1.45 s and 1.55 s bracket the 1.5 s wait.
    h.Seconds(1.45);
    EXPECT_TRUE(line.IsRunning());
    h.Seconds(0.1);
    EXPECT_FALSE(line.IsRunning());
    EXPECT_EQ(h.CountPlayed("launch"), 0);
}

TEST(Volley, RandomVolleysDrawDistinctCannonsAndNeverTheOneFiredLastUnlessAllFire) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    EnemyBoat& enemy = Enemy(h);
    // The exact starting order matters: the entry at the back is left out of the next draw, and
    // here that is cannon 4.
    ASSERT_EQ(enemy.randomNumbersPool, (std::vector<std::uint8_t>{0, 1, 2, 3, 4}));
    // The first draws never reach the last entry of the pool: cannon 4.
    (void)enemy.StartRoutine(enemy.StartAction("?4"));
    std::vector<std::pair<int, T>> shots = InFlight(h);
    ASSERT_EQ(shots.size(), 4u);
    for (const auto& [cannon, kind] : shots) {
        EXPECT_NE(cannon, 4);
        EXPECT_EQ(kind, T::Melon);
    }
    // The pool holds the cannon not drawn, then those fired, in the order they fired.
    std::vector<std::uint8_t> expected{4};
    // If cannons 2, 0, 3 and 1 fire in that order, the pool becomes 4, 2, 0, 3, 1. The last one
    // fired is then at the back, where the next volley cannot draw it unless it needs all five.
    for (const auto& shot : shots) expected.push_back(static_cast<std::uint8_t>(shot.first));
    EXPECT_EQ(enemy.randomNumbersPool, expected);
    EXPECT_TRUE(enemy.SelectedNumbers().empty());

    for (int volley = 0; volley < 60; ++volley) {
        h.Seconds(1.1);  // the shots have landed (or been put away) and are free again
        // Runs through 1 to 5, so in 60 volleys each size comes up twelve times, including the
        // full one that has to use the last cannon as well.
        const int count = 1 + volley % 5;
        // Must be read before the volley starts, because firing reorders the pool.
        const int last = enemy.randomNumbersPool.back();
        // Marks where the new shots begin in the list, so that one still flying from before is not
        // taken for part of this volley.
        const std::size_t fired = InFlight(h).size();
        (void)enemy.StartRoutine(enemy.StartAction("?" + std::to_string(count)));
        const std::vector<std::pair<int, T>> all = InFlight(h);
        const std::vector<std::pair<int, T>> now(all.begin() + static_cast<std::ptrdiff_t>(fired), all.end());
        std::set<int> cannons;
        for (const auto& shot : now) cannons.insert(shot.first);
        EXPECT_EQ(static_cast<int>(now.size()), count);
        EXPECT_EQ(static_cast<int>(cannons.size()), count) << "distinct cannons";
        if (count < 5) {
            EXPECT_FALSE(cannons.contains(last)) << "volley " << volley;
        }
        // Every cannon drawn has to be put back; a pool that lost one would leave too few for a
        // later volley of five.
        EXPECT_EQ(enemy.randomNumbersPool.size(), 5u);
    }
}

TEST(Volley, ARandomVolleyAboveTheCannonsFiresEachOnceAndTakesNoMore) {
    for (const char* line : {"?5", "?9"}) {
        SCOPED_TRACE(line);
        GameHarness h;
        ASSERT_TRUE(h.ReachMenu());
        EnemyBoat& enemy = Enemy(h);
        (void)enemy.StartRoutine(enemy.StartAction(line));
        std::set<int> cannons;
        for (const auto& shot : InFlight(h)) cannons.insert(shot.first);
        // A set hides duplicates, so the object count below is what shows that "?9" took five
        // shots and not nine.
        EXPECT_EQ(cannons, (std::set<int>{0, 1, 2, 3, 4}));
        EXPECT_EQ(h.GetEntities().BackgroundObjects().size(), 5u);
        EXPECT_EQ(h.CountPlayed("launch"), 1);
        EXPECT_EQ(enemy.randomNumbersPool.size(), 5u);
    }
}

TEST(Volley, ABarrelSquashesAlongItsCurveAndComesBackToItsSize) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    EnemyBoat& enemy = Enemy(h);
    // Index 2 is the third character of the line, the only one that fires.
    Object& barrel = *enemy.cannonBarrels[2];
    (void)enemy.StartRoutine(enemy.StartAction("..O.."));
    float lowest = 1.0f;
    // Half a second is long enough for the whole squash. The lowest height is tracked on the way
    // because the scale at the end no longer shows it.
    for (int f = 0; f < 30; ++f) {
        h.Frames(1);
        const Vec3 s = barrel.GetTransform().LocalScale();
        EXPECT_EQ(s.x, 1.0f);
        lowest = std::min(lowest, s.y);
    }
    EXPECT_LT(lowest, 0.8f);
    // Compared exactly: the barrel must return to its full size, or small errors would build up
    // from shot to shot.
    EXPECT_EQ(barrel.GetTransform().LocalScale(), (Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(enemy.cannonBarrels[1]->GetTransform().LocalScale(), (Vec3{1.0f, 1.0f, 1.0f}));
}

TEST(Volley, AShotEntersPlayAtItsSpawnSpotOnlyDuringARun) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    EnemyBoat& enemy = Enemy(h);
    // In the menu the flight ends without a body in play.
    (void)enemy.StartRoutine(enemy.StartAction("..C.."));
    h.Seconds(1.1);
    // Checked while no run is under way, and it also leaves the list empty, so the front entry
    // taken later can only be the new crate.
    EXPECT_TRUE(InFlight(h).empty());
    EXPECT_TRUE(h.GetEntities().PhysicsBodiesInUse().empty());

    ASSERT_TRUE(h.StartRun());
    ASSERT_TRUE(h.RunUntilState(Manager::GameState::GameStarted, 1.0));
    RigidBody& pig = *h.PigInPlay()->PhysicsBody()->Rb();
    // The pig is held far from the shots, so the crate cannot hit it and the run lasts to the end
    // of the test.
    pig.SetGravityScale(0.0f);
    GameHarness::Teleport(pig, {-4.2f, 14.0f});
    (void)enemy.StartRoutine(enemy.StartAction("..C.."));
    const Ref<BackgroundObject> shot = h.GetEntities().BackgroundObjectsInUse().front();
    const float muzzle = shot->GetTransform().Position().y;
    h.Seconds(0.5);
    EXPECT_GT(shot->GetTransform().Position().y, muzzle) << "rising";
    // Brings the total to 1.02 s, just past the end of the flight, so the crate is caught soon
    // after it enters play.
    h.Seconds(0.52);
    EXPECT_TRUE(InFlight(h).empty());
    std::vector<PhysicsBody*> crates;
    for (const Ref<PhysicsBody>& body : h.GetEntities().PhysicsBodiesInUse())
        if (body && body->PhysicsBodyType() == T::Crate) crates.push_back(body.Get());
    ASSERT_EQ(crates.size(), 1u);
    const Vec2 spot = enemy.SpawnSpotPosition(2);
    EXPECT_NEAR(crates[0]->GetTransform().Position().x, spot.x, 0.01f);
    // The height gets a wider margin than the 0.01 allowed sideways, because the crate is already
    // a moving body for the last frames before this check.
    EXPECT_NEAR(crates[0]->GetTransform().Position().y, spot.y, 0.6f);
}

}  // namespace
}  // namespace oink
