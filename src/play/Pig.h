// A pig: its catalogue data (id, name, description, rarity, looks, oink set, trail) and, for the
// copy in play, its behaviour: it scores and oinks on every bounce, shows its trail when earned,
// collects coins, and is lost once it sinks to height -5.
#pragma once

#include <string>

#include "entities/Oink.h"
#include "model/Rarity.h"
#include "model/Trail.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class PhysicsBody;
class SpriteRenderer;
class Boat;

class Pig : public Component, public WiredComponent {
public:
    static constexpr float LOSS_HEIGHT = -5.0f;
    /// World units a riding pig may be moved off its place (by a contact) before it rides no more.
    static constexpr float RIDE_TOLERANCE = 0.25f;

    // Set with the pig's template.
    std::string pigID;
    std::string pigName;
    std::string description;
    oink::Rarity rarity = oink::Rarity::Common;
    Ref<SpriteRenderer> sprite;
    Ref<Object> spriteTransform;
    Ref<oink::PhysicsBody> physicsBody;
    OinkRef oinkSet;  // the set it currently uses (`oink` would clash with the namespace)
    TrailRef trail;
    float cameraShakeLength = 0.15f;
    bool isRound = false;
    /// The template that builds a copy of this pig (the definition's own builder).
    Prefab prefab;

    [[nodiscard]] const std::string& PigID() const { return pigID; }
    [[nodiscard]] const std::string& PigName() const { return pigName; }
    [[nodiscard]] const std::string& Description() const { return description; }
    [[nodiscard]] oink::Rarity Rarity() const { return rarity; }
    [[nodiscard]] SpriteRenderer* Sprite() const { return sprite.Get(); }
    [[nodiscard]] const OinkRef& Oink() const { return oinkSet; }
    [[nodiscard]] const TrailRef& Trail() const { return trail; }
    [[nodiscard]] bool IsRound() const { return isRound; }
    [[nodiscard]] oink::PhysicsBody* PhysicsBody() const { return physicsBody.Get(); }
    void SetOink(OinkRef o) { oinkSet = std::move(o); }
    /// Whether the trail is on in play: trailOn at rank 3, or a PurchaseOnly / Base pig.
    [[nodiscard]] bool ShouldShowTrail() const;
    /// For a pig created on the boat: until its second bounce (the first is the toss off the deck
    /// it sits on) it keeps its place across the boat, so the toss comes back down on the deck
    /// wherever the boat has sailed meanwhile.
    void RideBoat(oink::Boat& boat);
    [[nodiscard]] bool IsRidingBoat() const { return static_cast<bool>(ridingBoat); }

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnBounce(bool offBoat);
    void Lose();

    EventToken otherBodyToken = 0;
    EventToken boatToken = 0;
    Ref<Object> trailCopy;
    Ref<oink::Boat> ridingBoat;
    float rideOffset = 0.0f;  // the pig's x minus the boat's while riding
    float rideX = 0.0f;       // where the ride last put it
    int bouncesWhileRiding = 0;
};

}  // namespace oink
