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

    /// How far the menu and play framings sit below their set heights. A wider screen gets a
    /// shorter view; lowering them by what the view lost keeps its bottom edge, where the boat
    /// sails, in place. The game-over framing keeps its height, so the boat stays in view at its
    /// top. Moves the rig at once when it rests at a lowered framing; a glide under way ends at the
    /// lowered height.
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
    const Object* restingAt = nullptr;  // the framing the last glide went to; the menu's at first

    /// Moves are not cancelled: one started while another runs runs alongside it.
    Routine Move(Ref<Object> from, Ref<Object> to, float duration);
    [[nodiscard]] float DropOf(const Object* framing) const;
    void StartMove(const Ref<Object>& from, const Ref<Object>& to, float duration);
};

}  // namespace oink
