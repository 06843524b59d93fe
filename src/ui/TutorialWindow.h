// The how-to-play window: opens by itself after the splash on a first launch, and from the menu.
// Closing it the first time ends the first launch (the logo then greets the player).
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Animator;

class TutorialWindow : public Component, public WiredComponent {
public:
    // Set with the scene.
    Ref<Animator> popupAnimator;
    Ref<Animator> phoneAnimator;
    Ref<Object> nextButton;
    Ref<Object> closeButton;
    AudioClipRef phoneChime;

    /// Called after the window's object is switched on.
    void OpenWindow();
    void NextButton();
    void CloseButton();
    void BackButton();
    [[nodiscard]] bool OnFirstPage() const { return firstPage; }
    [[nodiscard]] bool IsClosing() const { return closing.IsRunning(); }

    void ListEmptyReferences(ReferenceList& out) const override;

private:
    Routine PhoneRoutine();
    Routine ClosingRoutine();

    RoutineHandle closing;
    bool firstPage = true;
};

}  // namespace oink
