// A frame of real play next to the bare Box2D step of the same world, in the same run: the real
// scene with the pilot playing, timed whole, next to (1) the time inside Box2D's step of the
// game's own world ("own step") and (2) a bare b2World that copies the game's world body for
// body before each frame ("bare step"). Prints the ratios and how many times real time each one
// runs. The pilot stands in for a player's finger: its own thinking is timed apart ("pilot us").
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/Autopilot.h"
#include "app/Session.h"
#include "BenchSupport.h"
#include "enemy/EnemyBoat.h"
#include "entities/BackgroundObject.h"
#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "platform/io/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "play/Boat.h"

namespace oink {
namespace {

constexpr double FRAME = 1.0 / 60.0;
using Clock = std::chrono::steady_clock;

b2World& WorldOf(Session& session) {
    RigidBody* rb = session.Scene().boat->GetComponent<RigidBody>();
    return *static_cast<b2Body*>(rb->Handle())->GetWorld();
}

// A bare copy of a Box2D world: the same bodies, fixtures and settings, no game code. Poses and
// velocities are copied over before every step, so the bare world steps exactly the game's state.
// It follows the game's world change by change (a body made or destroyed, a fixture remade, a
// pooled body switched on), so contacts come and go in it as they do in the game's own world.
class BareMirror {
public:
    explicit BareMirror(b2World& source) : source(source), bare(source.GetGravity()) {}

    void Sync() {
        ++generation;
        for (b2Body* b = source.GetBodyList(); b != nullptr; b = b->GetNext()) {
            Copy& copy = copies[b];
            if (copy.body == nullptr) copy.body = MakeBody(*b);
            copy.seen = generation;
            b2Body* m = copy.body;
            if (m->GetType() != b->GetType()) m->SetType(b->GetType());
            if (m->IsBullet() != b->IsBullet()) m->SetBullet(b->IsBullet());
            if (m->IsEnabled() != b->IsEnabled()) m->SetEnabled(b->IsEnabled());
            if (FixturesOf(*b) != copy.fixtures) CopyFixtures(*b, copy);
            for (b2Fixture *f = b->GetFixtureList(), *g = m->GetFixtureList(); f != nullptr && g != nullptr;
                 f = f->GetNext(), g = g->GetNext()) {
                if (g->IsSensor() != f->IsSensor()) g->SetSensor(f->IsSensor());
                const b2Filter& a = f->GetFilterData();
                const b2Filter& c = g->GetFilterData();
                if (a.categoryBits != c.categoryBits || a.maskBits != c.maskBits || a.groupIndex != c.groupIndex)
                    g->SetFilterData(a);
            }
            // Untouched bodies keep their broad-phase proxies still, as in the game's world.
            if (m->GetPosition() != b->GetPosition() || m->GetAngle() != b->GetAngle())
                m->SetTransform(b->GetPosition(), b->GetAngle());
            m->SetLinearVelocity(b->GetLinearVelocity());
            m->SetAngularVelocity(b->GetAngularVelocity());
            m->SetGravityScale(b->GetGravityScale());
            m->SetAwake(b->IsAwake());
        }
        std::erase_if(copies, [this](auto& entry) {
            if (entry.second.seen == generation) return false;
            bare.DestroyBody(entry.second.body);
            ++changes;
            return true;
        });
    }
    void Step() { bare.Step(static_cast<float>(FRAME), 8, 3); }
    [[nodiscard]] int BodyCount() const { return bare.GetBodyCount(); }
    /// Bodies made or destroyed and fixtures remade in the copy so far.
    [[nodiscard]] long long Changes() const { return changes; }

private:
    struct Copy {
        b2Body* body = nullptr;
        std::vector<const b2Fixture*> fixtures;  // the source's, when last copied
        long long seen = 0;
    };

    static std::vector<const b2Fixture*> FixturesOf(const b2Body& b) {
        std::vector<const b2Fixture*> list;
        for (const b2Fixture* f = b.GetFixtureList(); f != nullptr; f = f->GetNext()) list.push_back(f);
        return list;
    }

