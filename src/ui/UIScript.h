// The menu controller: owns the menu screens and the pig catalogue it initialises at start-up.
// Its frame is the sliding menu panel with two tabs (pig select on the left, options on the
// right), the dark overlay behind the open panel, and the drawing layer of the coin counter. The
// boat steers on the menu only while no menu screen is up (MenuScreenUp: the panel collapsed,
// nothing over the title). Positions are canvas units; movements and fades run on scaled frame
// time.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"
#include "platform/math/Color.h"
#include "platform/wiring/ReferenceCheck.h"
#include "play/PigIDList.h"
#include "ui/Credits.h"

namespace oink {

class Animator;
class Canvas;
class CoinkProgressBar;
class FakeLeaderboard;
class GenericButton;
class Image;
class PigSelectMenu;
class PiggyBank;
class RectTransform;
class ScreenKeys;
class Showcase;
class UiSounds;

class UIScript : public Component, public WiredComponent {
public:
    enum class AnimState { Peeking = 0, PigSelect = 1, Hiding = 2, Options = 3 };

    static constexpr const char* COINK_CANVAS_FORWARD_LAYER = "UI";
    static constexpr int COINK_CANVAS_FORWARD_ORDER = 100;
    /// The coin counter's order while the overlay is shown: above the panel, below the screens over it.
    static constexpr int COINK_CANVAS_DARKEN_ORDER = 22;

    // Set with the scene.
    Required<UiSounds> sounds;
    PigIDListRef pigs;
    Ref<PigSelectMenu> pigSelectMenu;  // the pig-select page's operations
    Ref<oink::Showcase> showcase;
    Ref<FakeLeaderboard> leaderboard;
    float speedMultiplier = 1.0f;    // a movement takes 1 / speedMultiplier seconds
    Ref<RectTransform> movingParts;  // the panel
    Ref<RectTransform> movingTabs;   // the tab strip
    float top = 0.0f;                // vertical anchored position: panel open, tab strip shown
    float bottom = -1000.0f;         // panel collapsed, tab strip lowered
    Ref<Object> pigSelectObject, optionsObject;
    Ref<Object> pigSelectFill, optionsFill;
    Ref<Object> leftTabArrow, rightTabArrow;
    Ref<Animator> leftTabAnimator, rightTabAnimator;
    Ref<Image> darkOut;
    float darkoutSpeedMultiplier = 4.0f;  // opacity per second
    Ref<Canvas> coinkCanvas;
    Ref<oink::PiggyBank> piggyBank;     // the piggy-bank screen's operations
    Ref<CoinkProgressBar> coinkBar;     // the coin progress bar on the pig-select page
    // The options page and the credits screen (UIScriptScreens.cpp).
    Ref<Object> credits;
    Ref<RectTransform> creditsScroll;  // the credits' scrolled content
    Ref<GenericButton> closeCreditsButton;
    AudioClipRef desselSound, quorvelStinger;  // the two little sounds of the credits
    Ref<Animator> gameOverPigAnimator;         // trigger "Bounce"
    Ref<Object> capitalistPigLeaderboardButton;
    Ref<Object> x3coinksBage;  // the "x3" coinks badge beside the leaderboard button; shown at start-up
    CreditsRef creditsContent;  // the web links, as settings of the content
    Ref<ScreenKeys> panelKeys;  // Esc collapses the open panel; switched on only while it is open
    /// The screens that can be up over the menu besides the panel and the how-to-play window:
    /// each is up while its object shows.
    std::vector<Ref<Object>> menuScreens;

