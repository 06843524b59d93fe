// Camera jitter around the rest position, in scaled time: it stands still while the game does.
#include "environment/CameraShake.h"

#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "save/SaveManager.h"

namespace oink {

// The rest position is taken anew on each enable, and every shake jitters around it and returns to
// it.
void CameraShake::OnEnable() {
    if (Object* cam = camTransform.Get()) originalPos = cam->GetTransform().LocalPosition();
}

void CameraShake::Shake(float duration, bool allowOverride) {
    if (!SaveManager::Instance().CurrentSaveFile().ScreenShakeOn || busy) return;
    // The old routine is stopped first so that two never move the camera at once. It is cut off
    // before its own reset, which does no harm: the new one works from originalPos, not from where
    // the camera was left.
    StopRoutine(shakeRoutine);
    shakeRoutine = StartRoutine(ShakeRoutine(duration));
    if (!allowOverride) busy = true;
}

Routine CameraShake::ShakeRoutine(float duration) {
    Object* cam = camTransform.Get();
    float f = 0.0f;
    bool timePassed = true;
    while (f <= duration && cam != nullptr) {
        // A frame in which the game's clock stood still (paused) holds the camera where it was.
        if (timePassed)
            cam->GetTransform().SetLocalPosition(originalPos + GetWorld().GetRandom().InsideUnitSphere() * shakeAmount);
        co_await WaitForFrame();
        const float dt = GetTime().DeltaTime();
        timePassed = dt > 0.0f;
        f += dt;
        cam = camTransform.Get();
    }
    if (cam != nullptr) cam->GetTransform().SetLocalPosition(originalPos);
    busy = false;
    shakeRoutine.Clear();
}

void CameraShake::ListEmptyReferences(ReferenceList& out) const {
    out.Need(camTransform, "camTransform");
}

}  // namespace oink
