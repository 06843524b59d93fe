// The pig-select page of the menu panel: a header with the current pig (name, icon, rank meter),
// a scrolling list with one entry per catalogue pig, the owned-pigs label, and three hints that
// steer a new player to the first upgrade (a popup after the first piggy-bank win, a prompt on
// the menu tab, a bubble on the page). The menu controller (UIScript) drives it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Animator;
class Image;
class ParticleEmitter;
class ScrollView;
class Text;
class UIListEntry;
class UIScript;
class UiSounds;
class Wallet;

class PigSelectMenu : public Component, public WiredComponent {
public:
    static constexpr const char* UNLOCKED_PIGS_FORMAT = "{0}/{1} Pigs";
    /// Seconds of scaled time the upgrade popup takes to close before it is hidden.
    static constexpr double POPUP_CLOSE_TIME = 1.5;

    // Set with the scene.
    Required<Wallet> wallet;  ///< the upgrade popup's button grants its first-win gift
    Required<UiSounds> sounds;
    Ref<UIScript> menu;
    Prefab listEntryTemplate;
    Ref<Object> listEntryParent;
    Ref<ScrollView> listScroll;
    Ref<Text> pigName;
    Ref<Image> image;
    Ref<Object> levelMeter;
    std::array<Ref<Object>, 3> levelNotches;
    Ref<Text> levelText;
    Ref<Text> UnlockedPigsText;
    Ref<Object> upgradeBubble;
    Ref<Object> upgradePromptMenuTab;
    Ref<Object> upgradePopupNotice;
    Ref<Animator> upgradePopupAnimator;  // bool "Show Popup"
    std::vector<Ref<ParticleEmitter>> upgradePopupParticles;
    AudioClipRef notification, sploshe, xylophoneStinger, glassTinkle;

    /// The list builder: one entry now and one more each frame, then the panel collapses.
    void StartListBuilder();
    [[nodiscard]] bool ListBuilt() const { return listBuilt; }
    /// Entries by pig id, in catalogue order; filled by the list builder, never shrinks.
    [[nodiscard]] const std::vector<Ref<UIListEntry>>& Entries() const { return entryList; }
    /// The entry of this pig, or nullptr (logged): a stale id must not reach a missing entry.
    [[nodiscard]] UIListEntry* FindEntry(std::string_view pigId) const;

    void RefreshHeader();
    void RefreshEntriesState();
    /// Makes the entry's pig the current pig (writes the save); the caller applies the looks.
    void SetNewPigSelected(UIListEntry& entry);
    /// The header's inspect button: the showcase on the current pig.
    void OpenShowcase();
    void CheckShowUpgradeBubble();
    void CheckEnableMenuTabUpgradePrompt();
    void DisablePrompt();
    /// The first piggy-bank win hands the controls back: shows the popup once per save file.
    void ShowUpgradePopupNotice();
    /// The popup's button; accepted once per showing, also while the popup closes.
    void HideUpgradePopupNotice();
    [[nodiscard]] bool UpgradePopupClosing() const { return popupClosing.IsRunning(); }
    void EnableAnimators();
    void DisableAnimators();

    void ListEmptyReferences(ReferenceList& out) const override;

private:
    Routine DelaySetAnimators();
    Routine ClosePopup();
    void CopyToHeader(const UIListEntry& entry);

    std::vector<Ref<UIListEntry>> entryList;
    std::map<std::string, Ref<UIListEntry>, std::less<>> entries;
    RoutineHandle popupClosing;
    bool popupAccepted = true;  // nothing to accept until the popup shows
    bool listBuilt = false;
};

}  // namespace oink
