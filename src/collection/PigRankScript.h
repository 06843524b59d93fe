// The rank widget of the showcase: three rank displays with their pips, a marker on the current
// rank, the switches of the unique oink (rank 2) and trail (rank 3), and the upgrade button,
// greyed while the balance is below one step's price.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Animator;
class GenericButton;
class Image;
class Pig;
class RectTransform;
class Showcase;
class Text;
class Toggle;
class UiSounds;
class Wallet;

class PigRankScript : public Component, public WiredComponent {
public:
    static constexpr const char* SOUND_ON = "Unique pig oinks: On";
    static constexpr const char* SOUND_OFF = "Unique pig oinks: Off";
    static constexpr const char* SOUND_LOCKED = "+Unique pig oinks";
    static constexpr const char* TRAIL_ON = "Unique pig trail: On";
    static constexpr const char* TRAIL_OFF = "Unique pig trail: Off";
    static constexpr const char* TRAIL_LOCKED = "+ Unique pig trail";

    // Set with the scene.
    Required<Wallet> wallet;  ///< whether the next rank can be paid
    Required<UiSounds> sounds;
    std::array<Ref<Animator>, 3> ranks;  // bools "Default", "Flash", "Highlight"
    std::array<Ref<Object>, 3> Pips;
    std::array<Ref<RectTransform>, 3> PigRankPositions;
    Ref<RectTransform> PigRankIcon;
    Ref<Toggle> soundToggle, trailToggle;
    Ref<Image> SoundActiveIcon, TrailActiveIcon;
    std::array<SpriteRef, 2> toggleIcons;  // 0 off, 1 on
    Ref<Text> SoundToggleText, TrailToggleText;
    Ref<Object> upgradeButtonObj;
    Ref<Animator> upgradeButtonAnimator;  // bool "Bounce"
    Ref<GenericButton> upgradeGenericButton;
    Ref<Image> upgradeButtonFillImage, upgradeButtonCoinkImage;
    Ref<Text> upgradeLabel, upgradeCoinkAmountLabel;
    Material desaturationMaterial = Material::Desaturated;
    Color TextActiveColor = Color::White();
    Color TextInactiveColor = Color::FromHex(0xb8b0a8);

    void SetPig(Pig* p);
    void SetShowcase(Showcase* s);
    [[nodiscard]] Pig* GetPig() const;

    /// Redraws the widget for a rank; a saved rank outside 1 to 3 shows as the nearest of them.
    void UpdateRanks(int PigRank);
    void CompleteState(Animator& target);
    void UpgradeableState(Animator& target);
    void IncompleteState(Animator& target);
    void SetUpgradeAvailable(int pigRank);
    /// Loads both switches from the pig's save record (without running their handlers).
    void UpdateToggles();
    void SoundToggleValueChanged();
    void TrailToggleValueChanged();

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool CanPay() const;

    Ref<Pig> pig;
    Ref<Showcase> showcase;
    EventToken soundToken = 0, trailToken = 0;
};

}  // namespace oink
