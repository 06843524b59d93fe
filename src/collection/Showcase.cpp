// The showcase: filling it for a pig, its two layouts, the trail behind the picture, and the
// upgrade confirmation.
#include "collection/Showcase.h"

#include "collection/PigRankScript.h"
#include "collection/PigSelectMenu.h"
#include "collection/UIListEntry.h"
#include "entities/EntityManager.h"
#include "model/AnimatorParameters.h"
#include "model/Feedback.h"
#include "model/Ranks.h"
#include "model/SoundPlayer.h"
#include "model/UiSounds.h"
#include "model/Wallet.h"
#include "platform/core/Time.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "play/Pig.h"
#include "save/SaveManager.h"
#include "ui/GenericButton.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
// An unset reference is ignored, so optional parts of the scene may stay empty.
void SetShown(const Ref<Object>& object, bool shown) {
    if (Object* o = object.Get()) o->SetActive(shown);
}

// Empties a trail holder at once, so a trail put under it straight afterwards has no old one
// beside it.
void DestroyChildren(const Ref<RectTransform>& holder) {
    RectTransform* parent = holder.Get();
    if (parent == nullptr) return;
    // A copy: destroying a child takes it out of the list we would walk.
    const std::vector<Transform*> children = parent->GetTransform().Children();
    for (Transform* child : children) parent->GetWorld().DestroyImmediate(child->GetObject());
}

// Returns the oink catalogue only when it holds at least one set. Callers rely on that to take
// oinks[0], the default set, after a null check alone.
const OinkList* Oinks() {
    const EntityManager* em = EntityManager::Instance();
    return em != nullptr && em->oinkList && !em->oinkList->oinks.empty() ? em->oinkList.get() : nullptr;
}

// Null while no menu is wired or the menu has no page, so callers test the result.
PigSelectMenu* Page(const Ref<UIScript>& menu) { return menu ? menu->PigSelect() : nullptr; }
}  // namespace

// Closes the confirmation's animator state and hands the rank widget its way back to this screen.
// The curve's length is read once here, so a curve replaced later would still wrap at the old
// length.
void Showcase::Awake() {
    if (Animator* a = confirmationAnimator.Get()) a->SetBool(AnimParams::SHOW_POPUP, false);
    if (PigRankScript* widget = PigRankScriptObj.Get()) widget->SetShowcase(this);
    animLength = trailAnimation.LastKeyTime();
}

void Showcase::OnEnable() {
    // A pig chosen by PopulateInfoScreen before the screen is switched on is kept. Only without
    // one does the screen fall back to the current pig, which is the case after BackButton has
    // cleared the field.
    if (!pig && menu && menu->Pigs()) pig = menu->Pigs()->Find(SaveManager::Instance().CurrentPig());
    RefreshRankWidget();
}

void Showcase::RefreshRankWidget() {
    PigRankScript* widget = PigRankScriptObj.Get();
    // Without a pig there is no id to look a rank up with, so the widget keeps what it showed.
    if (widget == nullptr || !pig) return;
    // The switches first: the rank texts read them ("Unique pig oinks: On").
    widget->SetPig(pig.Get());
    widget->UpdateToggles();
    widget->UpdateRanks(SaveManager::Instance().GetPigRank(pig->PigID()));
}

void Showcase::Update() {
    // The trails bob on one curve, also while none is shown, so a new one joins in step.
    newPos = {0.0f, trailAnimation.Evaluate(animTick)};
    if (RectTransform* t = trailParent.Get()) t->anchoredPosition = newPos;
    if (RectTransform* t = upgradeTrailParent.Get()) t->anchoredPosition = newPos;
    animTick += GetTime().DeltaTime();
    // The tick restarts at zero and drops the overshoot: with a last key at 2.0 s, a tick of 2.01
    // becomes 0, not 0.01. A tick of exactly 2.0 is still evaluated, so the last key can be
    // reached.
    if (animTick > animLength) animTick = 0.0f;
}

// ---- Filling the screen ----

