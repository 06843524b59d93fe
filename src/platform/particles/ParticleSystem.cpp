// World-space emission: particles start at the object's world position and turn with it.
#include "platform/particles/ParticleSystem.h"

#include <array>
#include <cmath>

#include "platform/core/Object.h"

namespace oink {

namespace {
// Deeper chains than this are rare enough to take the transform's own walks.
constexpr std::size_t SHORT_CHAIN = 16;
}  // namespace

ParticleEmitter::EmitFrame ParticleSystem::EmissionFrame() const {
    const Transform& t = GetTransform();
    // The world scale and rotation in one walk up the chain instead of one each, composed from the
    // root down as the transform composes them, so they are the very bits of LossyScale and Rotation.
    std::array<const Transform*, SHORT_CHAIN> chain;  // only the first depth entries are read
    std::size_t depth = 0;
    for (const Transform* at = &t; at != nullptr && depth < SHORT_CHAIN; at = at->Parent()) chain[depth++] = at;
    Vec3 lossy{};
    float rotation = 0.0f;
    if (chain[depth - 1]->Parent() == nullptr) {
        lossy = chain[depth - 1]->LocalScale();
        rotation = chain[depth - 1]->LocalRotation();
        for (std::size_t i = depth - 1; i-- > 0;) {
            lossy = Vec3::Scale(lossy, chain[i]->LocalScale());
            rotation += chain[i]->LocalRotation();
        }
    } else {
        lossy = t.LossyScale();
        rotation = t.Rotation();
    }
    return {t.Position(), 0.5f * (std::fabs(lossy.x) + std::fabs(lossy.y)), rotation};
}

}  // namespace oink
