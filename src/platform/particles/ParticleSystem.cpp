// World-space emission: particles start at the object's world position and turn with it.
#include "platform/particles/ParticleSystem.h"

#include <cmath>

#include "platform/core/Object.h"

namespace oink {

ParticleEmitter::EmitFrame ParticleSystem::EmissionFrame() const {
    const Transform& t = GetTransform();
    const Vec3 lossy = t.LossyScale();
    return {t.Position(), 0.5f * (std::fabs(lossy.x) + std::fabs(lossy.y)), t.Rotation()};
}

}  // namespace oink
