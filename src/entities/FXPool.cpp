// Effects that are busy for exactly their duration, in scaled time.
#include "entities/FXPool.h"

#include "model/SoundPlayer.h"
#include "platform/particles/ParticleSystem.h"

namespace oink {

void FXPool::Awake() { isInUse.assign(particleSystems.size(), false); }

void FXPool::PlayNewEffect(Vec3 position) {
    // Effects set after creation get their flags here.
    if (isInUse.size() < particleSystems.size()) isInUse.resize(particleSystems.size(), false);
    for (std::size_t i = 0; i < particleSystems.size(); ++i) {
        // An empty slot is passed over like a busy one: with slot 0 busy and slot 1 empty, slot 2
        // plays.
        if (isInUse[i] || !particleSystems[i]) continue;
        StartRoutine(PlayFX(i, position));
        return;
    }
}

Routine FXPool::PlayFX(std::size_t i, Vec3 position) {
    ParticleSystem* effect = particleSystems[i].Get();
    // Leaves before the flag is set, so an empty slot is not marked busy.
    if (effect == nullptr) co_return;
    effect->GetTransform().SetPosition(position);
    isInUse[i] = true;
    effect->Play();
    if (optionalSFX)
        if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlaySFX(optionalSFX, true, 0.8f, 1.2f);
    const double duration = effect->duration;
    co_await WaitForSeconds(duration);
    // Looked up again after the wait: the effect may have been destroyed meanwhile, and the
    // pointer taken earlier would then dangle.
    if (ParticleSystem* still = particleSystems[i].Get()) still->Stop();
    // Freed even when the effect is gone; until this runs, PlayNewEffect skips the slot.
    isInUse[i] = false;
}

void FXPool::ListEmptyReferences(ReferenceList& out) const {
    out.NeedList(particleSystems, "particleSystems");
}

}  // namespace oink
