// The game's own bounce rules and the in-use life cycle of pooled bodies.
#include "play/PhysicsBody.h"

#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "model/SoundPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "play/Boat.h"

namespace oink {

void PhysicsBody::Awake() {
    StartRoutine(RegisterRoutine());
    maxVelocityFromSmallMelon = maxVelocityFromPhysicsBody * maxVelocityFromSmallMelonMultiplier;
}

Routine PhysicsBody::RegisterRoutine() {
    co_await WaitForFrame();
    co_await WaitForFrame();
    OnInit.Raise();
    EntityManager* em = EntityManager::Instance();
    if (em == nullptr) co_return;
    em->PhysicsBodies().emplace_back(this);
    if (physicsBodyType == oink::PhysicsBodyType::Pig) {
        Manager::Instance().SetGameState(Manager::GameState::GameStarted);
        em->PhysicsBodiesInUse().emplace_back(this);
    }
}

void PhysicsBody::Initialize(Vec3 position) {
    // A body handed out again in the frame after its exit (the pools free it at once when they
    // clear) must not be parked by that exit's removal.
    StopRoutine(removalRoutine);
    removalRoutine.Clear();
    hasShownSplash = false;
    WakeUpdates();
    if (RigidBody* body = rb.Get()) {
        body->SetSimulated(true);
        body->MovePosition(position.XY());
        GetTransform().SetPosition(position);
        if (Collider* col = c.Get()) col->SetIsTrigger(false);
        body->SetGravityScale(2.0f);
        body->SetVelocity({0.0f, -1.0f});
    }
    maxVelocity = maxVelocityFromPhysicsBody;
    if (EntityManager* em = EntityManager::Instance()) em->PhysicsBodiesInUse().emplace_back(this);
}

void PhysicsBody::Uninitialize() {
    // A sunk body stays in the in-use list until its removal a frame later; the physics steps
    // meanwhile would send it out again, and that second removal would park it after its reuse.
    if (removalRoutine.IsRunning()) return;
    if (Collider* col = c.Get()) col->SetIsTrigger(true);
    if (RigidBody* body = rb.Get()) body->SetGravityScale(0.0f);
    removalRoutine = StartRoutine(RemovalRoutine());
    OnUnInit.Raise();
}

Routine PhysicsBody::RemovalRoutine() {
    // One frame in the in-use list still, so the pools do not hand the body out in this frame.
    co_await WaitForFrame();
    if (EntityManager* em = EntityManager::Instance()) RemoveFirst(em->PhysicsBodiesInUse(), this);
    if (RigidBody* body = rb.Get()) {
        body->SetVelocity({0.0f, 0.0f});
        body->MovePosition(offscreenVector.XY());
        // Parked bodies stay out of the physics world: stacked at one spot they would touch
        // every other parked body.
        body->SetSimulated(false);
    }
    GetTransform().SetPosition(offscreenVector);
    hasShownSplash = false;
    removalRoutine.Clear();
}

void PhysicsBody::Bounce(Vec2 direction, PhysicsBody* other) {
    RigidBody* body = rb.Get();
    if (body == nullptr) return;
    body->SetVelocity({0.0f, 0.0f});
    if (Animator* a = animator.Get()) a->SetTrigger(ANIM_TRIGGER);
    if (EntityManager* em = EntityManager::Instance()) em->VFXRequest(this, other);
    body->AddImpulse(direction * bounceForce);
}

void PhysicsBody::OnCollisionEnter(const Collision& collision) {
    const Collider* hit = collision.other;
    if (hit == nullptr) return;
    Manager& manager = Manager::Instance();

    if (const oink::Boat* boat = manager.BoatScript()) {
        for (const Ref<Collider>& boatCollider : boat->Colliders()) {
            if (boatCollider.Get() != hit) continue;
            maxVelocity = maxVelocityFromBoat;
            Vec2 d = manager.Boat() != nullptr ? manager.Boat()->GetTransform().Up() : Vec2{0.0f, 1.0f};
            if (hit == boat->BottomCollider()) d = -d;
            Bounce(d, nullptr);
            CollidedWithBoat.Raise();
            return;
        }
    }

    EntityManager* em = EntityManager::Instance();
    if (em == nullptr) return;
    PhysicsBody* other = nullptr;
    for (const Ref<PhysicsBody>& body : em->PhysicsBodies()) {
        if (body && body->C() == hit) {
            other = body.Get();
            break;
        }
    }
    if (other == nullptr) return;

    Vec2 d;
    float cap;
    if (other->PhysicsBodyType() == oink::PhysicsBodyType::Crate) {
        d = {0.0f, 1.0f};
        cap = maxVelocityFromPhysicsBody;
    } else {
        // Not normalised: the impulse grows with the distance between the two centres.
        d = GetTransform().Position().XY() - other->GetTransform().Position().XY();
        cap = other->PhysicsBodyType() == oink::PhysicsBodyType::SmallMelon ? maxVelocityFromSmallMelon
                                                                           : maxVelocityFromPhysicsBody;
    }
    Bounce(d, other);
    maxVelocity = cap;
    CollidedWithOtherPhysicsBody.Raise();
}

void PhysicsBody::FixedUpdate() {
    RigidBody* body = rb.Get();
    if (body == nullptr) return;
    if (!body->IsSimulated()) {
        // Parked: out of play and still, its pictures already sit as the lines below put them.
        // Nothing to do until it is handed out again.
        RestUpdates();
        return;
    }
    if (Object* g = gimbal.Get()) g->GetTransform().SetRotation(0.0f);
    if (SpriteRenderer* s = sprite.Get()) s->GetTransform().SetLocalRotation(body->Rotation());

    const Vec2 v = body->Velocity();
    const float speed = v.Length();
    if (speed > maxVelocity && speed > 0.0f) body->SetVelocity(v * (maxVelocity / speed));

    Manager& manager = Manager::Instance();
    const float height = GetTransform().Position().y;
    const bool sunk = height < manager.BelowScreen();
    // Once it has splashed, where the boat's underside is no longer matters.
    bool underBoat = false;
    if (!hasShownSplash) {
        const oink::Boat* boat = manager.BoatScript();
        const Collider* bottom = boat != nullptr ? boat->BottomCollider() : nullptr;
        underBoat = bottom != nullptr && height < bottom->GetTransform().Position().y;
    }
    // Most steps neither applies; the in-use list is searched only when one might.
    if (!sunk && !underBoat) return;
    EntityManager* em = EntityManager::Instance();
    if (em == nullptr || !Contains(em->PhysicsBodiesInUse(), this)) return;
    if (sunk) Uninitialize();
    // Both checks run in the same step: a body that sinks below the screen as it first passes the
    // boat's underside still splashes.
    if (underBoat && !hasShownSplash) {
        hasShownSplash = true;
        em->PlayVFX(FXType::Splash, GetTransform().Position() + em->SplashOffset(), false, oink::PhysicsBodyType::Crate);
        const auto& splashes = em->SplashSounds();
        if (!splashes.empty()) {
            const int i = GetWorld().GetRandom().Range(0, static_cast<int>(splashes.size()));
            if (SoundPlayer* sounds = SoundPlayer::Instance())
                sounds->PlaySFX(splashes[static_cast<std::size_t>(i)], true, 0.9f, 1.1f);
        }
    }
}

void PhysicsBody::ListEmptyReferences(ReferenceList& out) const {
    out.Need(rb, "rb");
    out.Need(c, "c");
    out.Need(animator, "animator");
    out.Need(gimbal, "gimbal");
    out.Need(sprite, "sprite");
}

}  // namespace oink
