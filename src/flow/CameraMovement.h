// The camera's eased vertical glides between the menu, play and game-over framings.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class CameraMovement : public Component, public WiredComponent {
public:
    // Set with the scene.
    Ref<Object> gameCamera;
    Ref<Object> mainMenuPosition;
    Ref<Object> gamePosition;
    Ref<Object> gameOverPosition;
    float mainMenuToGameTime = 1.0f;
    float gameToGameOverTime = 1.0f;
    float gameOverToMainMenuTime = 1.0f;
    float gameOverToGameTime = 1.0f;

    [[nodiscard]] float GameOverToGameTime() const { return gameOverToGameTime; }

    /// How far every framing sits below its set height. A wider screen gets a shorter view; lowering
    /// the framings by what the view lost keeps its bottom edge, where the boat sails, in place.
    /// Moves the rig at once; a glide under way ends at the lowered height.
    void SetFramingDrop(float drop);
    [[nodiscard]] float FramingDrop() const { return framingDrop; }

    void MainMenuToGame();
    void GameToGameOver();
    void GameOverToMainMenu();
    void GameOverToGame();

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;

private:
    float framingDrop = 0.0f;

    /// Moves are not cancelled: one started while another runs runs alongside it.
    Routine Move(float fromHeight, float toHeight, float duration);
    void StartMove(const Ref<Object>& from, const Ref<Object>& to, float duration);
};

}  // namespace oink
