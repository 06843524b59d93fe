// Hits, damaged pictures and the smash of a melon or a crate.
#include "play/FallingObject.h"

#include "coins/Coink.h"
#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "model/Feedback.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "play/PhysicsBody.h"

namespace oink {

void FallingObject::Awake() {
    physicsBody = GetComponent<oink::PhysicsBody>();
    oink::PhysicsBody* body = physicsBody.Get();
    if (body != nullptr && body->PhysicsBodyType() == PhysicsBodyType::Melon) ShowPicture(0);
    hitsCache = hits;
    // Once per pooled object, not per entry into play: its spin carries over from run to run.
    if (RigidBody* rb = body != nullptr ? body->Rb() : nullptr) rb->AddTorque(GetWorld().GetRandom().Range(-60.0f, 60.0f));
}

void FallingObject::OnEnable() {
    oink::PhysicsBody* body = physicsBody.Get();
    if (body == nullptr) return;
    otherBodyToken = body->CollidedWithOtherPhysicsBody.Subscribe([this] { DecrementHits(); });
    boatToken = body->CollidedWithBoat.Subscribe([this] { HitBoat(); });
    unInitToken = body->OnUnInit.Subscribe([this] { ResetFallingObject(); });
}

void FallingObject::OnDisable() {
    oink::PhysicsBody* body = physicsBody.Get();
    if (body == nullptr) return;
    body->CollidedWithOtherPhysicsBody.Unsubscribe(otherBodyToken);
    body->CollidedWithBoat.Unsubscribe(boatToken);
    body->OnUnInit.Unsubscribe(unInitToken);
}

void FallingObject::ShowPicture(std::size_t index) {
    SpriteRenderer* renderer = spriteRenderer.Get();
    if (renderer != nullptr && index < sprites.size()) renderer->sprite = sprites[index];
}

void FallingObject::DecrementHits() {
    // Contacts of the step that smashed it may still arrive; it has already left play.
    if (const oink::PhysicsBody* leaving = physicsBody.Get(); leaving != nullptr && leaving->IsLeavingPlay()) return;
    --hits;
    FireHaptic(HapticKind::LightImpact);
    if (hits == 2 && !sprites.empty()) ShowPicture(1);
    if (hits == 1 && !sprites.empty()) ShowPicture(2);
    if (hits != 0) return;

    oink::PhysicsBody* body = physicsBody.Get();
    const Vec3 position = GetTransform().Position();
    EntityManager* em = EntityManager::Instance();
    if (em != nullptr) {
        if (Coink* coin = em->GetCoink()) coin->Activate(position);
        const PhysicsBodyType type = body != nullptr ? body->PhysicsBodyType() : PhysicsBodyType::Melon;
        if (type == PhysicsBodyType::Crate) {
            em->PlayVFX(FXType::CrateExplosion, position, false, PhysicsBodyType::Crate);
        } else {
            em->PlayVFX(FXType::MelonExplosion, position, false, type);
        }
    }
    Manager& manager = Manager::Instance();
    if (body != nullptr && body->PhysicsBodyType() == PhysicsBodyType::Crate) {
        ++manager.CratesSmashed;
    } else {
        ++manager.MelonsSmashed;
    }
    ShowPicture(0);
    // Raises OnUnInit, which restores the hits before this returns.
    if (body != nullptr) body->Uninitialize();
}

void FallingObject::HitBoat() { FireHaptic(HapticKind::LightImpact); }

void FallingObject::ResetFallingObject() {
    ShowPicture(0);
    hits = hitsCache;
}

void FallingObject::ListEmptyReferences(ReferenceList& out) const {
    out.Need(spriteRenderer, "spriteRenderer");
    // One picture per state: intact, damaged, nearly broken.
    out.Need(sprites.size() >= 3, "sprites");
    out.NeedEach(sprites, "sprites");
}

}  // namespace oink
