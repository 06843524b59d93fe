// Emission rates from the boat's speed.
#include "environment/BoatSpeedFX.h"

#include <cstdint>

#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"
#include "play/Boat.h"

namespace oink {

namespace {
// lo below lo, hi above hi: the order of the tests matters when hi < lo.
float ClampSpeed(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

float SpeedOf(const Boat* boat) { return boat != nullptr ? boat->Velocity().Length() : 0.0f; }

void SetRate(ParticleSystem* ps, float rate) {
    if (ps != nullptr) ps->rateOverTime = rate;
}
}  // namespace

void BoatSpeedFX::Awake() { boat = GetComponent<Boat>(); }

float BoatSpeedFX::boatSpeed() const { return SpeedOf(boat.Get()); }

void BoatSpeedFX::Update() {
    // Looked up through the Refs only after a change to the hierarchy, or when one is pointed elsewhere.
    const std::uint64_t version = GetWorld().HierarchyVersion();
    const float v = SpeedOf(boatFound.Get(boat, version));
    ParticleSystem* foam = foamFound.Get(waterFoam, version);
    ParticleSystem* base = baseFound.Get(waterBase, version);
    ParticleSystem* spray = sprayFound.Get(waterSpray, version);
    if (v < pootThreshold) {
        SetRate(foam, 0.0f);
        SetRate(base, 0.0f);
        SetRate(spray, 0.0f);
        return;
    }
    SetRate(foam, speedMultiplier * ClampSpeed(v, FOAM_MIN_SPEED, foamMaxEmissionRate));
    SetRate(base, speedMultiplier * ClampSpeed(v, BASE_MIN_SPEED, baseMaxEmissionRate));
    SetRate(spray, speedMultiplier * ClampSpeed(v, SPRAY_MIN_SPEED, sprayMaxEmissionRate));
}

void BoatSpeedFX::ListEmptyReferences(ReferenceList& out) const {
    out.Need(waterFoam, "waterFoam");
    out.Need(waterBase, "waterBase");
    out.Need(waterSpray, "waterSpray");
}

}  // namespace oink
