// Ranks bought with coins, through the real scene: the rank widget's looks by balance and rank,
// the confirmation charging once and writing once, the unique oink and trail that follow the rank
// and their switches.
#include <gtest/gtest.h>

#include "collection/MenuTestKit.h"
#include "collection/PigRankScript.h"
#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "platform/animation/Animator.h"
#include "platform/io/Files.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "save/SaveFileJson.h"
#include "ui/GenericButton.h"

namespace oink {
namespace {

// A ranked pig with an oink set and a trail of its own.
std::string RankedPig() {
    // The catalogue is read once and kept, so repeated calls return the same id. The constructor
    // below depends on that, because it asks for the id twice.
    const std::string id = PigWithTrail(Rarity::Common);
    EXPECT_FALSE(id.empty());
    return id;
}

// A menu opened on the showcase of one ranked pig, with the rank and balance given by the test.
// The helpers read either the game's state in memory (Coins, Rank) or the file (OnDisk, Saved), so
// a test can tell a change from a written change.
struct Upgrade : Menu {
    Upgrade(int rank, int coins, const std::function<void(SaveFile&)>& more = {})
        : Menu([=](SaveFile& s) {
              // This runs while the Menu base is being built, before the id member exists, so the
              // pig has to be asked for again and id must not be used here.
              Own(s, RankedPig(), rank);
              s.coinksValue = coins;
              // The extra edit runs last, so it can add to or override what was set above.
              if (more) more(s);
          }),
          id(RankedPig()) {
        OpenPage();
        Inspect(id);
        h.Frames(1);
    }
    PigRankScript& widget() { return *showcase().PigRankScriptObj; }
    // Gives the state name of one rank's display. Ranks run from 1 to 3 and the array from 0, so
    // rank 2 reads index 1; a rank outside that range must not be passed.
    std::string Look(int rank) {
        return std::string(widget().ranks[static_cast<std::size_t>(rank - 1)]->CurrentState());
    }
    int Coins() { return save().CurrentSaveFile().coinksValue; }
    int Rank() { return save().GetPigRank(id); }
    SaveFile OnDisk() {
        SaveFile file;
        std::string error;
        EXPECT_TRUE(FromJson(Files::ReadAll(h.SavePath()).value_or(""), file, error)) << error;
        return file;
    }
    /// The upgrade button, then the popup's pop.
    void AskToUpgrade() {
        h.Tap(*widget().upgradeButtonObj);
        // The wait lets the popup open, and at rank 2 it is also long enough for the preview trail
        // to appear.
        h.Seconds(0.4);
    }
    void Confirm() { h.Tap(*h.Find("LetsDoItButton")); }
    /// The record of the test pig in the file on disk.
    PigSaveData Saved() {
        // The file is parsed again on each call. The loop's range keeps the temporary SaveFile
        // alive until the loop ends, so walking its list is valid.
        for (const PigSaveData& pig : OnDisk().pigsUnlocked)
            if (pig.PigID == id) return pig;
        ADD_FAILURE() << id << " is not in the file";
        return {};
    }
    std::string id;
};

TEST(Upgrade, With49CoinsTheButtonIsGreyStillAndDoesNothing) {
    // An upgrade costs 50 coins, so this balance is one short.
    Upgrade u(1, 49);
    PigRankScript& w = u.widget();
    EXPECT_EQ(w.upgradeButtonFillImage->material, Material::Desaturated);
    EXPECT_EQ(w.upgradeButtonCoinkImage->material, Material::Desaturated);
    EXPECT_EQ(w.upgradeLabel->color, w.TextInactiveColor);
    EXPECT_FALSE(w.upgradeButtonAnimator->GetBool("Bounce"));
    EXPECT_FALSE(w.upgradeGenericButton->showShine);
    EXPECT_EQ(u.Look(1), "Complete");
    EXPECT_EQ(u.Look(2), "Incomplete");
    // The grey button is still there to be tapped, so the refusal has to come from its handler.
    // The popup stays shut, and neither coins nor rank change.
    u.AskToUpgrade();
    EXPECT_FALSE(u.showcase().ConfirmationOpen());
    EXPECT_EQ(u.Coins(), 49);
    EXPECT_EQ(u.Rank(), 1);
}

TEST(Upgrade, WithExactly50TheNextRankFlashesAndConfirmingSpendsItAll) {
    Upgrade u(1, 50);
    PigRankScript& w = u.widget();
    EXPECT_EQ(w.upgradeButtonFillImage->material, Material::Normal);
    EXPECT_TRUE(w.upgradeButtonAnimator->GetBool("Bounce"));
    EXPECT_TRUE(w.upgradeGenericButton->showShine);
    // With the price covered, rank 2 reads Upgradeable. The test above saw it as Incomplete at 49
    // coins.
    EXPECT_EQ(u.Look(2), "Upgradeable");
    u.AskToUpgrade();
    ASSERT_TRUE(u.showcase().ConfirmationOpen());
    EXPECT_EQ(u.showcase().confirmationDesc->text, "+ Unique pig oinks");
    EXPECT_EQ(u.showcase().nextLevelNumber->text, "2");
    EXPECT_EQ(u.showcase().nextLevelMeter->GetInteger("Next Level"), 2);
    u.Confirm();
    u.h.Frames(1);
    EXPECT_EQ(u.Coins(), 0);
    EXPECT_EQ(u.Rank(), 2);
    EXPECT_EQ(u.OnDisk().coinksValue, 0);
    EXPECT_EQ(u.Saved().PigLevel, 2);
    EXPECT_EQ(u.Look(2), "Complete");
    // The looks are worked out again from the new balance. Nothing is left of the 50 coins, so
    // rank 3 does not flash.
    EXPECT_EQ(u.Look(3), "Incomplete") << "the next step cannot be paid";
    EXPECT_EQ(u.entry(u.id).levelText->text, "2") << "the plank shows the new rank";
    EXPECT_FALSE(u.showcase().confirmationAnimator->GetBool("Show Popup"));
    EXPECT_GT(u.h.CountPlayed("musicStinger"), 0);
    // The cheer is started with a delay after the stinger, so the test has to wait just past it.
    u.h.Seconds(Showcase::CHEER_DELAY + 0.1);
    EXPECT_GT(u.h.CountPlayed("audienceCheer"), 0);
}

TEST(Upgrade, ADoubleTapOnTheConfirmationPaysOnceAndNeverPassesRankThree) {
    // The balance covers the price three times, so a lack of coins cannot hide a second charge:
    // one payment leaves 100 and two would leave 50.
    Upgrade u(2, 150);
    u.AskToUpgrade();
    u.Confirm();
    u.Confirm();  // the popup is still there, animating away
    u.h.Seconds(0.5);
    EXPECT_EQ(u.Rank(), 3);
    EXPECT_EQ(u.Coins(), 100);
    // Called directly, without the hidden button or the popup in between, so the limit on the rank
    // has to hold inside LetsDoIt itself.
    u.showcase().LetsDoIt();  // even called again at the top rank
    EXPECT_EQ(u.Rank(), 3);
    EXPECT_EQ(u.Coins(), 100);
    EXPECT_FALSE(u.widget().upgradeButtonObj->ActiveSelf());
}

TEST(Upgrade, TheCoinsAndTheRankReachTheFileInOneWrite) {
    Upgrade u(1, 80);
    u.AskToUpgrade();
    // A disk that takes no write: each attempt logs one line, so one line is one write.
    Files::SetFaultForTests(FileFault::FailWrite);
    // A result of 0 from rfind with start 0 means that the line begins with this text, so other
    // log lines are not counted.
    const auto failedWrites = [&] {
        int n = 0;
        for (const std::string& line : u.h.Logs().Lines()) n += line.rfind("Save not written", 0) == 0 ? 1 : 0;
        return n;
    };
    const int before = failedWrites();
    u.showcase().LetsDoIt();
    const int writes = failedWrites() - before;
    // The fault is set through a static call and not on this harness, so it has to be cleared
    // before the next save and before other tests run.
    Files::SetFaultForTests(FileFault::None);
    EXPECT_EQ(writes, 1);
    // The failed write does not undo the purchase: in memory the balance is 80 - 50 = 30 and the
    // rank is 2. The next save that succeeds brings both to the file together.
    EXPECT_EQ(u.Coins(), 30);
    EXPECT_EQ(u.Rank(), 2);
    ASSERT_TRUE(u.save().SaveGame());
    EXPECT_EQ(u.OnDisk().coinksValue, 30);
    EXPECT_EQ(u.Saved().PigLevel, 2);
}

TEST(Upgrade, TheSwitchesAndTheirLabelsFollowTheRank) {
    struct Case {
        int rank;
        bool sound, trail, button;
        const char* soundText;
        const char* trailText;
    };
    const Case cases[] = {
        {1, false, false, true, PigRankScript::SOUND_LOCKED, PigRankScript::TRAIL_LOCKED},
        {2, true, false, true, PigRankScript::SOUND_ON, PigRankScript::TRAIL_LOCKED},
        {3, true, true, false, PigRankScript::SOUND_ON, PigRankScript::TRAIL_ON},
    };
    // These two lines pin the exact wording, as one text has a space after the plus and the other
    // has none. The table compares the labels with the constants alone and would not notice a
    // changed text.
    EXPECT_STREQ(PigRankScript::SOUND_LOCKED, "+Unique pig oinks");
    EXPECT_STREQ(PigRankScript::TRAIL_LOCKED, "+ Unique pig trail");
    for (const Case& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank));
        // 200 coins cover the price at each rank, so the button is missing at rank 3 because of
        // the rank and not the balance.
        Upgrade u(c.rank, 200);
        PigRankScript& w = u.widget();
        EXPECT_EQ(w.soundToggle->GetObject().ActiveSelf(), c.sound);
        EXPECT_EQ(w.trailToggle->GetObject().ActiveSelf(), c.trail);
        EXPECT_EQ(w.upgradeButtonObj->ActiveSelf(), c.button);
        EXPECT_EQ(w.SoundToggleText->text, c.soundText);
        EXPECT_EQ(w.TrailToggleText->text, c.trailText);
        EXPECT_EQ(w.PigRankIcon->anchoredPosition.x,
                  w.PigRankPositions[static_cast<std::size_t>(c.rank - 1)]->anchoredPosition.x);
        // Pips fill up from the left: at rank 2 the first two are on and the third is off.
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(w.Pips[static_cast<std::size_t>(i - 1)]->ActiveSelf(), i <= c.rank);
    }
}

