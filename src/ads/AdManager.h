// The rewarded-ad controller: which bubbles the pig thinks at each game over (a thought, an offer
// of an ad, the piggy bank), their layout and appearance, the rewarded video through the device's
// ad service, and the reward window that pays for a watched ad. Whether the ad is offered follows
// a rhythm kept in the save (showAdState, gamesSinceAdShown).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/StringList.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"
#include "platform/device/AdService.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Animator;
class Button;
class ParticleEmitter;
class RectTransform;
class Text;
class ThotBubbleDotPositioner;
class UiSounds;
class Wallet;

class AdManager : public Component, public AdListener, public WiredComponent {
public:
    static constexpr const char* IOS_GAME_ID = "oinkahoy-ios";
    static constexpr const char* ANDROID_GAME_ID = "oinkahoy-android";
    static constexpr const char* PLACEMENT_ID = "rewardedVideo";
    /// A score that forces the offer at its game over.
    static constexpr int HIGH_SCORE_OFFER = 100;

    /// Set with the scene: the reward is paid into the wallet, at its price; the piggy-bank
    /// bubble shows while a roll can be paid.
    Required<Wallet> wallet;
    Required<UiSounds> sounds;

    // Bubbles, set with the scene. Each bubble carries its ThotBubbleDotPositioner.
    Ref<Object> adBubble, thotBubble, gachaBubble, dailyRewardBubble;
    Ref<Text> thotBubbleText;
    StringListRef pigThoughts;
    /// The bubble column's anchor points: 0 top, 1 middle, 2 bottom.
    std::array<Ref<RectTransform>, 3> bubbleTransforms;
    float initialBubbleDelay = 1.5f;    ///< scaled seconds before the first bubble
    float delayBetweenBubbles = 0.15f;  ///< real seconds between bubbles

    // The reward window, set with the scene.
    Ref<Animator> coinkReward;  ///< on the window's object; bool "Collect"
    Ref<Button> coinkRewardButton;
    std::vector<Ref<ParticleEmitter>> coinkRewardParticles;
    /// After collecting, "Nice!" is the way out; "Back" and "Double it!" are never shown.
    Ref<Object> backButton, niceButton, doubleRewardButton;

    AudioClipRef coinJingle, coinSplosion, musicStinger;

    std::string gameID = ANDROID_GAME_ID;
    bool testMode = false;

    // Called by the run flow and the menus.
    void PlaceBubblesAndRunBubbleLogic(int score);
    void CheckToResetAdShowing();
    void TryRemoveGachaBubble();
    void RefreshBubblesAfterAd();
    void DisableAllBubbles();
    void OrderBubbles();

    // Bound to controls.
    void ShowRewardedVideo();
    /// The reward window's collect button: pays the reward the save holds (the economy's adReward
    /// for a watched ad) once, and clears it from the save in the same write.
    void RewardCoinks();
    void BackButton();
    void CloseAdWindow();

    // The ad service's reports. Only a "finished" for a show this manager asked for, of the
    // placement PLACEMENT_ID, opens the reward window; repeated or stray reports are logged.
    void OnAdFinished(std::string_view placement, ShowResult result) override;

    [[nodiscard]] const std::vector<Ref<Object>>& BubblesInUse() const { return bubblesInUse; }
    [[nodiscard]] const std::vector<Ref<ThotBubbleDotPositioner>>& MiniBubblesInUse() const { return miniBubblesInUse; }
    [[nodiscard]] bool InUse(const Ref<Object>& bubble) const;
    /// A watched ad waits for its collect.
    [[nodiscard]] bool RewardPending() const { return rewardPending; }
    [[nodiscard]] bool ShowRequested() const { return showRequested; }
    [[nodiscard]] bool RewardWindowShown() const;

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void AddBubble(const Ref<Object>& bubble);
    void RemoveBubble(const Ref<Object>& bubble);
    void ReverseBubbles();
    /// Steps 3 and 4 of a placement: the piggy-bank bubble when affordable, the thought to fill in.
    void AddGachaAndThoughtBubbles();
    [[nodiscard]] Ref<ThotBubbleDotPositioner> DotsOf(const Ref<Object>& bubble) const;
    [[nodiscard]] std::array<Ref<ThotBubbleDotPositioner>, 3> Positioners() const;
    void ShowRewardWindow(bool shown);
    /// The reward window with collect ready and no way out until it is pressed.
    void OpenRewardWindow();
    Routine OfferKeptReward();
    Routine BubbleAppearance();
    Routine RewardDisplay(int from, int to);
    Routine WayOut();

    std::vector<Ref<Object>> bubblesInUse;
    std::vector<Ref<ThotBubbleDotPositioner>> miniBubblesInUse;
    Ref<ThotBubbleDotPositioner> adBubbleMinis, thotBubbleMinis, gachaBubbleMinis;
    RoutineHandle appearanceRoutine;
    bool bubblesUp = false;      // from a game over until the next run or the menu
    bool showRequested = false;  // a Show of PLACEMENT_ID has been asked for and not yet reported
    bool rewardPending = false;  // a watched ad has not been collected yet
    bool listening = false;
};

}  // namespace oink
