// The water around the boat: no water below the threshold speed, at least the floor rates at or
// above it, and rates that follow the speed up to each effect's cap.
#include <gtest/gtest.h>

#include <algorithm>

#include "environment/BoatSpeedFX.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/particles/ParticleSystem.h"
#include "play/Boat.h"

namespace oink {
namespace {

struct Rates {
    float foam, base, spray;
};

Rates RatesOf(const BoatSpeedFX& fx) {
    return {fx.waterFoam->rateOverTime, fx.waterBase->rateOverTime, fx.waterSpray->rateOverTime};
}

TEST(BoatSpeedFX, AtRestTheWaterIsStillUnlessTheThresholdIsZero) {
    for (float threshold : {1.0f, 0.0f}) {
        SCOPED_TRACE("threshold " + std::to_string(threshold));
        HarnessOptions options;
        options.tuningPatch = R"({"boatSpeedFX":{"pootThreshold":)" + std::to_string(threshold) + "}}";
        GameHarness h(options);
        ASSERT_TRUE(h.ReachMenu());
        h.Frames(2);
        const BoatSpeedFX& fx = *h.GetBoat().GetComponent<BoatSpeedFX>();
        ASSERT_EQ(fx.boatSpeed(), 0.0f) << "the boat is held at its start on the menu";
        const Rates r = RatesOf(fx);
        // A speed exactly at the threshold emits: the test is "strictly below".
        const float m = threshold == 0.0f ? fx.speedMultiplier : 0.0f;
        EXPECT_FLOAT_EQ(r.foam, m * BoatSpeedFX::FOAM_MIN_SPEED);
        EXPECT_FLOAT_EQ(r.base, m * BoatSpeedFX::BASE_MIN_SPEED);
        EXPECT_FLOAT_EQ(r.spray, m * BoatSpeedFX::SPRAY_MIN_SPEED);
    }
}

TEST(BoatSpeedFX, TheRatesFollowTheBoatsSpeedUpToEachCap) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    ASSERT_TRUE(h.StartRun());
    const BoatSpeedFX& fx = *h.GetBoat().GetComponent<BoatSpeedFX>();
    int still = 0, between = 0, capped = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // Back and forth across the play area, with rests against the walls.
        (frame / 45) % 2 == 0 ? h.Hold() : h.Release();
        h.Frames(1);
        const float v = fx.boatSpeed();
        const Rates r = RatesOf(fx);
        if (v < fx.pootThreshold) {
            EXPECT_EQ(r.foam + r.base + r.spray, 0.0f) << "at speed " << v;
            ++still;
            continue;
        }
        const float m = fx.speedMultiplier;
        EXPECT_FLOAT_EQ(r.foam, m * std::clamp(v, 8.0f, fx.foamMaxEmissionRate)) << "at speed " << v;
        EXPECT_FLOAT_EQ(r.base, m * std::clamp(v, 8.0f, fx.baseMaxEmissionRate)) << "at speed " << v;
        EXPECT_FLOAT_EQ(r.spray, m * std::clamp(v, 5.0f, fx.sprayMaxEmissionRate)) << "at speed " << v;
        if (v > fx.foamMaxEmissionRate) ++capped;
        if (v > 8.0f && v < fx.baseMaxEmissionRate) ++between;
    }
    EXPECT_GT(still, 0);
    EXPECT_GT(between, 0);
    EXPECT_GT(capped, 0) << "the boat reaches more than the foam's cap";
}

TEST(BoatSpeedFX, TheRatesGoToTheEffectsItIsPointedAtNow) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    BoatSpeedFX& fx = *h.GetBoat().GetComponent<BoatSpeedFX>();
    fx.pootThreshold = 0.0f;  // the boat at rest on the menu throws the floor rates
    ParticleSystem& spare = h.GetWorld().CreateObject("spare spray").AddComponent<ParticleSystem>();
    h.Frames(2);
    const float m = fx.speedMultiplier;
    spare.rateOverTime = -1.0f;
    // Pointed elsewhere with nothing else changed.
    ParticleSystem& first = *fx.waterSpray;
    fx.waterSpray = &spare;
    first.rateOverTime = -1.0f;
    h.Frames(1);
    EXPECT_FLOAT_EQ(spare.rateOverTime, m * BoatSpeedFX::SPRAY_MIN_SPEED) << "the effect named now";
    EXPECT_EQ(first.rateOverTime, -1.0f) << "the one it was pointed at before is left alone";

    // An effect destroyed is passed over (nothing of it is read); the others go on.
    h.GetWorld().DestroyImmediate(spare.GetObject());
    fx.waterFoam->rateOverTime = -1.0f;
    h.Frames(2);
    EXPECT_FLOAT_EQ(fx.waterFoam->rateOverTime, m * BoatSpeedFX::FOAM_MIN_SPEED);
    EXPECT_EQ(fx.waterSpray.Get(), nullptr);
}

}  // namespace
}  // namespace oink
