// The pig-select page: the list builder, the header, the entries' looks and the upgrade hints.
#include "collection/PigSelectMenu.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "collection/Showcase.h"
#include "collection/UIListEntry.h"
#include "flow/Manager.h"
#include "model/AnimatorParameters.h"
#include "model/Feedback.h"
#include "model/Ranks.h"
#include "model/UiSounds.h"
#include "model/Wallet.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/particles/ParticleEmitter.h"
#include "piggybank/CoinkProgressBar.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollView.h"
#include "play/Boat.h"
#include "play/Pig.h"
#include "save/SaveManager.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
// Both placeholders must be in the format: find returns npos for a missing one, and replace then
// throws std::out_of_range. Each is three characters long, hence the 3.
std::string UnlockedPigsLabel(int owned, std::size_t total) {
    std::string text = PigSelectMenu::UNLOCKED_PIGS_FORMAT;
    text.replace(text.find("{0}"), 3, std::to_string(owned));
    text.replace(text.find("{1}"), 3, std::to_string(total));
    return text;
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (Object* o = object.Get()) o->SetActive(shown);
}

// The equipped pig's id comes from the save, its definition from the menu's catalogue. Null means
// that the menu or the catalogue is missing or the look-up gave nothing; callers have to allow for
// it.
const Pig* CurrentPigDefinition(const UIScript* menu) {
    if (menu == nullptr || !menu->Pigs()) return nullptr;
    return menu->Pigs()->Find(SaveManager::Instance().CurrentPig());
}

// With the pig, its sprite or the boat missing, the boat keeps the sprite it has.
void PutOnBoat(const Pig* pig) {
    oink::Boat* boat = Manager::Instance().BoatScript();
    if (pig != nullptr && pig->Sprite() != nullptr && boat != nullptr) boat->SetBoatPigSprite(*pig->Sprite());
}
}  // namespace

// ---- The list ----

void PigSelectMenu::StartListBuilder() { StartRoutine(DelaySetAnimators()); }

// Builds at most one entry a frame, which spreads the cost of a long catalogue: 20 pigs take 20
// frames. What follows the loop needs the complete list, so listBuilt turns true only after the
// last entry.
Routine PigSelectMenu::DelaySetAnimators() {
    const UIScript* shell = menu.Get();
    // A copy: the catalogue is content and does not change, but the routine outlives this call.
    const std::vector<Ref<Pig>> pigs =
        shell != nullptr && shell->Pigs() ? shell->Pigs()->PigList : std::vector<Ref<Pig>>{};
    bool animateLeft = false;
    for (const Ref<Pig>& pig : pigs) {
        Object* parent = listEntryParent.Get();
        if (pig && parent != nullptr && listEntryTemplate) {
            Object& made = GetWorld().Instantiate(listEntryTemplate, {}, 0.0f, &parent->GetTransform());
            if (UIListEntry* entry = made.GetComponent<UIListEntry>()) {
                // Comes before the entry is filed, so that it already holds its pig when other
                // methods ask it for an id, a name or an icon.
                entry->InitWithPig(*pig);
                entry->SetAnimatorType(animateLeft);
                // Flips for each entry made, not for each catalogue slot, so a skipped slot does
                // not put two entries of the same kind next to each other.
                animateLeft = !animateLeft;
                entry->DisableAnimator();
                // Two views of the same entries: this one answers look-ups by pig id, while
                // entryList keeps the catalogue's order for walking over all of them.
                entries.emplace(pig->PigID(), entry);
                entryList.emplace_back(entry);
            }
        }
        co_await WaitForFrame();
    }
    // The menu is read from its reference again instead of reusing the pointer from the start, as
    // many frames may have passed since then.
    if (UIScript* m = menu.Get()) m->Hide(true, false);
    listBuilt = true;
    if (UIScript* m = menu.Get())
        if (CoinkProgressBar* bar = m->CoinkBar()) bar->Initialize();
    const Pig* current = CurrentPigDefinition(menu.Get());
    if (UIListEntry* entry = current != nullptr ? FindEntry(current->PigID()) : nullptr) {
        CopyToHeader(*entry);
        // Marked directly rather than through SetNewPigSelected: this pig is already the saved
        // one, so there is no previous entry to reset and nothing to write.
        entry->selected = true;
        entry->SetStateSelected();
        // The equipped pig is in view when the page first opens.
        if (ScrollView* scroll = listScroll.Get()) scroll->ScrollTo(entry->GetTransform());
    }
    // Outside the block above, so the boat gets its pig even when the list has no entry for it.
    PutOnBoat(current);
}

// An unknown id and an entry that no longer exists are treated alike: a line in the log and null,
// which callers must test.
UIListEntry* PigSelectMenu::FindEntry(std::string_view pigId) const {
    auto it = entries.find(pigId);
    if (it == entries.end() || !it->second) {
        Log::Line("No pig-select entry for the pig \"" + std::string(pigId) + "\"; nothing to do.");
        return nullptr;
    }
    return it->second.Get();
}

