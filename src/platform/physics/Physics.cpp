// Box2D world behind Physics: poses are synced around each step, contacts are queued by the
// listener during the step and handed to components after it, when the world is unlocked.
#include "platform/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/math/StateHash.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

// Box2D times every step, island and TOI pass for its b2Profile, reading the wall clock several
// times a step; nothing here reads that profile. Debian's library calls its timer through the
// dynamic symbol table, so these definitions in the executable take the place of its own and
// the step reads no clock. (b2World::GetProfile then reports zeros.)
#if defined(__linux__) || defined(__APPLE__)
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
#else
b2Timer::b2Timer() {}  // the web build's b2Timer has no fields
#endif
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

namespace oink {

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// Room for a busy step's contacts, so a frame in steady play does not grow the queues.
constexpr std::size_t CONTACT_RESERVE = 256;

struct PendingContact {
    Ref<Collider> a;
    Ref<Collider> b;
    Vec2 point{};
    Vec2 normal{};  // from a towards b
    bool trigger = false;
};

Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

class ContactQueue final : public b2ContactListener {
public:
    std::vector<PendingContact> pending;

    // Only queued here: the world is locked until the step returns.
    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider* a = ColliderOf(fa);
        Collider* b = ColliderOf(fb);
        if (a == nullptr || b == nullptr) return;
        PendingContact& c = pending.emplace_back();
        c.a.Reset(a);
        c.b.Reset(b);
        c.trigger = fa->IsSensor() || fb->IsSensor();
        if (c.trigger) return;  // sensors have no manifold
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const int n = contact->GetManifold()->pointCount;
        b2Vec2 p(0.0f, 0.0f);
        for (int i = 0; i < n; ++i) p += wm.points[i];
        if (n > 0) p *= 1.0f / static_cast<float>(n);
        c.point = {p.x, p.y};
        c.normal = {wm.normal.x, wm.normal.y};
    }
};

}  // namespace

struct Physics::Impl {
    explicit Impl(Vec2 g) : world(b2Vec2(g.x, g.y)) {
        world.SetContactListener(&queue);
        queue.pending.reserve(CONTACT_RESERVE);
        dispatching.reserve(CONTACT_RESERVE);
    }
    ContactQueue queue;  // declared before the world, which keeps a pointer to it
    b2World world;
    std::vector<PendingContact> dispatching;
    std::vector<RigidBody*> bodies;     // every RigidBody with a b2Body, in creation order
    // The bodies in the simulation, in the same order: most pooled bodies are parked, switched
    // off, and a step need not look at them.
    std::vector<RigidBody*> simulated;
    bool simulatedStale = true;
    std::vector<Collider*> standalone;  // colliders on a static body of their own
    // What the standalone colliders' poses were last pushed at: the world's count of writes to
    // watched transforms and its hierarchy version; stale when the list changed.
    std::uint64_t standaloneWrites = 0;
    std::uint64_t standaloneVersion = 0;
    bool standaloneStale = true;
    double box2dSeconds = 0.0;
    bool measuring = false;
};

Physics::Physics(Vec2 gravity) : impl(std::make_unique<Impl>(gravity)) {}
Physics::~Physics() = default;

Vec2 Physics::Gravity() const {
    const b2Vec2 g = impl->world.GetGravity();
    return {g.x, g.y};
}

bool Physics::IsStepping() const { return impl->world.IsLocked(); }

void* Physics::WorldHandle() { return &impl->world; }

void Physics::AddBody(RigidBody& body) {
    impl->bodies.push_back(&body);
    impl->simulatedStale = true;
}

void Physics::RemoveBody(RigidBody& body) {
    std::erase(impl->bodies, &body);
    std::erase(impl->simulated, &body);
}

void Physics::NoteBodySwitched() { impl->simulatedStale = true; }
void Physics::AddStaticCollider(Collider& collider) {
    impl->standalone.push_back(&collider);
    impl->standaloneStale = true;
}

void Physics::RemoveStaticCollider(Collider& collider) { std::erase(impl->standalone, &collider); }

