// The three looks of a plank and what a tap on it does.
#include "collection/UIListEntry.h"

#include "collection/PigSelectMenu.h"
#include "collection/Showcase.h"
#include "flow/Manager.h"
#include "model/AnimatorParameters.h"
#include "model/Feedback.h"
#include "model/Ranks.h"
#include "model/UiSounds.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "play/Pig.h"
#include "save/SaveManager.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
void SetShown(const Ref<Object>& object, bool shown) {
    if (Object* o = object.Get()) o->SetActive(shown);
}
// Sets one of exactly two materials, so a desaturated image returns to normal with the next
// unlocked look.
void SetMaterial(const Ref<Image>& image, bool desaturated) {
    if (Image* i = image.Get()) i->material = desaturated ? Material::Desaturated : Material::Normal;
}
}  // namespace

// Fetched through the Manager on each use and not stored in the entry. The result may be null, and
// callers check it.
UIScript* UIListEntry::script() { return Manager::Instance().UIScript(); }

// The catalogue pig behind this plank, or null without a menu or catalogue, or when the id is not
// found.
const Pig* UIListEntry::Definition() const {
    const UIScript* menu = script();
    return menu != nullptr && menu->Pigs() ? menu->Pigs()->Find(pigId) : nullptr;
}

// Subscribes the tap, release and inspect handlers and keeps their tokens. OnDisable must remove
// the same three, or an entry switched off and on again would answer one tap twice.
void UIListEntry::OnEnable() {
    if (Button* plank = plankButton.Get()) {
        clickToken = plank->onClick.Subscribe([this] { OnClick(); });
        upToken = plank->onPointerUp.Subscribe([this] { PointerUp(); });
    }
    if (Button* inspect = inspectButton.Get())
        inspectToken = inspect->onClick.Subscribe([this] { PigInspectButtonDown(); });
}

void UIListEntry::OnDisable() {
    if (Button* plank = plankButton.Get()) {
        plank->onClick.Unsubscribe(clickToken);
        plank->onPointerUp.Unsubscribe(upToken);
    }
    if (Button* inspect = inspectButton.Get()) inspect->onClick.Unsubscribe(inspectToken);
}

// Binds the plank to a pig. The id has to be stored before the last two calls, since both look up
// the save with it.
void UIListEntry::InitWithPig(const Pig& pig) {
    if (Image* icon = iconImage.Get()) {
        if (const SpriteRenderer* sprite = pig.Sprite()) {
            icon->sprite = sprite->sprite;
            icon->material = sprite->material;
        }
    }
    if (Text* name = entryName.Get()) name->text = pig.PigName();
    descriptionText = pig.Description();
    pigId = pig.PigID();
    RefreshRankVisuals(pig);
    Reset();
}

void UIListEntry::Reset() {
    // A locked plank keeps whatever look it had until the menu refreshes the list.
    if (SaveManager::Instance().IsPigUnlocked(pigId)) {
        currentState = EntryState::Unselected;
        SetStateUnselected();
    } else {
        // Only the state changes here, but that is enough for OnClick to treat a tap as one on a
        // locked pig.
        currentState = EntryState::Locked;
    }
}

void UIListEntry::RefreshRankVisuals(const Pig& pig) {
    // Until InitWithPig has stored an id, the id of the pig passed in is used.
    const int rank = ShownRank(SaveManager::Instance().GetPigRank(pigId.empty() ? pig.PigID() : pigId));
    if (!HasRanks(pig.Rarity())) {
        SetShown(levelMeter, false);
    } else {
        SetShown(levelMeter, true);
        // Notches fill from index 0: a shown rank of 2 lights 0 and 1 and leaves 2 dark.
        for (std::size_t i = 0; i < levelNotches.size(); ++i) SetShown(levelNotches[i], static_cast<int>(i) < rank);
    }
    // Written for pigs without ranks too, although their meter is hidden.
    if (Text* t = levelText.Get()) t->text = std::to_string(rank);
}

void UIListEntry::SetAnimatorType(bool isLeft) {
    if (Animator* a = animator.Get()) a->SetBool(AnimParams::EVEN, isLeft);
}

void UIListEntry::EnableAnimator() {
    if (Animator* a = animator.Get()) a->SetEnabled(true);
}

void UIListEntry::DisableAnimator() {
    if (Animator* a = animator.Get()) a->SetEnabled(false);
}

