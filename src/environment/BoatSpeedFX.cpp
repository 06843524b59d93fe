// Emission rates from the boat's speed.
#include "environment/BoatSpeedFX.h"

#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"
#include "play/Boat.h"

namespace oink {

namespace {
// lo below lo, hi above hi: the order of the tests matters when hi < lo.
float ClampSpeed(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

void SetRate(const Ref<ParticleSystem>& fx, float rate) {
    if (ParticleSystem* ps = fx.Get()) ps->rateOverTime = rate;
}
}  // namespace

void BoatSpeedFX::Awake() { boat = GetComponent<Boat>(); }

float BoatSpeedFX::boatSpeed() const { return boat ? boat->Velocity().Length() : 0.0f; }

void BoatSpeedFX::Update() {
    const float v = boatSpeed();
    if (v < pootThreshold) {
        SetRate(waterFoam, 0.0f);
        SetRate(waterBase, 0.0f);
        SetRate(waterSpray, 0.0f);
        return;
    }
    SetRate(waterFoam, speedMultiplier * ClampSpeed(v, FOAM_MIN_SPEED, foamMaxEmissionRate));
    SetRate(waterBase, speedMultiplier * ClampSpeed(v, BASE_MIN_SPEED, baseMaxEmissionRate));
    SetRate(waterSpray, speedMultiplier * ClampSpeed(v, SPRAY_MIN_SPEED, sprayMaxEmissionRate));
}

void BoatSpeedFX::ListEmptyReferences(ReferenceList& out) const {
    out.Need(waterFoam, "waterFoam");
    out.Need(waterBase, "waterBase");
    out.Need(waterSpray, "waterSpray");
}

}  // namespace oink
