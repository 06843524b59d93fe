// The how-to-play window's buttons. The two pages are a flag here; the sliding strip comes with
// the menu screens.
#include "ui/TutorialWindow.h"

#include "flow/AnimatorParameters.h"
#include "flow/Feedback.h"
#include "flow/Manager.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "save/SaveManager.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
void SetShown(const Ref<Object>& o, bool shown) {
    if (Object* obj = o.Get()) obj->SetActive(shown);
}
}  // namespace

void TutorialWindow::OpenWindow() {
    if (Animator* a = popupAnimator.Get()) a->SetBool(AnimParams::SHOW_POPUP, true);
    StartRoutine(PhoneRoutine());
}

Routine TutorialWindow::PhoneRoutine() {
    co_await WaitForSecondsRealtime(0.1);
    if (Animator* a = phoneAnimator.Get()) a->SetBool(AnimParams::PLAY, true);
    co_await WaitForSeconds(0.55);
    PlaySound(phoneChime);
}

void TutorialWindow::NextButton() {
    if (firstPage) {
        firstPage = false;
        SetShown(nextButton, false);
        SetShown(closeButton, true);
        PlaySound(Manager::Instance().OpenMenu());
    }
    FireHaptic(HapticKind::Selection);
}

void TutorialWindow::CloseButton() {
    closing = StartRoutine(ClosingRoutine());
    SaveManager& save = SaveManager::Instance();
    if (save.CurrentSaveFile().newGame) {
        Manager::Instance().ShowLogo();
        save.MutableSaveFile().newGame = false;
        save.SaveGame();
    }
    PlaySound(Manager::Instance().OpenMenu());
    FireHaptic(HapticKind::Success);
}

void TutorialWindow::BackButton() {
    const oink::UIScript* ui = Manager::Instance().UIScript();
    const bool menuOpened = ui != nullptr && ui->HasOpenedMenu();
    if (!menuOpened && SaveManager::Instance().CurrentSaveFile().newGame) Manager::Instance().ShowLogo();
    HapticKind kind = HapticKind::Warning;
    if (!firstPage) {
        firstPage = true;
        SetShown(nextButton, true);
        SetShown(closeButton, false);
        kind = HapticKind::Selection;
    } else {
        closing = StartRoutine(ClosingRoutine());
    }
    FireHaptic(kind);
    PlaySound(Manager::Instance().CloseMenu());
}

Routine TutorialWindow::ClosingRoutine() {
    if (Animator* a = popupAnimator.Get()) a->SetBool(AnimParams::SHOW_POPUP, false);
    co_await WaitForSecondsRealtime(0.5);
    SetShown(nextButton, true);
    SetShown(closeButton, false);
    firstPage = true;
    if (Animator* a = phoneAnimator.Get()) a->SetBool(AnimParams::PLAY, false);
    co_await WaitForFrame();
    GetObject().SetActive(false);
}

void TutorialWindow::ListEmptyReferences(ReferenceList& out) const {
    out.Need(popupAnimator, "popupAnimator");
    out.Need(phoneAnimator, "phoneAnimator");
    out.Need(nextButton, "nextButton");
    out.Need(closeButton, "closeButton");
    out.Need(phoneChime, "phoneChime");
}

}  // namespace oink
