// Game-over bubbles and the rewarded video. The reward is credited and written the moment it is
// collected; the count-up on the counter only shows it, so closing the window or leaving early
// loses nothing.
#include "ads/AdManager.h"

#include <algorithm>

#include "ads/HouseAdPanel.h"
#include "flow/AnimatorParameters.h"
#include "flow/Feedback.h"
#include "flow/Manager.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/device/Network.h"
#include "platform/io/Log.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "save/SaveManager.h"
#include "ui/ThotBubbleDotPositioner.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
void SetShown(const Ref<Object>& o, bool shown) {
    if (Object* object = o.Get()) object->SetActive(shown);
}

Vec2 AnchorAt(const Ref<RectTransform>& anchor) {
    const RectTransform* r = anchor.Get();
    return r != nullptr ? r->anchoredPosition : Vec2{};
}

void PlaceAt(const Ref<Object>& bubble, Vec2 position) {
    if (Object* o = bubble.Get())
        if (RectTransform* r = o->GetComponent<RectTransform>()) r->anchoredPosition = position;
}

SaveFile& Save() { return SaveManager::Instance().MutableSaveFile(); }
}  // namespace

void AdManager::Start() {
    AdService& ads = GetWorld().GetAds();
    ads.SetListener(this);
    listening = true;
    ads.Initialize(gameID, testMode);
    if (Animator* window = coinkReward.Get()) window->SetBool(AnimParams::COLLECT, false);
    ShowRewardWindow(false);
    SetShown(backButton, false);
    SetShown(niceButton, false);
    SetShown(doubleRewardButton, false);
    DisableAllBubbles();
    adBubbleMinis = DotsOf(adBubble);
    thotBubbleMinis = DotsOf(thotBubble);
    gachaBubbleMinis = DotsOf(gachaBubble);
}

void AdManager::OnDestroy() {
    // The service outlives the scene (a reload builds a new one): it must not call a dead listener.
    if (listening && World::HasCurrent()) GetWorld().GetAds().SetListener(nullptr);
    listening = false;
}

Ref<ThotBubbleDotPositioner> AdManager::DotsOf(const Ref<Object>& bubble) const {
    const Object* o = bubble.Get();
    return o != nullptr ? o->GetComponent<ThotBubbleDotPositioner>() : nullptr;
}

std::array<Ref<ThotBubbleDotPositioner>, 3> AdManager::Positioners() const {
    return {adBubbleMinis, thotBubbleMinis, gachaBubbleMinis};
}

bool AdManager::InUse(const Ref<Object>& bubble) const {
    return bubble && std::find(bubblesInUse.begin(), bubblesInUse.end(), bubble) != bubblesInUse.end();
}

bool AdManager::RewardWindowShown() const {
    const Animator* window = coinkReward.Get();
    return window != nullptr && window->GetObject().ActiveSelf();
}

void AdManager::AddBubble(const Ref<Object>& bubble) {
    if (!bubble) return;
    bubblesInUse.push_back(bubble);
    Ref<ThotBubbleDotPositioner> dots = bubble == adBubble     ? adBubbleMinis
                                        : bubble == thotBubble ? thotBubbleMinis
                                        : bubble == gachaBubble ? gachaBubbleMinis
                                                                : DotsOf(bubble);
    miniBubblesInUse.push_back(dots);
}

void AdManager::RemoveBubble(const Ref<Object>& bubble) {
    auto it = std::find(bubblesInUse.begin(), bubblesInUse.end(), bubble);
    if (it == bubblesInUse.end()) return;
    const auto index = it - bubblesInUse.begin();
    bubblesInUse.erase(it);
    miniBubblesInUse.erase(miniBubblesInUse.begin() + index);
}

void AdManager::ReverseBubbles() {
    std::reverse(bubblesInUse.begin(), bubblesInUse.end());
    std::reverse(miniBubblesInUse.begin(), miniBubblesInUse.end());
}

void AdManager::DisableAllBubbles() {
    for (const Ref<Object>* bubble : {&adBubble, &thotBubble, &dailyRewardBubble, &gachaBubble}) SetShown(*bubble, false);
    bubblesInUse.clear();
    miniBubblesInUse.clear();
}

