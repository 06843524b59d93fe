// The pig in play: bounces score and oink, the earned trail hangs on the upright gimbal, and
// sinking to -5 hands over to the dead-pig figures.
#include "play/Pig.h"

#include <cmath>

#include "coins/Coink.h"
#include "entities/EntityManager.h"
#include "environment/CameraShake.h"
#include "flow/Manager.h"
#include "flow/Score.h"
#include "model/AnimatorParameters.h"
#include "model/AnimatorParameters.h"
#include "model/Feedback.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "play/Boat.h"
#include "play/DeadPig.h"
#include "play/PhysicsBody.h"
#include "play/TrailModFX.h"
#include "save/SaveManager.h"

namespace oink {

// A Base or PurchaseOnly pig shows its trail whatever its trailOn and rank say. For the other
// rarities both must fit: a Common pig at rank 2 gets none even with trailOn set.
bool Pig::ShouldShowTrail() const {
    if (!trail) return false;
    SaveManager& save = SaveManager::Instance();
    if (save.GetPigData(pigID).trailOn && save.GetPigRank(pigID) == 3) return true;
    return rarity == oink::Rarity::PurchaseOnly || rarity == oink::Rarity::Base;
}

// Both events end in OnBounce, told apart by the flag. The tokens are kept because OnDisable needs
// them to unsubscribe.
void Pig::OnEnable() {
    if (oink::PhysicsBody* body = physicsBody.Get()) {
        otherBodyToken = body->CollidedWithOtherPhysicsBody.Subscribe([this] { OnBounce(false); });
        boatToken = body->CollidedWithBoat.Subscribe([this] { OnBounce(true); });
    }
    // The trailCopy test keeps a pig that is disabled and enabled again from growing a second
    // trail.
    if (trail && !trailCopy && trail->inGameTrail && ShouldShowTrail()) {
        oink::PhysicsBody* body = physicsBody.Get();
        Object* gimbal = body != nullptr ? body->Gimbal() : nullptr;
        // PhysicsBody turns the gimbal back to rotation 0 on its physics steps while only the
        // sprite spins, so a trail hung here stays upright.
        Transform* parent = gimbal != nullptr ? &gimbal->GetTransform() : &GetTransform();
        Object& copy = GetWorld().Instantiate(trail->inGameTrail, parent->Position(), 0.0f, parent);
        trailCopy = &copy;
        if (TrailModFX* mod = copy.GetComponent<TrailModFX>()) mod->SetPig(&GetObject());
    }
}

// The callbacks capture this pig, so they must not stay subscribed after it is gone. The trail
// copy is kept for the next enable.
void Pig::OnDisable() {
    if (oink::PhysicsBody* body = physicsBody.Get()) {
        body->CollidedWithOtherPhysicsBody.Unsubscribe(otherBodyToken);
        body->CollidedWithBoat.Unsubscribe(boatToken);
    }
}

// With the pig at x 1.5 and the boat at 1.0 the offset is 0.5; once the boat reaches 3.0,
// FixedUpdate puts the pig at 3.5.
void Pig::RideBoat(oink::Boat& boat) {
    ridingBoat = &boat;
    rideOffset = GetTransform().Position().x - boat.GetTransform().Position().x;
    rideX = GetTransform().Position().x;
    bouncesWhileRiding = 0;
}

void Pig::FixedUpdate() {
    const oink::Boat* boat = ridingBoat.Get();
    if (boat == nullptr) return;  // most steps: not riding, and the body need not be looked at
    oink::PhysicsBody* body = physicsBody.Get();
    RigidBody* rb = body != nullptr ? body->Rb() : nullptr;
    if (rb == nullptr) return;
    // Moved by something else than the ride (knocked aside, or put somewhere): on its own now.
    if (std::fabs(rb->Position().x - rideX) > RIDE_TOLERANCE) {
        // Last put at 3.5 and now found at 3.8, the pig is 0.3 off its place, more than the
        // tolerance, so the ride ends before this step moves it.
        ridingBoat = nullptr;
        return;
    }
    // Carried by position, not by velocity: the pig's own speed stays the toss's, under its cap.
    rideX = boat->GetTransform().Position().x + rideOffset;
    rb->MovePosition({rideX, rb->Position().y});
    rb->SetVelocity({0.0f, rb->Velocity().y});
}

void Pig::OnBounce(bool offBoat) {
    // A boat bounce counts up and ends the ride at the second; a hit on another body ends it at
    // once.
    if (ridingBoat && (++bouncesWhileRiding >= 2 || !offBoat)) ridingBoat = nullptr;
    Manager& manager = Manager::Instance();
    if (oinkSet) oinkSet->MakeOink();
    if (Score* score = manager.ScoreUI()) score->AddPoint();
    if (oink::CameraShake* shake = manager.CameraShake()) shake->Shake(cameraShakeLength, true);
    FireHaptic(offBoat ? HapticKind::MediumImpact : HapticKind::HeavyImpact);
}

void Pig::Update() {
    if (GetTransform().Position().y <= LOSS_HEIGHT) Lose();
}

// The pig leaves the shared lists first, so code that walks them no longer meets it. Destroy comes
// last because the steps before it still read this pig's position, sprite and body.
void Pig::Lose() {
    Manager& manager = Manager::Instance();
    if (EntityManager* em = EntityManager::Instance()) {
        RemoveFirst(em->PhysicsBodies(), physicsBody.Get());
        RemoveFirst(em->PhysicsBodiesInUse(), physicsBody.Get());
    }
    RemoveFirst(manager.InGamePigs(), this);
    const Vec3 position = GetTransform().Position();
    const SpriteRef picture = sprite ? sprite->sprite : nullptr;
    if (oink::DeadPig* dead = manager.DeadPig()) dead->Initialize(position, picture, AnimParams::FALL);
    // The ghost starts from a fixed place, not from where the pig sank.
    if (oink::DeadPig* ghost = manager.RisingGhostPig()) ghost->Initialize({-2.0f, -16.0f, 0.0f}, picture, AnimParams::RISE);
    GetWorld().Destroy(GetObject());
}

// The collider sits on a child of the coin's object, so the parent is what gets compared with the
// coin list. A coin not in use is passed over.
void Pig::OnTriggerEnter(Collider& other) {
    if (Manager::Instance().GS() == Manager::GameState::GameOver) return;
    const Transform* parent = other.GetTransform().Parent();
    if (parent == nullptr) return;
    EntityManager* em = EntityManager::Instance();
    if (em == nullptr) return;
    for (const Ref<Coink>& coin : em->Coinks()) {
        if (coin && &coin->GetObject() == &parent->GetObject() && coin->IsInUse()) {
            coin->AddCoinkAndDeactivate();
            return;
        }
    }
}

void Pig::ListEmptyReferences(ReferenceList& out) const {
    out.Need(sprite, "sprite");
    out.Need(spriteTransform, "spriteTransform");
    out.Need(physicsBody, "physicsBody");
    // Every pig oinks: its own set or the default one.
    out.Need(oinkSet, "oinkSet");
}

}  // namespace oink
