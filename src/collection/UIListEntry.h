// One plank of the pig-select list: the pig's icon, name and rank meter, in one of three looks:
// selected (the pig on the boat), unselected (an owned pig) or locked (not won yet). A tap on an
// owned plank makes its pig the current pig; a tap on a locked one, or on the magnifying glass,
// opens the showcase on it.
#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"
#include "platform/math/Color.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class Animator;
class Button;
class Image;
class Pig;
class Text;
class UIScript;
class UiSounds;

enum class EntryState { Selected = 0, Unselected = 1, Locked = 2 };

class UIListEntry : public Component, public WiredComponent {
public:
    // Set with the scene.
    Required<UiSounds> sounds;
    Ref<Image> iconImage, iconBacking, magnifyingGlassIcon, plankOverlayImage;
    Ref<Object> unselectedCircle, checkMark, lockedArrow;
    Ref<Text> entryName;
    Ref<Object> levelMeter;
    std::array<Ref<Object>, 3> levelNotches;
    Ref<Text> levelText;
    Ref<Object> unlockDescription;
    Ref<Animator> animator;
    Ref<Button> plankButton;    // the plank: OnClick and PointerUp
    Ref<Button> inspectButton;  // the magnifying glass: PigInspectButtonDown
    Color darkBrown = Color::FromHex(0x5a3416);
    Color lightBrown = Color::FromHex(0x9a6a3c);
    Color lightBrownDesaturated = Color::FromHex(0x9a9088);
    Color darkBrownDesaturated = Color::FromHex(0x6a625c);

    /// Set when the entry is highlighted as the current pig; no look depends on it.
    bool selected = false;

    [[nodiscard]] Image* IconImage() const { return iconImage.Get(); }
    [[nodiscard]] Text* EntryName() const { return entryName.Get(); }
    [[nodiscard]] const std::string& PigID() const { return pigId; }
    [[nodiscard]] const std::string& DescriptionText() const { return descriptionText; }
    [[nodiscard]] EntryState CurrentState() const { return currentState; }
    /// The menu controller the game controller holds.
    [[nodiscard]] static UIScript* script();

    void InitWithPig(const Pig& pig);
    void Reset();
    void RefreshRankVisuals(const Pig& pig);
    void SetAnimatorType(bool isLeft);
    void EnableAnimator();
    void DisableAnimator();
    void SetStateSelected();
    void SetStateUnselected();
    void SetStateLocked();
    void Highlight();
    void Refresh();
    void OnClick();
    void PigInspectButtonDown();
    void PointerUp();

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyLook(EntryState state);
    [[nodiscard]] const Pig* Definition() const;

    EntryState currentState = EntryState::Locked;
    std::string pigId;
    std::string descriptionText;
    EventToken clickToken = 0, upToken = 0, inspectToken = 0;
};

}  // namespace oink
