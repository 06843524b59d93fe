// A fixed set of particle effects for a scene to play anywhere: each request takes the first one
// not in use, plays it (with an optional sound at a random pitch) and frees it after its duration.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class ParticleSystem;

class FXPool : public Component, public WiredComponent {
public:
    // Set with the scene.
    std::vector<Ref<ParticleSystem>> particleSystems;
    AudioClipRef optionalSFX;

    /// Plays the first free effect at a world position; nothing when all are in use.
    void PlayNewEffect(Vec3 position);
    [[nodiscard]] bool IsInUse(std::size_t i) const { return i < isInUse.size() && isInUse[i]; }

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;

private:
    Routine PlayFX(std::size_t i, Vec3 position);

    std::vector<bool> isInUse;
};

}  // namespace oink
