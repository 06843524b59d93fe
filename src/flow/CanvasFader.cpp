// The splash fade and the hand-over to the menu.
#include "flow/CanvasFader.h"

#include "flow/Manager.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "save/SaveManager.h"
#include "ui/TutorialWindow.h"

namespace oink {

void CanvasFader::Awake() {
    if (CanvasGroup* group = canvasGroup.Get()) group->alpha = 1.0f;
    fadeTimeCache = fadeTime;
    StartRoutine(Fade());
}

Routine CanvasFader::Fade() {
    co_await WaitForSeconds(showTime);
    CanvasGroup* group = canvasGroup.Get();
    // The first of these frames sets the opacity to 1 again; the fade ends at 0.05.
    while (group != nullptr && group->alpha > 0.05f) {
        group->alpha = fadeTime > 0.0f ? fadeTimeCache / fadeTime : 0.0f;
        fadeTimeCache -= GetTime().DeltaTime();
        co_await WaitForFrame();
        group = canvasGroup.Get();
    }
    Manager& manager = Manager::Instance();
    manager.SetGameState(Manager::GameState::Menu);
    if (SaveManager::Instance().CurrentSaveFile().newGame) {
        if (TutorialWindow* window = manager.GetTutorialWindow()) {
            window->GetObject().SetActive(true);
            window->OpenWindow();
        }
    } else {
        manager.StartRoutine(manager.LogoRoutine());
    }
    GetWorld().Destroy(GetObject());
}

void CanvasFader::ListEmptyReferences(ReferenceList& out) const {
    out.Need(canvasGroup, "canvasGroup");
}

}  // namespace oink
