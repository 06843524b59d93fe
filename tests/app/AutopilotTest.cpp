// The pilot as a model of a person: a finger no faster than a person's, moments of looking away in
// which the finger stays put, and a knock off a melon it watches foreseen before it happens.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Autopilot.h"
#include "harness/GameHarness.h"
#include "platform/physics/RigidBody.h"
#include "play/Boat.h"
#include "play/Pig.h"

namespace oink {
namespace {

// The enemy holds its fire for the first minute: nothing but the pig and what a test puts in play.
HarnessOptions Quiet(std::uint64_t seed) {
    HarnessOptions options;
    options.seed = seed;
    options.tuningPatch = R"({"enemy":{"initialWait":60}})";
    return options;
}

TEST(Autopilot, TheFingerKeepsAPersonsPaceAndStaysPutWhileThePilotLooksAway) {
    struct Case {
        float skill;
        int fewestFrames;  // between two changes of the finger
    };
    for (const Case c : {Case{1.0f, 4}, Case{0.5f, 6}, Case{0.0f, 8}}) {
        GameHarness h(Quiet(3));
        Autopilot pilot(11, c.skill);
        int sinceChange = 1000;
        int fewest = 1000;
        int changes = 0;
        int lookingAway = 0;
        bool wasHolding = pilot.Holding();
        bool wasLookingAway = false;
        for (int frame = 0; frame < 60 * 50; ++frame) {
            pilot.Step(h.GetSession());
            h.Frames(1);
            ++sinceChange;
            if (h.GetManager().GS() != Manager::GameState::GameStarted) {
                wasHolding = pilot.Holding();
                continue;
            }
            if (pilot.Holding() != wasHolding) {
                EXPECT_FALSE(wasLookingAway) << "skill " << c.skill << ": the finger moved while looking away";
                fewest = std::min(fewest, sinceChange);
                sinceChange = 0;
                ++changes;
            }
            wasHolding = pilot.Holding();
            wasLookingAway = pilot.LookingAway();
            lookingAway += wasLookingAway ? 1 : 0;
        }
        EXPECT_GT(changes, 50) << "skill " << c.skill << ": the pilot steers";
        EXPECT_GE(fewest, c.fewestFrames) << "skill " << c.skill;
        if (c.skill < 0.1f) {
            EXPECT_GT(lookingAway, 0) << "a newcomer looks away now and then";
        }
    }
}

TEST(Autopilot, ForeseesTheKnockOffAMelonInThePigsPathAndSteersForIt) {
    GameHarness h(Quiet(5));
    Autopilot pilot(7, 1.0f);
    for (int frame = 0; frame < 60 * 20 && h.GetManager().GS() != Manager::GameState::GameStarted; ++frame) {
        pilot.Step(h.GetSession());
        h.Frames(1);
    }
    ASSERT_EQ(h.GetManager().GS(), Manager::GameState::GameStarted);
    // A melon hangs still right of the pig's straight fall from high above the middle: the pig
    // will graze its top and be knocked up and away to the left.
    PhysicsBody* melon = h.PutInPlay(PhysicsBodyType::Melon, {0.6f, 4.0f, 0.0f});
    ASSERT_NE(melon, nullptr);
    melon->Rb()->SetGravityScale(0.0f);
    melon->Rb()->SetVelocity({0.0f, 0.0f});
    Pig* pig = h.PigInPlay();
    ASSERT_NE(pig, nullptr);
    RigidBody* pigBody = pig->GetComponent<RigidBody>();
    GameHarness::Teleport(*pigBody, {0.0f, 9.0f});
    // Long enough for the eyes to catch up with the teleport, short of the knock itself.
    for (int frame = 0; frame < 25; ++frame) {
        pilot.Step(h.GetSession());
        h.Frames(1);
    }
    ASSERT_GT(pig->GetTransform().Position().y, 5.0f) << "the knock is still to come";
    EXPECT_LT(pilot.ForeseenLanding(), -2.0f) << "foreseen where the knock sends the pig, not under its fall";
    EXPECT_LT(pilot.Target(), -2.0f);
    for (int frame = 0; frame < 30 && pig->GetTransform().Position().y > 1.5f; ++frame) {
        pilot.Step(h.GetSession());
        h.Frames(1);
    }
    EXPECT_LT(h.GetBoat().GetTransform().Position().x, -1.0f) << "the boat is on its way before the pig is down";
}

}  // namespace
}  // namespace oink
