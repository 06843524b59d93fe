// A scene's fixed set of effects: each request plays the first free one where asked, with the
// optional sound at a random pitch, and the effect is free again after its duration.
#include <gtest/gtest.h>

#include "entities/FXPool.h"
#include "harness/GameHarness.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"

namespace oink {
namespace {

TEST(FXPool, PlaysTheFirstFreeEffectAndFreesItAfterItsDuration) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    World& w = h.GetWorld();
    Object& root = w.CreateObject("Pool");
    FXPool& pool = root.AddComponent<FXPool>();
    ParticleSystem* effects[2];
    for (ParticleSystem*& ps : effects) {
        ps = &w.CreateObject("Effect", &root.GetTransform()).AddComponent<ParticleSystem>();
        ps->duration = 0.5f;
        ps->loop = true;
        pool.particleSystems.emplace_back(ps);
    }
    pool.optionalSFX = h.GetSession().GetContent().sounds.Find("coinCollect");
    h.Frames(1);
    const int sounds = h.CountPlayed("coinCollect");

    pool.PlayNewEffect({1.0f, 2.0f, 0.0f});
    pool.PlayNewEffect({-1.0f, 3.0f, 0.0f});
    pool.PlayNewEffect({5.0f, 5.0f, 0.0f});  // both busy: nothing
    EXPECT_TRUE(effects[0]->IsEmitting());
    EXPECT_TRUE(effects[1]->IsEmitting());
    EXPECT_EQ(effects[0]->GetTransform().Position(), (Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(effects[1]->GetTransform().Position(), (Vec3{-1.0f, 3.0f, 0.0f}));
    EXPECT_EQ(h.CountPlayed("coinCollect") - sounds, 2);
    for (const PlayRecord& r : w.GetAudio().Played()) {
        if (r.clip != "coinCollect") continue;
        EXPECT_GE(r.pitch, 0.8f);
        EXPECT_LE(r.pitch, 1.2f);
    }
    h.Seconds(0.45);
    EXPECT_TRUE(pool.IsInUse(0));
    h.Seconds(0.1);
    EXPECT_FALSE(pool.IsInUse(0));
    EXPECT_FALSE(effects[0]->IsEmitting());
    pool.PlayNewEffect({0.0f, 1.0f, 0.0f});
    EXPECT_TRUE(pool.IsInUse(0));
    EXPECT_FALSE(pool.IsInUse(1));
}

}  // namespace
}  // namespace oink
