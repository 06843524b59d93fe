// Under a plain root Position() adds +0 to each coordinate (so -0 turns into +0) and SetPosition()
// keeps every finite value but a -0 in x or y, whose sign would then depend on the other one.
#include "environment/ScenerySpace.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/FloatBits.h"

namespace oink {

namespace {
constexpr std::uint32_t MINUS_ZERO = 0x80000000u;

bool IsPlainRoot(const Transform* t) {
    if (t == nullptr || t->Parent() != nullptr) return false;
    const Vec3 p = t->LocalPosition();
    const Vec3 s = t->LocalScale();
    return (FloatBits(p.x) | FloatBits(p.y) | FloatBits(p.z) | FloatBits(t->LocalRotation())) == 0 && s.x == 1.0f &&
           s.y == 1.0f && s.z == 1.0f;
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

Vec3 SceneryPosition(const Transform& t) {
    const Vec3 local = t.LocalPosition();
    if (!IsFinite(local) || !IsPlainRoot(t.Parent())) return t.Position();
    return {local.x + 0.0f, local.y + 0.0f, local.z + 0.0f};
}

void SetSceneryPosition(Transform& t, Vec3 world) {
    if (!IsFinite(world) || FloatBits(world.x) == MINUS_ZERO || FloatBits(world.y) == MINUS_ZERO ||
        !IsPlainRoot(t.Parent())) {
        t.SetPosition(world);
        return;
    }
    t.SetLocalPosition(world);
}

}  // namespace oink
