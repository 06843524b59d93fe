// The 2D physics world. Box2D stays behind this interface: game code sees RigidBody and Collider.
#pragma once

#include <memory>

#include "platform/math/Vector.h"

namespace oink {

class RigidBody;
class Collider;

class StateHash;

class Physics {
public:
    explicit Physics(Vec2 gravity);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    [[nodiscard]] Vec2 Gravity() const;
    /// One fixed step of dt seconds: teleports bodies whose Transform was moved since the last
    /// sync, steps Box2D, then writes the poses of dynamic and kinematic bodies back into their
    /// Transforms. No component is called during the step.
    void Step(float dt);
    /// Delivers the contacts that began in the last step, to both sides. Callbacks may move,
    /// create and destroy bodies; a collider destroyed by an earlier callback is skipped.
    void DispatchContacts();
    /// True only while Box2D is stepping; nothing may change the physics world then.
    [[nodiscard]] bool IsStepping() const;

    /// Folds the pose, velocity and switch of every body, in creation order, into hash: the
    /// physics half of the world's state hash.
    void AddToHash(StateHash& hash) const;

    /// For benchmarks: sums the time spent inside Box2D's own step (the engine's work around it
    /// left out) while switched on. Off unless a benchmark asks; the game never reads it.
    void MeasureBox2dSteps(bool on);
    [[nodiscard]] double Box2dStepSeconds() const;

private:
    friend class RigidBody;
    friend class Collider;
    /// Box2D's world (b2World*), for the physics components only.
    [[nodiscard]] void* WorldHandle();
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);
    /// A body joined or left the simulation, or changed type: the step's list is made again.
    void NoteBodySwitched();
    void AddStaticCollider(Collider& collider);
    void RemoveStaticCollider(Collider& collider);
    /// Hands the colliders without a body of their own the poses of their transforms, if moved.
    void PushStandalonePoses();

    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace oink
