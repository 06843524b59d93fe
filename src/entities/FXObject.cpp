// Pooled effects register two frames after they are made, so an effect played in its first two
// frames has no emission time yet and stops on the next frame.
#include "entities/FXObject.h"

#include "entities/EntityManager.h"
#include "model/SoundPlayer.h"
#include "platform/particles/ParticleSystem.h"

namespace oink {

void FXObject::Awake() { StartRoutine(DelayAwake()); }

Routine FXObject::DelayAwake() {
    co_await WaitForFrame();
    co_await WaitForFrame();
    if (OnInit) OnInit();
    if (EntityManager* em = EntityManager::Instance()) em->FXObjects().emplace_back(this);
    if (const ParticleSystem* ps = particle.Get()) particleDuration = ps->startLifetime;
}

void FXObject::StartEffect() {
    if (ParticleSystem* ps = particle.Get()) ps->Play();
    StopRoutine(stopRoutine);
    stopRoutine = StartRoutine(StopAfterDuration());
}

void FXObject::Play() {
    StartEffect();
    if (sfx)
        if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlaySFX(sfx, false, 0.8f, 1.2f);
}

void FXObject::PlaySilent() { StartEffect(); }

Routine FXObject::StopAfterDuration() {
    co_await WaitForSeconds(particleDuration);
    if (ParticleSystem* ps = particle.Get()) ps->Stop();
}

void FXObject::ListEmptyReferences(ReferenceList& out) const {
    out.Need(particle, "particle");
}

}  // namespace oink
