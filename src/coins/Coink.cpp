// A coin's drop, drift and flight to the counter. The balance rises when the coin is touched;
// the counter shows it when the coin arrives.
#include "coins/Coink.h"

#include "coins/CoinkCounter.h"
#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "model/AnimatorParameters.h"
#include "model/Wallet.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/math/MathHelpers.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiWorldAnchor.h"

namespace oink {

void Coink::Awake() {
    if (EntityManager* em = EntityManager::Instance(); em != nullptr && !Contains(em->Coinks(), this))
        em->Coinks().emplace_back(this);
    if (Collider* t = pigTrigger.Get()) t->SetEnabled(false);
}

void Coink::Activate(Vec3 position) {
    if (Object* trail = trailObject.Get()) trail->SetActive(true);
    if (Animator* a = animator.Get()) a->ResetTrigger(AnimParams::RESET);
    GetTransform().SetPosition(position);
    initialSpawnPos = position;
    isInUse = true;
    collected = false;
    // Resting since its last deactivation (or since it was made): back to falling and checks.
    WakeUpdates();
    StopRoutine(currentAnimationRoutine);
    currentAnimationRoutine = StartRoutine(InitialRise());
}

Routine Coink::InitialRise() {
    const float end = flyUpCurve.LastKeyTime();
    float f = 0.0f;
    while (f < end) {
        GetTransform().SetPosition(initialSpawnPos + Vec3{0.0f, flyUpCurve.Evaluate(f), 0.0f});
        co_await WaitForFrame();
        f += GetTime().DeltaTime();
    }
    falling = true;
    if (Animator* a = animator.Get()) a->SetTrigger(AnimParams::RELEASE);
    // Real time: a paused game still lets the coin become collectable.
    co_await WaitForSecondsRealtime(0.3);
    if (Collider* t = pigTrigger.Get()) t->SetEnabled(true);
    if (Animator* a = animator.Get()) a->ResetTrigger(AnimParams::RELEASE);
    currentAnimationRoutine.Clear();
}

void Coink::AddCoinkAndDeactivate() {
    // The boat's and the pig's colliders all report the same touch, some in the very step that
    // switches the trigger off: the first report collects, the others find the coin collected.
    if (!isInUse || collected) return;
    collected = true;
    StopRoutine(currentAnimationRoutine);
    currentAnimationRoutine = StartRoutine(AnimateToCoinkCounter());
}

Routine Coink::AnimateToCoinkCounter() {
    // Counted now, shown when it lands: the counter waits for it.
    HoldCounter(true);
    wallet->Add(1);
    if (Collider* t = pigTrigger.Get()) t->SetEnabled(false);
    if (EntityManager* em = EntityManager::Instance())
        em->PlayVFX(FXType::CoinkCollect, GetTransform().Position(), false, PhysicsBodyType::Crate);
    if (Animator* a = animator.Get()) a->SetTrigger(AnimParams::COLLECTED);
    collectedPosition = GetTransform().Position();
    float f = 0.0f;
    while (f <= 1.0f) {
        const Object* icon = Manager::Instance().CoinkIcon();
        const Vec3 target = icon != nullptr ? icon->GetTransform().Position() : collectedPosition;
        GetTransform().SetPosition({SmoothStep(collectedPosition.x, target.x, f),
                                    SmoothStep(collectedPosition.y, target.y + LERPY_OFFSET, f), 0.0f});
        co_await WaitForFrame();
        f += GetTime().DeltaTime() * coinkCollectedSpeedMultiplier;
    }
    Manager& manager = Manager::Instance();
    HoldCounter(false);
    manager.AnimateCoinkCounter();
    manager.RefreshCoinkCounter();
    currentAnimationRoutine.Clear();
    Deactivate();
}

void Coink::HoldCounter(bool hold) {
    if (hold) {
        if (heldCounter) return;
        heldCounter = Manager::Instance().CoinkCounter();
        if (CoinkCounter* counter = heldCounter.Get()) counter->HoldForCoin();
        return;
    }
    // The counter it holds, not a fresh look-up: this also runs while the scene is taken down.
    if (CoinkCounter* counter = heldCounter.Get()) counter->ReleaseCoin();
    heldCounter = nullptr;
}

void Coink::OnDisable() {
    // A coin switched off on its way loses its flight; the counter must not wait for it.
    HoldCounter(false);
}

void Coink::Deactivate() {
    StopRoutine(currentAnimationRoutine);
    currentAnimationRoutine.Clear();
    // Taken back on its way (the end of a run): the counter waits for it no longer.
    HoldCounter(false);
    if (Object* trail = trailObject.Get()) trail->SetActive(false);
    if (Animator* a = animator.Get()) {
        a->SetTrigger(AnimParams::RESET);
        a->ResetTrigger(AnimParams::COLLECTED);
    }
    if (Collider* t = pigTrigger.Get()) t->SetEnabled(false);
    const Object* marker = Manager::Instance().Offscreen();
    const Vec3 park = (marker != nullptr ? marker->GetTransform().Position() : Vec3{}) + Vec3{0.0f, 3.0f, 0.0f};
    GetTransform().SetPosition(park);
    GetTransform().SetRotation(0.0f);
    falling = false;
    isInUse = false;
    collected = false;
}

void Coink::KeepCounterMarker() {
    if (Object* icon = Manager::Instance().CoinkIcon())
        if (UiWorldAnchor* marker = icon->GetComponent<UiWorldAnchor>()) marker->Keep();
}

void Coink::Update() {
    // A coin out may be collected and fly to the counter: its marker must be where the counter is
    // by then, so it follows the counter for as long as any coin is out.
    if (isInUse) KeepCounterMarker();
    if (falling) {
        const Vec3 p = GetTransform().Position();
        GetTransform().SetPosition({p.x, p.y - fallSpeed * GetTime().DeltaTime(), p.z});
    }
    if (isInUse && GetTransform().Position().y < -9.0f) Deactivate();
    // A parked coin has nothing to do each frame; only Activate sets it moving again (falling is
    // set by its rise, which Activate starts).
    if (!isInUse && !falling) RestUpdates();
}

void Coink::ListEmptyReferences(ReferenceList& out) const {
    out.Need(wallet, "wallet");
    out.Need(pigTrigger, "pigTrigger");
    out.Need(animator, "animator");
    out.Need(trailObject, "trailObject");
}

}  // namespace oink
