// The player's boat: pushed right while a finger touches the screen, left while none does, with
// automatic braking and a tilt that aims the pig's bounces. On the menu the same input makes the
// start gesture (right past x = 1.5, then left past x = -1.5).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class RigidBody;
class Collider;
class SpriteRenderer;
class Animator;
class Manager;
class UIScript;
class UiSounds;

class Boat : public Component, public WiredComponent {
public:
    static constexpr float START_GESTURE_RIGHT = 1.5f;
    static constexpr float START_GESTURE_LEFT = -1.5f;

    // Tuning values set with the scene.
    float boatSpeed = 4000.0f;
    float brakeForcePercentageReduction = 20.0f;
    float rotationMax = 12.0f;
    float rotationSpeed = 8.0f;
    Vec3 particleOffset{0.0f, -0.6f, 0.0f};
    AnimationCurve bobAnimation = AnimationCurve::Constant(0.0f);

    // Scene references set with the scene.
    Required<UiSounds> sounds;
    Ref<Object> spriteTransform;
    Ref<Object> moveRightText;
    Ref<Object> moveLeftText;
    Ref<Collider> bottomCollider;
    std::vector<Ref<Collider>> colliders;
    Ref<SpriteRenderer> pigSprite;
    Ref<Object> boatParticles;
    Ref<Animator> boatAnimator;

    [[nodiscard]] Collider* BottomCollider() const { return bottomCollider.Get(); }
    [[nodiscard]] const std::vector<Ref<Collider>>& Colliders() const { return colliders; }
    [[nodiscard]] Vec2 Velocity() const;
    [[nodiscard]] Vec3 StartPos() const { return startPos; }

    void ResetInstructionText();
    /// Copies the picture and the shared material of a catalogue pig's sprite onto the boat's pig.
    void SetBoatPigSprite(const SpriteRenderer& sprite);
    void EnableBoatPigSprites();
    void DisableBoatPigSprites();
    [[nodiscard]] Transform* GetBoatPigSpriteTransform() const;

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    /// The manager and its panel script as FixedUpdate found them this step.
    void Steer(float step, const Manager& manager, const oink::UIScript* ui);
    void GlideHome(float step);
    /// The animator's "Direction", set only when it differs from what the animator holds.
    void SetDirection(Animator* anim, int direction);

    // On the boat's own object, so it lives exactly as long as the boat: no Ref to check each step.
    RigidBody* rb = nullptr;
    // Where the boat's animator keeps "Direction", and for which animator at which hierarchy version.
    const Animator* directionOf = nullptr;
    const int* directionSlot = nullptr;
    std::uint64_t directionFoundAt = 0;
    // The panel script and whether its leaderboard shows, as last found through two references and
    // two objects, at which hierarchy version and through which references.
    struct PanelSeen {
        const oink::UIScript* ui = nullptr;
        const void* board = nullptr;  // what the script's leaderboard reference named
        std::uint64_t version = 0;
        bool leaderboardShowing = false;
        bool known = false;
    };
    PanelSeen panel;
    Vec3 startPos{};
    float bobTick = 0.0f;
};

}  // namespace oink
