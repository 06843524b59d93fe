// The water around the player's boat: foam, base water and spray emit faster the faster the boat
// goes, and stop below a threshold speed.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Boat;
class ParticleSystem;

class BoatSpeedFX : public Component, public WiredComponent {
public:
    /// The lowest speed terms of the rates, world units per second: at or above the threshold
    /// foam and base water emit at least 8 x speedMultiplier particles a second, spray 5 x.
    static constexpr float FOAM_MIN_SPEED = 8.0f;
    static constexpr float BASE_MIN_SPEED = 8.0f;
    static constexpr float SPRAY_MIN_SPEED = 5.0f;

    // Set with the scene.
    Ref<ParticleSystem> waterFoam, waterBase, waterSpray;
    float foamMaxEmissionRate = 20.0f;  // upper clamp of the speed term, world units per second
    float baseMaxEmissionRate = 20.0f;
    float sprayMaxEmissionRate = 20.0f;
    float speedMultiplier = 1.0f;       // particles per second per unit of speed
    float pootThreshold = 1.0f;         // below this speed no water is thrown

    /// The length of the boat's velocity, world units per second.
    [[nodiscard]] float boatSpeed() const;

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<Boat> boat;  // on the same object
    KeptRef<Boat> boatFound;
    KeptRef<ParticleSystem> foamFound, baseFound, sprayFound;
};

}  // namespace oink
