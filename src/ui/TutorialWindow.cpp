// The how-to-play window's slides and buttons. The title logo greets a first-time player once,
// when the window really closes: a slide back to the first page is not a close, and a second
// press while the window fades out does nothing.
#include "ui/TutorialWindow.h"

#include "flow/Manager.h"
#include "model/AnimatorParameters.h"
#include "model/Feedback.h"
#include "model/UiSounds.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "save/SaveManager.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
// A reference that is not set is skipped, so the slides and the closing work without the buttons
// wired.
void SetShown(const Ref<Object>& o, bool shown) {
    if (Object* obj = o.Get()) obj->SetActive(shown);
}

// True once either menu tab has opened a page. Without a menu controller it answers false, which
// lets the logo be shown.
bool MenuOpened() {
    const UIScript* ui = Manager::Instance().UIScript();
    return ui != nullptr && ui->HasOpenedMenu();
}
}  // namespace

void TutorialWindow::Awake() {
    if (Image* logo = hamPhoneLogo.Get()) logo->sprite = androidSprite;
}

// The page is read from the strip's place, not from a stored flag, so during a slide the answer
// changes as x crosses 0. Exactly 0 counts as the second page, and a missing strip as the first,
// so that BackButton can still close the window.
bool TutorialWindow::OnFirstPage() const {
    const RectTransform* strip = movingWindow.Get();
    return strip == nullptr || strip->anchoredPosition.x > 0.0f;
}

void TutorialWindow::SetStripX(float x) {
    if (RectTransform* strip = movingWindow.Get()) strip->anchoredPosition.x = x;
}

void TutorialWindow::ShowPointer(bool hand) {
    isHand = hand;
    if (Image* p = pointer.Get()) p->sprite = hand ? handPointer : hoofPointer;
}

// Nothing here moves the strip or resets the buttons: opening on the first page relies on
// ClosingRoutine having put them back. The pointer is the exception and is set to the hand here.
void TutorialWindow::OpenWindow() {
    if (Animator* a = popupAnimator.Get()) a->SetBool(AnimParams::SHOW_POPUP, true);
    StartRoutine(PhoneRoutine());
    if (UIScript* ui = Manager::Instance().UIScript()) ui->ResetCoinkLayerAndOrder();
    ShowPointer(true);
}

Routine TutorialWindow::PhoneRoutine() {
    co_await WaitForSecondsRealtime(0.1);
    if (Animator* a = phoneAnimator.Get()) a->SetBool(AnimParams::PLAY, true);
    co_await WaitForSeconds(0.55);
    PlaySound(phoneChime);
}

void TutorialWindow::TransitionMovingWindow(bool forward) {
    if (movementRoutine.IsRunning()) return;
    movementRoutine = StartRoutine(MoveWindow(forward));
}

// Each pass places the strip before it advances, so inside the loop the curve is read only between
// 0 and 1. With speed 3 and frames of 0.02 s a step is 0.06: progress reaches 0.96 after 16 steps
// and 1.02 after 17, which ends the loop.
Routine TutorialWindow::MoveWindow(bool forward) {
    float progress = forward ? 0.0f : 1.0f;
    while (forward ? progress < 1.0f : progress > 0.0f) {
        SetStripX(movementCurve.Evaluate(progress));
        co_await WaitForFrame();
        const float step = GetTime().DeltaTime() * animationSpeed;
        progress += forward ? step : -step;
    }
    // The last step overshoots, so the exact end of the curve is written here. Without it the
    // strip would rest a little short of its page.
    SetStripX(movementCurve.Evaluate(forward ? 1.0f : 0.0f));
    movementRoutine.Clear();
}

void TutorialWindow::NextButton() {
    if (OnFirstPage()) {
        TransitionMovingWindow(false);
        SetShown(nextButton, false);
        SetShown(closeButton, true);
        sounds->Play(UiSound::OpenMenu);
    }
    FireHaptic(HapticKind::Selection);
}

// The handle serves as the lock shared by CloseButton and BackButton: whichever comes first starts
// the routine, and the other returns before its sound, haptic and logo.
bool TutorialWindow::StartClosing() {
    if (closing.IsRunning()) return false;
    closing = StartRoutine(ClosingRoutine());
    return true;
}

void TutorialWindow::CloseButton() {
    if (!StartClosing()) return;
    SaveManager& save = SaveManager::Instance();
    // The flag is read before it is cleared, so the logo shows at most on the close that ends the
    // first launch. Later closes skip the save as well.
    if (save.CurrentSaveFile().newGame) {
        // Opened again from the menu, the window leaves the logo alone: the menu has shown it.
        if (!MenuOpened()) Manager::Instance().ShowLogo();
        save.MutableSaveFile().newGame = false;
        save.SaveGame();
    }
    sounds->Play(UiSound::OpenMenu);
    FireHaptic(HapticKind::Success);
}

void TutorialWindow::BackButton() {
    HapticKind kind = HapticKind::Warning;
    if (!OnFirstPage()) {
        TransitionMovingWindow(true);
        SetShown(nextButton, true);
        SetShown(closeButton, false);
        kind = HapticKind::Selection;
    } else {
        if (!StartClosing()) return;
        // Leaving this way keeps the first launch: the window opens again at the next start.
        if (!MenuOpened() && SaveManager::Instance().CurrentSaveFile().newGame) Manager::Instance().ShowLogo();
    }
    FireHaptic(kind);
    sounds->Play(UiSound::CloseMenu);
}

void TutorialWindow::ChangePointer() { ShowPointer(!isHand); }

Routine TutorialWindow::ClosingRoutine() {
    if (Animator* a = popupAnimator.Get()) a->SetBool(AnimParams::SHOW_POPUP, false);
    co_await WaitForSecondsRealtime(0.5);
    // The wait above runs on real time and a slide on game time, so a slide may still be going. It
    // must stop before the strip is placed, or its next frame would move the strip off the first
    // page again.
    StopRoutine(movementRoutine);
    movementRoutine.Clear();
    SetShown(nextButton, true);
    SetShown(closeButton, false);
    SetStripX(movementCurve.Evaluate(1.0f));
    if (Animator* a = phoneAnimator.Get()) a->SetBool(AnimParams::PLAY, false);
    co_await WaitForFrame();
    // Both lines run in the same step, so UIScript::MenuScreenUp does not find the window active
    // and no longer closing in between.
    closing.Clear();
    GetObject().SetActive(false);
}

void TutorialWindow::ListEmptyReferences(ReferenceList& out) const {
    // The curve is a value and not a reference, so it is checked for being empty instead.
    out.Need(sounds, "sounds");
    out.Need(movingWindow, "movingWindow");
    out.Need(!movementCurve.Empty(), "movementCurve");
    out.Need(popupAnimator, "popupAnimator");
    out.Need(phoneAnimator, "phoneAnimator");
    out.NeedAll(hamPhoneLogo, "hamPhoneLogo", androidSprite, "androidSprite", iosSprite, "iosSprite");
    out.NeedAll(pointer, "pointer", handPointer, "handPointer", hoofPointer, "hoofPointer");
    out.Need(nextButton, "nextButton");
    out.Need(closeButton, "closeButton");
    out.Need(phoneChime, "phoneChime");
}

}  // namespace oink
