// The showcase through the real scene: its layouts for locked, owned, unranked and special pigs,
// the trail behind the picture, the oink preview and the equip button.
#include <gtest/gtest.h>

#include "collection/MenuTestKit.h"
#include "collection/PigRankScript.h"
#include "entities/EntityManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "ui/GenericButton.h"

namespace oink {
namespace {

// The set at index 0 is the one used for pigs without a set of their own. The reference points
// into the entity manager's list, so it must not outlive the harness.
const OinkRef& DefaultOinks(GameHarness& h) { return h.GetEntities().oinkList->oinks[0]; }

TEST(Showcase, ALockedPigShowsItsMessageAndNothingToEquipRankOrTrail) {
    // A pig that does have a trail is picked, so the missing trail at the end comes from the lock
    // and not from a pig without one.
    const std::string locked = PigWithTrail(Rarity::Common);
    Menu m;
    m.OpenPage();
    m.Inspect(locked);
    Showcase& s = m.showcase();
    ASSERT_TRUE(s.GetObject().ActiveSelf());
    EXPECT_EQ(s.pigName->text, m.pig(locked).PigName());
    EXPECT_EQ(s.pigDesc->text, m.pig(locked).Description());
    EXPECT_TRUE(s.BottomMessageGroupObj->ActiveSelf());
    EXPECT_FALSE(s.EquipButtonObj->ActiveSelf());
    EXPECT_FALSE(s.PigRankGroupObj->ActiveSelf());
    EXPECT_FALSE(s.CapitalistPigStuffObj->ActiveSelf());
    EXPECT_EQ(s.ShowcaseTrail(), nullptr);
}

TEST(Showcase, ATopRankPigShowsItsTrailAndItsSwitchTakesItAwayAndBack) {
    const std::string id = PigWithTrail(Rarity::Common);
    // Rank 3 is needed here, because a ranked pig's trail and the switch for it come only with the
    // top rank.
    Menu m([&](SaveFile& s) { Own(s, id, 3); });
    m.OpenPage();
    m.Inspect(id);
    Showcase& s = m.showcase();
    ASSERT_NE(s.ShowcaseTrail(), nullptr);
    EXPECT_EQ(s.ShowcaseTrail()->GetTransform().Parent(), &s.trailParent->GetTransform());
    EXPECT_TRUE(s.PigRankGroupObj->ActiveSelf());
    PigRankScript& widget = *s.PigRankScriptObj;
    ASSERT_TRUE(widget.trailToggle->GetObject().ActiveSelf());
    EXPECT_TRUE(widget.trailToggle->IsOn());

    m.h.Tap(widget.trailToggle->GetObject());
    EXPECT_FALSE(widget.trailToggle->IsOn());
    // Switching off removes the trail object itself, and the choice is stored with the pig's save
    // data, so the picture, the label and the save all have to agree.
    EXPECT_EQ(s.ShowcaseTrail(), nullptr);
    EXPECT_EQ(widget.TrailToggleText->text, PigRankScript::TRAIL_OFF);
    EXPECT_FALSE(m.save().GetPigData(id).trailOn);
    m.h.Tap(widget.trailToggle->GetObject());
    EXPECT_NE(s.ShowcaseTrail(), nullptr);
    EXPECT_EQ(widget.TrailToggleText->text, PigRankScript::TRAIL_ON);
    // Counting the children finds an old trail left under the parent, which ShowcaseTrail alone
    // would not reveal because it returns a single trail.
    EXPECT_EQ(s.trailParent->GetTransform().Children().size(), 1u) << "one trail, not two";
}

TEST(Showcase, UnrankedPigsOfTheirOwnShowTheirTrailAtAnyRankAndNoRankWidget) {
    for (const Rarity rarity : {Rarity::Base, Rarity::PurchaseOnly}) {
        SCOPED_TRACE(std::string(RarityName(rarity)));
        const std::string id = PigWithTrail(rarity);
        // PigWithTrail returns an empty id when the content has no match. Stopping here keeps
        // Inspect from looking up a plank that does not exist.
        ASSERT_FALSE(id.empty());
        // The save is not edited, so these pigs count as unlocked without having been added by the
        // test, and no rank was set for them.
        Menu m;
        m.OpenPage();
        m.Inspect(id);
        EXPECT_TRUE(m.save().IsPigUnlocked(id));
        EXPECT_NE(m.showcase().ShowcaseTrail(), nullptr);
        EXPECT_FALSE(m.showcase().PigRankGroupObj->ActiveSelf());
        EXPECT_TRUE(m.showcase().EquipButtonObj->ActiveSelf());
    }
}

TEST(Showcase, TheSpecialPigHasItsOwnLayout) {
    Menu m;
    m.OpenPage();
    m.Inspect(Showcase::SPECIAL_PIG);
    Showcase& s = m.showcase();
    EXPECT_TRUE(s.CapitalistPigStuffObj->ActiveSelf());
    EXPECT_TRUE(s.coinkParticles->GetObject().ActiveSelf());
    EXPECT_FALSE(s.PigRankGroupObj->ActiveSelf());
    EXPECT_FALSE(s.BottomMessageGroupObj->ActiveSelf());
    EXPECT_TRUE(s.EquipButtonObj->ActiveSelf());
    EXPECT_EQ(s.pigName->color, s.capitalistNameColor);
    // The same showcase object is used for each pig, so opening an ordinary one has to undo the
    // special layout and the name's colour.
    m.Inspect("pig");
    EXPECT_FALSE(s.CapitalistPigStuffObj->ActiveSelf());
    EXPECT_EQ(s.pigName->color, s.pigNameColor);
}

TEST(Showcase, APigInNoOinkSetPreviewsTheDefaultSetAndBackLeavesNothingToPlay) {
    Menu m;
    m.OpenPage();
    m.Inspect("pig");  // a starting pig: no oink set lists it
    Showcase& s = m.showcase();
    const OinkRef& fallback = DefaultOinks(m.h);
    EXPECT_EQ(s.PigOink(), fallback->oinks[0]) << "the preview has a sound";
    const std::string clip = fallback->oinks[0]->name;
    const int before = m.h.CountPlayed(clip);
    // Triggers are counted like sounds, against the value before the press, so exactly one new
    // wave has to start with the oink.
    const int waves = s.showcaseSoundwaveAnimator->TriggerCount("PlaySoundWaves");
    s.OinkButton();
    EXPECT_EQ(m.h.CountPlayed(clip), before + 1);
    const PlayRecord& played = m.h.GetWorld().GetAudio().Played().back();
    // The pitch may lie anywhere in the set's range, so the test checks the two bounds and not one
    // value.
    EXPECT_GE(played.pitch, fallback->minCustomPitchRange);
    EXPECT_LE(played.pitch, fallback->maxCustomPitchRange);
    EXPECT_EQ(s.showcaseSoundwaveAnimator->TriggerCount("PlaySoundWaves"), waves + 1);

    s.BackButton();
    EXPECT_FALSE(s.GetObject().ActiveSelf());
    // The back button lets go of the pig as well as hiding the panel. SetShowcaseEnabled(false)
    // only hides it, which a later test depends on.
    EXPECT_EQ(s.ShownPig(), nullptr);
    // The size of the whole play record is compared, so a sound of another name would be noticed
    // too.
    const std::size_t plays = m.h.GetWorld().GetAudio().Played().size();
    s.OinkButton();
    EXPECT_EQ(m.h.GetWorld().GetAudio().Played().size(), plays) << "no pig, no oink";
}

TEST(Showcase, EquipMakesThePigCurrentAndEquippingItAgainOnlyPlaysTheSound) {
    Menu m;
    m.OpenPage();
    m.Inspect("pridepig");
    Showcase& s = m.showcase();
    EXPECT_FALSE(s.EquipButtonScript->IsSelected());
    m.h.Tap(*s.EquipButtonObj);
    EXPECT_EQ(m.save().CurrentPig(), "pridepig");
    EXPECT_TRUE(s.EquipButtonScript->IsSelected());
    EXPECT_EQ(m.entry("pridepig").CurrentState(), EntryState::Selected);
    EXPECT_EQ(m.entry("pig").CurrentState(), EntryState::Unselected);
    EXPECT_EQ(m.page().pigName->text, m.pig("pridepig").PigName());
    // Taken after the first equip, so the check below counts only the sound of the second one. The
    // second equip is a direct call to the handler and does not go through a tap.
    const int selects = m.h.CountPlayed("select");
    s.EquipButton();
    EXPECT_EQ(m.save().CurrentPig(), "pridepig");
    EXPECT_TRUE(s.EquipButtonScript->IsSelected());
    EXPECT_EQ(m.h.CountPlayed("select"), selects + 1);
}

TEST(Showcase, TheHeaderButtonShowsTheCurrentPigEvenAfterARunClosedAnotherOne) {
    Menu m;
    m.OpenPage();
    // The rare pig is not the current one, so it would show up below if the showcase kept its last
    // pig instead of asking for the current one.
    m.Inspect(PigOf(Rarity::Rare));
    m.showcase().SetShowcaseEnabled(false);  // as the start of a run closes it: the pig stays
    m.page().OpenShowcase();
    EXPECT_EQ(m.showcase().ShownPig(), &m.pig("pig"));
    // The rank widget holds a pig of its own, so it has to be switched together with the showcase
    // or its upgrade button would concern a different pig.
    EXPECT_EQ(m.showcase().PigRankScriptObj->GetPig(), &m.pig("pig")) << "the rank widget shows the same pig";
}

TEST(Showcase, BothTrailsBobOnOneCurveThatStartsOverAfterItsLastKey) {
    Menu m;
    m.OpenPage();
    m.Inspect("pig");
    Showcase& s = m.showcase();
    const float length = s.trailAnimation.LastKeyTime();
    ASSERT_GT(length, 0.0f);
    // The starting values lie far outside the movement, so the first frame replaces both.
    float lowest = 1e9f, highest = -1e9f;
    // Runs for about two lengths of the curve at 60 frames a second. A curve of 1.5 seconds would
    // give 90 frames, doubled to 180.
    for (int frame = 0; frame < static_cast<int>(length * 60.0f) * 2; ++frame) {
        m.h.Frames(1);
        const float y = s.trailParent->anchoredPosition.y;
        // Exact equality is right here because both parents take the same value from one curve in
        // the same frame.
        EXPECT_EQ(y, s.upgradeTrailParent->anchoredPosition.y);
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_LT(lowest, 0.0f);
    EXPECT_GT(highest, 0.0f);
}

}  // namespace
}  // namespace oink
