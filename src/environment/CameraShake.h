// Jitters the camera for a while when something big happens. A shake marked not overridable
// runs to its end and drops every request made meanwhile. Only while the screen-shake option is on.
// A shake counts scaled time and freezes with the game: while paused the camera holds still.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class CameraShake : public Component, public WiredComponent {
public:
    // Set with the scene.
    Ref<Object> camTransform;
    float shakeAmount = 0.7f;

    void Shake(float duration, bool allowOverride);
    [[nodiscard]] bool IsShaking() const { return shakeRoutine.IsRunning(); }
    [[nodiscard]] bool Busy() const { return busy; }
    [[nodiscard]] Vec3 OriginalPos() const { return originalPos; }

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void OnEnable() override;

private:
    Routine ShakeRoutine(float duration);

    Vec3 originalPos{};
    RoutineHandle shakeRoutine;
    bool busy = false;
};

}  // namespace oink
