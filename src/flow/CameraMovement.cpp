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
}

void CameraMovement::StartMove(const Ref<Object>& from, const Ref<Object>& to, float duration) {
    // An empty reference at either end cancels the glide before it starts, so the rig stays where
    // it is.
    if (!from || !to) return;
    // Only the heights are taken, and only once: a marker moved during the glide does not change
    // its path.
    StartRoutine(Move(from->GetTransform().Position().y, to->GetTransform().Position().y, duration));
}

void CameraMovement::MainMenuToGame() { StartMove(mainMenuPosition, gamePosition, mainMenuToGameTime); }
void CameraMovement::GameToGameOver() { StartMove(gamePosition, gameOverPosition, gameToGameOverTime); }
void CameraMovement::GameOverToMainMenu() { StartMove(gameOverPosition, mainMenuPosition, gameOverToMainMenuTime); }
void CameraMovement::GameOverToGame() { StartMove(gameOverPosition, gamePosition, gameOverToGameTime); }

// With a duration of 1 and steady frames of 0.25 s, f runs through 0, 0.25, 0.5, 0.75 and 1, so
// the last placement is at toHeight. With frames of 0.3 s the last one is at about f = 0.9, since
// 1.2 is past the end. x and z are written as 0 and -10 on each frame, so the rig keeps no
// sideways offset while a glide runs.
Routine CameraMovement::Move(float fromHeight, float toHeight, float duration) {
    float f = 0.0f;
    while (f <= duration) {
        const float t = MathHelpers::Map(f, 0.0f, duration, 0.0f, 1.0f);
        GetTransform().SetPosition({0.0f, SmoothStep(fromHeight, toHeight, t), -10.0f});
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