TEST(Upgrade, TheUniqueOinkComesWithRankTwoAndFollowsItsSwitch) {
    Upgrade u(1, 50);
    Pig& pig = u.pig(u.id);
    const OinkRef& fallback = u.h.GetEntities().oinkList->oinks[0];
    const OinkRef own = u.h.GetEntities().GetOinkObjectByPigID(u.id);
    // The rest of the test needs a set that belongs to this pig. Without one the lookup gives an
    // empty reference, which would be dereferenced further down.
    ASSERT_TRUE(own);
    EXPECT_EQ(pig.Oink(), fallback) << "rank 1 oinks with the default set";
    u.AskToUpgrade();
    u.Confirm();
    EXPECT_EQ(pig.Oink(), own) << "rank 2 brings its own";
    EXPECT_EQ(u.showcase().PigOink(), own->oinks[0]);
    u.h.Seconds(0.5);  // the popup animates away; until then it is in front

    u.h.Tap(u.widget().soundToggle->GetObject());
    EXPECT_FALSE(u.save().GetPigData(u.id).oinkOn);
    EXPECT_EQ(u.widget().SoundToggleText->text, PigRankScript::SOUND_OFF);
    // The saved switch is read along with the rank, so the pig changes its set without a restart
    // or another upgrade.
    EXPECT_EQ(pig.Oink(), fallback) << "switched off: the default set at once";
    const int before = u.h.CountPlayed(fallback->oinks[0]->name);
    u.showcase().OinkButton();
    EXPECT_EQ(u.h.CountPlayed(fallback->oinks[0]->name), before + 1) << "the showcase's oink follows too";
    u.showcase().BackButton();
    // Read from the file after closing, so the switch has to have been written and not only
    // changed in memory.
    EXPECT_FALSE(u.Saved().oinkOn) << "the switch is kept when the showcase closes";
}

