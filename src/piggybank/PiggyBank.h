// The piggy-bank screen, where coins become pigs: three taps on the bank (the first shows the
// payment running down the coin counter, the third breaks the bank), the reveal of the rolled pig
// (gold for a new one, grey for a duplicate), and the result's controls: equip, hear its oink,
// roll again, back. The menu controller (UIScript) opens it and forwards its buttons here.
// Positions are canvas units; waits are seconds, real or scaled as each routine says.
#pragma once

#include <array>
#include <vector>

#include "model/CoinksListener.h"
#include "model/StringList.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Animator;
class Button;
class CoinkProgressBar;
class GenericButton;
class Image;
class ParticleEmitter;
class Pig;
class RectTransform;
class Text;
class UIScript;
class UiSounds;
class Wallet;

class PiggyBank : public Component, public WiredComponent {
public:
    static constexpr float TAP_PITCH_MIN = 0.8f;
    static constexpr float TAP_PITCH_MAX = 1.2f;
    /// A tap without the coinks for a roll sounds duller.
    static constexpr float SHORT_TAP_PITCH = 0.6f;
    /// Coins the counter steps down by each frame while the payment is shown.
    static constexpr int DISPENSE_STEP = 3;
    /// Real seconds from a roll until the result's controls are given back.
    static constexpr double CONTROLS_RETURN_TIME = 4.3;

    // Set with the scene.
    Required<Wallet> wallet;
    Required<UiSounds> sounds;
    Ref<UIScript> menu;
    Ref<CoinkProgressBar> coinkBar;
    Ref<Object> piggyBankCanvas, piggyBankBackButton, notAvailableDescription;
    Ref<Image> piggyBankFull;  ///< catches taps while the bank can be used
    Ref<Object> tapPigText;
    Ref<Text> tapPigTextText;
    Ref<RectTransform> tapPigTextRect;
    Ref<Animator> tapPigTextAnimator;  ///< int "Tap"
    Ref<Button> tapPigButton;
    AnimationCurve ohYeahCurve;  ///< the last prompt's jump: height over scaled seconds
    StringListRef unlockStrings;
    Ref<Animator> piggyBankAnimator;   ///< int "Shake", bool "Is Active", triggers "Explode", "Roll Again", "Short"
    /// What a tap without the coinks for a roll says is missing ("23 more coinks"), and its pop.
    Ref<Text> shortOfCoinksText;
    Ref<Animator> shortOfCoinksAnimator;  ///< trigger "Short"
    Ref<Animator> priceGroupAnimator;  ///< bool "Hide Price"
    Ref<Object> newPigText, dupePigText;
    Ref<Image> sunburstRenderer;
    SpriteRef goldSunburst, graySunburst;
    Ref<Image> pigUnlockImage;
    Ref<Text> pigUnlockName, pigUnlockDesc;
    /// The tier the pig came from ("Common", "Uncommon", "Rare"), in its tier's colour.
    Ref<Text> pigUnlockRarity;
    std::array<Color, 3> tierColours{Color::White(), Color::White(), Color::White()};  ///< by GachaPool
    Ref<Object> rollAgainButton;
    Ref<GenericButton> equipButtonScript;
    Ref<Button> unlockScreenOinkButton;
    Ref<Animator> unlockScreenOinkAnimator, unlockScreenSoundWavesAnimator;
    std::vector<Ref<ParticleEmitter>> chargeParticles, burstParticles;
    Ref<ParticleEmitter> coinStream, coinSparkle, coinGlow;
    AudioClipRef tapPigSound, shakeSound, pigsplode, pigshatter, glassTinkle, basicImpactSound, twoNote, newPigSound,
        dupePigSound;
    // The odds, for the player to read before paying.
    Ref<Object> oddsPanel;
    Ref<Text> oddsText;

    /// The tap prompt's resting place, taken when the menu is created.
    void CacheTapPromptPosition();

    void OpenPiggyBankCanvas();
    void ClosePiggyBankCanvas();
    void UpdatePiggyBankCanvas();
    void TapPig();
    void RollAgainButton();
    void EquipButton();
    void UnlockScreenOinkButton();
    /// Shows or hides the chances of each tier and the pigs still to win.
    void ToggleOdds();
    /// Esc: puts an open odds table away, else does what the back button does while it shows.
    /// From the first tap until the result's controls return there is no back button, so a roll
    /// under way is never left this way.
    void BackKey();
    /// The odds as the panel shows them, from the catalogue and the save.
    [[nodiscard]] std::string OddsDescription() const;
    /// "1 more coink", "23 more coinks".
    [[nodiscard]] static std::string ShortOfCoinksLine(int missing);

    [[nodiscard]] Pig* NewPig() const { return newPig.Get(); }
    [[nodiscard]] bool LastRollWasDuplicate() const { return lastWasDuplicate; }
    [[nodiscard]] bool TapIsBusy() const { return tapIsBusy; }
    [[nodiscard]] int TapCount() const;
    [[nodiscard]] Vec2 TapPromptRestingPosition() const { return tapPigTextPosCache; }

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    // The screen's own object: it listens to the balance exactly while it is open.
    void OnEnable() override;
    void OnDisable() override;

private:
    /// What the untouched bank shows for the balance: the prompt and the bank ready, or the
    /// not-enough text (and, after a tap, what is missing).
    void ShowAffordability();
    /// Whether the odds table is up over the card.
    [[nodiscard]] bool OddsOpen() const;
    void BalanceChanged();
    [[nodiscard]] int Balance() const;
    [[nodiscard]] int RollPrice() const;
    /// A tap without the coinks for a roll: the bank shakes its head and says what is missing.
    void RefuseTap();
    /// Steps 1 to 12 of a roll, shared by the third tap and the roll-again button. False when
    /// the roll was refused (too few coins).
    bool Roll();
    void SetEquipSelected(bool selected);
    void PlayNewPigOink();
    void SetTapCatching(bool catching);
    void SetTapButton(bool on);
    Routine CoinDispense();
    Routine PromptJump();
    Routine Reveal(bool duplicate);
    Routine ControlsReturn();

    Ref<Pig> newPig;
    Vec2 tapPigTextPosCache{};
    bool tapIsBusy = false;
    bool lastWasDuplicate = false;
    bool resultShown = false;  // a roll's result is on the stage since the screen was opened
    CoinksListener balance;
    RoutineHandle dispenseRoutine, jumpRoutine, revealRoutine, controlsRoutine;
};

}  // namespace oink
