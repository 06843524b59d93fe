// The rank widget's looks, its two switches and the upgrade button's state.
#include "collection/PigRankScript.h"

#include "collection/Showcase.h"
#include "entities/EntityManager.h"
#include "model/AnimatorParameters.h"
#include "model/Feedback.h"
#include "model/Ranks.h"
#include "model/UiSounds.h"
#include "model/Wallet.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "play/Pig.h"
#include "save/SaveManager.h"
#include "ui/GenericButton.h"

namespace oink {

namespace {
// Tolerates an empty reference by doing nothing, so a redraw goes on with the parts the scene does
// have. SetShownOf does the same for a component, switching the whole object it sits on.
void SetShown(const Ref<Object>& object, bool shown) {
    if (Object* o = object.Get()) o->SetActive(shown);
}
template <class T>
void SetShownOf(const Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->GetObject().SetActive(shown);
}
// A missing toggle reads as off.
bool IsOn(const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); }
}  // namespace

// Both the flashing next rank in UpdateRanks and the look of the upgrade button come from this one
// test, so within a redraw they agree.
bool PigRankScript::CanPay() const { return wallet->CanAfford(wallet->Prices().rankPrice); }

void PigRankScript::SetPig(Pig* p) { pig = p; }
void PigRankScript::SetShowcase(Showcase* s) { showcase = s; }
Pig* PigRankScript::GetPig() const { return pig.Get(); }

// Subscribed only while enabled. The tokens must survive until OnDisable, which needs them to take
// the same handlers off again; otherwise each new enable would add another handler for the same
// flip.
void PigRankScript::OnEnable() {
    if (Toggle* t = soundToggle.Get()) soundToken = t->onValueChanged.Subscribe([this] { SoundToggleValueChanged(); });
    if (Toggle* t = trailToggle.Get()) trailToken = t->onValueChanged.Subscribe([this] { TrailToggleValueChanged(); });
}

void PigRankScript::OnDisable() {
    if (Toggle* t = soundToggle.Get()) t->onValueChanged.Unsubscribe(soundToken);
    if (Toggle* t = trailToggle.Get()) t->onValueChanged.Unsubscribe(trailToken);
}

// This and the two methods below write all three bools, since an animator keeps its values between
// redraws: exactly one is true afterwards, whichever state the display showed before.
void PigRankScript::CompleteState(Animator& target) {
    target.SetBool(AnimParams::RANK_DEFAULT, false);
    target.SetBool(AnimParams::RANK_FLASH, false);
    target.SetBool(AnimParams::RANK_HIGHLIGHT, true);
}

void PigRankScript::UpgradeableState(Animator& target) {
    target.SetBool(AnimParams::RANK_DEFAULT, false);
    target.SetBool(AnimParams::RANK_FLASH, true);
    target.SetBool(AnimParams::RANK_HIGHLIGHT, false);
}

void PigRankScript::IncompleteState(Animator& target) {
    target.SetBool(AnimParams::RANK_DEFAULT, true);
    target.SetBool(AnimParams::RANK_FLASH, false);
    target.SetBool(AnimParams::RANK_HIGHLIGHT, false);
}

// Slots count from 0 and ranks from 1. At rank 2, slots 0 and 1 are complete and slot 2 flashes if
// the step can be paid, else it is incomplete. At rank 3 no slot equals the rank, so nothing
// flashes.
void PigRankScript::UpdateRanks(int PigRank) {
    // The limit to 1 to 3 is also what keeps the index rank - 1 below inside PigRankPositions: a
    // raw 0 would wrap to a huge index.
    const int rank = ShownRank(PigRank);
    for (int i = 0; i < MAX_RANK; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (Animator* display = ranks[slot].Get()) {
            if (i < rank) {
                CompleteState(*display);
            } else if (i == rank && CanPay()) {
                UpgradeableState(*display);
            } else {
                IncompleteState(*display);
            }
        }
        SetShown(Pips[slot], i < rank);
    }
    SetUpgradeAvailable(rank);
    if (RectTransform* icon = PigRankIcon.Get())
        if (const RectTransform* spot = PigRankPositions[static_cast<std::size_t>(rank - 1)].Get())
            icon->anchoredPosition = spot->anchoredPosition;
    // Only the switches are hidden here; their texts stay as they are and carry the locked wording
    // until the rank is reached.
    SetShownOf(soundToggle, rank > 1);
    SetShownOf(trailToggle, rank == MAX_RANK);
    // The wording comes from the toggle, not from the save record, so UpdateToggles has to run
    // first when the pig changes, or the text tells the previous pig's setting.
    if (Text* t = SoundToggleText.Get()) t->text = rank > 1 ? (IsOn(soundToggle) ? SOUND_ON : SOUND_OFF) : SOUND_LOCKED;
    if (Text* t = TrailToggleText.Get())
        t->text = rank == MAX_RANK ? (IsOn(trailToggle) ? TRAIL_ON : TRAIL_OFF) : TRAIL_LOCKED;
}