    b2Body* MakeBody(const b2Body& b) {
        ++changes;
        b2BodyDef def;
        def.type = b.GetType();
        def.position = b.GetPosition();
        def.angle = b.GetAngle();
        def.linearDamping = b.GetLinearDamping();
        def.angularDamping = b.GetAngularDamping();
        def.fixedRotation = b.IsFixedRotation();
        def.bullet = b.IsBullet();
        def.enabled = b.IsEnabled();
        def.allowSleep = b.IsSleepingAllowed();
        def.gravityScale = b.GetGravityScale();
        return bare.CreateBody(&def);
    }

    void CopyFixtures(const b2Body& b, Copy& copy) {
        ++changes;
        b2Body* m = copy.body;
        while (m->GetFixtureList() != nullptr) m->DestroyFixture(m->GetFixtureList());
        // Box2D lists a body's fixtures newest first: made oldest first, the copy lists them alike.
        copy.fixtures = FixturesOf(b);
        for (auto it = copy.fixtures.rbegin(); it != copy.fixtures.rend(); ++it) {
            const b2Fixture* f = *it;
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.friction = f->GetFriction();
            fd.density = f->GetDensity();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            m->CreateFixture(&fd);
        }
        b2MassData md;
        b.GetMassData(&md);
        if (b.GetType() == b2_dynamicBody) m->SetMassData(&md);
    }