TEST(Upgrade, ConfirmingRankThreeSwapsThePreviewTrailForTheShowcaseTrail) {
    // At rank 2 the next step is rank 3, the one that brings the trail, so this popup has a trail
    // to preview.
    Upgrade u(2, 50);
    EXPECT_EQ(u.showcase().ShowcaseTrail(), nullptr);
    u.AskToUpgrade();
    ASSERT_NE(u.showcase().UpgradeTrail(), nullptr) << "the preview appears after its short delay";
    EXPECT_EQ(u.showcase().confirmationDesc->text, "+ Unique pig trail");
    // No frame passes between this call and the checks, so the preview has to go and the real
    // trail has to appear within the call.
    u.showcase().LetsDoIt();
    EXPECT_EQ(u.showcase().UpgradeTrail(), nullptr);
    EXPECT_NE(u.showcase().ShowcaseTrail(), nullptr);
}

TEST(Upgrade, SayingNahPaysNothingAndTakesThePreviewAway) {
    Upgrade u(2, 50);
    u.AskToUpgrade();
    ASSERT_NE(u.showcase().UpgradeTrail(), nullptr);
    u.h.Tap(*u.h.Find("NahButton"));
    EXPECT_FALSE(u.showcase().ConfirmationOpen());
    EXPECT_EQ(u.showcase().UpgradeTrail(), nullptr);
    EXPECT_EQ(u.Coins(), 50);
    EXPECT_EQ(u.Rank(), 2);
    // The popup needs time to animate away before the button behind it is tapped again. If it
    // stayed in front, it would take that tap.
    u.h.Seconds(0.5);
    u.h.Tap(*u.widget().upgradeButtonObj);
    EXPECT_TRUE(u.showcase().ConfirmationOpen()) << "the hidden popup blocks nothing";
}

