// Particle effects: when they count as playing, emission, capacity and which clock they run on.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"

namespace oink {
namespace {

// Drives ParticleSystem through a real World: effects are set up inside a BuildScope, started with
// Play and advanced by World::Frame, after which the tests read flags, counts and the particle
// array. MakeEffect and Run serve the tests about timing, with a steady emission rate; MakeStill
// serves those that follow single particles. Bursts are born within Play itself, so tests can
// inspect them before a frame has run.
constexpr double FRAME = 0.05;

// The framework constructs a new fixture for each test, so no effect or clock setting carries over
// through the world.
class ParticleSystemTest : public ::testing::Test {
protected:
    // The build scope lasts until the return, so the settings are in place before it closes. The
    // rate of 20 a second comes to one particle per 0.05 s frame.
    ParticleSystem& MakeEffect(float duration, float lifetime, bool loop) {
        World::BuildScope build(world);
        Object& o = world.CreateObject("fx");
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.duration = duration;
        ps.startLifetime = lifetime;
        ps.loop = loop;
        ps.rateOverTime = 20.0f;
        return ps;
    }
    void Run(double seconds) {
        // Rounds to whole frames: a quotient that lands just under 9 for 0.45 / 0.05 would lose a
        // frame in a bare cast, while adding 0.5 first keeps it at 9.
        for (int i = 0, n = static_cast<int>(seconds / FRAME + 0.5); i < n; ++i) world.Frame(FRAME);
    }
    World world;
};

TEST_F(ParticleSystemTest, AOneShotPlaysUntilItsDurationAndLastLifetimeAreOver) {
    ParticleSystem& ps = MakeEffect(1.0f, 0.5f, false);
    EXPECT_FALSE(ps.IsPlaying());
    ps.Play();
    EXPECT_TRUE(ps.IsPlaying());
    Run(1.0);
    EXPECT_FALSE(ps.IsEmitting()) << "emission ends with the duration";
    EXPECT_GT(ps.ParticleCount(), 0);
    Run(0.45);
    EXPECT_TRUE(ps.IsPlaying()) << "particles born at the end still live";
    // Reaches 1.5 s, the duration of 1.0 plus the lifetime of 0.5, by which time the last particle
    // is dead.
    Run(0.05);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 0);

    // Gives the finished effect two more frames in which to come to rest, so that the second Play
    // has to wake it.
    Run(0.1);
    EXPECT_TRUE(ps.UpdatesAtRest()) << "a finished effect costs its frame nothing";

    ps.Play();
    EXPECT_TRUE(ps.IsPlaying()) << "a finished effect plays again";
    EXPECT_EQ(ps.PlayCount(), 2);
    Run(0.5);
    EXPECT_GT(ps.ParticleCount(), 1) << "woken, it emits and moves again";
    // The count shows emission; an age above zero shows that live particles are being updated too.
    EXPECT_GT(ps.Particles()[0].age, 0.0f);
}

TEST_F(ParticleSystemTest, ALoopingEffectPlaysUntilStopThenItsParticlesPlayOut) {
    ParticleSystem& ps = MakeEffect(0.5f, 0.4f, true);
    ps.Play();
    Run(5.0);
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsEmitting());
    EXPECT_NEAR(ps.ParticleCount(), 8, 1) << "20 a second living 0.4 s";

    ps.Stop();
    // Stop ends playing at once, though particles remain. A one-shot that runs out by itself keeps
    // playing until its last particle dies.
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_GT(ps.ParticleCount(), 0) << "a plain stop lets live particles finish";
    Run(0.4);
    EXPECT_EQ(ps.ParticleCount(), 0);

    ps.Play();
    Run(1.0);
    // With true the live particles go immediately, with no frame needed.
    ps.Stop(true);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleSystemTest, ClearEndsAOneShotWhoseEmissionIsOver) {
    ParticleSystem& ps = MakeEffect(0.2f, 5.0f, false);
    ps.Play();
    // Past the 0.2 s duration but well within the 5 s lifetimes: only the live particles keep the
    // effect playing, so removing them must end it.
    Run(0.5);
    ASSERT_TRUE(ps.IsPlaying());
    ps.Clear();
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleSystemTest, BurstsFillAFixedCapacityAndNeverGrowIt) {
    ParticleSystem* ps = nullptr;
    {
        World::BuildScope build(world);
        ps = &world.CreateObject("fx").AddComponent<ParticleSystem>();
        ps->maxParticles = 16;
        ps->burstCount = 50;
        ps->rateOverTime = 0.0f;
    }
    // Taken after the capacity is set, so this is the address of the array for 16 particles, to be
    // compared after a second burst.
    const Particle* storage = ps->Particles();
    ps->Play();
    // The burst asks for 50; births beyond the 16 places are dropped.
    EXPECT_EQ(ps->ParticleCount(), 16);
    // Empties the array, so the second burst has room to fill it again.
    ps->Stop(true);
    ps->Play();
    EXPECT_EQ(ps->Particles(), storage) << "the array is sized once";
}