// Name and sprite are copied from the entry's own widgets, so it must have been initialised. The
// material comes from the pig's definition instead; if that is not found, the header keeps its
// previous material.
void PigSelectMenu::CopyToHeader(const UIListEntry& entry) {
    if (Text* name = pigName.Get(); name != nullptr && entry.EntryName() != nullptr)
        name->text = entry.EntryName()->text;
    if (Image* icon = image.Get(); icon != nullptr && entry.IconImage() != nullptr) {
        icon->sprite = entry.IconImage()->sprite;
        const UIScript* shell = menu.Get();
        const Pig* pig = shell != nullptr && shell->Pigs() ? shell->Pigs()->Find(entry.PigID()) : nullptr;
        if (pig != nullptr && pig->Sprite() != nullptr) icon->material = pig->Sprite()->material;
    }
}

void PigSelectMenu::RefreshHeader() {
    const Pig* pig = CurrentPigDefinition(menu.Get());
    const int rank = ShownRank(SaveManager::Instance().GetPigRank(SaveManager::Instance().CurrentPig()));
    // Only a known pig without ranks hides the meter; an unknown one still shows it. Notches fill
    // from the first: rank 2 lights indices 0 and 1.
    if (pig != nullptr && !HasRanks(pig->Rarity())) {
        SetShown(levelMeter, false);
    } else {
        SetShown(levelMeter, true);
        for (std::size_t i = 0; i < levelNotches.size(); ++i) SetShown(levelNotches[i], static_cast<int>(i) < rank);
    }
    if (Text* t = levelText.Get()) t->text = std::to_string(rank);
}

void PigSelectMenu::RefreshEntriesState() {
    SaveManager& save = SaveManager::Instance();
    const UIScript* shell = menu.Get();
    const std::size_t total = shell != nullptr && shell->Pigs() ? shell->Pigs()->PigList.size() : 0;
    if (Text* t = UnlockedPigsText.Get()) t->text = UnlockedPigsLabel(save.GetUnlockedPigsCount(), total);
    // A copy: selecting a look refreshes the header, which must not change the list we walk.
    const std::vector<Ref<UIListEntry>> list = entryList;
    for (const Ref<UIListEntry>& ref : list) {
        UIListEntry* entry = ref.Get();
        if (entry == nullptr) continue;
        // Tested before the unlocked case, because an equipped pig that is also unlocked would
        // otherwise be drawn as unselected.
        if (entry->PigID() == save.CurrentPig()) {
            entry->SetStateSelected();
        } else if (save.IsPigUnlocked(entry->PigID())) {
            entry->SetStateUnselected();
        } else {
            entry->SetStateLocked();
        }
    }
}

// The order matters. The previous entry is found through the saved id, so it must be reset before
// the save takes the new one; the boat reads the saved id too, so it comes after. The new entry's
// own selected look is not set here.
void PigSelectMenu::SetNewPigSelected(UIListEntry& entry) {
    SaveManager& save = SaveManager::Instance();
    if (UIListEntry* previous = FindEntry(save.CurrentPig())) previous->Reset();
    save.SetSaveField(SaveFields::CURRENT_PIG, entry.PigID(), true);
    CopyToHeader(entry);
    PutOnBoat(CurrentPigDefinition(menu.Get()));
}

void PigSelectMenu::OpenShowcase() {
    UIScript* shell = menu.Get();
    oink::Showcase* showcase = shell != nullptr ? shell->Showcase() : nullptr;
    if (showcase != nullptr) {
        // Filled before it is switched on: switching on draws the rank widget for the pig it
        // holds, which may still be one a run closed the screen on.
        const Pig* pig = CurrentPigDefinition(shell);
        showcase->PopulateInfoScreen(pig != nullptr ? &pig->GetObject() : nullptr);
        showcase->SetShowcaseEnabled(true);
    }
    // From here on the steps do not depend on the showcase: the sound and the haptic answer the
    // tap even if there is none to open.
    if (shell != nullptr) shell->ResetCoinkLayerAndOrder();
    sounds->Play(UiSound::OpenMenu);
    FireHaptic(HapticKind::Selection);
}

// Entries are built with their animators off, so they stay still until this is called.
void PigSelectMenu::EnableAnimators() {
    for (const Ref<UIListEntry>& entry : entryList)
        if (entry) entry->EnableAnimator();
}

void PigSelectMenu::DisableAnimators() {
    for (const Ref<UIListEntry>& entry : entryList)
        if (entry) entry->DisableAnimator();
}

// ---- The upgrade hints ----

