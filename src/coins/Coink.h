// A dropped coin: pops up where an object broke, drifts down, and when the pig or the boat touches
// it, counts into the balance at once and flies to the coin counter.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Collider;
class Animator;
class CoinkCounter;
class Wallet;

class Coink : public Component, public WiredComponent {
public:
    static constexpr float LERPY_OFFSET = 1.15f;

    // Set with the template.
    Required<Wallet> wallet;  ///< a collected coin is one more in it
    Ref<Collider> pigTrigger;
    Ref<Animator> animator;
    AnimationCurve flyUpCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 0.5f, 1.5f);
    Ref<Object> trailObject;
    float fallSpeed = 2.0f;
    float coinkCollectedSpeedMultiplier = 2.0f;

    [[nodiscard]] bool IsInUse() const { return isInUse; }
    [[nodiscard]] bool IsFalling() const { return falling; }
    /// Touched and on its way to the counter: counted once, never again until it is dropped anew.
    [[nodiscard]] bool IsCollected() const { return collected; }
    /// The running pop-up or flight, if any.
    RoutineHandle currentAnimationRoutine;

    void Activate(Vec3 position);
    /// Collects the coin: starts the flight to the counter. Only the first call for a dropped coin
    /// counts; later ones (another collider in the same touch) do nothing.
    void AddCoinkAndDeactivate();
    void Deactivate();
    Routine InitialRise();
    Routine AnimateToCoinkCounter();

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void KeepCounterMarker();
    /// Makes the counter wait for this coin, or stop waiting; each at most once per flight.
    void HoldCounter(bool hold);
    Vec3 collectedPosition{};
    Vec3 initialSpawnPos{};
    bool isInUse = false;
    bool falling = false;
    bool collected = false;
    Ref<CoinkCounter> heldCounter;  // counted, and this counter waits for it to land
};

}  // namespace oink
