// A pooled particle effect of one kind: registers with the pools two frames after it is made,
// plays (with its sound unless silent) and stops itself after its emission time.
#pragma once

#include <functional>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class ParticleSystem;

enum class FXType { BasicImpact = 0, MelonImpact = 1, MelonExplosion = 2, CrateExplosion = 3, Splash = 4, Cannon = 5, CoinkCollect = 6 };

class FXObject : public Component, public WiredComponent {
public:
    std::function<void()> OnInit;
    std::function<void()> OnUnInit;

    // Set with the template.
    FXType fxType = FXType::BasicImpact;
    Ref<ParticleSystem> particle;
    AudioClipRef sfx;

    [[nodiscard]] FXType GetFXType() const { return fxType; }
    [[nodiscard]] ParticleSystem* Particle() const { return particle.Get(); }
    [[nodiscard]] float ParticleDuration() const { return particleDuration; }

    void Play();
    void PlaySilent();

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;

private:
    Routine DelayAwake();
    Routine StopAfterDuration();
    void StartEffect();

    RoutineHandle stopRoutine;
    float particleDuration = 0.0f;
};

}  // namespace oink
