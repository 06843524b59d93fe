// The menu controller's actions for the options page, the credits screen and the game-over pig.
// Links go out through the device's link opener, which takes web links only.
#include <string>

#include "flow/Manager.h"
#include "model/AnimatorParameters.h"
#include "model/Feedback.h"
#include "model/SoundPlayer.h"
#include "model/UiSounds.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/device/LinkOpener.h"
#include "platform/io/Log.h"
#include "platform/ui/RectTransform.h"
#include "play/Pig.h"
#include "save/SaveManager.h"
#include "ui/GenericButton.h"
#include "ui/TutorialWindow.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
void Release(const Ref<GenericButton>& button) {
    if (GenericButton* b = button.Get()) b->PointerUp();
}
}  // namespace

bool UIScript::HasLink(const std::string& linkName) const {
    return creditsContent && !creditsContent->Link(linkName).empty();
}

void UIScript::OpenCredits() {
    Shown(credits, true);
    Release(closeCreditsButton);
    sounds->Play(UiSound::OpenMenu);
    ResetCoinkLayerAndOrder();
    // Reopened, the credits read from the top again.
    if (RectTransform* scroll = creditsScroll.Get()) scroll->anchoredPosition = {0.0f, 0.0f};
    FireHaptic(HapticKind::Selection);
}

void UIScript::CloseCredits() {
    BringCoinkCanvasForward();
    Release(closeCreditsButton);
    Shown(credits, false);
    sounds->Play(UiSound::CloseMenu);
    FireHaptic(HapticKind::Selection);
}

void UIScript::CreditsLinkButton(const std::string& linkName) {
    if (!HasLink(linkName)) {
        Log::Line("No link is set for \"" + linkName + "\"");
        return;
    }
    (void)GetWorld().GetLinks().Open(creditsContent->Link(linkName));
}

void UIScript::TwitterButton() {
    CreditsLinkButton(LinkNames::MAKER);
    FireHaptic(HapticKind::Selection);
}

void UIScript::PrivacyPolicyButton() { CreditsLinkButton(LinkNames::PRIVACY_POLICY); }

void UIScript::DesselButton() {
    PlaySound(desselSound);
    FireHaptic(HapticKind::Success);
}

void UIScript::QuorvelStinger() {
    PlaySound(quorvelStinger);
    FireHaptic(HapticKind::Success);
}

void UIScript::HowToPlayButton() {
    if (TutorialWindow* window = Manager::Instance().GetTutorialWindow()) {
        window->GetObject().SetActive(true);
        window->OpenWindow();
    }
    sounds->Play(UiSound::OpenMenu);
    FireHaptic(HapticKind::Selection);
}

void UIScript::GameOverOinkButton() {
    // The catalogue pig's set: its own from rank 2 with its oink switched on, else the default.
    const Pig* pig = pigs ? pigs->Find(SaveManager::Instance().CurrentPig()) : nullptr;
    const Oink* set = pig != nullptr ? pig->Oink().get() : nullptr;
    if (set != nullptr && !set->oinks.empty())
        if (SoundPlayer* sounds = SoundPlayer::Instance())
            sounds->PlaySFX(set->oinks.front(), true, set->minCustomPitchRange, set->maxCustomPitchRange);
    if (Animator* a = gameOverPigAnimator.Get()) a->SetTrigger(AnimParams::BOUNCE);
    FireHaptic(HapticKind::Success);
}

}  // namespace oink