// Limits the rank again because it can be called on its own with a saved value. At the top rank
// the button is hidden, yet its looks are still set below.
void PigRankScript::SetUpgradeAvailable(int pigRank) {
    SetShown(upgradeButtonObj, ShownRank(pigRank) != MAX_RANK);
    // Read once, so that fill, coin, labels, bounce and shine cannot disagree. This sets looks
    // only and takes no payment.
    const bool affordable = CanPay();
    for (const Ref<Image>* image : {&upgradeButtonFillImage, &upgradeButtonCoinkImage})
        if (Image* i = image->Get()) i->material = affordable ? Material::Normal : desaturationMaterial;
    for (const Ref<Text>* label : {&upgradeLabel, &upgradeCoinkAmountLabel})
        if (Text* t = label->Get()) t->color = affordable ? TextActiveColor : TextInactiveColor;
    if (Animator* a = upgradeButtonAnimator.Get()) a->SetBool(AnimParams::BOUNCE, affordable);
    if (GenericButton* button = upgradeGenericButton.Get()) button->showShine = affordable;
}

void PigRankScript::UpdateToggles() {
    if (!pig) return;
    const PigSaveData& record = SaveManager::Instance().GetPigData(pig->PigID());
    const bool oinkOn = record.oinkOn;
    const bool trailOn = record.trailOn;
    // A setting that notified would run the handlers below, which write the record, play the blip
    // and fire the haptic as if the player had flipped the switch.
    if (Toggle* t = soundToggle.Get()) t->SetIsOnWithoutNotify(oinkOn);
    if (Toggle* t = trailToggle.Get()) t->SetIsOnWithoutNotify(trailOn);
    if (Image* i = SoundActiveIcon.Get()) i->sprite = toggleIcons[oinkOn ? 1 : 0];
    if (Image* i = TrailActiveIcon.Get()) i->sprite = toggleIcons[trailOn ? 1 : 0];
}

// Without a pig there is no record to change, so the flip has no effect here, not even a sound.
// The icon and text are set directly, as UpdateRanks is not called.
void PigRankScript::SoundToggleValueChanged() {
    if (!pig) return;
    const bool on = IsOn(soundToggle);
    // In memory: the showcase writes the file when it opens and closes.
    SaveManager::Instance().GetPigData(pig->PigID()).oinkOn = on;
    if (Image* i = SoundActiveIcon.Get()) i->sprite = toggleIcons[on ? 1 : 0];
    if (EntityManager* em = EntityManager::Instance()) em->SetOinks();
    if (Text* t = SoundToggleText.Get()) t->text = on ? SOUND_ON : SOUND_OFF;
    sounds->Play(UiSound::OptionBlip);
    FireHaptic(HapticKind::Selection);
}

void PigRankScript::TrailToggleValueChanged() {
    if (!pig) return;
    const bool on = IsOn(trailToggle);
    SaveManager::Instance().GetPigData(pig->PigID()).trailOn = on;
    if (Image* i = TrailActiveIcon.Get()) i->sprite = toggleIcons[on ? 1 : 0];
    if (Text* t = TrailToggleText.Get()) t->text = on ? TRAIL_ON : TRAIL_OFF;
    // The showcase's trail follows the switch at once, without the pig being shown anew.
    if (Showcase* s = showcase.Get()) {
        if (on) {
            s->SpawnShowcaseTrail();
        } else {
            s->DeleteShowcaseTrail();
        }
    }
    sounds->Play(UiSound::OptionBlip);
    FireHaptic(HapticKind::Selection);
}

// The pig is not listed: SetPig gives it at run time, and the methods that use it accept its
// absence. The showcase is listed, so SetShowcase must come before the check.
void PigRankScript::ListEmptyReferences(ReferenceList& out) const {
    out.NeedAll(wallet, "wallet", sounds, "sounds");
    out.NeedEach(ranks, "ranks");
    out.NeedEach(Pips, "Pips");
    out.NeedEach(PigRankPositions, "PigRankPositions");
    out.Need(PigRankIcon, "PigRankIcon");
    out.Need(soundToggle, "soundToggle");
    out.Need(trailToggle, "trailToggle");
    out.Need(SoundActiveIcon, "SoundActiveIcon");
    out.Need(TrailActiveIcon, "TrailActiveIcon");
    out.NeedEach(toggleIcons, "toggleIcons");
    out.Need(SoundToggleText, "SoundToggleText");
    out.Need(TrailToggleText, "TrailToggleText");
    out.Need(upgradeButtonObj, "upgradeButtonObj");
    out.Need(upgradeButtonAnimator, "upgradeButtonAnimator");
    out.Need(upgradeGenericButton, "upgradeGenericButton");
    out.Need(upgradeButtonFillImage, "upgradeButtonFillImage");
    out.Need(upgradeButtonCoinkImage, "upgradeButtonCoinkImage");
    out.Need(upgradeLabel, "upgradeLabel");
    out.Need(upgradeCoinkAmountLabel, "upgradeCoinkAmountLabel");
    out.Need(showcase, "showcase");
}

}  // namespace oink