TEST_F(ParticleSystemTest, ScaledEffectsFreezeAtTimeScaleZeroAndUnscaledOnesGoOn) {
    ParticleSystem& scaled = MakeEffect(0.2f, 0.3f, false);
    ParticleSystem& unscaled = MakeEffect(0.2f, 0.3f, false);
    unscaled.useUnscaledTime = true;
    scaled.Play();
    unscaled.Play();
    // World frames go on as before, but scaled time stands still. The 1 s run exceeds the 0.2 s
    // duration plus 0.3 s lifetime, enough for the unscaled effect to finish.
    world.GetTime().SetTimeScale(0.0f);
    Run(1.0);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_FLOAT_EQ(scaled.CycleTime(), 0.0f);
    EXPECT_FALSE(unscaled.IsPlaying());
}

// Born one at a time where the object stands, each with its own lifetime, flying nowhere.
ParticleSystem& MakeStill(World& world) {
    World::BuildScope build(world);
    auto& ps = world.CreateObject("fx").AddComponent<ParticleSystem>();
    // One birth per Play and no steady rate, so the caller decides when and where each particle
    // appears.
    ps.burstCount = 1;
    ps.rateOverTime = 0.0f;
    // Equal ends leave the random speed a single possible value.
    ps.startSpeedMin = ps.startSpeedMax = 0.0f;
    return ps;
}

TEST_F(ParticleSystemTest, TheDeadAreReplacedByTheLastLiveParticleSoTheDrawOrderIsKept) {
    ParticleSystem& ps = MakeStill(world);
    const float lifetimes[] = {0.1f, 1.0f, 0.1f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        // Particle i is born at x = i and does not move, so its x identifies it after the array is
        // reordered.
        ps.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        ps.startLifetime = lifetimes[i];
        // A plain Stop keeps the particles born so far and lets the next Play burst again.
        ps.Stop();
        ps.Play();
    }
    ASSERT_EQ(ps.ParticleCount(), 4);
    // A single 0.15 s frame outlasts the two 0.1 s lifetimes. By x the array goes from 0 1 2 3 to
    // 3 1 2 when the first dies, then to 3 1.
    world.Frame(0.15);
    ASSERT_EQ(ps.ParticleCount(), 2);
    // The first dies and the last takes its place; the third dies as the last one left.
    EXPECT_FLOAT_EQ(ps.Particles()[0].position.x, 3.0f);
    EXPECT_FLOAT_EQ(ps.Particles()[1].position.x, 1.0f);
    EXPECT_FLOAT_EQ(ps.Particles()[0].age, 0.15f) << "the particle moved in ages once, not twice";
}

TEST_F(ParticleSystemTest, ANewDirectionTurnsTheNextParticles) {
    ParticleSystem& ps = MakeStill(world);
    ps.startSpeedMin = ps.startSpeedMax = 2.0f;
    ps.spreadDegrees = 0.0f;
    ps.direction = {1.0f, 0.0f};
    ps.Play();
    // Changed while the first particle is alive: it must keep the velocity it was born with, and
    // only the second takes the new direction.
    ps.direction = {0.0f, -1.0f};
    ps.Stop();
    ps.Play();
    ASSERT_EQ(ps.ParticleCount(), 2);
    EXPECT_NEAR(ps.Particles()[0].velocity.x, 2.0f, 1e-5f);
    EXPECT_NEAR(ps.Particles()[0].velocity.y, 0.0f, 1e-5f);
    EXPECT_NEAR(ps.Particles()[1].velocity.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ps.Particles()[1].velocity.y, -2.0f, 1e-5f);
}

