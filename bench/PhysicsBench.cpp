// What one physics step costs through the engine (RigidBody, Collider, pose sync, contact dispatch)
// against the same scene stepped by a bare Box2D world: 30 circles and boxes in a walled pit.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace oink {
namespace {

// Spawns() puts six bodies in a row, so 30 fills five rows, half circles and half boxes. The
// benchmark labels spell out "30 bodies" as plain text and must be changed along with this number.
constexpr int BODIES = 30;
// The pile settles and sleeps after about two seconds; throwing it in again every 1.5 s keeps
// every step busy.
constexpr int STEPS_PER_THROW = 90;
constexpr float STEP = 1.0f / 60.0f;
constexpr float RADIUS = 0.3f;
// Full edge length, twice RADIUS, so balls and crates are equally wide. Box2D's SetAsBox takes
// half extents, which is why the bare benchmark halves it while BuildPit passes it whole.
constexpr float BOX = 0.6f;

struct Spawn {
    Vec2 position;
    Vec2 velocity;
    bool circle;
};

// Computes the same layout on every call, so both worlds and every throw start alike. For i = 7,
// col and row are 1: a box at (-1.8, 3.5) with velocity (-2, -1). Spacing of 1.2 by 1.5 keeps the
// 0.6-wide bodies from overlapping at the start. Even columns move right and odd ones left, so
// neighbours collide, and higher rows fall faster.
std::array<Spawn, BODIES> Spawns() {
    std::array<Spawn, BODIES> s{};
    for (int i = 0; i < BODIES; ++i) {
        const auto col = static_cast<float>(i % 6);
        const auto row = static_cast<float>(i / 6);
        s[static_cast<std::size_t>(i)] = {{-3.0f + 1.2f * col, 2.0f + 1.5f * row},
                                          {(i % 2 == 0 ? 2.0f : -2.0f), -1.0f * row},
                                          i % 2 == 0};
    }
    return s;
}

struct Wall {
    Vec2 center;
    Vec2 size;
};
// Floor, left wall, right wall. The floor's top lies at y = 0 and the inner faces at x = -5 and 5,
// which leaves room around spawn positions of x -3 to 3 and y 2 to 8.
constexpr std::array<Wall, 3> WALLS{{{{0.0f, -0.5f}, {12.0f, 1.0f}},
                                     {{-5.5f, 8.0f}, {1.0f, 18.0f}},
                                     {{5.5f, 8.0f}, {1.0f, 18.0f}}}};

void BM_PhysicsStepBareBox2D(benchmark::State& state) {
    b2World world(b2Vec2(0.0f, -9.81f));
    for (const Wall& w : WALLS) {
        b2BodyDef def;
        def.position.Set(w.center.x, w.center.y);
        b2Body* b = world.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(w.size.x * 0.5f, w.size.y * 0.5f);
        b2FixtureDef fd;
        fd.shape = &shape;
        // BuildPit sets no friction, density or restitution, so the engine's side runs on its
        // colliders' own values. The two benchmarks are comparable only while those agree with the
        // numbers written here and for the bodies below.
        fd.friction = 0.4f;
        fd.restitution = 0.0f;
        b->CreateFixture(&fd);
    }
    const auto spawns = Spawns();
    std::vector<b2Body*> bodies;
    for (const Spawn& s : spawns) {
        // No position is set here, so every body starts at the origin; thrown() must run before
        // the first step to spread them out.
        b2BodyDef def;
        def.type = b2_dynamicBody;
        b2Body* b = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = RADIUS;
        b2PolygonShape box;
        box.SetAsBox(BOX * 0.5f, BOX * 0.5f);
        b2FixtureDef fd;
        // The two shape types share only their base class, so one side needs the cast for the
        // conditional to have a type. CreateFixture clones the shape, so these locals may go out
        // of scope afterwards.
        fd.shape = s.circle ? static_cast<const b2Shape*>(&circle) : &box;
        fd.density = 1.0f;
        fd.friction = 0.4f;
        fd.restitution = 0.0f;
        b->CreateFixture(&fd);
        bodies.push_back(b);
    }
    auto thrown = [&] {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            bodies[i]->SetTransform(b2Vec2(spawns[i].position.x, spawns[i].position.y), 0.0f);
            bodies[i]->SetLinearVelocity(b2Vec2(spawns[i].velocity.x, spawns[i].velocity.y));
            bodies[i]->SetAngularVelocity(0.0f);
            // SetTransform alone does not wake a sleeping body, and a body left asleep would drop
            // out of the measured work.
            bodies[i]->SetAwake(true);
        }
    };
    thrown();
    int steps = 0;
    for (auto _ : state) {
        world.Step(STEP, 8, 3);
        // The count is raised first, so the first new throw comes after step 90. The timer is
        // paused around it to keep the reset out of the step's cost.
        if (++steps % STEPS_PER_THROW == 0) {
            state.PauseTiming();
            thrown();
            state.ResumeTiming();
        }
    }
    state.SetLabel("30 bodies, bare Box2D");
}
BENCHMARK(BM_PhysicsStepBareBox2D);

