// Colliders: solid or trigger, switchable at run time. A collider belongs to the first RigidBody on
// its object or above it (placed by its offset from that body); with none it gets a static body of
// its own that follows its Transform. Restitution is always 0: bounces are the game's own impulses.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace oink {

class RigidBody;
class Collider;

/// What a solid contact tells each side.
struct Collision {
    Collider* other = nullptr;     // the collider that hit this object
    Collider* own = nullptr;       // this side's collider
    RigidBody* otherBody = nullptr;
    Vec2 point{};                  // a world point of the contact
    Vec2 normal{};                 // unit, from this side towards the other
};

class Collider : public Component {
public:
    ~Collider() override;

    [[nodiscard]] bool IsTrigger() const { return trigger; }
    /// Takes effect at the next step. Contacts start afresh, so a trigger that becomes solid while
    /// overlapping something collides with it from the next step on.
    void SetIsTrigger(bool value);
    /// Offset of the shape from the object's origin, in its local space.
    void SetOffset(Vec2 o);
    [[nodiscard]] Vec2 Offset() const { return offset; }
    void SetFriction(float f);
    void SetDensity(float d);
    /// Collision filtering: this collider's category bits and the categories it touches.
    void SetFilter(std::uint16_t category, std::uint16_t mask);
    [[nodiscard]] RigidBody* AttachedBody() const;
    /// True if the world point lies inside the shape.
    [[nodiscard]] bool OverlapPoint(Vec2 worldPoint) const;

protected:
    Collider() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Rebuilds the fixture after a change of shape.
    void Rebuild();

private:
    friend class Physics;
    friend class RigidBody;
    friend class CircleCollider;
    friend class BoxCollider;
    friend class PolygonCollider;
    virtual void* MakeShape(Vec2 center, Vec3 scale) const = 0;  // a new b2Shape, owned by the caller
    void CreateFixture();
    void DestroyFixture();

    void* fixture = nullptr;      // b2Fixture*
    void* ownBody = nullptr;      // b2Body* when no RigidBody holds this collider
    RigidBody* body = nullptr;    // the RigidBody holding the fixture, if any
    Vec2 offset{};
    float friction = 0.4f;
    float density = 1.0f;
    std::uint16_t category = 0x0001;
    std::uint16_t mask = 0xFFFF;
    bool trigger = false;
    Vec3 syncedPosition{};
    float syncedRotation = 0.0f;
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : radius(radius) {}
    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float r);

private:
    void* MakeShape(Vec2 center, Vec3 scale) const override;
    float radius;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1.0f, 1.0f}) : size(size) {}
    [[nodiscard]] Vec2 Size() const { return size; }
    void SetSize(Vec2 s);

private:
    void* MakeShape(Vec2 center, Vec3 scale) const override;
    Vec2 size;
};

/// A convex polygon of 3 to 8 points, counter-clockwise, in local space.
class PolygonCollider final : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points = {}) : points(std::move(points)) {}
    [[nodiscard]] const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> p);

private:
    void* MakeShape(Vec2 center, Vec3 scale) const override;
    std::vector<Vec2> points;
};

}  // namespace oink
