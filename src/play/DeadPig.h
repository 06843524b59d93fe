// The lost pig's two figures: the dead pig falls from where the pig was lost, the ghost rises from
// below after a delay with a halo (horns for the special pig). Parked out of view otherwise.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class SpriteRenderer;
class Animator;

class DeadPig : public Component, public WiredComponent {
public:
    // Set with the scene.
    Ref<oink::SpriteRenderer> spriteRenderer;
    Ref<Animator> animator;
    Ref<Object> halo;
    Ref<Object> horns;
    Ref<Object> regularHaloPos;
    Ref<Object> ballHaloPos;
    Vec3 offscreen{-20.0f, -20.0f, 0.0f};

    [[nodiscard]] oink::SpriteRenderer* SpriteRenderer() const { return spriteRenderer.Get(); }
    [[nodiscard]] bool RisePending() const { return animRoutine.IsRunning(); }

    /// Shows the figure at position with the picture and starts "Fall" or "Rise".
    void Initialize(Vec3 position, const SpriteRef& sprite, std::string_view animation);
    /// Parks the figure and stops the named animation; a pending rise is cancelled.
    void Uninitialize(std::string_view animation);
    void SetHalo();

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;

private:
    Routine ParkSoon();
    Routine RiseRoutine();

    RoutineHandle animRoutine;
};

}  // namespace oink
