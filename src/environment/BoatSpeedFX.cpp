// Emission rates from the boat's speed.
#include "environment/BoatSpeedFX.h"

#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"
#include "play/Boat.h"

namespace oink {

namespace {
// lo below lo, hi above hi: the order of the tests matters when hi < lo.
float ClampSpeed(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

void SetRate(ParticleSystem* ps, float rate) {
    if (ps != nullptr) ps->rateOverTime = rate;
}
}  // namespace

void BoatSpeedFX::Awake() { boat = GetComponent<Boat>(); }

float BoatSpeedFX::boatSpeed() const { return boat ? boat->Velocity().Length() : 0.0f; }

const BoatSpeedFX::Found& BoatSpeedFX::Targets() {
    const std::uint64_t version = GetWorld().HierarchyVersion();
    const void* names[4] = {boat.Names(), waterFoam.Names(), waterBase.Names(), waterSpray.Names()};
    if (found.known && found.at == version && names[0] == found.names[0] && names[1] == found.names[1] &&
        names[2] == found.names[2] && names[3] == found.names[3])
        return found;
    found = {boat.Get(), waterFoam.Get(), waterBase.Get(), waterSpray.Get(), {names[0], names[1], names[2], names[3]},
             version, true};
    return found;
}

void BoatSpeedFX::Update() {
    const Found& to = Targets();
    const float v = to.boat != nullptr ? to.boat->Velocity().Length() : 0.0f;
    if (v < pootThreshold) {
        SetRate(to.foam, 0.0f);
        SetRate(to.base, 0.0f);
        SetRate(to.spray, 0.0f);
        return;
    }
    SetRate(to.foam, speedMultiplier * ClampSpeed(v, FOAM_MIN_SPEED, foamMaxEmissionRate));
    SetRate(to.base, speedMultiplier * ClampSpeed(v, BASE_MIN_SPEED, baseMaxEmissionRate));
    SetRate(to.spray, speedMultiplier * ClampSpeed(v, SPRAY_MIN_SPEED, sprayMaxEmissionRate));
}

void BoatSpeedFX::ListEmptyReferences(ReferenceList& out) const {
    out.Need(waterFoam, "waterFoam");
    out.Need(waterBase, "waterBase");
    out.Need(waterSpray, "waterSpray");
}

}  // namespace oink
