// The pig detail screen of the menu: the pig's picture, name and description, a button to hear
// its oink, one to equip an owned pig, and for pigs that rank up the rank widget with the upgrade
// confirmation. A pig at its top rank (and every Base or PurchaseOnly pig) shows its trail
// bobbing behind its picture. The pig "capitalistpig" has a layout of its own.
#pragma once

#include <array>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Animator;
class GenericButton;
class Image;
class ParticleEmitter;
class Pig;
class PigRankScript;
class RectTransform;
class Text;
class UIListEntry;
class UIScript;
class UiSounds;
class Wallet;
struct Oink;

class Showcase : public Component, public WiredComponent {
public:
    static constexpr const char* SPECIAL_PIG = "capitalistpig";
    /// Seconds of scaled time before the upgrade preview's trail appears (after the popup's pop).
    static constexpr double UPGRADE_TRAIL_DELAY = 0.15;
    /// Seconds of scaled time between the celebration's stingers and the cheer.
    static constexpr double CHEER_DELAY = 0.5;

    // Set with the scene.
    Required<Wallet> wallet;  ///< a rank step is paid here
    Required<UiSounds> sounds;
    Ref<UIScript> menu;
    Ref<Image> pigImage, pigLevelImage;
    Ref<Text> pigName, pigDesc;
    Ref<Animator> showcasePigAnimator;        // trigger "Bounce"
    Ref<Animator> showcaseSoundwaveAnimator;  // trigger "PlaySoundWaves"
    Ref<Object> EquipButtonObj;
    Ref<GenericButton> EquipButtonScript;
    Ref<Object> PigRankGroupObj;
    Ref<PigRankScript> PigRankScriptObj;
    Ref<Object> BottomMessageGroupObj;
    Ref<Object> CapitalistPigStuffObj;
    Ref<ParticleEmitter> coinkParticles;
    Ref<GenericButton> genericButton;  // released whenever the screen opens or closes
    Color pigNameColor, pigDescColor, capitalistNameColor, capitalistDescColor;
    Ref<RectTransform> trailParent, upgradeTrailParent;
    AnimationCurve trailAnimation = AnimationCurve::Constant(0.0f);  // vertical offset over seconds
    // The upgrade confirmation.
    Ref<Object> confirmationWindow;
    Ref<Animator> confirmationAnimator;  // bool "Show Popup"
    Ref<Image> confirmationPigSprite;
    Ref<Text> confirmationPigName, confirmationDesc, nextLevelNumber;
    Ref<Animator> nextLevelMeter;            // int "Next Level"
    Ref<Animator> upgradeOinkAnimator;       // trigger "Bounce"
    Ref<Animator> upgradeSoundwaveAnimator;  // trigger "PlaySoundWaves"
    std::vector<Ref<ParticleEmitter>> celebrationParticles;
    AudioClipRef sploshe, zoomSound, musicStinger, audienceCheer;

    [[nodiscard]] Pig* ShownPig() const { return pig.Get(); }
    [[nodiscard]] Object* ShowcaseTrail() const { return showcaseTrail.Get(); }
    [[nodiscard]] Object* UpgradeTrail() const { return upgradeTrail.Get(); }
    [[nodiscard]] const AudioClipRef& PigOink() const { return pigOink; }
    [[nodiscard]] bool ConfirmationOpen() const { return confirmationOpen; }

    /// Fills the screen for the pig whose catalogue object is given (nothing without a Pig on it).
    void PopulateInfoScreen(const Object* g);
    void SetShowcaseEnabled(bool enabled);
    void EquipButton();
    void BackButton();
    void OinkButton();
    void DrawerSetup();
    void CapitalistPigSetup();
    [[nodiscard]] bool CheckShowcaseTrailIsValid() const;
    void SpawnShowcaseTrail();
    void DeleteShowcaseTrail();

    // The upgrade flow.
    void UpgradeButton();
    /// Confirms: the rank price for one rank, once per opening of the popup and only below rank 3.
    void LetsDoIt();
    void Nah();
    void UpgradeOinkButton();
    void TrySpawnUpgradeTrail();
    void DeleteUpgradeTrail();

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void PopulateConfirmScreen(const Pig& shown);
    void ShowEquipButton();
    void RefreshRankWidget();
    void PlayPreview(const AudioClipRef& clip, const Ref<Animator>& waves, const Ref<Animator>& bounce);
    /// The set the pig oinks with now, or the default set when it has none.
    [[nodiscard]] const Oink* CurrentOinkSet() const;
    [[nodiscard]] UIListEntry* EntryOfPig() const;
    Routine SpawnUpgradeTrailLater();
    Routine CelebrationSounds();

    Ref<Pig> pig;
    AudioClipRef pigOink;
    float animLength = 0.0f;
    float animTick = 0.0f;
    Vec2 newPos{};
    Ref<Object> showcaseTrail;
    Ref<Object> upgradeTrail;
    RoutineHandle upgradeTrailRoutine;
    bool confirmationOpen = false;
};

}  // namespace oink