void Physics::PushStandalonePoses() {
    if (impl->standalone.empty()) return;
    // They seldom move (walls, floors): while nothing they sit on was written and the hierarchy is
    // as it was, their poses are as last pushed and their chains need not be read.
    const World& world = impl->standalone.front()->GetWorld();
    const std::uint64_t version = world.HierarchyVersion();
    const bool rewatch = impl->standaloneStale || version != impl->standaloneVersion;
    if (!rewatch && world.WatchedPoseWrites() == impl->standaloneWrites) return;
    for (Collider* c : impl->standalone) {
        if (rewatch) c->GetTransform().Watch();  // the chain above it may be another now
        c->PushPose();
    }
    impl->standaloneWrites = world.WatchedPoseWrites();
    impl->standaloneVersion = version;
    impl->standaloneStale = false;
}

void Physics::Step(float dt) {
    if (impl->simulatedStale) {
        impl->simulated.clear();  // keeps its capacity
        for (RigidBody* rb : impl->bodies)
            if (rb->InSimulation()) impl->simulated.push_back(rb);
        impl->simulatedStale = false;
    }
    // Nothing below calls game code, so no list can change while it is walked.
    for (RigidBody* rb : impl->simulated) rb->PushPose();
    PushStandalonePoses();
    if (impl->measuring) {
        const auto start = std::chrono::steady_clock::now();
        impl->world.Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        impl->box2dSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    } else {
        impl->world.Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    }
    for (RigidBody* rb : impl->simulated) rb->PullPose();
}

void Physics::AddToHash(StateHash& hash) const {
    for (const RigidBody* body : impl->bodies) {
        const auto* b = static_cast<const b2Body*>(body->body);
        hash.Add(b->IsEnabled());
        hash.Add(b->IsAwake());
        const b2Vec2 p = b->GetPosition();
        const b2Vec2 v = b->GetLinearVelocity();
        hash.Add(p.x);
        hash.Add(p.y);
        hash.Add(b->GetAngle());
        hash.Add(v.x);
        hash.Add(v.y);
        hash.Add(b->GetAngularVelocity());
    }
}

void Physics::MeasureBox2dSteps(bool on) { impl->measuring = on; }

double Physics::Box2dStepSeconds() const { return impl->box2dSeconds; }

void Physics::DispatchContacts() {
    if (impl->queue.pending.empty()) return;  // most steps begin no contact
    std::vector<PendingContact>& list = impl->dispatching;
    list.swap(impl->queue.pending);  // both keep their capacity

    for (const PendingContact& contact : list) {
        for (int side = 0; side < 2; ++side) {
            const Ref<Collider>& ownRef = side == 0 ? contact.a : contact.b;
            const Ref<Collider>& otherRef = side == 0 ? contact.b : contact.a;
            if (!ownRef || !otherRef) break;

            // The collider's own object, then its body's object if that is another one.
            Ref<Object> receivers[2];
            receivers[0].Reset(&ownRef->GetObject());
            if (RigidBody* rb = ownRef->body; rb != nullptr && &rb->GetObject() != receivers[0].Get())
                receivers[1].Reset(&rb->GetObject());

            for (const Ref<Object>& receiver : receivers) {
                // Components added by a callback wait for the next contact.
                const std::size_t count = receiver ? receiver->Components().size() : 0;
                for (std::size_t i = 0; i < count; ++i) {
                    // An earlier callback may have destroyed either collider or the receiver.
                    Collider* own = ownRef.Get();
                    Collider* other = otherRef.Get();
                    if (own == nullptr || other == nullptr || !receiver) break;
                    Component& component = *receiver->Components()[i];
                    if (!component.HearsContacts() || !component.IsActiveAndEnabled()) continue;
                    if (contact.trigger) {
                        component.OnTriggerEnter(*other);
                    } else {
                        const Collision collision{other, own, other->body, contact.point,
                                                  side == 0 ? contact.normal : -contact.normal};
                        component.OnCollisionEnter(collision);
                    }
                }
            }
        }
    }
    list.clear();
}

}  // namespace oink