// The same pit built from engine objects; returns the bodies in spawn order.
std::vector<RigidBody*> BuildPit(World& world) {
    // Walls get a collider but no RigidBody, so they are missing from the returned list and Throw
    // never moves them.
    for (const Wall& w : WALLS) {
        Object& o = world.CreateObject("wall");
        o.GetTransform().SetPosition(w.center);
        o.AddComponent<BoxCollider>(w.size);
    }
    std::vector<RigidBody*> bodies;
    for (const Spawn& s : Spawns()) {
        Object& o = world.CreateObject(s.circle ? "ball" : "crate");
        bodies.push_back(&o.AddComponent<RigidBody>());
        if (s.circle) {
            o.AddComponent<CircleCollider>(RADIUS);
        } else {
            o.AddComponent<BoxCollider>(Vec2{BOX, BOX});
        }
    }
    return bodies;
}

// Matches bodies to spawns by index, so the list must keep BuildPit's order and hold no more than
// BODIES entries. It also gives the bodies their first positions, since BuildPit creates them
// without any.
void Throw(const std::vector<RigidBody*>& bodies) {
    const auto spawns = Spawns();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->MovePosition(spawns[i].position);
        bodies[i]->MoveRotation(0.0f);
        bodies[i]->SetVelocity(spawns[i].velocity);
        bodies[i]->SetAngularVelocity(0.0f);
    }
}

// Drives Physics directly instead of through World::Frame, so the rest of the frame loop stays out
// of the figure; stepping and contact dispatch are timed together.
void BM_PhysicsStepEngine(benchmark::State& state) {
    World world;
    const auto bodies = BuildPit(world);
    Throw(bodies);
    Physics& physics = world.GetPhysics();
    int steps = 0;
    for (auto _ : state) {
        physics.Step(STEP);
        physics.DispatchContacts();
        if (++steps % STEPS_PER_THROW == 0) {
            state.PauseTiming();
            Throw(bodies);
            state.ResumeTiming();
        }
    }
    state.SetLabel("30 bodies, Physics::Step + DispatchContacts");
}
BENCHMARK(BM_PhysicsStepEngine);

// The same pit run through the whole frame loop; the difference from BM_PhysicsStepEngine shows
// what World::Frame adds around the physics.
void BM_PhysicsFrameEngine(benchmark::State& state) {
    World world;
    const auto bodies = BuildPit(world);
    Throw(bodies);
    world.Frame(STEP);  // starts every component
    int steps = 0;
    for (auto _ : state) {
        world.Frame(STEP);
        if (++steps % STEPS_PER_THROW == 0) {
            state.PauseTiming();
            Throw(bodies);
            state.ResumeTiming();
        }
    }
    state.SetLabel("30 bodies, World::Frame with physics only");
}
BENCHMARK(BM_PhysicsFrameEngine);

}  // namespace
}  // namespace oink
