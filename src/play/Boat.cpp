// Steering, the start gesture, bobbing and coin pickup of the player's boat.
#include "play/Boat.h"

#include "coins/Coink.h"
#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "model/AnimatorParameters.h"
#include "model/Feedback.h"
#include "model/UiSounds.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/math/MathHelpers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/FakeLeaderboard.h"
#include "ui/UIScript.h"

namespace oink {

// The left prompt stays hidden until Update has seen the first half of the start gesture.
void Boat::Awake() {
    if (Object* t = moveLeftText.Get()) t->SetActive(false);
    // Detached so that the wake keeps its own orientation when the boat tilts.
    if (Object* p = boatParticles.Get()) p->GetTransform().SetParent(nullptr);
}

// The body is null until this has run, and until then FixedUpdate does nothing and Velocity
// reports zero. The start position supplies the x the boat glides back to.
void Boat::Start() {
    rb = GetComponent<RigidBody>();
    startPos = GetTransform().Position();
}

// Asked from outside, maybe while the boat's object is being torn down: the body may be gone first.
Vec2 Boat::Velocity() const { return rb != nullptr && rb->IsAlive() ? rb->Velocity() : Vec2{}; }

// Undoes the hiding done in Update when the boat passes the right mark. The left prompt is not
// touched.
void Boat::ResetInstructionText() {
    if (Object* t = moveRightText.Get()) t->SetActive(true);
}

// Only the picture and material change; the renderer's other settings stay as they are on the
// boat.
void Boat::SetBoatPigSprite(const SpriteRenderer& source) {
    if (SpriteRenderer* s = pigSprite.Get()) {
        s->sprite = source.sprite;
        s->material = source.material;
    }
}

void Boat::EnableBoatPigSprites() {
    if (SpriteRenderer* s = pigSprite.Get()) s->GetObject().SetActive(true);
}

void Boat::DisableBoatPigSprites() {
    if (SpriteRenderer* s = pigSprite.Get()) s->GetObject().SetActive(false);
}

// Returns null when the pig's reference is empty, so callers must check.
Transform* Boat::GetBoatPigSpriteTransform() const {
    SpriteRenderer* s = pigSprite.Get();
    return s != nullptr ? &s->GetTransform() : nullptr;
}

void Boat::Update() {
    Manager& manager = Manager::Instance();
    if (Object* p = boatParticles.Get()) p->GetTransform().SetPosition(GetTransform().Position() + particleOffset);

    const Manager::GameState state = manager.GS();
    // The start gesture counts only on the bare title: never under a menu screen.
    const oink::UIScript* ui = manager.UIScript();
    if ((state == Manager::GameState::Menu || state == Manager::GameState::SplashScreen) && ui != nullptr &&
        !ui->MenuScreenUp()) {
        const float x = GetTransform().Position().x;
        if (!manager.BoatHitScreenRightOnMenu() && x > START_GESTURE_RIGHT) {
            manager.SetBoatHitScreenRightMenu(true);
            if (Object* t = moveLeftText.Get()) t->SetActive(true);
            if (Object* t = moveRightText.Get()) t->SetActive(false);
            sounds->Play(UiSound::GameStart);
            manager.HideLogo();
            FireHaptic(HapticKind::MediumImpact);
        } else if (manager.BoatHitScreenRightOnMenu() && x < START_GESTURE_LEFT) {
            manager.StartGame();
            if (Object* t = moveLeftText.Get()) t->SetActive(false);
            sounds->Play(UiSound::GameStart);
        }
    }

    if (Object* s = spriteTransform.Get()) s->GetTransform().SetLocalPosition({0.0f, bobAnimation.Evaluate(bobTick), 0.0f});
    bobTick += GetTime().DeltaTime();
    if (bobTick >= bobAnimation.LastKeyTime()) bobTick = 0.0f;
}

void Boat::FixedUpdate() {
    if (!rb) return;
    const float step = GetTime().FixedDeltaTime();
    const Manager& manager = Manager::Instance();
    // While nothing in the hierarchy changed (no object switched or destroyed) and both references
    // name what they named, the script and whether the leaderboard shows are as last found.
    const std::uint64_t version = GetWorld().HierarchyVersion();
    // The order of these tests matters. The version is compared before the kept script pointer is
    // followed, so a script destroyed since the last lookup is not read through a stale pointer.
    if (!panel.known || panel.version != version || manager.uiScript.Names() != panel.ui ||
        (panel.ui != nullptr && panel.ui->leaderboard.Names() != panel.board)) {
        const oink::UIScript* ui = manager.UIScript();
        const FakeLeaderboard* board = ui != nullptr ? ui->Leaderboard() : nullptr;
        panel = {ui, ui != nullptr ? ui->leaderboard.Names() : nullptr, version,
                 board != nullptr && board->IsShowing(), true};
    }
    // After game over, or while the leaderboard shows, touches are ignored and the boat returns to
    // its starting x.
    if (manager.GS() != Manager::GameState::GameOver && !panel.leaderboardShowing) {
        Steer(step, manager, panel.ui);
    } else {
        GlideHome(step);
    }
}

// Each step covers a fixed share of the remaining way: rotationSpeed 8 with a step of 0.02 gives
// 0.16, so a boat 2.0 from its start is aimed at 1.68. The height aimed for is 0, not the starting
// height. Velocity is cleared so that an earlier push does not carry on.
void Boat::GlideHome(float step) {
    const Vec2 p = rb->Position();
    rb->MovePosition({Lerp(p.x, startPos.x, rotationSpeed * step), 0.0f});
    rb->MoveRotation(LerpAngle(rb->Rotation(), 0.0f, rotationSpeed * step));
    rb->SetVelocity({0.0f, 0.0f});
}

void Boat::Steer(float step, const Manager& manager, const oink::UIScript* ui) {
    const bool touching = GetWorld().GetInput().TouchCount() > 0;
    const float keep = (100.0f - brakeForcePercentageReduction) * 0.01f;
    Animator* anim = boatAnimator.Get();

    // A touch pushes only while no menu screen is up (the panel collapsed, nothing over the title).
    if (touching && manager.GS() != Manager::GameState::SplashScreen && ui != nullptr && !ui->MenuScreenUp()) {
        SetDirection(anim, 2);
        if (rb->Velocity().x < 0.0f) rb->SetVelocity(rb->Velocity() * keep);
        rb->AddForce({boatSpeed * step, 0.0f});
        rb->MoveRotation(LerpAngle(rb->Rotation(), rotationMax, rotationSpeed * step));
    } else if (manager.BoatHitScreenRightOnMenu()) {
        if (rb->Velocity().x > 0.0f) rb->SetVelocity(rb->Velocity() * keep);
        rb->AddForce({-boatSpeed * step, 0.0f});
        rb->MoveRotation(LerpAngle(rb->Rotation(), -rotationMax, rotationSpeed * step));
        SetDirection(anim, 1);
    } else {
        rb->SetVelocity({0.0f, 0.0f});
        const Vec2 p = rb->Position();
        rb->MovePosition({Lerp(p.x, startPos.x, rotationSpeed * step), 0.0f});
        rb->MoveRotation(LerpAngle(rb->Rotation(), 0.0f, rotationSpeed * step));
        SetDirection(anim, 0);
    }
}

// Steer passes 2 for the push right, 1 for the push left and 0 for settling.
void Boat::SetDirection(Animator* anim, int direction) {
    if (anim == nullptr) return;
    // The parameter's value is read in place rather than looked up by name each step. The slot is
    // found again for another animator, or after any change to the hierarchy (a destroyed animator's
    // memory may hold a new one).
    const std::uint64_t version = GetWorld().HierarchyVersion();
    if (anim != directionOf || version != directionFoundAt) {
        directionOf = anim;
        directionFoundAt = version;
        directionSlot = anim->IntegerSlot(AnimParams::DIRECTION);
    }
    if (directionSlot != nullptr && *directionSlot == direction) return;  // setting it would change nothing
    anim->SetInteger(AnimParams::DIRECTION, direction);
    // With no slot found, the value is set without a comparison. Asking again afterwards lets the
    // next step compare in place if the animator now has one.
    if (directionSlot == nullptr) directionSlot = anim->IntegerSlot(AnimParams::DIRECTION);
}

void Boat::OnTriggerEnter(Collider& other) {
    EntityManager* em = EntityManager::Instance();
    if (em == nullptr) return;
    const Transform* parent = other.GetTransform().Parent();
    // A coin is recognised by the parent of the collider that was touched, so a collider without a
    // parent matches nothing. A coin not in use is passed over, and the search ends at the first
    // pickup.
    for (const Ref<Coink>& coin : em->Coinks()) {
        if (parent == nullptr) return;
        if (coin && &coin->GetObject() == &parent->GetObject() && coin->IsInUse()) {
            coin->AddCoinkAndDeactivate();
            return;
        }
    }
}

void Boat::ListEmptyReferences(ReferenceList& out) const {
    out.Need(sounds, "sounds");
    out.Need(spriteTransform, "spriteTransform");
    out.Need(moveRightText, "moveRightText");
    out.Need(moveLeftText, "moveLeftText");
    out.Need(bottomCollider, "bottomCollider");
    out.NeedList(colliders, "colliders");
    out.Need(pigSprite, "pigSprite");
    out.Need(boatParticles, "boatParticles");
    out.Need(boatAnimator, "boatAnimator");
}

}  // namespace oink
