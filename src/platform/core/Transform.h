// Placement of an object: local position, rotation about z (degrees, counter-clockwise) and
// scale relative to its parent; world values are composed through the parent chain on demand.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/FloatBits.h"
#include "platform/math/Vector.h"

namespace oink {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : object(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] Object& GetObject() const { return *object; }
    [[nodiscard]] Transform* Parent() const { return parent; }
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children; }
    [[nodiscard]] Transform* Find(std::string_view childName) const;
    /// Moves this transform under parent (nullptr for the root). With worldPositionStays the world
    /// position and rotation are kept; otherwise the local values are.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    /// True if this is other or lies below it.
    [[nodiscard]] bool IsChildOf(const Transform& other) const;

    [[nodiscard]] Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p) {
        if (watched) NoteWatchedWrite();
        localPosition = p;
    }
    [[nodiscard]] float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees) {
        if (watched) NoteWatchedWrite();
        if (FloatBits(degrees) != FloatBits(localRotation)) turnKnown = false;
        localRotation = degrees;
    }
    /// Cosine and sine of the local rotation (and of its opposite), worked out once per rotation:
    /// poses are composed through the chain many times a frame. The library's cosine is even and
    /// its sine odd to the bit for every finite float (checked over all of them), so the opposite
    /// costs no second sincos.
    [[nodiscard]] Vec2 LocalTurn() const;
    [[nodiscard]] Vec2 LocalTurnBack() const;
    [[nodiscard]] Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s) {
        if (watched) NoteWatchedWrite();
        localScale = s;
    }

    [[nodiscard]] Vec3 Position() const;
    void SetPosition(Vec3 world);
    /// World rotation about z in degrees.
    [[nodiscard]] float Rotation() const;
    void SetRotation(float worldDegrees);
    /// Product of the scales up the chain.
    [[nodiscard]] Vec3 LossyScale() const;

    /// Unit vectors of the local y and x axes in world space.
    [[nodiscard]] Vec2 Up() const;
    [[nodiscard]] Vec2 Right() const;

    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;

    /// Watches this transform and every one above it now: from then on each write to one of them
    /// counts in the world's WatchedPoseWrites, so code that keeps a pose that seldom moves can
    /// tell it still holds without walking the chain. Moved under another parent, watch again.
    void Watch();

private:
    friend class Object;
    friend class World;
    void DetachChild(Transform* child);
    void NoteWatchedWrite() const;

    Object* object;
    // What a walk up the chain reads, side by side (45 bytes, often one cache line); the child
    // list, which walks never read, comes after it.
    Transform* parent = nullptr;
    Vec3 localPosition{};
    float localRotation = 0.0f;
    Vec3 localScale{1.0f, 1.0f, 1.0f};
    mutable Vec2 turn{1.0f, 0.0f};  // (cos, sin) of localRotation
    mutable bool turnKnown = true;
    bool watched = false;  // see Watch
    std::vector<Transform*> children;
};

}  // namespace oink