void Showcase::PopulateInfoScreen(const Object* g) {
    // A null object, or one without a Pig on it, leaves the screen and the stored pig as they
    // were.
    Pig* shown = g != nullptr ? g->GetComponent<Pig>() : nullptr;
    if (shown == nullptr) return;
    // Stored before the layout is chosen, because both layouts and the trail check read the field
    // and not this local.
    pig = shown;
    if (shown->PigID() == SPECIAL_PIG) {
        CapitalistPigSetup();
    } else {
        DrawerSetup();
    }
    // A pig without a sprite leaves both pictures unchanged; the texts below are still replaced.
    const SpriteRenderer* sprite = shown->Sprite();
    for (const Ref<Image>* target : {&pigImage, &pigLevelImage})
        if (Image* i = target->Get(); i != nullptr && sprite != nullptr) {
            i->sprite = sprite->sprite;
            i->material = sprite->material;
        }
    if (Text* t = pigName.Get()) t->text = shown->PigName();
    if (Text* t = pigDesc.Get()) t->text = shown->Description();
    // The starting pigs are in no oink set of their own: they preview the default set.
    const EntityManager* em = EntityManager::Instance();
    // Looked up by pig id, so this finds the pig's own set even while the pig still oinks with the
    // default one. That is what lets the confirmation play an oink the player has not bought yet.
    OinkRef own = em != nullptr ? em->GetOinkObjectByPigID(shown->PigID()) : nullptr;
    const Oink* set = own ? own.get() : (Oinks() != nullptr ? Oinks()->oinks[0].get() : nullptr);
    // The first clip of the chosen set is the preview. With no set, or an empty one, it is
    // cleared, so the clip of the pig shown before cannot stay behind.
    pigOink = set != nullptr && !set->oinks.empty() ? set->oinks[0] : nullptr;
    DestroyChildren(trailParent);
    // Cleared before the spawn, since SpawnShowcaseTrail returns early while this reference is
    // set.
    showcaseTrail = nullptr;
    SpawnShowcaseTrail();
}

// The button is drawn as selected only when the shown pig is the current pig of the save, so it
// has to be called again after equipping.
void Showcase::ShowEquipButton() {
    SetShown(EquipButtonObj, true);
    if (GenericButton* equip = EquipButtonScript.Get())
        equip->SetSelected(pig && SaveManager::Instance().CurrentPig() == pig->PigID());
}

// The layout for every pig but the special one. It first undoes what CapitalistPigSetup switched
// on, colours included, because the same objects serve both layouts.
void Showcase::DrawerSetup() {
    SetShown(CapitalistPigStuffObj, false);
    if (coinkParticles) coinkParticles->GetObject().SetActive(false);
    if (Text* t = pigName.Get()) t->color = pigNameColor;
    if (Text* t = pigDesc.Get()) t->color = pigDescColor;
    // An owned pig gets the equip button, and the rank group if its rarity has ranks. Any other
    // pig gets the bottom message instead, with neither of the two.
    if (pig && SaveManager::Instance().IsPigUnlocked(pig->PigID())) {
        SetShown(BottomMessageGroupObj, false);
        ShowEquipButton();
        SetShown(PigRankGroupObj, HasRanks(pig->Rarity()));
    } else {
        SetShown(BottomMessageGroupObj, true);
        SetShown(EquipButtonObj, false);
        SetShown(PigRankGroupObj, false);
    }
}

// The counterpart of DrawerSetup: whatever is switched or coloured here must be put back there, or
// it would carry over to the next ordinary pig.
void Showcase::CapitalistPigSetup() {
    SetShown(CapitalistPigStuffObj, true);
    if (coinkParticles) {
        // Activated before Play, since DrawerSetup may have switched the emitter's object off.
        coinkParticles->GetObject().SetActive(true);
        coinkParticles->Play();
    }
    SetShown(PigRankGroupObj, false);
    SetShown(BottomMessageGroupObj, false);
    if (Text* t = pigName.Get()) t->color = capitalistNameColor;
    if (Text* t = pigDesc.Get()) t->color = capitalistDescColor;
    ShowEquipButton();
}

// ---- The trail ----

bool Showcase::CheckShowcaseTrailIsValid() const {
    if (!pig) return false;
    SaveManager& save = SaveManager::Instance();
    // Ownership comes first: not even a Base or PurchaseOnly pig shows a trail while it is locked.
    if (!save.IsPigUnlocked(pig->PigID())) return false;
    const bool topRank =
        ShownRank(save.GetPigRank(pig->PigID())) == MAX_RANK && pig->Trail() && pig->Trail()->showcaseTrail;
    // The trail asset is tested only in the top-rank case. A Base or PurchaseOnly pig passes
    // without one, which is why SpawnShowcaseTrail tests the asset again.
    return topRank || pig->Rarity() == Rarity::Base || pig->Rarity() == Rarity::PurchaseOnly;
}

void Showcase::SpawnShowcaseTrail() {
    if (!CheckShowcaseTrailIsValid() || !pig->Trail() || !pig->Trail()->showcaseTrail) return;
    RectTransform* parent = trailParent.Get();
    // One trail at a time: the trail switch and an upgrade to rank 3 may both ask for it.
    if (parent == nullptr || showcaseTrail) return;
    showcaseTrail = &GetWorld().Instantiate(pig->Trail()->showcaseTrail, {}, 0.0f, &parent->GetTransform());
}

