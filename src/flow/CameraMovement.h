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

    void MainMenuToGame();
    void GameToGameOver();
    void GameOverToMainMenu();
    void GameOverToGame();

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;

private:
    /// Moves are not cancelled: one started while another runs runs alongside it.
    Routine Move(float fromHeight, float toHeight, float duration);
    void StartMove(const Ref<Object>& from, const Ref<Object>& to, float duration);
};

}  // namespace oink
