// The piggy bank's taps, roll and reveal. A roll is charged, recorded and written in one step
// (PiggyBankPurchase) before anything is shown; the sequences after it only show what happened.
#include "piggybank/PiggyBank.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ads/AdManager.h"
#include "collection/PigSelectMenu.h"
#include "collection/UIListEntry.h"
#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "model/AnimatorParameters.h"
#include "model/Feedback.h"
#include "model/SoundPlayer.h"
#include "model/UiSounds.h"
#include "model/Wallet.h"
#include "piggybank/CoinkProgressBar.h"
#include "piggybank/GachaManager.h"
#include "piggybank/PiggyBankPurchase.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "play/DeadPig.h"
#include "play/Pig.h"
#include "save/SaveManager.h"
#include "ui/GenericButton.h"
#include "ui/UIScript.h"

namespace oink {

namespace {
// An empty reference is passed over without a word, so a scene that lacks one of these objects
// still runs; ListEmptyReferences is where the gap gets named.
void SetShown(const Ref<Object>& o, bool shown) {
    if (Object* object = o.Get()) object->SetActive(shown);
}

void PlayAll(const std::vector<Ref<ParticleEmitter>>& effects) {
    for (const Ref<ParticleEmitter>& fx : effects)
        if (ParticleEmitter* p = fx.Get()) p->Play();
}

void Play(const Ref<ParticleEmitter>& fx) {
    if (ParticleEmitter* p = fx.Get()) p->Play();
}

// Either step may be absent, the menu or its page, so callers test the result for null before
// using it.
PigSelectMenu* PigSelect(const Ref<UIScript>& menu) {
    const UIScript* ui = menu.Get();
    return ui != nullptr ? ui->PigSelect() : nullptr;
}
}  // namespace

// Must run before the first PromptJump, which moves the prompt. UpdatePiggyBankCanvas puts the
// prompt back to this place, so a position taken after a jump would become the resting place.
void PiggyBank::CacheTapPromptPosition() {
    if (const RectTransform* prompt = tapPigTextRect.Get()) tapPigTextPosCache = prompt->anchoredPosition;
}

// The tap count has no field of its own: it is the bank animator's SHAKE integer, which TapPig
// raises to 1 and then 2. The third tap leaves it at 2. Without an animator the count reads 0.
int PiggyBank::TapCount() const {
    const Animator* bank = piggyBankAnimator.Get();
    return bank != nullptr ? bank->GetInteger(AnimParams::SHAKE) : 0;
}

// Separate from SetTapButton: this decides whether the bank's picture receives pointers at all. It
// is on from the opening or a roll again until ControlsReturn turns it off.
void PiggyBank::SetTapCatching(bool catching) {
    if (Image* bank = piggyBankFull.Get()) bank->raycastTarget = catching;
}

// ShowAffordability turns the button on; the third tap and a roll again turn it off. While a
// result is shown, BalanceChanged does not reach ShowAffordability, so the bank stays untappable
// until UpdatePiggyBankCanvas runs again.
void PiggyBank::SetTapButton(bool on) {
    if (Button* bank = tapPigButton.Get()) bank->interactable = on;
}

void PiggyBank::SetEquipSelected(bool selected) {
    if (GenericButton* equip = equipButtonScript.Get()) equip->SetSelected(selected);
}

// ---- Opening and closing ----

int PiggyBank::Balance() const { return wallet->Balance(); }

int PiggyBank::RollPrice() const { return wallet->Prices().rollPrice; }

// Changes made while the screen is closed are not heard here; UpdatePiggyBankCanvas makes up for
// them by reading the balance afresh at each opening. The callback holds this object's pointer,
// and OnDisable ends the listening.
void PiggyBank::OnEnable() { balance.Listen(*wallet, [this] { BalanceChanged(); }); }

void PiggyBank::OnDisable() { balance.Stop(); }

// The result is tested first, so whatever the animator's tap count reads by then, a change of
// balance cannot bring the tap prompt back over a shown pig.
void PiggyBank::BalanceChanged() {
    // A roll's result offers another roll exactly while one can be paid (the first win's gift may
    // make it so); an untouched bank follows the balance; a payment under way is left alone.
    if (resultShown) {
        SetShown(rollAgainButton, Balance() >= RollPrice());
    } else if (TapCount() == 0) {
        ShowAffordability();
    }
}

// The coink canvas comes forward here and goes back on closing, on the third tap and on a roll
// again; ControlsReturn brings it forward once more when the result's controls appear.
void PiggyBank::OpenPiggyBankCanvas() {
    SetShown(piggyBankCanvas, true);
    UpdatePiggyBankCanvas();
    if (UIScript* ui = menu.Get()) ui->BringCoinkCanvasForward();
    sounds->Play(UiSound::OpenMenu);
    FireHaptic(HapticKind::Selection);
}

// The last result outlives the closing: resultShown is cleared at the next opening, and newPig
// stays until another roll succeeds.
void PiggyBank::ClosePiggyBankCanvas() {
    SetShown(piggyBankCanvas, false);
    if (UIScript* ui = menu.Get()) ui->ResetCoinkLayerAndOrder();
    sounds->Play(UiSound::CloseMenu);
    FireHaptic(HapticKind::Selection);
}

// Returns the stage to an untouched bank, whatever the last visit left behind. ShowAffordability
// comes last because it reads state that is reset here.
void PiggyBank::UpdatePiggyBankCanvas() {
    if (const Pig* pig = newPig.Get()) {
        if (pig->PigID() == SaveManager::Instance().CurrentPig()) SetEquipSelected(true);
    } else {
        SetEquipSelected(false);
    }
    SetTapCatching(true);
    // PromptJump sets both coordinates and leaves the prompt where the curve took it, so the whole
    // position is restored.
    if (RectTransform* prompt = tapPigTextRect.Get()) prompt->anchoredPosition = tapPigTextPosCache;
    if (Animator* price = priceGroupAnimator.Get()) price->SetBool(AnimParams::HIDE_PRICE, false);
    if (Button* oink = unlockScreenOinkButton.Get()) oink->GetObject().SetActive(false);
    // Has to come before ShowAffordability: a table left open from the last visit would make
    // OddsOpen() true and keep the tap prompt hidden.
    SetShown(oddsPanel, false);
    resultShown = false;
    // ShowAffordability hides this line only when a roll can be paid, so one left by an earlier
    // refused tap has to be put away here.
    if (Text* shortOf = shortOfCoinksText.Get()) shortOf->GetObject().SetActive(false);
    ShowAffordability();
}

// With a price of 100 and 77 coinks, the not-enough text shows, the bank goes inactive and the
// prompt is hidden. With exactly 100 the roll counts as affordable.
void PiggyBank::ShowAffordability() {
    const int coinks = Balance();
    const bool affordable = coinks >= RollPrice();
    SetShown(notAvailableDescription, !affordable);
    if (Animator* bank = piggyBankAnimator.Get()) bank->SetBool(AnimParams::IS_ACTIVE, affordable);
    // The odds table lies over the card's prompt: the prompt waits under it, and comes back with it.
    SetShown(tapPigText, affordable && !OddsOpen());
    if (affordable) {
        if (Animator* prompt = tapPigTextAnimator.Get()) prompt->SetInteger(AnimParams::TAP, 0);
        if (Text* label = tapPigTextText.Get()) label->text = "TAP PIG!";
    }
    // The text is kept up to date even while hidden, and a line already on show follows the
    // balance; RefuseTap is what makes it visible. With enough coinks the number is zero or
    // negative, but then the line has just been hidden.
    if (Text* shortOf = shortOfCoinksText.Get()) {
        if (affordable) shortOf->GetObject().SetActive(false);
        shortOf->text = ShortOfCoinksLine(RollPrice() - coinks);
    }
    // Short of coinks the bank still takes a tap, to say what is missing (TapPig refuses it).
    SetTapButton(true);
}

std::string PiggyBank::ShortOfCoinksLine(int missing) {
    return std::to_string(missing) + (missing == 1 ? " more coink" : " more coinks");
}

// SHAKE is not touched, so the count stays 0 and the next tap is a first tap again, tested against
// the balance of that moment.
void PiggyBank::RefuseTap() {
    // This local hides the member of the same name: audio clips go through the SoundPlayer,
    // interface sounds through UiSounds. Passing one value as both pitch bounds leaves no room for
    // variation, unlike an accepted tap.
    if (SoundPlayer* sounds = SoundPlayer::Instance())
        sounds->PlaySFX(tapPigSound, true, SHORT_TAP_PITCH, SHORT_TAP_PITCH);
    FireHaptic(HapticKind::Warning);
    if (Animator* bank = piggyBankAnimator.Get()) bank->SetTrigger(AnimParams::SHORT);
    if (Text* shortOf = shortOfCoinksText.Get()) {
        shortOf->text = ShortOfCoinksLine(RollPrice() - Balance());
        shortOf->GetObject().SetActive(true);
    }
    if (Animator* pop = shortOfCoinksAnimator.Get()) pop->SetTrigger(AnimParams::SHORT);
}

// ---- Tapping the bank ----

void PiggyBank::TapPig() {
    // CoinDispense holds this flag while the counter runs down. A tap in that time is dropped, not
    // queued.
    if (tapIsBusy) return;
    // 0, 1 and 2 stand for the first, second and third tap.
    const int n = TapCount();
    // The payment never starts without the coinks for the whole roll.
    if (n == 0 && Balance() < RollPrice()) {
        RefuseTap();
        return;
    }
    if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlaySFX(tapPigSound, true, TAP_PITCH_MIN, TAP_PITCH_MAX);
    Animator* bank = piggyBankAnimator.Get();
    Animator* prompt = tapPigTextAnimator.Get();
    Text* label = tapPigTextText.Get();
    // The first two taps charge nothing. They move the animators on and, on the first, play the
    // payment down the counter; the wallet is not charged until Roll() on the third.
    if (n != 2) {
        FireHaptic(HapticKind::Selection);
        if (bank != nullptr) bank->SetInteger(AnimParams::SHAKE, n + 1);
        if (prompt != nullptr) prompt->SetInteger(AnimParams::TAP, n + 1);
        if (n == 0) {
            if (Animator* price = priceGroupAnimator.Get()) price->SetBool(AnimParams::HIDE_PRICE, true);
            SetShown(piggyBankBackButton, false);
            PlayAll(chargeParticles);
            if (label != nullptr) label->text = "TAP AGAIN!";
            // One countdown at a time: two running together would write different numbers to the
            // same counter.
            StopRoutine(dispenseRoutine);
            dispenseRoutine = StartRoutine(CoinDispense());
        } else if (label != nullptr) {
            label->text = "ONE MORE!";
        }
        return;
    }
    // An empty list leaves the second tap's "ONE MORE!" standing. The index relies on Range
    // leaving out its upper bound: with 4 strings it must give 0 to 3.
    if (label != nullptr && unlockStrings && !unlockStrings->stringArray.empty()) {
        const int count = static_cast<int>(unlockStrings->stringArray.size());
        label->text = unlockStrings->stringArray[static_cast<std::size_t>(GetWorld().GetRandom().Range(0, count))];
    }
    // SHAKE stays at 2, so with the button still on a further tap would count as another third tap
    // and buy a second roll.
    SetTapButton(false);
    if (prompt != nullptr) prompt->SetInteger(AnimParams::TAP, 3);
    if (bank != nullptr) bank->SetTrigger(AnimParams::EXPLODE);
    StopRoutine(jumpRoutine);
    jumpRoutine = StartRoutine(PromptJump());
    if (UIScript* ui = menu.Get()) ui->ResetCoinkLayerAndOrder();
    FireHaptic(HapticKind::HeavyImpact);
    Roll();
}

// Goes straight to the purchase, without the three taps or the countdown. The button and canvas
// changes come before Roll(), whose ControlsReturn later gives the back button and coink canvas
// back.
void PiggyBank::RollAgainButton() {
    SetTapCatching(true);
    SetShown(piggyBankBackButton, false);
    if (UIScript* ui = menu.Get()) ui->ResetCoinkLayerAndOrder();
    SetTapButton(false);
    // After a refusal the bank is not replayed and the earlier pig stays the result; Roll() has
    // already shown the back button again.
    if (!Roll()) return;
    if (Animator* bank = piggyBankAnimator.Get()) bank->SetTrigger(AnimParams::ROLL_AGAIN);
    const Pig* pig = newPig.Get();
    // Must follow Roll(), which replaces newPig. A duplicate can be the very pig now equipped, and
    // then the button shows as selected straight away.
    SetEquipSelected(pig != nullptr && SaveManager::Instance().CurrentPig() == pig->PigID());
}

// Buys first and shows afterwards, so the sequences started here can be cut short without changing
// what was bought. On a refusal newPig, lastWasDuplicate and resultShown keep their values.
bool PiggyBank::Roll() {
    SaveManager& save = SaveManager::Instance();
    const RollOutcome outcome = PiggyBankPurchase::BuyRoll(GachaManager::Instance(), save);
    Manager& manager = Manager::Instance();
    if (!outcome.pig) {
        // Nothing was charged: put the counter and the controls back as they were.
        manager.RefreshCoinkCounter();
        SetShown(piggyBankBackButton, true);
        return false;
    }
    newPig = outcome.pig;
    lastWasDuplicate = outcome.duplicate;
    // Set after the purchase on purpose. While the third tap's charge goes through, this is still
    // false and the tap count is 2, so BalanceChanged does nothing. On a roll again it is already
    // true, and BalanceChanged touches just the roll-again button.
    resultShown = true;
    // The counter showed the charge as the balance changed, ending the payment's number.
    if (AdManager* ads = manager.GetAdManager()) ads->TryRemoveGachaBubble();
    SetShown(dupePigText, outcome.duplicate);
    SetShown(newPigText, !outcome.duplicate);
    if (Image* sunburst = sunburstRenderer.Get()) sunburst->sprite = outcome.duplicate ? graySunburst : goldSunburst;
    // An earlier reveal still running would mix its sounds with this one's.
    StopRoutine(revealRoutine);
    revealRoutine = StartRoutine(Reveal(outcome.duplicate));
    // The new pig's record went to the file with the charge (BuyRoll), so there is no unlock left to do.
    const Pig* pig = outcome.pig.Get();
    if (Image* picture = pigUnlockImage.Get()) {
        if (const SpriteRenderer* sprite = pig->Sprite()) {
            picture->sprite = sprite->sprite;
            // The material goes with the sprite, so a pig drawn with a special material looks the
            // same here as in play.
            picture->material = sprite->material;
        }
    }
    if (Text* name = pigUnlockName.Get()) name->text = pig->PigName();
    if (Text* description = pigUnlockDesc.Get()) description->text = pig->Description();
    if (Text* tier = pigUnlockRarity.Get()) {
        // A rarity that belongs to no pool gives an empty tier line and leaves the colour alone.
        // Otherwise the pool's numeric value is the index into tierColours, so the array must
        // follow the enum's order and have a place for each pool.
        const std::optional<GachaPool> pool = GachaManager::PoolOf(pig->Rarity());
        tier->text = pool ? std::string(GachaPoolName(*pool)) : std::string();
        if (pool) tier->color = tierColours[static_cast<std::size_t>(*pool)];
    }
    // The purchase may just have unlocked a pig, and the selection page's entries have to show it.
    if (PigSelectMenu* page = PigSelect(menu)) page->RefreshEntriesState();
    // The refund is already in the balance. From 160 coinks at a price of 100, a new pig leaves 60
    // and no second roll, while a duplicate with a refund of 50 leaves 110 and one more. Without a
    // progress bar the balance decides alone.
    const bool full = coinkBar ? coinkBar->RollRefresh() : Balance() >= RollPrice();
    SetShown(rollAgainButton, full);
    StopRoutine(controlsRoutine);
    controlsRoutine = StartRoutine(ControlsReturn());
    return true;
}

// Display only: it reads the wallet once at the start and never changes it. The counter runs ahead
// of the real charge, which Roll() makes at the third tap or, if refused, takes back with
// RefreshCoinkCounter.
Routine PiggyBank::CoinDispense() {
    tapIsBusy = true;
    Play(coinStream);
    Play(coinSparkle);
    Play(coinGlow);
    int c = Balance();
    const int target = c - RollPrice();
    Manager& manager = Manager::Instance();
    // From 250 coinks at a price of 100 the target is 150. The counter shows 247, 244 and so on to
    // 151; the 34th step reaches 148 and is shown as 150. The length is counted in frames, so it
    // varies with the frame rate.
    while (target < c) {
        c -= DISPENSE_STEP;
        // Steps of 3 overshoot 100: the last one shows the target itself.
        manager.FakeCoinkCounter(std::max(c, target));
        co_await WaitForFrame();
    }
    co_await WaitForSecondsRealtime(0.05);
    tapIsBusy = false;
    dispenseRoutine.Clear();
}

// Runs on scaled time and samples the curve before adding the frame's time, so the first height is
// the one at 0. The horizontal position is held at 0 throughout. A curve ending at 0 leaves the
// prompt unmoved.
Routine PiggyBank::PromptJump() {
    const float end = ohYeahCurve.LastKeyTime();
    double elapsed = 0.0;
    while (elapsed < static_cast<double>(end)) {
        if (RectTransform* prompt = tapPigTextRect.Get())
            prompt->anchoredPosition = {0.0f, ohYeahCurve.Evaluate(static_cast<float>(elapsed))};
        elapsed += GetWorld().GetTime().DeltaTimeExact();
        co_await WaitForFrame();
    }
    jumpRoutine.Clear();
}

// The first two waits are real time, the rest scaled. At normal speed the bank bursts at 1.15 s,
// the pig oinks at 2.0 s and the final sound comes at 3.5 s, 0.8 s before ControlsReturn acts.
// Changing a wait shifts all that follows, so check the sum against CONTROLS_RETURN_TIME.
Routine PiggyBank::Reveal(bool duplicate) {
    PlaySound(shakeSound);
    co_await WaitForSecondsRealtime(0.625);
    // These were started by the first tap. A roll again does not start them, so there the stop has
    // nothing to end.
    for (const Ref<ParticleEmitter>& fx : chargeParticles)
        if (ParticleEmitter* p = fx.Get()) p->Stop();
    PlaySound(shakeSound);
    co_await WaitForSecondsRealtime(0.525);
    PlaySound(pigsplode);
    PlaySound(pigshatter);
    PlayAll(burstParticles);
    co_await WaitForSeconds(0.7);
    PlaySound(glassTinkle);
    co_await WaitForSeconds(0.15);
    PlayNewPigOink();
    co_await WaitForSeconds(0.25);
    PlaySound(basicImpactSound);
    co_await WaitForSeconds(0.6);
    PlaySound(twoNote);
    co_await WaitForSeconds(0.65);
    PlaySound(duplicate ? dupePigSound : newPigSound);
    FireHaptic(duplicate ? HapticKind::Failure : HapticKind::Success);
    revealRoutine.Clear();
}

// Waits in real seconds, so a slowed or paused game clock cannot hold the back button away from
// the player.
Routine PiggyBank::ControlsReturn() {
    co_await WaitForSecondsRealtime(CONTROLS_RETURN_TIME);
    SetShown(piggyBankBackButton, true);
    if (UIScript* ui = menu.Get()) ui->BringCoinkCanvasForward();
    if (Button* oink = unlockScreenOinkButton.Get()) oink->GetObject().SetActive(true);
    SetTapCatching(false);
    // The flag is only read here, so the notice is asked for after each roll for as long as the
    // save leaves it false.
    if (!SaveManager::Instance().CurrentSaveFile().hasWonPigOnGacha)
        if (PigSelectMenu* page = PigSelect(menu)) page->ShowUpgradePopupNotice();
    controlsRoutine.Clear();
}

// Shared by the reveal and the oink button. It reads newPig when called, so Roll() must have set
// it before the reveal gets this far.
void PiggyBank::PlayNewPigOink() {
    const Pig* pig = newPig.Get();
    EntityManager* em = EntityManager::Instance();
    SoundPlayer* sounds = SoundPlayer::Instance();
    if (pig == nullptr || em == nullptr || sounds == nullptr) return;
    // The clip of the set that lists the pig; the pitch of the set it uses now (its rank's).
    const OinkRef own = em->GetOinkObjectByPigID(pig->PigID());
    // A pig listed in one set but now using another plays the first clip of the listing set at the
    // pitch range of the other. If one of the two is missing, the other serves for both; with
    // neither, the pig is silent.
    const OinkRef& current = pig->Oink() ? pig->Oink() : own;
    const Oink* set = own ? own.get() : current.get();
    if (set == nullptr || set->oinks.empty() || !current) return;
    sounds->PlaySFX(set->oinks[0], true, current->minCustomPitchRange, current->maxCustomPitchRange);
}

// ---- The result's controls ----

void PiggyBank::EquipButton() {
    const Pig* pig = newPig.Get();
    if (pig == nullptr) return;
    if (PigSelectMenu* page = PigSelect(menu)) {
        if (UIListEntry* entry = page->FindEntry(pig->PigID())) page->SetNewPigSelected(*entry);
        // The page leaves the looks to its caller.
        page->RefreshHeader();
        page->RefreshEntriesState();
    }
    // Read back from the save, not assumed: if the page had no entry for the pig, nothing was
    // equipped and the button must not claim it.
    SetEquipSelected(SaveManager::Instance().CurrentPig() == pig->PigID());
    // A ghost already rising takes on the new pig's picture at once; a pig without a sprite leaves
    // the ghost's picture as it was.
    if (DeadPig* ghost = Manager::Instance().RisingGhostPig()) {
        if (SpriteRenderer* picture = ghost->spriteRenderer.Get(); picture != nullptr && pig->Sprite() != nullptr)
            picture->sprite = pig->Sprite()->sprite;
        ghost->SetHalo();
    }
    sounds->Play(UiSound::Select);
}

void PiggyBank::UnlockScreenOinkButton() {
    if (Animator* oink = unlockScreenOinkAnimator.Get()) oink->SetTrigger(AnimParams::BOUNCE);
    if (Animator* waves = unlockScreenSoundWavesAnimator.Get()) waves->SetTrigger(AnimParams::PLAY_SOUND_WAVES);
    PlayNewPigOink();
    FireHaptic(HapticKind::Success);
}

// ---- The odds ----

void PiggyBank::ToggleOdds() {
    Object* panel = oddsPanel.Get();
    if (panel == nullptr) return;
    const bool show = !panel->ActiveSelf();
    // Built at each opening, so the tiers' counts and the first-pig line match the save at that
    // moment; an open table is not rewritten.
    if (show)
        if (Text* text = oddsText.Get()) text->text = OddsDescription();
    panel->SetActive(show);
    // Closing brings the prompt back only to an untouched bank that can pay for a roll, so it
    // cannot appear over a result.
    if (show) {
        SetShown(tapPigText, false);
    } else if (TapCount() == 0 && !resultShown) {
        SetShown(tapPigText, Balance() >= RollPrice());
    }
    sounds->Play(show ? UiSound::OpenMenu : UiSound::CloseMenu);
    FireHaptic(HapticKind::Selection);
}

// Looks at the panel's own switch, not at whether its parents are active too.
bool PiggyBank::OddsOpen() const {
    const Object* odds = oddsPanel.Get();
    return odds != nullptr && odds->ActiveSelf();
}

void PiggyBank::BackKey() {
    // Unlike OddsOpen, this needs the panel to be really on screen. A table left switched on under
    // a closed canvas must not swallow the key.
    if (const Object* odds = oddsPanel.Get(); odds != nullptr && odds->ActiveInHierarchy()) {
        ToggleOdds();
        return;
    }
    const Object* back = piggyBankBackButton.Get();
    // A back button hidden by itself or by its closed canvas ends the matter here, which is what
    // keeps the key from leaving a roll midway.
    if (back == nullptr || !back->ActiveInHierarchy()) return;
    if (UIScript* ui = menu.Get()) ui->ClosePiggyBankCanvas();
}

std::string PiggyBank::OddsDescription() const {
    std::string text;
    const auto odds = GachaManager::Instance().Odds();
    // Rarest first, as the player reads a prize table; each tier on a line, its pigs under it.
    for (auto it = odds.rbegin(); it != odds.rend(); ++it) {
        // Adding a half before the cut rounds to the nearest whole: 0.125 becomes 12.5, then 13.0,
        // and shows as 13. Each tier is rounded alone, so the lines need not add up to 100; three
        // equal thirds would read 33 each.
        const int percent = static_cast<int>(it->chance * 100.0f + 0.5f);
        text += std::string(GachaPoolName(it->pool)) + "  " + std::to_string(percent) + " %\n<size=75%>" +
                std::to_string(it->locked) + " of " + std::to_string(it->pigs) + " pigs still to win</size>\n\n";
    }
    // This size tag is closed at the end of the refund line, so the first-pig sentence between
    // them can drop out without leaving a tag open.
    text += "<size=75%>";
    text += GachaManager::NextRollIsCommon() ? "Your first pig is always Common.\n" : "";
    text += "A pig you own gives " + std::to_string(wallet->Prices().duplicateRefund) + " coinks back.</size>";
    return text;
}

// Most uses in this class skip an empty reference silently, so a wiring mistake shows up here or
// not at all. A newly added reference needs its own line, under the field's name.
void PiggyBank::ListEmptyReferences(ReferenceList& out) const {
    out.NeedAll(wallet, "wallet", sounds, "sounds");
    out.Need(menu, "menu");
    out.Need(coinkBar, "coinkBar");
    out.Need(piggyBankCanvas, "piggyBankCanvas");
    out.Need(piggyBankBackButton, "piggyBankBackButton");
    out.Need(notAvailableDescription, "notAvailableDescription");
    out.Need(piggyBankFull, "piggyBankFull");
    out.Need(tapPigText, "tapPigText");
    out.Need(tapPigTextText, "tapPigTextText");
    out.Need(tapPigTextRect, "tapPigTextRect");
    out.Need(tapPigTextAnimator, "tapPigTextAnimator");
    out.Need(tapPigButton, "tapPigButton");
    // The reference may be set and still be useless: a curve with no length gives no jump, and an
    // empty string list gives no cheer.
    out.Need(ohYeahCurve.LastKeyTime() > 0.0f, "ohYeahCurve");
    out.Need(unlockStrings && !unlockStrings->stringArray.empty(), "unlockStrings");
    out.Need(piggyBankAnimator, "piggyBankAnimator");
    out.Need(priceGroupAnimator, "priceGroupAnimator");
    out.Need(newPigText, "newPigText");
    out.Need(dupePigText, "dupePigText");
    out.Need(sunburstRenderer, "sunburstRenderer");
    out.Need(goldSunburst != nullptr, "goldSunburst");
    out.Need(graySunburst != nullptr, "graySunburst");
    out.Need(pigUnlockImage, "pigUnlockImage");
    out.Need(pigUnlockName, "pigUnlockName");
    out.Need(pigUnlockDesc, "pigUnlockDesc");
    out.Need(pigUnlockRarity, "pigUnlockRarity");
    out.Need(rollAgainButton, "rollAgainButton");
    out.Need(equipButtonScript, "equipButtonScript");
    out.Need(unlockScreenOinkButton, "unlockScreenOinkButton");
    out.Need(unlockScreenOinkAnimator, "unlockScreenOinkAnimator");
    out.Need(unlockScreenSoundWavesAnimator, "unlockScreenSoundWavesAnimator");
    // Only an empty list is reported; an empty entry inside one is passed over when the effects
    // play.
    out.Need(!chargeParticles.empty(), "chargeParticles");
    out.Need(!burstParticles.empty(), "burstParticles");
    out.Need(coinStream, "coinStream");
    out.Need(coinSparkle, "coinSparkle");
    out.Need(coinGlow, "coinGlow");
    // The table pairs each clip member's address with its name, so no clip reference is copied and
    // one test serves all nine.
    for (const auto& [clip, name] : {std::pair{&tapPigSound, "tapPigSound"}, std::pair{&shakeSound, "shakeSound"},
                                     std::pair{&pigsplode, "pigsplode"}, std::pair{&pigshatter, "pigshatter"},
                                     std::pair{&glassTinkle, "glassTinkle"}, std::pair{&basicImpactSound, "basicImpactSound"},
                                     std::pair{&twoNote, "twoNote"}, std::pair{&newPigSound, "newPigSound"},
                                     std::pair{&dupePigSound, "dupePigSound"}})
        out.Need(*clip != nullptr, name);
    out.Need(oddsPanel, "oddsPanel");
    out.Need(oddsText, "oddsText");
    out.Need(shortOfCoinksText, "shortOfCoinksText");
    out.Need(shortOfCoinksAnimator, "shortOfCoinksAnimator");
}

}  // namespace oink