// Does nothing but clear the reference when no trail is up, so it can be called on any way out of
// the screen.
void Showcase::DeleteShowcaseTrail() {
    if (Object* trail = showcaseTrail.Get()) GetWorld().DestroyImmediate(*trail);
    showcaseTrail = nullptr;
}

// ---- Opening, closing and the buttons ----

void Showcase::SetShowcaseEnabled(bool enabled) {
    // Callers that want a certain pig must fill the screen before enabling it, because OnEnable
    // picks the current pig when none is set.
    GetObject().SetActive(enabled);
    if (GenericButton* button = genericButton.Get()) button->PointerUp();
    if (UIScript* m = menu.Get()) m->ResetCoinkLayerAndOrder();
    // Written on opening and on closing: this is what keeps the rank widget's switches.
    SaveManager::Instance().SaveGame();
}

// Null without a page or a pig, and also when FindEntry knows no entry for the id.
UIListEntry* Showcase::EntryOfPig() const {
    PigSelectMenu* page = Page(menu);
    return page != nullptr && pig ? page->FindEntry(pig->PigID()) : nullptr;
}

// Makes the shown pig the current one. The save is changed first; the screen, the page header and
// the list are refreshed after it, so that they can show the new choice.
void Showcase::EquipButton() {
    if (!pig) return;
    PigSelectMenu* page = Page(menu);
    if (UIListEntry* entry = EntryOfPig(); entry != nullptr && page != nullptr) page->SetNewPigSelected(*entry);
    if (PigRankScript* widget = PigRankScriptObj.Get())
        widget->UpdateRanks(SaveManager::Instance().GetPigRank(pig->PigID()));
    // Refilled with the same pig so that the equip button turns to its selected look. This also
    // rebuilds the trail.
    PopulateInfoScreen(&pig->GetObject());
    if (page != nullptr) {
        page->RefreshHeader();
        page->RefreshEntriesState();
    }
    sounds->Play(UiSound::Select);
    FireHaptic(HapticKind::Selection);
}

// Closes the screen, saving on the way through SetShowcaseEnabled. The pig is forgotten at the
// end, so opening the screen again without filling it starts from the current pig.
void Showcase::BackButton() {
    SetShowcaseEnabled(false);
    if (UIScript* m = menu.Get()) m->BringCoinkCanvasForward();
    DeleteShowcaseTrail();
    pig = nullptr;
    sounds->Play(UiSound::CloseMenu);
    FireHaptic(HapticKind::Selection);
}

// The pig's present set wins over the default one. The result is null only when neither exists, so
// callers must test it.
const Oink* Showcase::CurrentOinkSet() const {
    if (pig && pig->Oink()) return pig->Oink().get();
    return Oinks() != nullptr ? Oinks()->oinks[0].get() : nullptr;
}

// The pitch range comes from the set in use, even when the clip belongs to another set. Without a
// set or a sound player no clip is played, but the animations and the haptic still run.
void Showcase::PlayPreview(const AudioClipRef& clip, const Ref<Animator>& waves, const Ref<Animator>& bounce) {
    const Oink* set = CurrentOinkSet();
    if (SoundPlayer* sounds = SoundPlayer::Instance(); sounds != nullptr && set != nullptr)
        sounds->PlaySFX(clip, true, set->minCustomPitchRange, set->maxCustomPitchRange);
    if (Animator* a = waves.Get()) a->SetTrigger(AnimParams::PLAY_SOUND_WAVES);
    if (Animator* a = bounce.Get()) a->SetTrigger(AnimParams::BOUNCE);
    FireHaptic(HapticKind::Success);
}

// Plays what the pig oinks with now, unlike UpgradeOinkButton, which plays the pig's own clip
// whatever the rank.
void Showcase::OinkButton() {
    if (!pig) return;
    const Oink* set = CurrentOinkSet();
    PlayPreview(set != nullptr && !set->oinks.empty() ? set->oinks[0] : nullptr, showcaseSoundwaveAnimator,
                showcasePigAnimator);
}

// ---- The upgrade ----

void Showcase::UpgradeButton() {
    // Affordability is tested here only to open the popup. The payment itself is made in LetsDoIt,
    // where TrySpend decides again.
    if (!pig || !wallet->CanAfford(wallet->Prices().rankPrice)) return;
    sounds->Play(UiSound::OpenMenu);
    SetShown(confirmationWindow, true);
    PopulateConfirmScreen(*pig);
    if (Animator* a = confirmationAnimator.Get()) a->SetBool(AnimParams::SHOW_POPUP, true);
    if (UIScript* m = menu.Get()) m->BringCoinkCanvasForward();
    // Leftovers of an earlier preview go before a new one is asked for, or two trails could share
    // the holder.
    DestroyChildren(upgradeTrailParent);
    upgradeTrail = nullptr;
    TrySpawnUpgradeTrail();
    // Arms both answers: LetsDoIt and Nah return at once while this is false.
    confirmationOpen = true;
}