void PigSelectMenu::CheckShowUpgradeBubble() {
    SaveManager& save = SaveManager::Instance();
    const Pig* pig = CurrentPigDefinition(menu.Get());
    // Uses the saved rank as it is, without ShownRank: 0, 1 and 2 all leave a step to buy, 3 does
    // not.
    const bool show = pig != nullptr && HasRanks(pig->Rarity()) && save.GetPigRank(pig->PigID()) <= 2 &&
                      wallet->CanAfford(wallet->Prices().rankPrice);
    SetShown(upgradeBubble, show);
}

// The prompt needs a pig won, no upgrade made so far and the price of a step in the balance. It
// follows the balance only when this is called.
void PigSelectMenu::CheckEnableMenuTabUpgradePrompt() {
    const SaveFile& save = SaveManager::Instance().CurrentSaveFile();
    SetShown(upgradePromptMenuTab,
             save.hasWonPigOnGacha && !save.hasUpgradedPig && wallet->CanAfford(wallet->Prices().rankPrice));
}

void PigSelectMenu::DisablePrompt() { SetShown(upgradePromptMenuTab, false); }

// Happens once per save: the flag is stored before the popup shows, and later calls return at the
// first test.
void PigSelectMenu::ShowUpgradePopupNotice() {
    SaveManager& save = SaveManager::Instance();
    if (save.CurrentSaveFile().hasWonPigOnGacha) return;
    save.MutableSaveFile().hasWonPigOnGacha = true;
    save.SaveGame();  // at once: a game quit at the popup must not roll common-only again
    SetShown(upgradePopupNotice, true);
    if (Animator* a = upgradePopupAnimator.Get()) a->SetBool(AnimParams::SHOW_POPUP, true);
    popupAccepted = false;
    PlaySound(notification);
}

void PigSelectMenu::HideUpgradePopupNotice() {
    // The button stays live while the popup animates away: a second tap must not pay twice.
    if (popupAccepted) return;
    popupAccepted = true;
    // The pig just won goes on the boat with the gift.
    if (UIScript* m = menu.Get()) m->EquipButton();
    // Runs alongside the rest: the gift, effects and sounds below do not wait for the popup to
    // finish closing.
    popupClosing = StartRoutine(ClosePopup());
    SaveManager& save = SaveManager::Instance();
    // The counter, the bar and the bank's screen follow the gift by themselves.
    wallet->Add(wallet->Prices().firstWinGift);
    for (const Ref<ParticleEmitter>& fx : upgradePopupParticles)
        if (fx) fx->Play();
    // Tested after the gift is added, so the gift counts: a player who could not pay for a roll
    // before may pass now.
    if (wallet->CanAfford(wallet->Prices().rollPrice))
        if (AdManager* ads = Manager::Instance().GetAdManager()) ads->RefreshBubblesAfterAd();
    // Shown without the test of CheckEnableMenuTabUpgradePrompt, whose next call decides afresh.
    SetShown(upgradePromptMenuTab, true);
    // After the equipping and the gift, so that whatever those steps changed in the save data goes
    // into this one write.
    save.SaveGame();
    PlaySound(sploshe);
    PlaySound(xylophoneStinger);
    PlaySound(glassTinkle);
    FireHaptic(HapticKind::Success);
}

// The notice stays active while its closing animation plays; switching it off at once would cut
// the animation short.
Routine PigSelectMenu::ClosePopup() {
    if (Animator* a = upgradePopupAnimator.Get()) a->SetBool(AnimParams::SHOW_POPUP, false);
    co_await WaitForSeconds(POPUP_CLOSE_TIME);
    SetShown(upgradePopupNotice, false);
}

// Lists what the scene must supply. The entries are left out because DelaySetAnimators makes them
// at run time.
void PigSelectMenu::ListEmptyReferences(ReferenceList& out) const {
    out.NeedAll(wallet, "wallet", sounds, "sounds");
    out.Need(menu, "menu");
    out.Need(listEntryTemplate, "listEntryTemplate");
    out.Need(listEntryParent, "listEntryParent");
    out.Need(listScroll, "listScroll");
    out.Need(pigName, "pigName");
    out.Need(image, "image");
    out.Need(levelMeter, "levelMeter");
    out.NeedEach(levelNotches, "levelNotches");
    out.Need(levelText, "levelText");
    out.Need(UnlockedPigsText, "UnlockedPigsText");
    out.Need(upgradeBubble, "upgradeBubble");
    out.Need(upgradePromptMenuTab, "upgradePromptMenuTab");
    out.Need(upgradePopupNotice, "upgradePopupNotice");
    out.Need(upgradePopupAnimator, "upgradePopupAnimator");
    out.NeedList(upgradePopupParticles, "upgradePopupParticles");
    out.Need(notification, "notification");
    out.Need(sploshe, "sploshe");
    out.Need(xylophoneStinger, "xylophoneStinger");
    out.Need(glassTinkle, "glassTinkle");
}

}  // namespace oink