void AdManager::PlaceBubblesAndRunBubbleLogic(int score) {
    SaveFile& save = Save();
    ++save.gamesSinceAdShown;
    if (GetWorld().GetNetwork().IsReachable()) {
        if (score >= HIGH_SCORE_OFFER) {
            save.showAdState = ShowAdState::Normal;
            save.gamesSinceAdShown = 3;
        }
        bool offer = false;
        if (save.showAdState == ShowAdState::AdSkipped) {
            offer = true;
        } else if (save.showAdState == ShowAdState::Normal) {
            if (save.gamesSinceAdShown >= 3) offer = true;
            // The coin flip is drawn only on the second game over of a cycle.
            else if (save.gamesSinceAdShown == 2) offer = GetWorld().GetRandom().Range(0, 2) == 0;
        }
        if (offer) AddBubble(adBubble);
    }
    AddGachaAndThoughtBubbles();
    OrderBubbles();
    bubblesUp = true;
    StopRoutine(appearanceRoutine);
    appearanceRoutine = StartRoutine(BubbleAppearance());
    SaveManager::Instance().SaveGame();
}

void AdManager::AddGachaAndThoughtBubbles() {
    const SaveFile& save = SaveManager::Instance().CurrentSaveFile();
    if (save.coinksValue >= GACHA_BUBBLE_COINKS && !Manager::Instance().AreAllPigsUnlocked()) AddBubble(gachaBubble);
    if (bubblesInUse.size() > 1) return;
    SetShown(thotBubble, true);
    AddBubble(thotBubble);
    if (pigThoughts && !pigThoughts->stringArray.empty()) {
        const int count = static_cast<int>(pigThoughts->stringArray.size());
        const int k = GetWorld().GetRandom().Range(0, count);
        if (Text* label = thotBubbleText.Get()) label->text = pigThoughts->stringArray[static_cast<std::size_t>(k)];
    }
    // The thought comes first, the other bubble (if any) under it.
    ReverseBubbles();
}

void AdManager::OrderBubbles() {
    const std::size_t n = bubblesInUse.size();
    auto dots = [&](std::size_t i) { return miniBubblesInUse[i].Get(); };
    if (n == 1) {
        PlaceAt(bubblesInUse[0], AnchorAt(bubbleTransforms[1]));
        if (ThotBubbleDotPositioner* d = dots(0)) d->SetMidPos();
    } else if (n == 2) {
        const Vec2 top = AnchorAt(bubbleTransforms[0]);
        const Vec2 mid = AnchorAt(bubbleTransforms[1]);
        const Vec2 bottom = AnchorAt(bubbleTransforms[2]);
        PlaceAt(bubblesInUse[0], (top + mid) * 0.5f);
        if (ThotBubbleDotPositioner* d = dots(0)) d->SetTopInbetweenPos();
        PlaceAt(bubblesInUse[1], (mid + bottom) * 0.5f);
        if (ThotBubbleDotPositioner* d = dots(1)) d->SetBottomInbetweenPos();
    } else if (n == 3) {
        for (std::size_t i = 0; i < 3; ++i) PlaceAt(bubblesInUse[i], AnchorAt(bubbleTransforms[i]));
        if (ThotBubbleDotPositioner* d = dots(0)) d->SetTopPos();
        if (ThotBubbleDotPositioner* d = dots(1)) d->SetMidPos();
        if (ThotBubbleDotPositioner* d = dots(2)) d->SetBotPos();
    }
}

Routine AdManager::BubbleAppearance() {
    co_await WaitForSeconds(initialBubbleDelay);
    // The list is read afresh each step: a bubble removed meanwhile is not shown.
    for (std::size_t i = 0; i < bubblesInUse.size(); ++i) {
        SetShown(bubblesInUse[i], true);
        co_await WaitForSecondsRealtime(delayBetweenBubbles);
    }
    appearanceRoutine.Clear();
}

void AdManager::CheckToResetAdShowing() {
    SaveFile& save = Save();
    switch (save.showAdState) {
        case ShowAdState::WatchedAd:
        case ShowAdState::AdSkipped:
            save.gamesSinceAdShown = 0;
            save.showAdState = ShowAdState::Normal;
            break;
        case ShowAdState::Normal:
            if (InUse(adBubble)) save.showAdState = ShowAdState::AdSkipped;
            break;
    }
    StopRoutine(appearanceRoutine);
    appearanceRoutine.Clear();
    bubblesUp = false;
    DisableAllBubbles();
    SaveManager::Instance().SaveGame();
}

void AdManager::TryRemoveGachaBubble() {
    Log::Line("called");
    if (!InUse(gachaBubble)) return;
    Log::Line("found gacha bubble");
    if (SaveManager::Instance().CurrentSaveFile().coinksValue >= GACHA_BUBBLE_COINKS) return;
    Log::Line("less than 100 coinks");
    RemoveBubble(gachaBubble);
    SetShown(gachaBubble, false);
    OrderBubbles();
}

