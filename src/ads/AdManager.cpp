// Game-over bubbles and the rewarded video. A finished ad's reward is written into the save with
// the ad's state, so a game that dies before "Collect" offers it again at the next start; it is
// credited and written the moment it is collected, and the count-up on the counter only shows it,
// so closing the window or leaving early loses nothing.
#include "ads/AdManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ads/HouseAdPanel.h"
#include "flow/Manager.h"
#include "model/AnimatorParameters.h"
#include "model/Feedback.h"
#include "model/UiSounds.h"
#include "model/Wallet.h"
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
#include "ui/TutorialWindow.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
// Two parallel lists, bubblesInUse and miniBubblesInUse, hold the game-over bubbles from top to
// bottom; they are filled first, then placed by OrderBubbles, then shown one by one. An ad runs
// from ShowRewardedVideo through the service's report in OnAdFinished to the reward window, where
// RewardCoinks pays. The flags showRequested and rewardPending each let one step of that path
// through once. The saved showAdState and gamesSinceAdShown carry the offer cycle from one game
// over to the next.
void SetShown(const Ref<Object>& o, bool shown) {
    if (Object* object = o.Get()) object->SetActive(shown);
}

// An anchor that is not set gives a default Vec2 in place of an error.
Vec2 AnchorAt(const Ref<RectTransform>& anchor) {
    const RectTransform* r = anchor.Get();
    return r != nullptr ? r->anchoredPosition : Vec2{};
}

void PlaceAt(const Ref<Object>& bubble, Vec2 position) {
    if (Object* o = bubble.Get())
        if (RectTransform* r = o->GetComponent<RectTransform>()) r->anchoredPosition = position;
}

// Hands out the live record: a change made through it reaches the disk only with a later SaveGame.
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
    // A reward an earlier session earned and never collected (it died first).
    if (SaveManager::Instance().CurrentSaveFile().adRewardCoinks > 0) StartRoutine(OfferKeptReward());
}

Routine AdManager::OfferKeptReward() {
    // Once the menu is up: after the splash, and not under a how-to-play window.
    co_await WaitUntil([] {
        const Manager& manager = Manager::Instance();
        const TutorialWindow* tutorial = manager.GetTutorialWindow();
        return manager.GS() == Manager::GameState::Menu &&
               (tutorial == nullptr || !tutorial->GetObject().ActiveInHierarchy());
    });
    if (rewardPending || SaveManager::Instance().CurrentSaveFile().adRewardCoinks <= 0) co_return;
    Log::Line("A watched ad's reward of " + std::to_string(SaveManager::Instance().CurrentSaveFile().adRewardCoinks) +
              " coinks was not collected before the game ended; it is offered again.");
    OpenRewardWindow();
}

// The listening flag keeps an object that was never started from clearing a listener it did not
// set, and HasCurrent is tested before GetWorld is used.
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

// An unset reference is never in use, even if the list were to hold one.
bool AdManager::InUse(const Ref<Object>& bubble) const {
    return bubble && std::find(bubblesInUse.begin(), bubblesInUse.end(), bubble) != bubblesInUse.end();
}

bool AdManager::RewardWindowShown() const {
    const Animator* window = coinkReward.Get();
    return window != nullptr && window->GetObject().ActiveSelf();
}

// Both lists grow together, even when the bubble has no dots: the empty entry keeps the indices
// aligned for OrderBubbles.
void AdManager::AddBubble(const Ref<Object>& bubble) {
    if (!bubble) return;
    bubblesInUse.push_back(bubble);
    Ref<ThotBubbleDotPositioner> dots = bubble == adBubble     ? adBubbleMinis
                                        : bubble == thotBubble ? thotBubbleMinis
                                        : bubble == gachaBubble ? gachaBubbleMinis
                                                                : DotsOf(bubble);
    miniBubblesInUse.push_back(dots);
}

// Does nothing for a bubble that is not listed. It neither hides the bubble nor moves the others,
// so callers follow it with SetShown and OrderBubbles.
void AdManager::RemoveBubble(const Ref<Object>& bubble) {
    auto it = std::find(bubblesInUse.begin(), bubblesInUse.end(), bubble);
    if (it == bubblesInUse.end()) return;
    // Taken before the erase, which invalidates the iterator.
    const auto index = it - bubblesInUse.begin();
    bubblesInUse.erase(it);
    miniBubblesInUse.erase(miniBubblesInUse.begin() + index);
}

void AdManager::ReverseBubbles() {
    std::reverse(bubblesInUse.begin(), bubblesInUse.end());
    std::reverse(miniBubblesInUse.begin(), miniBubblesInUse.end());
}

// Hides the bubbles by name rather than through the list, so one that is shown but not listed goes
// too. The appearance routine and bubblesUp are left to the caller.
void AdManager::DisableAllBubbles() {
    for (const Ref<Object>* bubble : {&adBubble, &thotBubble, &dailyRewardBubble, &gachaBubble}) SetShown(*bubble, false);
    bubblesInUse.clear();
    miniBubblesInUse.clear();
}