// Picture and name are filled for any rank; the texts about the next step only where there is one
// to describe.
void Showcase::PopulateConfirmScreen(const Pig& shown) {
    if (Image* i = confirmationPigSprite.Get(); i != nullptr && shown.Sprite() != nullptr) {
        i->sprite = shown.Sprite()->sprite;
        i->material = shown.Sprite()->material;
    }
    if (Text* t = confirmationPigName.Get()) t->text = shown.PigName();
    const int rank = SaveManager::Instance().GetPigRank(shown.PigID());
    // At other ranks the description, number and meter keep their last values.
    if (rank != 1 && rank != 2) return;
    // At rank 1 the popup promises the oinks and shows level 2; at rank 2 it promises the trail
    // and shows level 3.
    if (Text* t = confirmationDesc.Get()) t->text = rank == 1 ? "+ Unique pig oinks" : "+ Unique pig trail";
    if (Text* t = nextLevelNumber.Get()) t->text = std::to_string(rank + 1);
    if (Animator* a = nextLevelMeter.Get()) a->SetInteger(AnimParams::NEXT_LEVEL, rank + 1);
}

void Showcase::LetsDoIt() {
    // The popup's buttons stay live while it animates away: one confirmation per opening, and
    // never past the top rank, or a quick second tap pays again and reaches rank 4.
    SaveManager& save = SaveManager::Instance();
    if (!confirmationOpen || !pig || !save.IsPigUnlocked(pig->PigID()) || save.GetPigRank(pig->PigID()) >= MAX_RANK)
        return;
    const std::string id = pig->PigID();
    SaveFile& file = save.MutableSaveFile();
    // Read before the flag is set further down, because the end of the method still needs to know
    // whether this was the first upgrade.
    const bool firstUpgrade = file.hasWonPigOnGacha && !file.hasUpgradedPig;
    // Coins and rank change together in memory and reach the file in one write, so a crash
    // cannot take the coins without giving the rank.
    const bool paid = wallet->TrySpend(wallet->Prices().rankPrice);
    if (paid) {
        confirmationOpen = false;
        if (Animator* a = confirmationAnimator.Get()) a->SetBool(AnimParams::SHOW_POPUP, false);
        // The record is changed in place through the reference to the save file, so it must happen
        // before SaveGame and before the rank is read again for the widget.
        for (PigSaveData& record : file.pigsUnlocked)
            if (record.PigID == id) ++record.PigLevel;
        if (firstUpgrade) file.hasUpgradedPig = true;
        save.SaveGame();
        if (PigRankScript* widget = PigRankScriptObj.Get()) widget->UpdateRanks(save.GetPigRank(id));
        if (UIScript* m = menu.Get()) m->ResetCoinkLayerAndOrder();
        for (const Ref<ParticleEmitter>& fx : celebrationParticles)
            if (fx) fx->Play();
        // After the rank step, since the set a pig oinks with can depend on its rank.
        if (EntityManager* em = EntityManager::Instance()) em->SetOinks();
    }
    // The plank in the list has a rank meter of its own, which does not follow the save by itself.
    if (UIListEntry* entry = EntryOfPig()) entry->RefreshRankVisuals(*pig);
    PigSelectMenu* page = Page(menu);
    if (page != nullptr) page->RefreshHeader();
    // The coin counter and the bar followed the spend by themselves.
    if (PigRankScript* widget = PigRankScriptObj.Get()) widget->UpdateToggles();
    FireHaptic(HapticKind::Success);
    if (page != nullptr) page->CheckShowUpgradeBubble();
    // Reaching the top rank makes the trail valid, so it can appear at once without reopening the
    // screen.
    SpawnShowcaseTrail();
    DeleteUpgradeTrail();
    if (firstUpgrade && page != nullptr) page->DisablePrompt();
    StartRoutine(CelebrationSounds());
}

// The three stingers are requested together; the cheer follows CHEER_DELAY, half a second of
// scaled time, later.
Routine Showcase::CelebrationSounds() {
    FireHaptic(HapticKind::Success);
    PlaySound(sploshe);
    PlaySound(zoomSound);
    PlaySound(musicStinger);
    co_await WaitForSeconds(CHEER_DELAY);
    PlaySound(audienceCheer);
}