void AdManager::RefreshBubblesAfterAd() {
    UIScript* menu = Manager::Instance().UIScript();
    if (!bubblesUp) {
        // The bubbles belong to a game-over screen: at the menu (the first win's gift) there are
        // none to rebuild, only the bar's pig to wake.
        if (menu != nullptr) menu->SetCoinkBarPigOn();
        return;
    }
    DisableAllBubbles();
    if (menu != nullptr) menu->SetCoinkBarPigOn();
    AddGachaAndThoughtBubbles();
    OrderBubbles();
    for (const Ref<Object>& bubble : bubblesInUse) SetShown(bubble, true);
    SaveManager::Instance().SaveGame();
}

void AdManager::ShowRewardedVideo() {
    FireHaptic(HapticKind::Selection);
    AdService& ads = GetWorld().GetAds();
    // A second tap while the show runs asks for nothing more.
    if (showRequested && ads.IsShowing()) return;
    showRequested = true;
    ads.Show(PLACEMENT_ID);
    HouseAdPanel::ShowStarted(GetWorld());
}

void AdManager::OnAdFinished(std::string_view placement, ShowResult result) {
    if (placement != PLACEMENT_ID) {
        Log::Line("Ad report for placement \"" + std::string(placement) + "\" ignored: the game shows only " +
                  PLACEMENT_ID + ".");
        return;
    }
    if (!showRequested) {
        Log::Line("Ad report ignored: no show was asked for (a repeated or late report).");
        return;
    }
    showRequested = false;
    switch (result) {
        case ShowResult::Failed:
            Log::Line("The ad did not finish due to an error.");
            return;
        case ShowResult::Skipped:
            return;
        case ShowResult::Finished:
            break;
    }
    ShowRewardWindow(true);
    SetShown(backButton, false);
    SetShown(niceButton, false);
    SaveFile& save = Save();
    save.showAdState = ShowAdState::WatchedAd;
    RemoveBubble(adBubble);
    SetShown(adBubble, false);
    OrderBubbles();
    rewardPending = true;
    if (Button* collect = coinkRewardButton.Get()) collect->interactable = true;
    SaveManager::Instance().SaveGame();
}

void AdManager::ShowRewardWindow(bool shown) {
    if (Animator* window = coinkReward.Get()) window->GetObject().SetActive(shown);
}

void AdManager::RewardCoinks() {
    if (!rewardPending) return;
    rewardPending = false;
    PlaySound(coinJingle);
    PlaySound(coinSplosion);
    if (Animator* window = coinkReward.Get()) window->SetBool(AnimParams::COLLECT, true);
    if (Button* collect = coinkRewardButton.Get()) collect->interactable = false;
    SaveManager& saves = SaveManager::Instance();
    const int before = saves.CurrentSaveFile().coinksValue;
    saves.AddCoinks(REWARD_COINKS);
    saves.SaveGame();
    // The counter keeps the old balance until the count-up shows the new one.
    Manager::Instance().FakeCoinkCounter(before);
    StartRoutine(RewardDisplay(before));
    StartRoutine(WayOut());
    FireHaptic(HapticKind::MediumImpact);
}

Routine AdManager::RewardDisplay(int from) {
    for (const Ref<ParticleEmitter>& fx : coinkRewardParticles)
        if (ParticleEmitter* p = fx.Get()) p->Play();
    if (UIScript* menu = Manager::Instance().UIScript()) menu->BringCoinkCanvasForward();
    co_await WaitForSeconds(0.91);
    PlaySound(musicStinger);
    FireHaptic(HapticKind::Success);
    co_await WaitForSeconds(0.4);
    Manager& manager = Manager::Instance();
    for (int i = 0; i <= REWARD_COINKS; ++i) {
        manager.FakeCoinkCounter(from + i);
        co_await WaitForFrame();
    }
    manager.RefreshCoinkCounter();
    if (UIScript* menu = manager.UIScript()) menu->RefreshCoinkBar();
    // Only while the game-over bubbles are still up: a run started meanwhile has none.
    if (bubblesUp && SaveManager::Instance().CurrentSaveFile().coinksValue >= GACHA_BUBBLE_COINKS)
        RefreshBubblesAfterAd();
}

Routine AdManager::WayOut() {
    co_await WaitForSeconds(1.5);
    SetShown(backButton, true);
    SetShown(niceButton, true);
}

void AdManager::BackButton() {
    if (UIScript* menu = Manager::Instance().UIScript()) menu->ResetCoinkLayerAndOrder();
    PlaySound(Manager::Instance().CloseMenu());
    FireHaptic(HapticKind::Selection);
    ShowRewardWindow(false);
}

void AdManager::CloseAdWindow() {
    ShowRewardWindow(false);
    FireHaptic(HapticKind::Selection);
}

}  // namespace oink
