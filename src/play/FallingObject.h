// What makes a melon or a crate breakable: every bounce off another body costs a hit and, near
// the end, shows a more damaged picture; the last hit smashes it into a coin, an explosion and a
// count for the run, and sends the body back to its pool. Bounces off the boat cost nothing.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class PhysicsBody;
class SpriteRenderer;

class FallingObject : public Component, public WiredComponent {
public:
    // Set with the template.
    /// 0 intact, 1 damaged (2 hits left), 2 nearly broken (1 hit left).
    std::vector<SpriteRef> sprites;
    Ref<SpriteRenderer> spriteRenderer;
    int hits = 5;

    [[nodiscard]] oink::PhysicsBody* PhysicsBody() const { return physicsBody.Get(); }
    [[nodiscard]] int Hits() const { return hits; }
    [[nodiscard]] int HitsCache() const { return hitsCache; }

    /// One bounce off another body.
    void DecrementHits();
    /// A bounce off the boat: felt, but costs no hit.
    void HitBoat();
    /// Full hits and the intact picture again, as the object leaves play.
    void ResetFallingObject();

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPicture(std::size_t index);

    Ref<oink::PhysicsBody> physicsBody;
    int hitsCache = 5;
    EventToken otherBodyToken{};
    EventToken boatToken{};
    EventToken unInitToken{};
};

}  // namespace oink
