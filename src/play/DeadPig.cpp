// The falling dead pig and the rising ghost.
#include "play/DeadPig.h"

#include "flow/Manager.h"
#include "model/AnimatorParameters.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "play/Pig.h"
#include "play/PigIDList.h"
#include "save/SaveManager.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
// Null without a panel script or a pig list; both callers check the result before using it.
Pig* EquippedPig() {
    const oink::UIScript* ui = Manager::Instance().UIScript();
    if (ui == nullptr || !ui->Pigs()) return nullptr;
    return ui->Pigs()->Find(SaveManager::Instance().CurrentPig());
}
}  // namespace

void DeadPig::Awake() { StartRoutine(ParkSoon()); }

Routine DeadPig::ParkSoon() {
    co_await WaitForSecondsRealtime(0.1);
    GetTransform().SetPosition(offscreen);
}

void DeadPig::Initialize(Vec3 position, const SpriteRef& sprite, std::string_view animation) {
    if (oink::SpriteRenderer* r = spriteRenderer.Get()) r->sprite = sprite;
    GetTransform().SetPosition(position);
    // The figure is in place at once, but a rise sets its animator flag only after the delay.
    // Stopping the earlier routine first keeps a repeated call from leaving two waiting.
    if (animation == AnimParams::RISE) {
        StopRoutine(animRoutine);
        animRoutine = StartRoutine(RiseRoutine());
    } else {
        if (Animator* a = animator.Get()) a->SetBool(animation, true);
        // Only this branch takes the equipped pig's material; a rising figure keeps the one it
        // has.
        if (const Pig* pig = EquippedPig(); pig != nullptr && pig->Sprite() != nullptr)
            if (oink::SpriteRenderer* r = spriteRenderer.Get()) r->material = pig->Sprite()->material;
    }
    // Both must be set: a figure with just one of them, or neither, is left as it is.
    if (halo && horns) {
        if (SaveManager::Instance().CurrentPig() == "capitalistpig") {
            horns->SetActive(true);
            halo->SetActive(false);
        } else {
            SetHalo();
        }
    }
}

Routine DeadPig::RiseRoutine() {
    // Real time: the ghost rises at the same pace whatever the game's time scale.
    co_await WaitForSecondsRealtime(Manager::Instance().GhostPigDelay());
    if (Animator* a = animator.Get()) a->SetBool(AnimParams::RISE, true);
    animRoutine.Clear();
}

void DeadPig::Uninitialize(std::string_view animation) {
    GetTransform().SetPosition(offscreen);
    if (Animator* a = animator.Get()) a->SetBool(animation, false);
    // Without this, a rise still waiting would set its flag on the parked figure once the delay
    // ran out.
    StopRoutine(animRoutine);
    animRoutine.Clear();
}

void DeadPig::SetHalo() {
    if (Object* h = horns.Get()) h->SetActive(false);
    Object* h = halo.Get();
    if (h == nullptr) return;
    h->SetActive(true);
    const Pig* pig = EquippedPig();
    // With no equipped pig the regular spot is used. The position copied is local, so halo and
    // spot line up only under parents with the same transform.
    const Object* spot = pig != nullptr && pig->IsRound() ? ballHaloPos.Get() : regularHaloPos.Get();
    if (spot != nullptr) h->GetTransform().SetLocalPosition(spot->GetTransform().LocalPosition());
}

// Halo, horns and the two spots are left out because the code above works without them.
void DeadPig::ListEmptyReferences(ReferenceList& out) const {
    out.Need(spriteRenderer, "spriteRenderer");
    out.Need(animator, "animator");
}

}  // namespace oink
