// World positions of scenery that sits under a plain root: one at the origin, unturned, unscaled
// and itself without a parent. Composing a finite pose through such a root and back changes
// nothing but the sign of a zero, so these work in local space and land on the very bits the
// transform's own composition gives; anything else goes through the transform. Inline: they run
// for every drifting rock each frame.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/core/Transform.h"
#include "platform/math/FloatBits.h"
#include "platform/math/Vector.h"

namespace oink {

namespace scenery_space {
constexpr std::uint32_t MINUS_ZERO = 0x80000000u;

inline bool IsPlainRoot(const Transform* t) {
    if (t == nullptr || t->Parent() != nullptr) return false;
    const Vec3 p = t->LocalPosition();
    const Vec3 s = t->LocalScale();
    return (FloatBits(p.x) | FloatBits(p.y) | FloatBits(p.z) | FloatBits(t->LocalRotation())) == 0 && s.x == 1.0f &&
           s.y == 1.0f && s.z == 1.0f;
}

inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

inline Vec3 PositionUnder(const Transform& t, bool plainRoot) {
    const Vec3 local = t.LocalPosition();
    if (!plainRoot || !IsFinite(local)) return t.Position();
    return {local.x + 0.0f, local.y + 0.0f, local.z + 0.0f};
}

inline void SetPositionUnder(Transform& t, bool plainRoot, Vec3 world) {
    if (!plainRoot || !IsFinite(world) || FloatBits(world.x) == MINUS_ZERO || FloatBits(world.y) == MINUS_ZERO) {
        t.SetPosition(world);
        return;
    }
    t.SetLocalPosition(world);
}
}  // namespace scenery_space

/// Whether the last parent asked about is a plain root, for a run of transforms under one parent
/// read and moved one after another through SceneryPlace. A transform moved that is itself the
/// parent remembered is a root, and asking about its own parent (none) replaces the answer before
/// it moves: the answer never outlives a move of the parent it is about. Only for a run in which
/// nothing else moves or reparents those parents.
class PlainRoots {
public:
    [[nodiscard]] bool IsPlainRoot(const Transform* parent) {
        if (!known || parent != last) {
            last = parent;
            plain = scenery_space::IsPlainRoot(parent);
            known = true;
        }
        return plain;
    }

private:
    const Transform* last = nullptr;
    bool plain = false;
    bool known = false;
};

/// t.Position() and t.SetPosition(world) of a transform that is read and then moved, its parent
/// looked at once for both: nothing may reparent it or move its parent in between. Under a plain
/// root, Position is the local position plus +0 in each coordinate (which turns -0 into +0), and
/// SetPosition keeps every finite value but a -0 in x or y, whose sign would then depend on the
/// other coordinate.
class SceneryPlace {
public:
    explicit SceneryPlace(Transform& t) : transform(t), plainRoot(scenery_space::IsPlainRoot(t.Parent())) {}
    SceneryPlace(Transform& t, PlainRoots& roots) : transform(t), plainRoot(roots.IsPlainRoot(t.Parent())) {}
    [[nodiscard]] Vec3 Position() const { return scenery_space::PositionUnder(transform, plainRoot); }
    void SetPosition(Vec3 world) { scenery_space::SetPositionUnder(transform, plainRoot, world); }

private:
    Transform& transform;
    bool plainRoot;
};

}  // namespace oink