    b2World& source;
    b2World bare;
    std::unordered_map<b2Body*, Copy> copies;
    long long generation = 0;
    long long changes = 0;
};

// The menu; a run before the enemy's first volley (its opening wait made endless), so only the pig
// and the boat move; a run with the enemy firing as it does in play (a seeded session's share of
// time inside the step); a run with 30 shots kept in flight.
enum class Scenario { Menu, HeldFire, EnemyVolleys, KeptVolleys };

// Keeps `target` shots in play: a shot is fired from the enemy's spawn spots (a background flight
// that drops a pooled body after a second) whenever fewer bodies than that are in play or on the way.
void KeepVolleysGoing(Session& session, std::size_t target, int& nextSpot) {
    EntityManager* em = session.Scene().entities.Get();
    const EnemyBoat* enemy = session.Scene().enemy.Get();
    if (em == nullptr || enemy == nullptr || enemy->SpawnSpots().empty()) return;
    if (session.Scene().manager->GS() != Manager::GameState::GameStarted) return;
    const std::size_t inPlay = em->PhysicsBodiesInUse().size() + em->BackgroundObjectsInUse().size();
    if (inPlay >= target + 1) return;  // the pig is one of the bodies in use
    BackgroundObject* shot = (nextSpot % 3 == 0) ? em->GetBackgroundCrate() : em->GetBackgroundMelon();
    if (shot == nullptr) return;
    const int spot = nextSpot++ % static_cast<int>(enemy->SpawnSpots().size());
    shot->Initialize(shot->GetTransform().Position(), spot);
}

void BM_PlayFrameVsBareStep(benchmark::State& state) {
    LogCapture quiet;
    const auto scenario = static_cast<Scenario>(state.range(0));
    const auto volleys = static_cast<std::size_t>(state.range(1));
    const std::string folder = bench::TempFolder();
    auto session = bench::MakeSession(folder, 5);
    if (scenario == Scenario::HeldFire) session->Scene().enemy->initialWait = 1e9f;
    // A pilot that rarely misses, so a run lasts through the whole measurement.
    Autopilot pilot(6, 1.0f);
    const Manager& manager = *session->Scene().manager;
    int nextSpot = 0;
    auto steer = [&] {
        if (scenario != Scenario::Menu) pilot.Step(*session);
    };
    auto frame = [&] {
        if (scenario == Scenario::KeptVolleys) KeepVolleysGoing(*session, volleys, nextSpot);
        session->Frame(FRAME);
    };
    // Into the state measured: the menu after the splash, or a run under way with every pool grown.
    for (int i = 0; i < 60 * 8; ++i) steer(), frame();
    if (scenario != Scenario::Menu)
        for (int i = 0; i < 60 * 60 && manager.GS() != Manager::GameState::GameStarted; ++i) steer(), frame();
    for (int i = 0; i < 60 * 5; ++i) steer(), frame();

    BareMirror mirror(WorldOf(*session));
    Physics& physics = session->GetWorld().GetPhysics();
    // The game's own step is timed on every other frame only: its two clock reads would otherwise
    // be counted as the game's work. Frames of either kind are alike, so each figure is a mean
    // over its half.
    double ownSeconds = 0.0, gameSeconds = 0.0, bareSeconds = 0.0, pilotSeconds = 0.0;
    long long frames = 0, ownFrames = 0, playFrames = 0, bodiesInPlay = 0;
    EntityManager& em = *session->Scene().entities;
    for (auto _ : state) {
        const bool timeOwnStep = (frames & 1) != 0;
        physics.MeasureBox2dSteps(timeOwnStep);
        const double ownBefore = physics.Box2dStepSeconds();
        mirror.Sync();
        const auto t0 = Clock::now();
        mirror.Step();
        const auto t1 = Clock::now();
        steer();
        const auto t2 = Clock::now();
        frame();
        const auto t3 = Clock::now();
        const double game = std::chrono::duration<double>(t3 - t2).count();
        pilotSeconds += std::chrono::duration<double>(t2 - t1).count();
        bareSeconds += std::chrono::duration<double>(t1 - t0).count();
        if (timeOwnStep) {
            ownSeconds += physics.Box2dStepSeconds() - ownBefore;
            ++ownFrames;
        } else {
            gameSeconds += game;
        }
        state.SetIterationTime(game);
        ++frames;
        if (manager.GS() == Manager::GameState::GameStarted) ++playFrames;
        bodiesInPlay += static_cast<long long>(em.PhysicsBodiesInUse().size());
    }
    physics.MeasureBox2dSteps(false);
    const double n = static_cast<double>(frames);
    // The game's own world, timed inside its Box2D step: the same state to the bit, where the copy
    // steps a state the game has yet to change (and moves its bodies into place before each step,
    // which costs the copy's broad phase more than the game's).
    const double gameFrame = gameSeconds / static_cast<double>(frames - ownFrames);
    const double ownStep = ownSeconds / static_cast<double>(ownFrames);
    const double bareStep = bareSeconds / n;
    state.counters["own step us"] = ownStep * 1e6;
    state.counters["frame / own step"] = gameFrame / ownStep;
    state.counters["share in own step"] = ownStep / gameFrame;
    state.counters["own step x real time"] = FRAME / ownStep;
    state.counters["bare step us"] = bareStep * 1e6;
    state.counters["pilot us"] = pilotSeconds / n * 1e6;
    state.counters["frame / bare step"] = gameFrame / bareStep;
    state.counters["frame x real time"] = FRAME / gameFrame;
    state.counters["bare x real time"] = FRAME / bareStep;
    state.counters["share in step"] = bareStep / gameFrame;
    state.counters["bodies"] = mirror.BodyCount();
    state.counters["copy changes / frame"] = static_cast<double>(mirror.Changes()) / n;
    state.counters["in play"] = static_cast<double>(bodiesInPlay) / n;
    state.counters["play frames"] = static_cast<double>(playFrames);
    const char* names[] = {"menu", "run before the first volley: pig and boat", "run: the enemy's volleys",
                           "run: 30 shots kept in flight"};
    state.SetLabel(names[state.range(0)]);
    session.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlayFrameVsBareStep)
    ->Args({static_cast<int>(Scenario::Menu), 0})
    ->Args({static_cast<int>(Scenario::HeldFire), 0})
    ->Args({static_cast<int>(Scenario::EnemyVolleys), 0})
    ->Args({static_cast<int>(Scenario::KeptVolleys), 30})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace oink
