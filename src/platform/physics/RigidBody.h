// A 2D rigid body on the object. Box2D's body is created when the component wakes (or on first
// use), at the object's world pose; after every step the pose is read back into the Transform.
// Moving the Transform of a body object teleports the body at the next step.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace oink {

class Collider;
class Object;

enum class BodyType { Dynamic, Kinematic, Static };

/// Setters may be called before the component wakes (a builder setting a start velocity): the
/// body is then created at once, and joins the simulation when the component is enabled.
/// Nothing here may be called from inside a physics step (contact callbacks run after it).
/// Non-finite inputs are refused with a log line: one NaN would spread through every touching body.
class RigidBody : public Component {
public:
    RigidBody() = default;
    explicit RigidBody(BodyType type) : bodyType(type) {}
    ~RigidBody() override;

    [[nodiscard]] BodyType GetBodyType() const { return bodyType; }
    void SetBodyType(BodyType type);

    /// World units per second.
    [[nodiscard]] Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    [[nodiscard]] float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Default 1.
    [[nodiscard]] float GravityScale() const;
    /// Wakes the body: a sleeping body would otherwise ignore the new gravity.
    void SetGravityScale(float scale);
    /// Mass in kilograms; by default it follows the colliders' density and area.
    [[nodiscard]] float Mass() const;
    /// Fixes the mass (kept when colliders change; inertia scales with it). Must be > 0.
    void SetMass(float kilograms);
    void SetLinearDamping(float damping);
    void SetAngularDamping(float damping);
    void SetFreezeRotation(bool freeze);
    /// Holds the body on its current x or y: contacts and forces no longer move it along that
    /// axis (a move by the game still does, and sets the held value).
    void SetFreezePosition(bool freezeX, bool freezeY);
    /// Continuous collision against other moving bodies: fast bodies then do not tunnel.
    void SetBullet(bool bullet);
    /// Default true. Forbidding sleep wakes the body.
    void SetSleepingAllowed(bool allowed);

    /// A force for the next step, in newtons, at the centre of mass.
    void AddForce(Vec2 force);
    /// An instantaneous change of momentum (N·s), at the centre of mass.
    void AddImpulse(Vec2 impulse);
    /// A torque for the next step, in N·m, counter-clockwise.
    void AddTorque(float torque);
    /// Puts the body (and its Transform) at a world position / rotation (degrees) now; velocity is
    /// kept and the body is woken.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);
    /// The body's world pose after the last step or move (the Transform's before the body exists).
    [[nodiscard]] Vec2 Position() const;
    [[nodiscard]] float Rotation() const;
    void WakeUp();
    [[nodiscard]] bool IsAwake() const;
    /// Takes the body out of the physics world or puts it back (default in). Out, it has no
    /// contacts and costs the broad phase nothing: for pooled bodies parked between uses. Its
    /// settings, velocity and pose are kept and the setters still work; back in, it is where its
    /// Transform is, awake. Not from inside a physics step.
    void SetSimulated(bool simulated);
    [[nodiscard]] bool IsSimulated() const { return simulated; }

    /// Pose between the last two steps, for drawing: alpha 0 is the previous step, 1 the last.
    [[nodiscard]] Vec2 InterpolatedPosition(float alpha) const;
    [[nodiscard]] float InterpolatedRotation(float alpha) const;

    /// Box2D's body, for platform code only (opaque here). Creates the body if needed.
    [[nodiscard]] void* Handle();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics;
    friend class Collider;
    void EnsureBody();
    void DestroyBody();
    /// Takes over the colliders below it that are held by another body (or by none).
    void ClaimColliders(Object& object);
    /// Recomputes the mass after a collider or type change, keeping a mass set by SetMass.
    void ApplyMass();
    /// In Box2D's simulation now (enabled), which is what a step walks.
    [[nodiscard]] bool InSimulation() const;
    /// Before a step: teleports the body if its Transform moved, remembers the previous pose.
    void PushPose();
    /// After a step: writes the new pose into the Transform.
    void PullPose();

    void* body = nullptr;  // b2Body*
    BodyType bodyType = BodyType::Dynamic;
    float pendingMass = -1.0f;
    bool inWorld = false;   // OnEnable delivered and OnDisable not yet
    bool simulated = true;  // not parked out of the physics world; it simulates while inWorld too
    bool finished = false;  // destroyed: no body may be created again
    Vec2 previousPosition{};
    float previousRotation = 0.0f;
    Vec3 syncedPosition{};  // pose last written to or read from the Transform
    float syncedRotation = 0.0f;
    bool freezeX = false;
    bool freezeY = false;
    Vec2 heldPosition{};  // the held coordinates of a frozen axis
};

}  // namespace oink
