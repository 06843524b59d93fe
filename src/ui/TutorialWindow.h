// The how-to-play window: two pages side by side on a strip that slides across, a phone picture
// that plays with a chime as the window opens, and a pointer (a hand or a hoof). It opens by
// itself after the splash on a first launch, and from the options page. Closing it the first
// time ends the first launch, and the logo then greets the player.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/Sprite.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Animator;
class Image;
class RectTransform;
class UiSounds;

class TutorialWindow : public Component, public WiredComponent {
public:
    // Set with the scene.
    Required<UiSounds> sounds;
    /// The sliding strip; its anchored x tells the page: above 0 the first, below 0 the second.
    Ref<RectTransform> movingWindow;
    /// From progress (1 the first page, 0 the second) to the strip's x.
    AnimationCurve movementCurve;
    /// Progress per second of scaled time: a slide lasts about a third of a second.
    float animationSpeed = 3.0f;
    Ref<Animator> popupAnimator;  // bool "Show Popup"
    Ref<Animator> phoneAnimator;  // bool "Play"
    Ref<Object> nextButton;
    Ref<Object> closeButton;
    Ref<Image> hamPhoneLogo;
    SpriteRef androidSprite;
    SpriteRef iosSprite;
    Ref<Image> pointer;
    SpriteRef handPointer;
    SpriteRef hoofPointer;
    AudioClipRef phoneChime;

    /// Called after the window's object is switched on: it shows on the first page, hand pointer.
    void OpenWindow();
    void NextButton();
    void CloseButton();
    void BackButton();
    /// Swaps the pointer between the hand and the hoof.
    void ChangePointer();

    [[nodiscard]] bool OnFirstPage() const;
    [[nodiscard]] bool IsHand() const { return isHand; }
    [[nodiscard]] bool IsSliding() const { return movementRoutine.IsRunning(); }
    [[nodiscard]] bool IsClosing() const { return closing.IsRunning(); }

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;

private:
    /// Starts a slide unless one is running: toward the first page when forward.
    void TransitionMovingWindow(bool forward);
    void SetStripX(float x);
    void ShowPointer(bool hand);
    /// Starts the closing routine; false (nothing started) while the window is already closing.
    bool StartClosing();
    Routine MoveWindow(bool forward);
    Routine PhoneRoutine();
    Routine ClosingRoutine();

    RoutineHandle movementRoutine;
    RoutineHandle closing;
    bool isHand = true;
};

}  // namespace oink
