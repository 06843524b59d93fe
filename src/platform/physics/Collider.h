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

/// What a solid contact tells each side. The pointers are valid during the call only.
struct Collision {
    Collider* other = nullptr;     // the collider that hit this object
    Collider* own = nullptr;       // this side's collider
    RigidBody* otherBody = nullptr;  // nullptr for a collider without a RigidBody
    Vec2 point{};                  // a world point of the contact
    Vec2 normal{};                 // unit, from this side towards the other
};

/// The shape exists while the component is enabled and its object active. It is placed from the
/// object's pose relative to its body's object and scaled by the object's lossy scale, both taken
/// when the shape is built (at enable, or after a change of shape, offset or trigger flag).
/// A shape that cannot be built (degenerate, non-convex) is logged and the collider stays empty.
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
    /// Default 0.4.
    void SetFriction(float f);
    /// Kilograms per square world unit, default 1; must be >= 0.
    void SetDensity(float d);
    /// Collision filtering: this collider's category bits and the categories it touches.
    void SetFilter(std::uint16_t category, std::uint16_t mask);
    /// The RigidBody holding (or about to hold) the shape; nullptr if the collider stands alone.
    [[nodiscard]] RigidBody* AttachedBody() const;
    /// True if the world point lies inside the shape (false while the collider has no shape).
    [[nodiscard]] bool OverlapPoint(Vec2 worldPoint) const;
    /// True while the shape is in the physics world.
    [[nodiscard]] bool HasShape() const { return fixture != nullptr; }

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Rebuilds the fixture after a change of shape.
    void Rebuild();

    /// Where the shape goes in its body's frame: local points are scaled, rotated, then moved.
    struct Placement {
        Vec2 position{};
        float rotation = 0.0f;  // degrees
        Vec2 scale{1.0f, 1.0f};
        [[nodiscard]] Vec2 Map(Vec2 local) const;
    };
    /// Box2D shape storage, defined where Box2D is visible.
    struct ShapeBuffer;

private:
    friend class Physics;
    friend class RigidBody;
    friend class CircleCollider;
    friend class BoxCollider;
    friend class PolygonCollider;
    /// Fills out with the shape at the placement; false (with the reason logged) if it is unusable.
    virtual bool MakeShape(const Placement& placement, ShapeBuffer& out) const = 0;
    [[nodiscard]] RigidBody* NearestBody() const;
    void CreateFixture();
    void DestroyFixture();
    /// Before a step: a collider standing alone follows its Transform.
    void PushPose();

    void* fixture = nullptr;      // b2Fixture*
    void* ownBody = nullptr;      // b2Body* when no RigidBody holds this collider
    RigidBody* body = nullptr;    // the RigidBody holding the fixture, if any
    Vec2 offset{};
    float friction = 0.4f;
    float density = 1.0f;
    std::uint16_t category = 0x0001;
    std::uint16_t mask = 0xFFFF;
    bool trigger = false;
    bool live = false;      // OnEnable delivered and OnDisable not yet: the shape should exist
    bool finished = false;  // destroyed: no shape may be built again
    Vec3 syncedPosition{};
    float syncedRotation = 0.0f;
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : radius(radius) {}
    [[nodiscard]] float Radius() const { return radius; }
    /// World units before scaling; the larger of the object's x and y scales applies.
    void SetRadius(float r);

private:
    bool MakeShape(const Placement& placement, ShapeBuffer& out) const override;
    float radius;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1.0f, 1.0f}) : size(size) {}
    /// Full width and height before scaling.
    [[nodiscard]] Vec2 Size() const { return size; }
    void SetSize(Vec2 s);

private:
    bool MakeShape(const Placement& placement, ShapeBuffer& out) const override;
    Vec2 size;
};

/// A convex polygon of 3 to 8 points, in local space (either winding is accepted).
class PolygonCollider final : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points = {}) : points(std::move(points)) {}
    [[nodiscard]] const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> p);

private:
    bool MakeShape(const Placement& placement, ShapeBuffer& out) const override;
    std::vector<Vec2> points;
};

}  // namespace oink