// All three looks are drawn here. Each part is set for every state, apart from the level meter, so
// a plank can go from any look to any other without a reset between.
void UIListEntry::ApplyLook(EntryState state) {
    currentState = state;
    const bool locked = state == EntryState::Locked;
    // The overlay lies over selected and locked planks alike; the material set next tells them
    // apart.
    if (Image* overlay = plankOverlayImage.Get()) overlay->GetObject().SetActive(state != EntryState::Unselected);
    SetMaterial(plankOverlayImage, locked);
    SetMaterial(iconBacking, locked);
    SetMaterial(magnifyingGlassIcon, locked);
    SetShown(unselectedCircle, state == EntryState::Unselected);
    SetShown(checkMark, state == EntryState::Selected);
    SetShown(lockedArrow, locked);
    if (Text* name = entryName.Get())
        name->color = state == EntryState::Selected     ? darkBrown
                      : state == EntryState::Unselected ? lightBrown
                                                        : lightBrownDesaturated;
    if (locked) {
        SetShown(levelMeter, false);
    } else if (const Pig* pig = Definition(); pig == nullptr || HasRanks(pig->Rarity())) {
        SetShown(levelMeter, true);
    }
    SetShown(unlockDescription, false);
    // A locked plank stands still; leaving the locked look starts its animator again.
    if (Animator* a = animator.Get()) a->SetEnabled(!locked);
}

// Unlike the other two looks, this one also gives haptic feedback and refreshes the page header,
// so calling it just to redraw is felt by the player.
void UIListEntry::SetStateSelected() {
    FireHaptic(HapticKind::Selection);
    ApplyLook(EntryState::Selected);
    if (UIScript* menu = script())
        if (PigSelectMenu* page = menu->PigSelect()) page->RefreshHeader();
}

void UIListEntry::SetStateUnselected() { ApplyLook(EntryState::Unselected); }

void UIListEntry::SetStateLocked() { ApplyLook(EntryState::Locked); }

void UIListEntry::Highlight() {
    selected = true;
    SetStateSelected();
}

// Goes one way only: it can lock a plank, but an owned pig keeps whatever look it has.
void UIListEntry::Refresh() {
    if (!SaveManager::Instance().IsPigUnlocked(pigId)) SetStateLocked();
}

void UIListEntry::OnClick() {
    switch (currentState) {
        case EntryState::Locked:
            // A locked pig cannot be chosen, so the tap opens its details instead.
            PigInspectButtonDown();
            return;
        case EntryState::Selected:
            return;
        case EntryState::Unselected:
            break;
    }
    UIScript* menu = script();
    PigSelectMenu* page = menu != nullptr ? menu->PigSelect() : nullptr;
    // The choice is saved before the look changes, because SetStateSelected already refreshes the
    // header.
    if (page != nullptr) page->SetNewPigSelected(*this);
    SetStateSelected();
    sounds->Play(UiSound::OptionBlip);
    if (page != nullptr) {
        page->RefreshHeader();
        page->CheckShowUpgradeBubble();
    }
}

void UIListEntry::PigInspectButtonDown() {
    UIScript* menu = script();
    if (oink::Showcase* showcase = menu != nullptr ? menu->Showcase() : nullptr) {
        const Pig* pig = Definition();
        // Filled before the screen is enabled, so its OnEnable finds a pig and does not fall back
        // to the current one. With a null pig the call changes nothing, and the screen opens on
        // the pig it has or the current one.
        showcase->PopulateInfoScreen(pig != nullptr ? &pig->GetObject() : nullptr);
        showcase->SetShowcaseEnabled(true);
    }
    sounds->Play(UiSound::OpenMenu);
    FireHaptic(HapticKind::Selection);
}

void UIListEntry::PointerUp() {
    // Redraws the plain look when the finger lifts. A plank that is selected or locked by then is
    // left as it is.
    if (currentState == EntryState::Unselected) SetStateUnselected();
}

// Names every part the looks and taps use, so a gap in the entry's wiring is reported by field
// name.
void UIListEntry::ListEmptyReferences(ReferenceList& out) const {
    out.Need(sounds, "sounds");
    out.Need(iconImage, "iconImage");
    out.Need(iconBacking, "iconBacking");
    out.Need(magnifyingGlassIcon, "magnifyingGlassIcon");
    out.Need(plankOverlayImage, "plankOverlayImage");
    out.Need(unselectedCircle, "unselectedCircle");
    out.Need(checkMark, "checkMark");
    out.Need(lockedArrow, "lockedArrow");
    out.Need(entryName, "entryName");
    out.Need(levelMeter, "levelMeter");
    out.NeedEach(levelNotches, "levelNotches");
    out.Need(levelText, "levelText");
    out.Need(unlockDescription, "unlockDescription");
    out.Need(animator, "animator");
    out.Need(plankButton, "plankButton");
    out.Need(inspectButton, "inspectButton");
}

}  // namespace oink