TEST(Upgrade, APreviewTrailStillOnItsWayDoesNotAppearAfterNah) {
    Upgrade u(2, 50);
    // The handlers are called directly with no frame in between, so the preview is still waiting
    // for its delay when Nah runs and has to be cancelled there.
    u.showcase().UpgradeButton();
    u.showcase().Nah();  // before the preview's short delay is over
    u.h.Seconds(Showcase::UPGRADE_TRAIL_DELAY + 0.2);
    EXPECT_EQ(u.showcase().UpgradeTrail(), nullptr);
    // The parent's children are checked as well, because a late trail could be placed in the scene
    // without UpgradeTrail reporting it.
    EXPECT_TRUE(u.showcase().upgradeTrailParent->GetTransform().Children().empty());
}

TEST(Upgrade, TheFirstUpgradeAfterAWinTakesTheMenuTabPromptAway) {
    // The tab prompt needs a pig won earlier and coins for an upgrade. The win is set through the
    // extra edit, and 60 coins cover the price of 50.
    Upgrade u(1, 60, [](SaveFile& s) { s.hasWonPigOnGacha = true; });
    u.showcase().BackButton();
    u.page().CheckEnableMenuTabUpgradePrompt();
    ASSERT_TRUE(u.page().upgradePromptMenuTab->ActiveSelf());
    // The back button closed the showcase and let go of its pig, so it has to be opened again
    // before the upgrade button can be used.
    u.Inspect(u.id);
    u.AskToUpgrade();
    u.Confirm();
    EXPECT_FALSE(u.page().upgradePromptMenuTab->ActiveSelf());
    EXPECT_TRUE(u.OnDisk().hasUpgradedPig) << "written with the upgrade";
}

}  // namespace
}  // namespace oink