// Decides on the ad offer, then fills, places and reveals the bubbles. From a count of 0 in the
// Normal state, the first game over offers nothing, the second offers on a coin flip and the third
// always offers. A game over without network still counts, so the offer can be due as soon as the
// network is back.
void AdManager::PlaceBubblesAndRunBubbleLogic(int score) {
    SaveFile& save = Save();
    ++save.gamesSinceAdShown;
    if (GetWorld().GetNetwork().IsReachable()) {
        if (score >= HIGH_SCORE_OFFER) {
            save.showAdState = ShowAdState::Normal;
            // Meets the threshold of 3 tested below, so a high score is offered the ad whatever
            // the count or an earlier skip.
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
    // Must come after the ad bubble is added, because the number already listed decides whether a
    // thought still fits.
    AddGachaAndThoughtBubbles();
    OrderBubbles();
    bubblesUp = true;
    // Stops a reveal still under way, so that two routines do not walk the list at once.
    StopRoutine(appearanceRoutine);
    appearanceRoutine = StartRoutine(BubbleAppearance());
    SaveManager::Instance().SaveGame();
}

void AdManager::AddGachaAndThoughtBubbles() {
    if (wallet->CanAfford(wallet->Prices().rollPrice) && !Manager::Instance().AreAllPigsUnlocked())
        AddBubble(gachaBubble);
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

// Spreads the bubbles over three anchors (top, middle, bottom) by how many there are, and points
// their dots to match. Call it after each change to the list; an empty list moves nothing.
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
        // Two bubbles sit halfway between neighbouring anchors: with anchors at heights 300, 0 and
        // -300 they land at 150 and -150.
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
    // The routine drops its own handle at the end, so that a later StopRoutine does not refer to a
    // finished one.
    appearanceRoutine.Clear();
}

// Closes the game-over screen and moves the offer cycle on. An offer left untouched becomes
// AdSkipped, which repeats it at the next game over; leaving that one too resets the count to 0. A
// watched ad resets it at once.
void AdManager::CheckToResetAdShowing() {
    SaveFile& save = Save();
    switch (save.showAdState) {
        case ShowAdState::WatchedAd:
        case ShowAdState::AdSkipped:
            save.gamesSinceAdShown = 0;
            save.showAdState = ShowAdState::Normal;
            break;
        case ShowAdState::Normal:
            // Has to be read before DisableAllBubbles below empties the list.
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
    if (!InUse(gachaBubble)) return;
    if (wallet->CanAfford(wallet->Prices().rollPrice)) return;
    RemoveBubble(gachaBubble);
    SetShown(gachaBubble, false);
    OrderBubbles();
}

// Rebuilds the bubbles for the current balance, without the ad bubble. As the list starts empty, a
// thought is always added, either alone or above the gacha bubble, and all appear at once with no
// delays.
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
    // Set before Show, since OnAdFinished ignores a report that comes while this is false.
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
    SaveFile& save = Save();
    save.showAdState = ShowAdState::WatchedAd;
    // Earned now: the save holds it with the ad's state, in the same write.
    save.adRewardCoinks = wallet->Prices().adReward;
    RemoveBubble(adBubble);
    SetShown(adBubble, false);
    OrderBubbles();
    OpenRewardWindow();
    SaveManager::Instance().SaveGame();
}

void AdManager::OpenRewardWindow() {
    ShowRewardWindow(true);
    SetShown(backButton, false);
    SetShown(niceButton, false);
    rewardPending = true;
    if (Button* collect = coinkRewardButton.Get()) collect->interactable = true;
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
    const int before = wallet->Balance();
    const int reward = std::max(0, saves.CurrentSaveFile().adRewardCoinks);
    // The reward leaves the save's keeping and joins the balance in one write.
    saves.MutableSaveFile().adRewardCoinks = 0;
    wallet->Add(reward);
    saves.SaveGame();
    // The counter keeps the old balance until the count-up shows the new one.
    Manager::Instance().FakeCoinkCounter(before);
    StartRoutine(RewardDisplay(before, wallet->Balance()));
    StartRoutine(WayOut());
    FireHaptic(HapticKind::MediumImpact);
}

Routine AdManager::RewardDisplay(int from, int to) {
    for (const Ref<ParticleEmitter>& fx : coinkRewardParticles)
        if (ParticleEmitter* p = fx.Get()) p->Play();
    if (UIScript* menu = Manager::Instance().UIScript()) menu->BringCoinkCanvasForward();
    co_await WaitForSeconds(0.91);
    PlaySound(musicStinger);
    FireHaptic(HapticKind::Success);
    co_await WaitForSeconds(0.4);
    Manager& manager = Manager::Instance();
    // The ad's reward + 1 frames, one coin a frame for the usual reward.
    const int steps = wallet->Prices().adReward;
    for (int i = 0; i <= steps; ++i) {
        manager.FakeCoinkCounter(from + static_cast<int>(static_cast<std::int64_t>(to - from) * i / steps));
        co_await WaitForFrame();
    }
    manager.RefreshCoinkCounter();
    if (UIScript* menu = manager.UIScript()) menu->RefreshCoinkBar();
    // Only while the game-over bubbles are still up: a run started meanwhile has none.
    if (bubblesUp && wallet->CanAfford(wallet->Prices().rollPrice))
        RefreshBubblesAfterAd();
}

Routine AdManager::WayOut() {
    co_await WaitForSeconds(1.5);
    // One way out once the coins are in: "Back" beside "Nice!" only said the same thing twice.
    SetShown(niceButton, true);
}

void AdManager::BackButton() {
    if (UIScript* menu = Manager::Instance().UIScript()) menu->ResetCoinkLayerAndOrder();
    sounds->Play(UiSound::CloseMenu);
    FireHaptic(HapticKind::Selection);
    ShowRewardWindow(false);
}

void AdManager::CloseAdWindow() {
    // The count-up brought the coin counter forward over the window; it goes back with it.
    if (UIScript* menu = Manager::Instance().UIScript()) menu->ResetCoinkLayerAndOrder();
    ShowRewardWindow(false);
    FireHaptic(HapticKind::Selection);
}

void AdManager::ListEmptyReferences(ReferenceList& out) const { out.NeedAll(wallet, "wallet", sounds, "sounds"); }

}  // namespace oink
