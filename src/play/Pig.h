// A pig: its catalogue data (id, name, description, rarity, looks, oink set, trail) and, for the
// copy in play, its behaviour: it scores and oinks on every bounce, shows its trail when earned,
// collects coins, and is lost once it sinks to height -5.
#pragma once

#include <string>

#include "collection/Rarity.h"
#include "collection/Trail.h"
#include "entities/Oink.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

namespace oink {

class PhysicsBody;
class SpriteRenderer;

class Pig : public Component {
public:
    static constexpr float LOSS_HEIGHT = -5.0f;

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

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnBounce(bool offBoat);
    void Lose();

    Event::Token otherBodyToken = 0;
    Event::Token boatToken = 0;
    Ref<Object> trailCopy;
};

}  // namespace oink
