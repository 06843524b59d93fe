// The menu shell: start-up, the panel and tab-strip movements, the overlay fades, the two tabs
// and the coin counter's drawing layer.
#include "ui/UIScript.h"

#include <algorithm>

#include "collection/PigSelectMenu.h"
#include "flow/Manager.h"
#include "model/AnimatorParameters.h"
#include "model/Feedback.h"
#include "model/UiSounds.h"
#include "piggybank/CoinkProgressBar.h"
#include "piggybank/PiggyBank.h"
#include "platform/core/Time.h"
#include "platform/animation/Animator.h"
#include "platform/math/MathHelpers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ScreenKeys.h"
#include "play/Pig.h"
#include "save/SaveManager.h"
#include "ui/TutorialWindow.h"

namespace oink {

// Takes the scene's own values (overlay colour, coin counter layer and order) before anything here
// changes them, since the fades and ResetCoinkLayerAndOrder return to them later. The catalogue is
// initialised before its list is walked and before the page starts building its entries.
void UIScript::Awake() {
    if (pigs) {
        pigs->Initialize();
        // Pigs outside the piggy bank are owned from the start.
        SaveManager& save = SaveManager::Instance();
        for (const Ref<Pig>& pig : pigs->PigList)
            if (pig && (pig->Rarity() == Rarity::PurchaseOnly || pig->PigID() == "capitalistpig"))
                save.UnlockPig(pig->PigID());
    }
    if (PigSelectMenu* page = pigSelectMenu.Get()) page->StartListBuilder();
    // The scene's alpha is kept as the strength of the open panel's overlay, then the overlay is
    // made opaque. It stays so until a fade or SetDarkoutAlpha writes another alpha.
    if (Image* overlay = darkOut.Get()) {
        darkoutBaseColor = overlay->color;
        overlay->color = darkoutBaseColor.WithAlpha(1.0f);
    }
    if (Canvas* coins = coinkCanvas.Get()) {
        coinkCanvasDefaultSortingLayer = coins->sortingLayer;
        coinkCanvasDefaultSortingOrder = coins->sortingOrder;
    }
    // The class name needs its namespace here because the member function PiggyBank() hides it
    // inside UIScript.
    if (oink::PiggyBank* bank = piggyBank.Get()) bank->CacheTapPromptPosition();
    Shown(capitalistPigLeaderboardButton, true);
    Shown(x3coinksBage, true);
    Manager& manager = Manager::Instance();
    manager.ToggleCapitalistPigBorders(true);
    manager.ScreenResolutionAdjustment();
    StartRoutine(DelayAwake());
}

// Waits one frame so that the page is refreshed after Awake has finished and the list builder has
// been started.
Routine UIScript::DelayAwake() {
    co_await WaitForFrame();
    if (PigSelectMenu* page = pigSelectMenu.Get()) {
        page->RefreshHeader();
        page->RefreshEntriesState();  // also sets the owned-pigs label
        page->CheckEnableMenuTabUpgradePrompt();
    }
}

// ---- The piggy-bank screen and the coin progress bar: their own components do the work ----

void UIScript::OpenPiggyBankCanvas() {
    if (oink::PiggyBank* bank = piggyBank.Get()) bank->OpenPiggyBankCanvas();
}
void UIScript::ClosePiggyBankCanvas() {
    if (oink::PiggyBank* bank = piggyBank.Get()) bank->ClosePiggyBankCanvas();
}
void UIScript::UpdatePiggyBankCanvas() {
    if (oink::PiggyBank* bank = piggyBank.Get()) bank->UpdatePiggyBankCanvas();
}
void UIScript::TapPig() {
    if (oink::PiggyBank* bank = piggyBank.Get()) bank->TapPig();
}
void UIScript::RollAgainButton() {
    if (oink::PiggyBank* bank = piggyBank.Get()) bank->RollAgainButton();
}
void UIScript::EquipButton() {
    if (oink::PiggyBank* bank = piggyBank.Get()) bank->EquipButton();
}
void UIScript::UnlockScreenOinkButton() {
    if (oink::PiggyBank* bank = piggyBank.Get()) bank->UnlockScreenOinkButton();
}
void UIScript::RefreshCoinkBar() {
    if (CoinkProgressBar* bar = coinkBar.Get()) bar->RefreshCoinkBar();
}
void UIScript::SetCoinkBarPigOn() {
    if (CoinkProgressBar* bar = coinkBar.Get()) bar->SetCoinkBarPigOn();
}
void UIScript::UpdateCoinks() {
    if (CoinkProgressBar* bar = coinkBar.Get()) bar->UpdateCoinks();
}

// Hide sets the state at once, so the panel stops counting as up when the collapse begins, not
// when the slide ends. Every state but Hiding counts as up, and an unset entry in menuScreens
// counts as down.
bool UIScript::MenuScreenUp() const {
    if (animState != AnimState::Hiding) return true;
    if (std::any_of(menuScreens.begin(), menuScreens.end(), [](const Ref<Object>& screen) {
            const Object* o = screen.Get();
            return o != nullptr && o->ActiveInHierarchy();
        }))
        return true;
    // The how-to-play window no longer holds the boat once the player has sent it away.
    const TutorialWindow* tutorial = Manager::Instance().GetTutorialWindow();
    return tutorial != nullptr && tutorial->GetObject().ActiveInHierarchy() && !tutorial->IsClosing();
}

const std::string& UIScript::GetIndex() const { return SaveManager::Instance().CurrentPig(); }

// ---- The panel and the tab strip ----

void UIScript::Show(bool fade) {
    menuAnimRoutine = StartRoutine(AnimateTo(movingParts, top, false));
    if (ScreenKeys* keys = panelKeys.Get()) keys->SetEnabled(true);
    if (fade) {
        // Only one fade may run, as both write the overlay's alpha every frame. A Lighten stopped
        // here leaves darkened true, which is what Darken wants anyway.
        StopRoutine(fadeRoutine);
        fadeRoutine = StartRoutine(Darken());
    }
    EnableAnimators();
}

// Unlike Show, this sets the state itself, so callers need not. The fills and arrows go off at
// once, but the page objects stay active, so the page remains visible on the panel while it slides
// down.
void UIScript::Hide(bool fade, bool playSound) {
    menuAnimRoutine = StartRoutine(AnimateTo(movingParts, bottom, false));
    if (ScreenKeys* keys = panelKeys.Get()) keys->SetEnabled(false);
    if (fade) {
        StopRoutine(fadeRoutine);
        fadeRoutine = StartRoutine(Lighten());
    }
    DisableAnimators();
    // Both tabs go off here, which SetTabs cannot do, since it always turns one of them on.
    if (Animator* a = leftTabAnimator.Get()) a->SetBool(AnimParams::TOGGLED, false);
    if (Animator* a = rightTabAnimator.Get()) a->SetBool(AnimParams::TOGGLED, false);
    Shown(leftTabArrow, false);
    Shown(rightTabArrow, false);
    Shown(pigSelectFill, false);
    Shown(optionsFill, false);
    if (playSound) sounds->Play(UiSound::CloseMenu);
    animState = AnimState::Hiding;
}

void UIScript::HideDarkout() { Hide(true, true); }

// The parts wake before the strip starts to rise, so they are already running when they come into
// view. Clearing tabsAway first also keeps a lowering that is still under way from putting them
// back to sleep when it ends.
void UIScript::ShowTabs() {
    tabsAway = false;
    AwayPartsAwake(true);
    StartRoutine(AnimateTo(movingTabs, top, true));
}

// The strip's movement is not stored in menuAnimRoutine, so lowering it does not by itself make
// the tabs ignore taps. The parts go to sleep only at the end of AnimateTo, once the strip is out
// of sight.
void UIScript::HideTabs() {
    tabsAway = true;
    StartRoutine(AnimateTo(movingTabs, bottom, true));
    DisablePrompt();
}

void UIScript::AwayPartsAwake(bool awake) {
    // Out of sight below the screen the pig list has nothing to lay out or scroll, and its rows
    // are many: it sleeps until the tabs come back, its entries keeping their state. The tabs'
    // faces and the coin bar's pig stop animating too; their parameters are kept, so they come
    // back in the state they were told meanwhile.
    const PigSelectMenu* page = pigSelectMenu.Get();
    // The list is reached through the page, so without a page or a scroll view this step is
    // skipped and the animators below are still switched.
    ScrollView* list = page != nullptr ? page->listScroll.Get() : nullptr;
    if (list != nullptr) list->GetObject().SetActive(awake);
    for (const Ref<Animator>* tab : {&leftTabAnimator, &rightTabAnimator})
        if (Animator* a = tab->Get()) a->SetEnabled(awake);
    if (CoinkProgressBar* bar = coinkBar.Get())
        if (Animator* pig = bar->coinkFillBarPigAnimator.Get()) pig->SetEnabled(awake);
}

// Starts from the part's present height, so a movement that begins partway does not jump, though x
// is set to 0 on every frame. With speedMultiplier 2 the trip takes half a second whatever the
// distance. The reference is looked up again after each wait, so an unset one only skips the
// placing.
Routine UIScript::AnimateTo(Ref<RectTransform> move, float target, bool isTabStrip) {
    float y0 = 0.0f;
    if (RectTransform* rect = move.Get()) y0 = rect->anchoredPosition.y;
    float t = 0.0f;
    while (t < 1.0f) {
        if (RectTransform* rect = move.Get()) rect->anchoredPosition = {0.0f, SmoothStep(y0, target, t)};
        co_await WaitForFrame();
        t += GetTime().DeltaTime() * speedMultiplier;
    }
    if (RectTransform* rect = move.Get()) {
        // A lowered tab strip keeps its last eased place, a fraction short of bottom.
        if (isTabStrip && target == top) rect->anchoredPosition = {0.0f, 0.0f};
        if (!isTabStrip) rect->anchoredPosition = {0.0f, target};
    }
    // The flag is checked again at the end because ShowTabs may have been called during the way
    // down; the parts must then stay awake. Comparing the floats exactly works because target is a
    // copy of bottom itself, not a computed value.
    if (isTabStrip && target == bottom && tabsAway) AwayPartsAwake(false);
    // Whichever movement ends first frees the tabs, a tab-strip one included.
    menuAnimRoutine.Clear();
}

// ---- The overlay ----

void UIScript::SetDarkoutAlpha(float alpha) {
    if (Image* overlay = darkOut.Get()) overlay->color = darkoutBaseColor.WithAlpha(alpha);
}

// The flag is raised before the reset, so the coin counter gets its darkened order from the first
// frame of the fade. The overlay also takes taps from the start, before it is fully dark.
Routine UIScript::Darken() {
    darkened = true;
    ResetCoinkLayerAndOrder();
    if (Image* overlay = darkOut.Get()) overlay->raycastTarget = true;
    float a = 0.0f;
    // With a base alpha of 0.8 and a speed of 4 the fade lasts about 0.2 s. The line after the
    // loop sets the exact alpha, as the last step goes past it.
    while (a <= darkoutBaseColor.a) {
        SetDarkoutAlpha(a);
        co_await WaitForFrame();
        a += GetTime().DeltaTime() * darkoutSpeedMultiplier;
    }
    SetDarkoutAlpha(darkoutBaseColor.a);
}

// Taps pass through the overlay as soon as the fade begins. The counter keeps its darkened order
// until the overlay is gone: darkened must be cleared before the final reset, or the reset would
// choose the darkened order again.
Routine UIScript::Lighten() {
    if (Image* overlay = darkOut.Get()) overlay->raycastTarget = false;
    float a = darkoutBaseColor.a;
    while (a > 0.0f) {
        SetDarkoutAlpha(a);
        co_await WaitForFrame();
        a -= GetTime().DeltaTime() * darkoutSpeedMultiplier;
    }
    SetDarkoutAlpha(0.0f);
    darkened = false;
    ResetCoinkLayerAndOrder();
}

// ---- The tabs ----

void UIScript::SetTabs(bool leftOn) {
    if (Animator* a = leftTabAnimator.Get()) a->SetBool(AnimParams::TOGGLED, leftOn);
    if (Animator* a = rightTabAnimator.Get()) a->SetBool(AnimParams::TOGGLED, !leftOn);
    Shown(leftTabArrow, leftOn);
    Shown(rightTabArrow, !leftOn);
}

// Three cases follow from the state. A tap on the page already open collapses the panel, a tap
// while Options is open swaps the pages without moving the panel, and any other state opens it. A
// tap during a panel movement is dropped without sound or haptic.
void UIScript::PigSelectButton() {
    if (menuAnimRoutine.IsRunning()) return;
    PigSelectMenu* page = pigSelectMenu.Get();
    if (page != nullptr) page->RefreshEntriesState();
    if (animState == AnimState::PigSelect) {
        Hide(true, true);
        if (page != nullptr) page->CheckEnableMenuTabUpgradePrompt();
    } else {
        // Neither tab button lowers this flag again. TutorialWindow reads it to decide whether
        // closing the how-to-play window should still show the logo.
        hasOpenedMenu = true;
        if (page != nullptr) {
            page->DisablePrompt();
            page->CheckShowUpgradeBubble();
        }
        Shown(pigSelectFill, true);
        Shown(optionsFill, false);
        Shown(pigSelectObject, true);
        Shown(optionsObject, false);
        // The old state is needed here, so animState is written only after this choice.
        if (animState == AnimState::Options) {
            sounds->Play(UiSound::OptionBlip);
        } else {
            Show(true);
            sounds->Play(UiSound::OpenMenu);
            if (page != nullptr) page->RefreshEntriesState();
        }
        animState = AnimState::PigSelect;
        SetTabs(true);
    }
    FireHaptic(HapticKind::Selection);
}

// The counterpart of PigSelectButton, with the same three cases. It does not refresh the pig
// entries or check the upgrade bubble, which belong to the other page.
void UIScript::OptionsButton() {
    if (menuAnimRoutine.IsRunning()) return;
    PigSelectMenu* page = pigSelectMenu.Get();
    if (animState == AnimState::Options) {
        Hide(true, true);
        if (page != nullptr) page->CheckEnableMenuTabUpgradePrompt();
    } else {
        hasOpenedMenu = true;
        if (page != nullptr) page->DisablePrompt();
        Shown(optionsFill, true);
        Shown(pigSelectFill, false);
        Shown(optionsObject, true);
        Shown(pigSelectObject, false);
        if (animState == AnimState::PigSelect) {
            sounds->Play(UiSound::OptionBlip);
        } else {
            Show(true);
            sounds->Play(UiSound::OpenMenu);
        }
        animState = AnimState::Options;
        SetTabs(false);
    }
    FireHaptic(HapticKind::Selection);
}

void UIScript::EnableAnimators() {
    if (PigSelectMenu* page = pigSelectMenu.Get()) page->EnableAnimators();
}

void UIScript::DisableAnimators() {
    if (PigSelectMenu* page = pigSelectMenu.Get()) page->DisableAnimators();
}

void UIScript::CheckEnableMenuTabUpgradePrompt() {
    if (PigSelectMenu* page = pigSelectMenu.Get()) page->CheckEnableMenuTabUpgradePrompt();
}

void UIScript::DisablePrompt() {
    if (PigSelectMenu* page = pigSelectMenu.Get()) page->DisablePrompt();
}

// ---- The coin counter's layer ----

void UIScript::SetCoinkLayerAndOrder(const std::string& layer, int order) {
    if (Canvas* coins = coinkCanvas.Get()) {
        coins->sortingLayer = layer;
        coins->sortingOrder = order;
    }
}

void UIScript::ResetCoinkLayerAndOrder() {
    // Over the open panel the defaults sit under the overlay; the screens over the panel that ask
    // for the defaults mean "behind me", which the darkened order is as well.
    if (darkened) {
        // While darkened the order is 22, well under the 100 that BringCoinkCanvasForward uses, so
        // a screen can still lift the counter higher over the open panel.
        SetCoinkLayerAndOrder(COINK_CANVAS_FORWARD_LAYER, COINK_CANVAS_DARKEN_ORDER);
    } else {
        SetCoinkLayerAndOrder(coinkCanvasDefaultSortingLayer, coinkCanvasDefaultSortingOrder);
    }
}

// Holds only until the next reset. The start of Darken and the end of Lighten both reset the
// counter, so a fade takes it back from the front.
void UIScript::BringCoinkCanvasForward() {
    SetCoinkLayerAndOrder(COINK_CANVAS_FORWARD_LAYER, COINK_CANVAS_FORWARD_ORDER);
}

void UIScript::Shown(const Ref<Object>& object, bool shown) {
    if (Object* o = object.Get()) o->SetActive(shown);
}

// Each label repeats its field's name by hand, so a renamed field needs its label changed too.
void UIScript::ListEmptyReferences(ReferenceList& out) const {
    out.Need(sounds, "sounds");
    out.Need(pigs, "pigs");
    out.Need(pigSelectMenu, "pigSelectMenu");
    out.Need(showcase, "showcase");
    out.Need(leaderboard, "leaderboard");
    out.Need(movingParts, "movingParts");
    out.Need(movingTabs, "movingTabs");
    out.Need(pigSelectObject, "pigSelectObject");
    out.Need(optionsObject, "optionsObject");
    out.Need(pigSelectFill, "pigSelectFill");
    out.Need(optionsFill, "optionsFill");
    out.Need(leftTabArrow, "leftTabArrow");
    out.Need(rightTabArrow, "rightTabArrow");
    out.Need(leftTabAnimator, "leftTabAnimator");
    out.Need(rightTabAnimator, "rightTabAnimator");
    out.Need(darkOut, "darkOut");
    out.Need(coinkCanvas, "coinkCanvas");
    out.Need(piggyBank, "piggyBank");
    out.Need(coinkBar, "coinkBar");
    out.NeedAll(credits, "credits", creditsScroll, "creditsScroll", closeCreditsButton, "closeCreditsButton");
    out.NeedAll(desselSound, "desselSound", quorvelStinger, "quorvelStinger");
    out.NeedAll(gameOverPigAnimator, "gameOverPigAnimator", creditsContent, "creditsContent");
    out.Need(capitalistPigLeaderboardButton, "capitalistPigLeaderboardButton");
    out.Need(x3coinksBage, "x3coinksBage");
    out.Need(panelKeys, "panelKeys");
    out.NeedList(menuScreens, "menuScreens");
}

}  // namespace oink