    [[nodiscard]] const PigIDListRef& Pigs() const { return pigs; }
    [[nodiscard]] PigSelectMenu* PigSelect() const { return pigSelectMenu.Get(); }
    [[nodiscard]] oink::PiggyBank* PiggyBank() const { return piggyBank.Get(); }
    [[nodiscard]] CoinkProgressBar* CoinkBar() const { return coinkBar.Get(); }
    [[nodiscard]] AnimState GetAnimState() const { return animState; }
    [[nodiscard]] oink::Showcase* Showcase() const { return showcase.Get(); }
    [[nodiscard]] FakeLeaderboard* Leaderboard() const { return leaderboard.Get(); }
    [[nodiscard]] bool HasOpenedMenu() const { return hasOpenedMenu; }
    /// A menu screen is up: the panel is open (or not yet collapsed), one of menuScreens shows, or
    /// the how-to-play window is open (not on its way out). The boat makes no start gesture then.
    [[nodiscard]] bool MenuScreenUp() const;
    /// The save file's CurrentPig.
    [[nodiscard]] const std::string& GetIndex() const;
    /// A panel movement is running: the tabs ignore taps.
    [[nodiscard]] bool IsMoving() const { return menuAnimRoutine.IsRunning(); }
    [[nodiscard]] const Color& DarkoutBaseColor() const { return darkoutBaseColor; }
    [[nodiscard]] const std::string& CoinkCanvasDefaultSortingLayer() const { return coinkCanvasDefaultSortingLayer; }
    [[nodiscard]] int CoinkCanvasDefaultSortingOrder() const { return coinkCanvasDefaultSortingOrder; }

    /// Opens the panel (to top), fading the overlay in when asked.
    void Show(bool fade);
    /// Collapses the panel (to bottom); state Hiding.
    void Hide(bool fade, bool playSound);
    /// The tap on the overlay: Hide(true, true).
    void HideDarkout();
    void ShowTabs();
    /// Lowers the tab strip and hides the menu tab's upgrade prompt.
    void HideTabs();
    void PigSelectButton();
    void OptionsButton();
    /// Every list entry's animation on or off.
    void EnableAnimators();
    void DisableAnimators();
    void SetCoinkLayerAndOrder(const std::string& layer, int order);
    /// The counter's resting place: its stored defaults, or just above the panel while the
    /// overlay is up (a screen closing over the open panel must not leave it dimmed).
    void ResetCoinkLayerAndOrder();
    void BringCoinkCanvasForward();
    /// The pig-select page's menu-tab prompt, for the game controller's run flow.
    void CheckEnableMenuTabUpgradePrompt();
    void DisablePrompt();

    // The piggy-bank screen (its buttons and the menu's button that opens it).
    void OpenPiggyBankCanvas();
    void ClosePiggyBankCanvas();
    void UpdatePiggyBankCanvas();
    void TapPig();
    void RollAgainButton();
    void EquipButton();
    void UnlockScreenOinkButton();
    // The coin progress bar.
    void RefreshCoinkBar();
    void SetCoinkBarPigOn();
    /// The bar's fill when the game-over screen comes up after a run.
    void UpdateCoinks();

    // The options page, the credits screen and the game-over pig: button actions.
    void OpenCredits();
    void CloseCredits();
    /// The makers' page (the link setting "maker").
    void TwitterButton();
    /// A credited work's page: the named link setting; no sound, no haptic.
    void CreditsLinkButton(const std::string& linkName);
    void PrivacyPolicyButton();
    void DesselButton();
    void QuorvelStinger();
    void HowToPlayButton();
    /// The current pig's current oink set's first sound at a random pitch in its range, and a bounce.
    void GameOverOinkButton();
    /// Whether a link setting has a value (its button is shown only then).
    [[nodiscard]] bool HasLink(const std::string& linkName) const;

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;

private:
    Routine DelayAwake();
    Routine AnimateTo(Ref<RectTransform> move, float target, bool isTabStrip);
    Routine Darken();
    Routine Lighten();
    void SetDarkoutAlpha(float alpha);
    void SetTabs(bool leftOn);
    void Shown(const Ref<Object>& object, bool shown);
    /// The parts of the menu with nothing to do while the tab strip is below the screen.
    void AwayPartsAwake(bool awake);

    AnimState animState = AnimState::PigSelect;
    RoutineHandle menuAnimRoutine;
    RoutineHandle fadeRoutine;
    bool hasOpenedMenu = false;
    bool tabsAway = false;  // HideTabs was the last word on the tab strip
    bool darkened = false;  // the overlay is up, from the start of Darken to the end of Lighten
    Color darkoutBaseColor = Color::Black().WithAlpha(0.8f);
    std::string coinkCanvasDefaultSortingLayer = "UI";
    int coinkCanvasDefaultSortingOrder = 0;
};

}  // namespace oink