TEST_F(ParticleSystemTest, ParticlesAreBornAtTheObjectAndFallWithGravity) {
    ParticleSystem* ps = nullptr;
    {
        World::BuildScope build(world);
        Object& o = world.CreateObject("fx");
        o.GetTransform().SetPosition({3, 4, 0});
        ps = &o.AddComponent<ParticleSystem>();
        ps->burstCount = 1;
        ps->rateOverTime = 0.0f;
        ps->startSpeedMin = ps->startSpeedMax = 0.0f;
        ps->gravity = 10.0f;
        ps->startLifetime = 2.0f;
    }
    ps->Play();
    ASSERT_EQ(ps->ParticleCount(), 1);
    EXPECT_EQ(ps->Particles()[0].position, (Vec3{3, 4, 0}));
    ps->GetTransform().SetPosition({0, 0, 0});
    Run(0.5);
    const Particle& p = ps->Particles()[0];
    EXPECT_FLOAT_EQ(p.position.x, 3.0f) << "particles live in the world, not on the object";
    // The bounds leave room for stepping. Ten frames of 0.05 s drop it 1.375 if velocity is
    // updated before position, and 1.125 the other way round.
    EXPECT_LT(p.position.y, 4.0f - 1.0f) << "about half g t^2 = 1.25 below";
    EXPECT_GT(p.position.y, 4.0f - 1.5f);
}


// Sizes and directions follow the world scale and turn of the whole chain above the effect, to the
// bit: short chains, one with a turned and flipped level, and one deeper than the usual walk.
TEST(ParticleEmissionFrameTest, ParticlesTakeTheWorldScaleAndTurnOfTheChainAboveThem) {
    // Local values, relative to the level above; the rotation is in degrees.
    struct Level {
        float rotation;
        Vec3 scale;
    };
    struct Case {
        const char* name;
        std::vector<Level> levels;  // root first; the effect sits on the last
    };
    std::vector<Level> deep;
    // Turns run from 7.5 to 26.5 degrees and both scales differ from 1, so a level left out would
    // alter the angle and the size.
    for (int i = 0; i < 20; ++i) deep.push_back({7.5f + static_cast<float>(i), {1.1f, 0.9f, 1.0f}});
    const Case cases[] = {
        {"the effect alone", {{33.0f, {2.0f, 3.0f, 1.0f}}}},
        {"three levels", {{10.0f, {1.5f, 1.5f, 1.0f}}, {-47.3f, {0.7f, 1.3f, 1.0f}}, {0.1f, {1.0f, 1.0f, 1.0f}}}},
        {"a flipped level", {{90.0f, {-1.0f, 1.0f, 1.0f}}, {12.5f, {0.3f, -2.0f, 1.0f}}}},
        {"twenty levels", deep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        ParticleSystem* ps = nullptr;
        {
            World::BuildScope build(world);
            // The first object gets no parent and becomes the root; each later one hangs from the
            // object before it.
            Transform* parent = nullptr;
            for (const Level& level : c.levels) {
                Object& o = world.CreateObject("level", parent);
                o.GetTransform().SetLocalRotation(level.rotation);
                o.GetTransform().SetLocalScale(level.scale);
                parent = &o.GetTransform();
            }
            // parent now points at the deepest level. A case needs at least one level, or this
            // would dereference null.
            ps = &parent->GetObject().AddComponent<ParticleSystem>();
            ps->burstCount = 1;
            ps->rateOverTime = 0.0f;
            // With size and speed both 1, the particle's size and the length of its velocity are
            // the scale factor itself.
            ps->startSizeMin = ps->startSizeMax = 1.0f;
            ps->startSpeedMin = ps->startSpeedMax = 1.0f;
            ps->spreadDegrees = 0.0f;
            ps->direction = {1.0f, 0.0f};
        }
        ps->Play();
        ASSERT_EQ(ps->ParticleCount(), 1);
        const Transform& t = ps->GetTransform();
        const Vec3 lossy = t.LossyScale();
        // Absolute values keep a mirrored axis from cancelling the other: scales of -1 and 1
        // average to 1, not 0.
        const float scale = 0.5f * (std::fabs(lossy.x) + std::fabs(lossy.y));
        // The leading 0 is the angle of the direction (1, 0); the world turn is added to it in
        // radians.
        const float angle = 0.0f + t.Rotation() * (std::numbers::pi_v<float> / 180.0f);
        const Particle& p = ps->Particles()[0];
        // These comparisons are exact, so the expected values depend on the order of the float
        // operations above: an algebraically equal rewrite could differ in the last bit and fail.
        EXPECT_EQ(p.size, scale);
        EXPECT_EQ(p.position, t.Position());
        EXPECT_EQ(p.velocity.x, std::cos(angle) * scale);
        EXPECT_EQ(p.velocity.y, std::sin(angle) * scale);
    }
}

}  // namespace
}  // namespace oink
