// Everything that falls and bounces: the pig in play, melons and crates. Every contact becomes the
// game's own bounce (velocity zeroed, one impulse whose direction depends on what was hit, then a
// speed cap), announced through events. Pooled bodies enter play with Initialize and leave with
// Uninitialize.
#pragma once

#include "model/AnimatorParameters.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class RigidBody;
class Collider;
class Animator;
class SpriteRenderer;

enum class PhysicsBodyType { Pig = 0, Melon = 1, Crate = 2, SmallMelon = 3, BigMelon = 4 };
enum class PhysicsBodyEffectType { Normal = 0, Melon = 1 };

class PhysicsBody : public Component, public WiredComponent {
public:
    static constexpr std::string_view ANIM_TRIGGER = AnimParams::BOUNCE;

    // Set with the template.
    oink::PhysicsBodyType physicsBodyType = oink::PhysicsBodyType::Melon;
    oink::PhysicsBodyEffectType physicsBodyEffectType = oink::PhysicsBodyEffectType::Normal;
    Ref<RigidBody> rb;
    Ref<Collider> c;
    Ref<Animator> animator;
    Ref<Object> gimbal;
    Ref<SpriteRenderer> sprite;
    float bounceForce = 10.0f;
    float maxVelocityFromBoat = 12.0f;
    float maxVelocityFromPhysicsBody = 10.0f;
    float maxVelocityFromSmallMelonMultiplier = 0.8f;
    float maxVelocity = 10.0f;  // the cap in force; starts with the template's value

    // After the fields every physics step reads, which then share the component's first lines.
    Event<> CollidedWithOtherPhysicsBody;
    Event<> CollidedWithBoat;
    Event<> OnInit;
    Event<> OnUnInit;

    // Accessors share their type's name, so types are qualified inside this class.
    [[nodiscard]] oink::PhysicsBodyType PhysicsBodyType() const { return physicsBodyType; }
    [[nodiscard]] oink::PhysicsBodyEffectType PhysicsBodyEffectType() const { return physicsBodyEffectType; }
    [[nodiscard]] RigidBody* Rb() const { return rb.Get(); }
    [[nodiscard]] Collider* C() const { return c.Get(); }
    [[nodiscard]] Object* Gimbal() const { return gimbal.Get(); }
    [[nodiscard]] bool HasShownSplash() const { return hasShownSplash; }
    [[nodiscard]] float MaxVelocityFromSmallMelon() const { return maxVelocityFromSmallMelon; }
    /// Between Uninitialize and its park a frame later.
    [[nodiscard]] bool IsLeavingPlay() const { return removalRoutine.IsRunning(); }

    /// Puts a pooled body into play at a world position; cancels a pending park from its last exit.
    void Initialize(Vec3 position);
    /// Takes the body out of play; it parks off-screen a frame later. A body already leaving
    /// play is left to that first exit.
    void Uninitialize();
    void SetHasShownSplash(bool has) { hasShownSplash = has; }

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Routine RegisterRoutine();
    Routine RemovalRoutine();
    void Bounce(Vec2 direction, PhysicsBody* other);

    float maxVelocityFromSmallMelon = 8.0f;
    bool hasShownSplash = false;
    RoutineHandle removalRoutine;
    Vec3 offscreenVector{0.0f, -20.0f, 0.0f};
};

}  // namespace oink
