// A 2D rigid body on the object. Box2D's body is created when the component wakes (or on first
// use), at the object's world pose; after every step the pose is read back into the Transform.
// Moving the Transform of a body object teleports the body at the next step.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace oink {

enum class BodyType { Dynamic, Kinematic, Static };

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
    [[nodiscard]] float GravityScale() const;
    /// Wakes the body: a sleeping body would otherwise ignore the new gravity.
    void SetGravityScale(float scale);
    /// Mass in kilograms; by default it follows the colliders' density and area.
    [[nodiscard]] float Mass() const;
    void SetMass(float kilograms);
    void SetLinearDamping(float damping);
    void SetAngularDamping(float damping);
    void SetFreezeRotation(bool freeze);
    /// Continuous collision against other moving bodies: fast bodies then do not tunnel.
    void SetBullet(bool bullet);
    void SetSleepingAllowed(bool allowed);

    /// A force for the next step, in newtons, at the centre of mass.
    void AddForce(Vec2 force);
    /// An instantaneous change of momentum, at the centre of mass.
    void AddImpulse(Vec2 impulse);
    void AddTorque(float torque);
    /// Puts the body at a world position / rotation (degrees) now; velocity is kept.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);
    [[nodiscard]] Vec2 Position() const;
    [[nodiscard]] float Rotation() const;
    void WakeUp();

    /// Pose between the last two steps, for drawing: alpha 0 is the previous step, 1 the last.
    [[nodiscard]] Vec2 InterpolatedPosition(float alpha) const;
    [[nodiscard]] float InterpolatedRotation(float alpha) const;

    /// Box2D's body, for platform code only (opaque here).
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

    void* body = nullptr;  // b2Body*
    BodyType bodyType = BodyType::Dynamic;
    float pendingMass = -1.0f;
    Vec2 previousPosition{};
    float previousRotation = 0.0f;
    Vec3 syncedPosition{};  // pose last written to or read from the Transform
    float syncedRotation = 0.0f;
};

}  // namespace oink
