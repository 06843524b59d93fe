// Small scenes for the physics tests: a contact recorder, balls, boxes and a ground.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace oink::physicstest {

constexpr double FRAME = 1.0 / 60.0;

/// Keeps every contact call it gets; the hooks run inside the call.
class Recorder : public Component {
public:
    std::vector<Collision> collisions;
    std::vector<Collider*> triggers;
    std::vector<bool> steppingDuringCall;
    std::function<void(const Collision&)> onCollision;
    std::function<void(Collider&)> onTrigger;

protected:
    void OnCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        steppingDuringCall.push_back(GetWorld().GetPhysics().IsStepping());
        if (onCollision) onCollision(c);
    }
    void OnTriggerEnter(Collider& other) override {
        triggers.push_back(&other);
        steppingDuringCall.push_back(GetWorld().GetPhysics().IsStepping());
        if (onTrigger) onTrigger(other);
    }
};

inline Object& Place(World& world, const std::string& name, Vec2 position) {
    Object& o = world.CreateObject(name);
    o.GetTransform().SetPosition(position);
    return o;
}

/// A dynamic ball with a recorder.
inline Object& Ball(World& world, const std::string& name, Vec2 position, float radius = 0.5f) {
    World::BuildScope build(world);
    Object& o = Place(world, name, position);
    o.AddComponent<RigidBody>();
    o.AddComponent<CircleCollider>(radius);
    o.AddComponent<Recorder>();
    return o;
}

/// A standalone box collider (a static body of its own) with a recorder; its top at y = 0 by default.
inline Object& Ground(World& world, Vec2 position = {0.0f, -0.5f}, Vec2 size = {20.0f, 1.0f}) {
    World::BuildScope build(world);
    Object& o = Place(world, "ground", position);
    o.AddComponent<BoxCollider>(size);
    o.AddComponent<Recorder>();
    return o;
}

inline void RunFrames(World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Frame(FRAME);
}

inline Recorder& Rec(Object& o) { return *o.GetComponent<Recorder>(); }
inline RigidBody& Rb(Object& o) { return *o.GetComponent<RigidBody>(); }
inline Collider& Col(Object& o) { return *o.GetComponent<Collider>(); }

}  // namespace oink::physicstest
