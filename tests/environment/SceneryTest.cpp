// The scenery through the real scene: when the rock lanes start their runs, that a lane whose
// rocks are all out starts no more, the foreground rocks' dependence on the run and its level,
// the seagulls' calls, and that with the game paused nothing of it moves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "enemy/EnemyBoat.h"
#include "environment/EnvironmentManager.h"
#include "environment/OceanScroller.h"
#include "environment/RawImagePan.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/math/FloatBits.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Graphic.h"
#include "play/Pig.h"

namespace oink {
namespace {

using Lane = EnvironmentManager::Lane;
using State = Manager::GameState;

EnvironmentManager& Scenery(GameHarness& h) { return *h.GetSession().Scene().environment; }

// A run in play at the given level whose pig floats where nothing can lose it.
bool FloatingRunAt(GameHarness& h, ScenarioDifficulty level) {
    h.GetSession().Scene().enemy->debugStartingScenarioDifficulty = level;
    // The enemy holds its fire for the whole test, so no shot knocks the floating pig out.
    h.GetSession().Scene().enemy->initialWait = 3600.0f;
    if (!h.ReachMenu() || !h.StartRun() || !h.RunUntilState(State::GameStarted, 1.0)) return false;
    RigidBody& body = *h.PigInPlay()->PhysicsBody()->Rb();
    body.SetGravityScale(0.0f);
    GameHarness::Teleport(body, {3.5f, 12.0f});
    return true;
}

TEST(Scenery, TheFirstBackgroundRunStartsOnTheFirstFrameAndTheFirstHorizonRunTwoSecondsIn) {
    GameHarness h;
    h.Frames(1);
    EnvironmentManager& s = Scenery(h);
    EXPECT_EQ(s.RockRuns(Lane::Background), 1);
    EXPECT_EQ(s.RockRuns(Lane::Horizon), 0);
    h.Seconds(1.9);
    EXPECT_EQ(s.RockRuns(Lane::Horizon), 0);
    h.Seconds(0.2);
    EXPECT_EQ(s.RockRuns(Lane::Horizon), 1);
    EXPECT_EQ(s.RocksInUse(Lane::Horizon), 1);
}

TEST(Scenery, ALaneWhoseRocksAreAllOutStartsNoRunUntilOneIsBack) {
    // Intervals of nothing: the lane asks for a rock every frame. Fast rocks come back soon.
    HarnessOptions options;
    options.tuningPatch = R"({"scenery":{"rocks":{"background":{"speed":20,"time":[0,0]}}}})";
    GameHarness h(options);
    EnvironmentManager& s = Scenery(h);
    const int rocks = static_cast<int>(s.Rocks(Lane::Background).size());
    ASSERT_GE(rocks, 2);
    h.Frames(rocks + 30);
    EXPECT_EQ(s.RockRuns(Lane::Background), rocks) << "one run per rock, none waiting for a rock";
    EXPECT_EQ(s.RocksInUse(Lane::Background), rocks);
    for (const Ref<Object>& rock : s.Rocks(Lane::Background))
        EXPECT_LT(rock->GetTransform().Position().x, EnvironmentManager::DEFAULT_ROCK_XPOS) << "each rock runs once";

    // 40 units at 20 a second: the first rock is back two seconds after it left, and goes again.
    h.Seconds(1.0);
    EXPECT_EQ(s.RockRuns(Lane::Background), rocks);
    h.Seconds(1.0);
    EXPECT_GT(s.RockRuns(Lane::Background), rocks);
    EXPECT_LE(s.RocksInUse(Lane::Background), rocks);
}

TEST(Scenery, ARockGoneByWaitsAgainAtItsPlaceOnTheRight) {
    HarnessOptions options;
    options.tuningPatch = R"({"scenery":{"rocks":{"horizon":{"speed":20,"time":[100,100]}}}})";
    GameHarness h(options);
    EnvironmentManager& s = Scenery(h);
    h.Seconds(2.1);
    ASSERT_EQ(s.RocksInUse(Lane::Horizon), 1);
    const Ref<Object>* running = nullptr;
    for (const Ref<Object>& rock : s.Rocks(Lane::Horizon))
        if (rock->GetTransform().Position().x < EnvironmentManager::DEFAULT_ROCK_XPOS) running = &rock;
    ASSERT_NE(running, nullptr);
    const float y = (*running)->GetTransform().Position().y;
    h.RunUntil([&] { return s.RocksInUse(Lane::Horizon) == 0; }, 4.0);
    EXPECT_EQ(s.RocksInUse(Lane::Horizon), 0);
    EXPECT_EQ((*running)->GetTransform().Position().x, EnvironmentManager::DEFAULT_ROCK_XPOS);
    EXPECT_EQ((*running)->GetTransform().Position().y, y);
}

TEST(Scenery, ARockDestroyedOnItsWayFreesItsPlaceInTheLaneAndTheOthersDriftOn) {
    // Rocks are destroyed by frames' end or at once; either way the lane lets the rock go on the
    // very next frame, and a rock still out keeps drifting.
    for (const bool atOnce : {false, true}) {
        HarnessOptions options;
        options.tuningPatch = R"({"scenery":{"rocks":{"background":{"speed":2,"time":[0.5,0.5]}}}})";
        GameHarness h(options);
        EnvironmentManager& s = Scenery(h);
        h.Seconds(0.7);
        ASSERT_EQ(s.RocksInUse(Lane::Background), 2) << "a run on the first frame and one 0.5 s in";
        std::vector<Object*> running;
        for (const Ref<Object>& rock : s.Rocks(Lane::Background))
            if (rock->GetTransform().Position().x < EnvironmentManager::DEFAULT_ROCK_XPOS) running.push_back(rock.Get());
        ASSERT_EQ(running.size(), 2u);
        World& world = h.GetWorld();
        if (atOnce) {
            world.DestroyImmediate(*running[0]);
        } else {
            world.Destroy(*running[0]);
        }
        const float before = running[1]->GetTransform().Position().x;
        h.Frames(2);
        EXPECT_EQ(s.RocksInUse(Lane::Background), 1) << (atOnce ? "at once" : "by the frame's end");
        EXPECT_LT(running[1]->GetTransform().Position().x, before) << (atOnce ? "at once" : "by the frame's end");
    }
}

// Bits of a position, -0 apart from +0.
std::vector<std::uint32_t> Bits(Vec3 v) { return {FloatBits(v.x), FloatBits(v.y), FloatBits(v.z)}; }

TEST(Scenery, ADriftingRockLandsOnTheSameBitsAsMovingItsWorldPositionWould) {
    // Fast rocks sent out every frame: in three seconds each one runs and comes back.
    HarnessOptions options;
    options.tuningPatch = R"({"scenery":{"rocks":{"background":{"speed":20,"time":[0,0]}}}})";
    GameHarness h(options);
    EnvironmentManager& s = Scenery(h);
    World& world = h.GetWorld();
    Transform& shadow = world.CreateObject("Shadow").GetTransform();
    Transform& tilted = world.CreateObject("TiltedRoot").GetTransform();
    tilted.SetLocalPosition({0.5f, -0.25f, 0.0f});
    tilted.SetLocalRotation(30.0f);
    tilted.SetLocalScale({1.5f, 0.75f, 1.0f});
    const float speed = s.backgroundRockSpeed;

    // Under the scenery's own root, then under a turned and scaled one.
    for (bool underTilted : {false, true}) {
        SCOPED_TRACE(underTilted ? "turned, scaled root" : "scenery root");
        if (underTilted)
            for (const Ref<Object>& rock : s.Rocks(Lane::Background)) rock->GetTransform().SetParent(&tilted, true);
        int moved = 0, reset = 0;
        for (int frame = 0; frame < 180; ++frame) {
            std::vector<Vec3> before;
            for (const Ref<Object>& rock : s.Rocks(Lane::Background)) {
                Transform& t = rock->GetTransform();
                // A height of -0 is where composing through the parent and back is not the identity.
                if (frame == 30 && t.LocalPosition().x < EnvironmentManager::DEFAULT_ROCK_XPOS)
                    t.SetLocalPosition({t.LocalPosition().x, -0.0f, -0.0f});
                before.push_back(t.LocalPosition());
            }
            h.Frames(1);
            const float dt = world.GetTime().DeltaTime();
            for (std::size_t r = 0; r < before.size(); ++r) {
                Transform& t = s.Rocks(Lane::Background)[r]->GetTransform();
                const auto now = Bits(t.LocalPosition());
                if (now == Bits(before[r])) continue;  // waiting, or just taken
                shadow.SetParent(t.Parent(), false);
                shadow.SetLocalPosition(before[r]);
                const Vec3 p = shadow.Position();
                shadow.SetPosition(p - Vec3{speed, 0.0f, 0.0f} * dt);
                if (now == Bits(shadow.LocalPosition())) {
                    ++moved;
                    continue;
                }
                shadow.SetPosition({EnvironmentManager::DEFAULT_ROCK_XPOS, p.y, 0.0f});
                EXPECT_EQ(now, Bits(shadow.LocalPosition())) << "rock " << r << " in frame " << frame;
                ++reset;
            }
        }
        EXPECT_GT(moved, 150);
        EXPECT_GE(reset, 1);
    }
}

TEST(Scenery, ForegroundRocksComeOnlyDuringARunAboveBaby) {
    struct Case {
        const char* name;
        bool inRun;
        ScenarioDifficulty level;
        bool rocks;
    };
    const Case cases[] = {{"a run at Baby", true, ScenarioDifficulty::Baby, false},
                          {"the menu at Easy", false, ScenarioDifficulty::Easy, false},
                          {"a run at Easy", true, ScenarioDifficulty::Easy, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HarnessOptions options;  // every second, if the conditions allow
        options.tuningPatch = R"({"scenery":{"rocks":{"foreground":{"easy":[1,1]}}}})";
        GameHarness h(options);
        h.GetSession().Scene().enemy->debugStartingScenarioDifficulty = c.level;
        if (c.inRun) {
            ASSERT_TRUE(FloatingRunAt(h, c.level));
        }
        h.Seconds(20.0);
        EXPECT_EQ(Scenery(h).RockRuns(Lane::Foreground) > 0, c.rocks);
    }
}

TEST(Scenery, TheForegroundIntervalIsDrawnFromTheCurrentLevelsBounds) {
    struct Case {
        ScenarioDifficulty level;
        float lo, hi;
    };
    const Case cases[] = {{ScenarioDifficulty::Easy, 10, 18}, {ScenarioDifficulty::Medium, 7, 14},
                          {ScenarioDifficulty::Hard, 5, 10}, {ScenarioDifficulty::Hogwild, 3, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        HarnessOptions options;
        options.tuningPatch = R"({"scenery":{"rocks":{"foreground":{"easy":[10,18],"medium":[7,14],"hard":[5,10],)"
                              R"("hogwild":[3,7]}}}})";
        GameHarness h(options);
        ASSERT_TRUE(FloatingRunAt(h, c.level));
        EnvironmentManager& s = Scenery(h);
        ASSERT_TRUE(h.RunUntil([&] { return s.RockRuns(Lane::Foreground) >= 1; }, 25.0));
        EXPECT_GE(s.RockTime(Lane::Foreground), c.lo);
        EXPECT_LE(s.RockTime(Lane::Foreground), c.hi);
    }
}

TEST(Scenery, SeagullsCallEverySevenToTwentySecondsAndAThirdOfTheTimeTwice) {
    GameHarness h;
    AudioSystem& audio = h.GetWorld().GetAudio();
    std::vector<double> calls;  // real seconds of each call
    std::size_t seen = 0;
    for (int frame = 0; frame < 60 * 900; ++frame) {
        h.Frames(1);
        const auto& played = audio.Played();
        for (; seen < played.size(); ++seen) {
            if (played[seen].clip != "seagull") continue;
            calls.push_back(static_cast<double>(frame) / 60.0);
            EXPECT_GE(played[seen].pitch, 0.8f);
            EXPECT_LE(played[seen].pitch, 1.2f);
        }
        if (seen > 3000) {  // the record keeps the last 4096 plays
            audio.ClearPlayed();
            seen = 0;
        }
    }
    int doubles = 0, groups = 0;
    double lastGroup = -1.0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const double gap = i == 0 ? calls[i] : calls[i] - calls[i - 1];
        if (i > 0 && gap < 1.0) {
            EXPECT_GE(gap, 0.2 - 1e-6);
            EXPECT_LE(gap, 0.5 + 1.0 / 60.0);
            ++doubles;
            continue;
        }
        if (lastGroup >= 0.0) {
            EXPECT_GE(calls[i] - lastGroup, 7.0 - 1.0 / 60.0);
            EXPECT_LE(calls[i] - lastGroup, 20.0 + 1.0 / 60.0);
        }
        lastGroup = calls[i];
        ++groups;
    }
    ASSERT_GE(groups, 40);
    EXPECT_GT(doubles, groups / 6) << "about a third of the calls are double";
    EXPECT_LT(doubles, groups / 2 + 1);
}

TEST(Scenery, WithTheGamePausedNothingMovesAndNoClockAdvances) {
    GameHarness h;
    ASSERT_TRUE(FloatingRunAt(h, ScenarioDifficulty::Baby));
    h.Seconds(3.0);  // a background and a horizon rock on their way
    EnvironmentManager& s = Scenery(h);
    h.GetManager().PauseGame();
    ASSERT_EQ(h.GetWorld().GetTime().TimeScale(), 0.0f);
    auto snapshot = [&] {
        std::vector<float> v{s.RockTick(Lane::Background), s.RockTick(Lane::Horizon), s.RockTick(Lane::Foreground),
                             s.SeagullTick()};
        for (Lane lane : {Lane::Background, Lane::Horizon, Lane::Foreground})
            for (const Ref<Object>& rock : s.Rocks(lane)) v.push_back(rock->GetTransform().Position().x);
        for (const char* band : {"sea_back", "sea_mid", "sea_front", "Clouds"})
            v.push_back(h.Find(band)->GetTransform().LocalPosition().x);
        return v;
    };
    const std::vector<float> before = snapshot();
    h.Seconds(2.0);
    EXPECT_EQ(snapshot(), before);
}

TEST(Scenery, ASeaBandScrollsLeftAndJumpsBackAfterOneTile) {
    GameHarness h;
    const OceanScroller& band = *h.Find("sea_front")->GetComponent<OceanScroller>();
    const float start = band.StartPos().x;
    h.Seconds(1.0);
    EXPECT_NEAR(band.GetTransform().LocalPosition().x, start - band.scrollSpeed * 1.0f, 0.02f);
    // Past the reset position it is back where it started, within one frame's travel.
    const float oneTile = start - band.resetPosition;
    h.Seconds(oneTile / band.scrollSpeed);
    EXPECT_GE(band.GetTransform().LocalPosition().x, band.resetPosition);
    EXPECT_LT(band.GetTransform().LocalPosition().x, start + 0.001f);
    EXPECT_GT(band.GetTransform().LocalPosition().x, start - band.scrollSpeed * 1.1f);
}

TEST(Scenery, APannedImageMovesItsTextureRectangleAndKeepsItsSize) {
    GameHarness h;
    Object& o = h.GetWorld().CreateObject("Panned");
    Image& image = o.AddComponent<Image>();
    image.uvRect = {0.0f, 0.0f, 2.0f, 0.5f};
    RawImagePan& pan = o.AddComponent<RawImagePan>();
    pan.targetImage = &image;
    pan.xSpeed = 6.0f;
    pan.ySpeed = -3.0f;
    Object& bare = h.GetWorld().CreateObject("PannedNothing");
    RawImagePan& alone = bare.AddComponent<RawImagePan>();
    h.Seconds(2.0);
    // The rectangle is set from the timers before they advance: one frame behind them.
    const float t = pan.XTimer() - 1.0f / 60.0f;
    EXPECT_NEAR(image.uvRect.x, t * 6.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(image.uvRect.y, t * -3.0f / 60.0f, 1e-4f);
    EXPECT_EQ(image.uvRect.width, 2.0f);
    EXPECT_EQ(image.uvRect.height, 0.5f);
    EXPECT_NEAR(alone.XTimer(), 2.0f, 0.05f) << "without an image the clocks run all the same";

    h.GetWorld().GetTime().SetTimeScale(0.0f);
    h.Frames(1);  // the rectangle catches up with the timers once
    const Rect held = image.uvRect;
    h.Seconds(1.0);
    EXPECT_EQ(image.uvRect, held) << "no pan on paused time";
}

}  // namespace
}  // namespace oink