// Declines without touching coins or rank. A tap that comes after either answer finds the flag
// down and makes no sound.
void Showcase::Nah() {
    if (!confirmationOpen) return;
    confirmationOpen = false;
    if (Animator* a = confirmationAnimator.Get()) a->SetBool(AnimParams::SHOW_POPUP, false);
    if (UIScript* m = menu.Get()) m->ResetCoinkLayerAndOrder();
    DeleteUpgradeTrail();
    sounds->Play(UiSound::CloseMenu);
}

// Lets the player hear the pig's own oink before paying, using the clip PopulateInfoScreen stored.
void Showcase::UpgradeOinkButton() {
    if (!pig) return;
    PlayPreview(pigOink, upgradeSoundwaveAnimator, upgradeOinkAnimator);
}

void Showcase::TrySpawnUpgradeTrail() {
    // Only the step from rank 2 to 3 brings a trail, so the popup for rank 1 has none to preview.
    if (!pig || SaveManager::Instance().GetPigRank(pig->PigID()) != 2) return;
    if (!pig->Trail() || !pig->Trail()->upgradeTrail) return;
    // The handle is kept so that DeleteUpgradeTrail can cancel a preview that is still waiting.
    upgradeTrailRoutine = StartRoutine(SpawnUpgradeTrailLater());
}

Routine Showcase::SpawnUpgradeTrailLater() {
    co_await WaitForSeconds(UPGRADE_TRAIL_DELAY);
    RectTransform* parent = upgradeTrailParent.Get();
    // Everything is tested again after the wait, because BackButton may have cleared the pig in
    // those 0.15 seconds.
    if (parent != nullptr && pig && pig->Trail() && pig->Trail()->upgradeTrail)
        upgradeTrail = &GetWorld().Instantiate(pig->Trail()->upgradeTrail, {}, 0.0f, &parent->GetTransform());
}

void Showcase::DeleteUpgradeTrail() {
    // A preview still waiting to appear must not appear after the popup closed.
    StopRoutine(upgradeTrailRoutine);
    if (Object* trail = upgradeTrail.Get()) GetWorld().DestroyImmediate(*trail);
    upgradeTrail = nullptr;
}

// Reports each scene reference under its field name, so a new field that must be wired needs a
// line here as well.
void Showcase::ListEmptyReferences(ReferenceList& out) const {
    out.NeedAll(wallet, "wallet", sounds, "sounds");
    out.Need(menu, "menu");
    out.Need(pigImage, "pigImage");
    out.Need(pigLevelImage, "pigLevelImage");
    out.Need(pigName, "pigName");
    out.Need(pigDesc, "pigDesc");
    out.Need(showcasePigAnimator, "showcasePigAnimator");
    out.Need(showcaseSoundwaveAnimator, "showcaseSoundwaveAnimator");
    out.Need(EquipButtonObj, "EquipButtonObj");
    out.Need(EquipButtonScript, "EquipButtonScript");
    out.Need(PigRankGroupObj, "PigRankGroupObj");
    out.Need(PigRankScriptObj, "PigRankScriptObj");
    out.Need(BottomMessageGroupObj, "BottomMessageGroupObj");
    out.Need(CapitalistPigStuffObj, "CapitalistPigStuffObj");
    out.Need(coinkParticles, "coinkParticles");
    out.Need(genericButton, "genericButton");
    out.Need(trailParent, "trailParent");
    out.Need(upgradeTrailParent, "upgradeTrailParent");
    // A curve has no reference to test, so its length stands in: the default constant curve counts
    // as not set unless its last key lies after zero.
    out.Need(trailAnimation.LastKeyTime() > 0.0f, "trailAnimation");
    out.Need(confirmationWindow, "confirmationWindow");
    out.Need(confirmationAnimator, "confirmationAnimator");
    out.Need(confirmationPigSprite, "confirmationPigSprite");
    out.Need(confirmationPigName, "confirmationPigName");
    out.Need(confirmationDesc, "confirmationDesc");
    out.Need(nextLevelNumber, "nextLevelNumber");
    out.Need(nextLevelMeter, "nextLevelMeter");
    out.Need(upgradeOinkAnimator, "upgradeOinkAnimator");
    out.Need(upgradeSoundwaveAnimator, "upgradeSoundwaveAnimator");
    out.NeedList(celebrationParticles, "celebrationParticles");
    out.Need(sploshe, "sploshe");
    out.Need(zoomSound, "zoomSound");
    out.Need(musicStinger, "musicStinger");
    out.Need(audienceCheer, "audienceCheer");
}

}  // namespace oink
