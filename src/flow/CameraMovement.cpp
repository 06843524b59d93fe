// Eased glides: each frame places the rig at SmoothStep(A, B, f / T); the last placement is that of
// the last frame with f <= T, with no final snap.
#include "flow/CameraMovement.h"

#include "platform/core/World.h"
#include "platform/math/MathHelpers.h"

namespace oink {

void CameraMovement::Awake() {
    Object* camera = gameCamera.Get();
    const Object* menu = mainMenuPosition.Get();
    if (camera != nullptr && menu != nullptr) {
        camera->GetTransform().SetPosition(menu->GetTransform().Position());
        camera->GetTransform().SetRotation(menu->GetTransform().Rotation());
    }
    restingAt = menu;
}

float CameraMovement::DropOf(const Object* framing) const {
    return framing == gameOverPosition.Get() ? 0.0f : framingDrop;
}

void CameraMovement::SetFramingDrop(float drop) {
    const float before = DropOf(restingAt);
    framingDrop = drop;
    Object* camera = gameCamera.Get();
    if (camera == nullptr || restingAt == nullptr) return;
    const Vec3 p = camera->GetTransform().Position();
    camera->GetTransform().SetPosition({p.x, p.y + before - DropOf(restingAt), p.z});
}

void CameraMovement::StartMove(const Ref<Object>& from, const Ref<Object>& to, float duration) {
    if (!from || !to) return;
    restingAt = to.Get();
    StartRoutine(Move(from, to, duration));
}

void CameraMovement::MainMenuToGame() { StartMove(mainMenuPosition, gamePosition, mainMenuToGameTime); }
void CameraMovement::GameToGameOver() { StartMove(gamePosition, gameOverPosition, gameToGameOverTime); }
void CameraMovement::GameOverToMainMenu() { StartMove(gameOverPosition, mainMenuPosition, gameOverToMainMenuTime); }
void CameraMovement::GameOverToGame() { StartMove(gameOverPosition, gamePosition, gameOverToGameTime); }

Routine CameraMovement::Move(Ref<Object> from, Ref<Object> to, float duration) {
    // The framings' heights are read each frame, so a drop set during the glide is met at its end.
    float f = 0.0f;
    while (f <= duration && from && to) {
        const float t = MathHelpers::Map(f, 0.0f, duration, 0.0f, 1.0f);
        const float a = from->GetTransform().Position().y - DropOf(from.Get());
        const float b = to->GetTransform().Position().y - DropOf(to.Get());
        GetTransform().SetPosition({0.0f, SmoothStep(a, b, t), -10.0f});
        co_await WaitForFrame();
        f += GetTime().DeltaTime();
    }
}

void CameraMovement::ListEmptyReferences(ReferenceList& out) const {
    out.Need(gameCamera, "gameCamera");
    out.Need(mainMenuPosition, "mainMenuPosition");
    out.Need(gamePosition, "gamePosition");
    out.Need(gameOverPosition, "gameOverPosition");
}

}  // namespace oink
