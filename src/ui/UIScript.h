// The menu controller: owns the menu screens, the pig catalogue it initialises at start-up, and
// the sliding panel whose state decides whether the boat may steer on the menu.
#pragma once

#include <map>
#include <string>

#include "collection/PigIDList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace oink {

class Showcase;
class FakeLeaderboard;

class UIScript : public Component {
public:
    enum class AnimState { Peeking = 0, PigSelect = 1, Hiding = 2, Options = 3 };

    // Set with the scene.
    PigIDListRef pigs;
    Ref<oink::Showcase> showcase;
    Ref<FakeLeaderboard> leaderboard;
    Ref<Object> movingTabs;
    Ref<Object> upgradePromptMenuTab;

    [[nodiscard]] const PigIDListRef& Pigs() const { return pigs; }
    [[nodiscard]] AnimState GetAnimState() const { return animState; }
    [[nodiscard]] oink::Showcase* Showcase() const { return showcase.Get(); }
    [[nodiscard]] FakeLeaderboard* Leaderboard() const { return leaderboard.Get(); }
    [[nodiscard]] bool HasOpenedMenu() const { return hasOpenedMenu; }
    [[nodiscard]] bool TabsShown() const { return tabsShown; }
    [[nodiscard]] bool ListBuilt() const { return listBuilt; }

    void Show(bool fade);
    void Hide(bool fade, bool playSound);
    void ShowTabs();
    void HideTabs();
    void UpdateCoinks();
    void CheckEnableMenuTabUpgradePrompt();
    void DisablePrompt();

protected:
    void Awake() override;

private:
    Routine DelaySetAnimators();

    AnimState animState = AnimState::PigSelect;
    bool hasOpenedMenu = false;
    bool tabsShown = true;
    bool listBuilt = false;
};

}  // namespace oink
