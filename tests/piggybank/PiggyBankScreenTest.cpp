// The piggy-bank screen as the player uses it: taps on the bank, the payment on the counter, the
// roll's charge on disk before the reveal, the result's controls, and the pig it gave played.
#include <gtest/gtest.h>

#include <string>

#include "collection/MenuTestKit.h"
#include "flow/Manager.h"
#include "piggybank/CoinkProgressBar.h"
#include "piggybank/PiggyBank.h"
#include "piggybank/PiggyBankPurchase.h"
#include "platform/animation/Animator.h"
#include "platform/device/Haptics.h"
#include "platform/io/Files.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "save/SaveFileJson.h"
#include "ui/GenericButton.h"

namespace oink {
namespace {

// Drives the bank's screen with taps and simulated time, then compares what the player sees with
// the live save and the save file. The Bank fixture seeds a save, opens the page and then the
// bank's canvas, so a test starts at the first tap. A roll goes through a fixed order: the first
// tap runs the payment down on the counter, the second changes the prompt, and the third charges
// the balance, picks the pig and writes the save. After that the reveal plays, the controls
// return, and a save's first win brings a popup with a gift. Rolls are random, so tests either
// force the outcome through what the save owns or accept both balances.
void OwnEveryCommon(SaveFile& s) {
    for (const PigEntry& p : CataloguePigs())
        if (p.rarity == Rarity::Common) Own(s, p.id);
}

struct Bank : Menu {
    explicit Bank(int coinks, const std::function<void(SaveFile&)>& more = {})
        : Menu([=](SaveFile& s) {
              // The balance is set before `more` runs, so a callback that writes coinksValue
              // itself would win over the argument.
              s.coinksValue = coinks;
              if (more) more(s);
          }) {
        OpenPage();
        ui().OpenPiggyBankCanvas();
        h.Frames(2);
    }
    PiggyBank& bank() { return *ui().PiggyBank(); }
    std::string prompt() { return bank().tapPigTextText->text; }
    // The counter is the text on screen and can differ from balance(): with 250 coinks it reads
    // 150 once the first tap's payment has run down, while the save still holds 250.
    std::string counter() { return h.GetManager().coinkText->text; }
    int balance() { return save().CurrentSaveFile().coinksValue; }
    bool shown(const Ref<Object>& o) { return o->ActiveInHierarchy(); }
    // The frame after the tap lets the screen react before the caller reads it.
    void tap() {
        h.Tap(bank().tapPigButton->GetObject());
        h.Frames(1);
    }
    /// Three taps, each once the bank takes it again.
    void breakBank() {
        tap();
        h.RunUntil([&] { return !bank().TapIsBusy(); }, 3.0);
        tap();
        tap();
    }
    // A file that cannot be read is parsed as an empty JSON object. A parse error is reported with
    // EXPECT because a function that returns a value cannot use ASSERT; the caller's own checks
    // then run on whatever was filled in.
    SaveFile onDisk() {
        SaveFile file;
        std::string error;
        EXPECT_TRUE(FromJson(Files::ReadAll(h.SavePath()).value_or("{}"), file, error)) << error;
        return file;
    }
};

TEST(PiggyBankScreen, TheCoinBarAndItsPiggyButtonLeadToTheBank) {
    for (const char* control : {"PiggyBankButton", "CoinkBar"}) {
        SCOPED_TRACE(control);
        // A new menu for each control, so the second one also starts with the canvas closed. 120
        // coinks cover a roll, which is what makes the prompt read "TAP PIG!".
        Menu m([](SaveFile& s) { s.coinksValue = 120; });
        m.OpenPage();
        ASSERT_FALSE(m.h.Shown("PiggyBankCanvas"));
        m.h.Tap(*m.h.Find(control));
        m.h.Frames(2);
        EXPECT_TRUE(m.h.Shown("PiggyBankCanvas"));
        EXPECT_EQ(m.ui().PiggyBank()->tapPigTextText->text, "TAP PIG!");
    }
}

TEST(PiggyBankScreen, TheBankTakesTapsOnlyWithTheCoinksForARoll) {
    struct Case {
        int coinks;
        bool affordable;
    };
    // The two balances sit on either side of the price: 99 is refused, and exactly 100 is enough.
    for (const Case c : {Case{99, false}, Case{100, true}}) {
        SCOPED_TRACE(c.coinks);
        Bank b(c.coinks);
        EXPECT_EQ(b.shown(b.bank().notAvailableDescription), !c.affordable);
        EXPECT_EQ(b.shown(b.bank().tapPigText), c.affordable);
        // Short of coinks the bank still takes the tap, to say what is missing; the tap counts nothing.
        EXPECT_TRUE(b.bank().tapPigButton->interactable);
        if (c.affordable) {
            EXPECT_EQ(b.prompt(), "TAP PIG!");
        }
        b.tap();
        EXPECT_EQ(b.bank().TapCount(), c.affordable ? 1 : 0);
        // Unchanged in both cases: even a tap that counts leaves the saved balance alone until the
        // bank breaks.
        EXPECT_EQ(b.balance(), c.coinks);
    }
}

TEST(PiggyBankScreen, ATapShortOfCoinksShakesTheBankAndSaysHowManyAreMissing) {
    struct Case {
        int coinks;
        const char* said;
    };
    // The number said is 100 minus the balance: 99 leaves 1, with the singular word, 77 leaves 23,
    // and an empty balance leaves the whole 100.
    for (const Case c : {Case{99, "1 more coink"}, Case{77, "23 more coinks"}, Case{0, "100 more coinks"}}) {
        SCOPED_TRACE(c.coinks);
        Bank b(c.coinks);
        const Ref<Text> said = b.bank().shortOfCoinksText;
        EXPECT_FALSE(said->GetObject().ActiveInHierarchy()) << "nothing is said before a tap";
        // Cleared so that the exact comparison after the tap sees the haptics of that tap and
        // nothing fired earlier.
        b.h.Haptics().Clear();
        b.tap();
        EXPECT_TRUE(said->GetObject().ActiveInHierarchy());
        EXPECT_EQ(said->text, c.said);
        EXPECT_EQ(b.bank().piggyBankAnimator->CurrentState(), "Refuse");
        EXPECT_EQ(b.bank().shortOfCoinksAnimator->CurrentState(), "Pop");
        EXPECT_EQ(b.h.Haptics().Fired(), std::vector<HapticKind>{HapticKind::Warning});
        EXPECT_EQ(b.counter(), std::to_string(c.coinks)) << "no payment is shown";
        // A refused tap starts no payment, so the bank is free again at once.
        EXPECT_FALSE(b.bank().TapIsBusy());
        // The shake ends and the bank rests again; a second tap shakes it again.
        b.h.Seconds(1.0);
        EXPECT_EQ(b.bank().piggyBankAnimator->CurrentState(), "Inactive");
        b.tap();
        EXPECT_EQ(b.bank().piggyBankAnimator->CurrentState(), "Refuse");
        EXPECT_EQ(b.bank().TapCount(), 0);
        EXPECT_EQ(b.balance(), c.coinks);
        // Reopened, the bank says nothing until tapped again.
        b.ui().ClosePiggyBankCanvas();
        b.ui().OpenPiggyBankCanvas();
        b.h.Frames(1);
        EXPECT_FALSE(said->GetObject().ActiveInHierarchy());
    }
}

TEST(PiggyBankScreen, WhileOpenTheBankFollowsTheBalance) {
    Bank b(60);
    b.tap();
    ASSERT_EQ(b.bank().shortOfCoinksText->text, "40 more coinks");
    // Added through the wallet with no frame run before the checks, so the text has to follow
    // within the call itself: 60 + 15 = 75 leaves 25 missing.
    b.save().GetWallet().Add(15);
    EXPECT_EQ(b.bank().shortOfCoinksText->text, "25 more coinks");
    EXPECT_TRUE(b.shown(b.bank().notAvailableDescription));
    // 75 + 25 reaches 100 exactly, so the screen must switch from the refusal to the prompt
    // without being reopened.
    b.save().GetWallet().Add(25);
    EXPECT_FALSE(b.shown(b.bank().notAvailableDescription));
    EXPECT_FALSE(b.bank().shortOfCoinksText->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(b.shown(b.bank().tapPigText));
    EXPECT_EQ(b.prompt(), "TAP PIG!");
    // The texts are checked straight after the change, but the animator's flag is read after a
    // frame has run.
    b.h.Frames(1);
    EXPECT_TRUE(b.bank().piggyBankAnimator->GetBool("Is Active"));
    b.tap();
    EXPECT_EQ(b.bank().TapCount(), 1) << "the bank takes the payment now";
}

TEST(PiggyBankScreen, ThePaymentRunsDownTheCounterIgnoringTapsAndTheThirdTapCharges) {
    Bank b(250);
    b.tap();
    EXPECT_EQ(b.prompt(), "TAP AGAIN!");
    EXPECT_FALSE(b.shown(b.bank().piggyBankBackButton));
    b.tap();  // while the coins pour in: ignored
    EXPECT_EQ(b.bank().TapCount(), 1);
    // The second tap has to wait for this, or it would be ignored like the one above and the count
    // would stay at 1.
    ASSERT_TRUE(b.h.RunUntil([&] { return !b.bank().TapIsBusy(); }, 3.0));
    // Steps of 3 do not divide 100: the display still lands on the price exactly.
    EXPECT_EQ(b.counter(), "150");
    EXPECT_EQ(b.balance(), 250) << "only the display runs down before the bank breaks";
    b.tap();
    EXPECT_EQ(b.prompt(), "ONE MORE!");
    // Two taps decide nothing yet; the pig is picked by the third.
    EXPECT_EQ(b.bank().NewPig(), nullptr);
    b.tap();
    ASSERT_NE(b.bank().NewPig(), nullptr);
    const std::string won = b.bank().NewPig()->PigID();
    EXPECT_EQ(b.bank().NewPig()->Rarity(), Rarity::Common) << "the first pig of a save";
    // A new pig costs the full price, 250 - 100 = 150. A duplicate gives 20 back, which makes 170.
    // Either may come up here, so the roll itself says which balance to expect.
    const int left = b.bank().LastRollWasDuplicate() ? 170 : 150;
    EXPECT_EQ(b.balance(), left);
    // On disk at the tap that broke the bank, before any of the reveal has played.
    const SaveFile disk = b.onDisk();
    EXPECT_EQ(disk.coinksValue, left);
    bool ownedOnDisk = false;
    for (const PigSaveData& p : disk.pigsUnlocked) ownedOnDisk = ownedOnDisk || p.PigID == won;
    EXPECT_TRUE(ownedOnDisk);
    EXPECT_FALSE(b.bank().tapPigButton->interactable);
    b.tap();
    EXPECT_EQ(b.balance(), left) << "a broken bank takes no more taps";
}

TEST(PiggyBankScreen, ARollOfANewPigCostsAHundredAndADuplicateEighty) {
    struct Case {
        const char* name;
        bool ownCommons;
        int coinks;
        int left;
        bool rollAgain;
    };
    const Case cases[] = {
        {"new pig, nothing left", false, 100, 0, false},
        {"duplicate, 20 back", true, 100, 20, false},
        {"enough for another", false, 200, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bank b(c.coinks, [&](SaveFile& s) {
            // The first win of a save is always Common, so owning every Common makes this roll a
            // certain duplicate whatever the random pick.
            if (c.ownCommons) OwnEveryCommon(s);
        });
        b.breakBank();
        ASSERT_NE(b.bank().NewPig(), nullptr);
        EXPECT_EQ(b.bank().LastRollWasDuplicate(), c.ownCommons);
        EXPECT_EQ(b.shown(b.bank().dupePigText), c.ownCommons);
        EXPECT_EQ(b.shown(b.bank().newPigText), !c.ownCommons);
        EXPECT_EQ(b.bank().pigUnlockRarity->text, "Common") << "the first pig of a save";
        EXPECT_EQ(b.balance(), c.left);
        EXPECT_EQ(b.onDisk().coinksValue, c.left);
        // The button follows the balance left after the charge: 200 - 100 = 100 pays for another
        // roll, while 0 and 20 do not.
        EXPECT_EQ(b.bank().rollAgainButton->ActiveSelf(), c.rollAgain);
    }
}

TEST(PiggyBankScreen, TheControlsComeBackAfterTheRevealAndOnlyTheFirstWinShowsThePopup) {
    Bank b(300);
    b.breakBank();
    // Stops 0.2 s short of the return time; the 0.4 s step below then ends 0.2 s past it, so the
    // controls are checked on both sides of that moment.
    b.h.Seconds(PiggyBank::CONTROLS_RETURN_TIME - 0.2);
    EXPECT_FALSE(b.shown(b.bank().piggyBankBackButton));
    EXPECT_FALSE(b.bank().unlockScreenOinkButton->GetObject().ActiveSelf());
    b.h.Seconds(0.4);
    EXPECT_TRUE(b.shown(b.bank().piggyBankBackButton));
    EXPECT_TRUE(b.bank().unlockScreenOinkButton->GetObject().ActiveSelf());
    EXPECT_TRUE(b.page().upgradePopupNotice->ActiveSelf()) << "the first pig won on the bank";
    EXPECT_TRUE(b.save().CurrentSaveFile().hasWonPigOnGacha);

    b.page().HideUpgradePopupNotice();
    b.h.Seconds(2.0);
    // The popup must be gone before the second roll, or the last check could not tell a new popup
    // from the old one.
    ASSERT_FALSE(b.page().upgradePopupNotice->ActiveSelf());
    const int before = b.balance();
    b.ui().RollAgainButton();
    // Rolling again charges at once, without the three taps. The bound covers both outcomes: a new
    // pig takes the full price off, a duplicate takes off the price less the refund.
    EXPECT_LE(b.balance(), before - b.h.Prices().rollPrice + b.h.Prices().duplicateRefund);
    b.h.Seconds(PiggyBank::CONTROLS_RETURN_TIME + 0.5);
    EXPECT_FALSE(b.page().upgradePopupNotice->ActiveSelf()) << "later rolls show no popup";
}

TEST(PiggyBankScreen, TheFirstWinIsOnDiskAsSoonAsItsPopupShows) {
    // Quitting at the popup must not bring back a common-only first roll at the next start.
    Bank b(300);
    b.breakBank();
    b.h.Seconds(PiggyBank::CONTROLS_RETURN_TIME + 0.2);
    ASSERT_TRUE(b.page().upgradePopupNotice->ActiveSelf());
    EXPECT_TRUE(b.onDisk().hasWonPigOnGacha);
}

TEST(PiggyBankScreen, ReopeningStartsAtTheFirstTapWithThePromptAtRest) {
    Bank b(300);
    // Taken before any tap, while the prompt has not moved, to compare with after the reopening.
    const Vec2 rest = b.bank().tapPigTextRect->anchoredPosition;
    b.breakBank();
    b.h.Seconds(0.2);  // the prompt is jumping
    // Shows that the prompt really left its place; without this the final comparison would hold
    // even if nothing had ever moved.
    EXPECT_NE(b.bank().tapPigTextRect->anchoredPosition.y, rest.y);
    b.h.Seconds(PiggyBank::CONTROLS_RETURN_TIME);
    b.ui().ClosePiggyBankCanvas();
    b.h.Frames(2);
    b.ui().OpenPiggyBankCanvas();
    b.h.Frames(2);
    EXPECT_EQ(b.bank().TapCount(), 0);
    EXPECT_EQ(b.prompt(), "TAP PIG!");
    EXPECT_EQ(b.bank().tapPigTextRect->anchoredPosition.y, rest.y);
    EXPECT_TRUE(b.bank().tapPigButton->interactable);
}

TEST(PiggyBankScreen, ThePigWonCanBeEquippedAndThenPlayed) {
    // Marking the first win as done keeps the popup away and lifts the Common-only rule, so the
    // rarity text below has to allow for three tiers.
    Bank b(100, [](SaveFile& s) { s.hasWonPigOnGacha = true; });
    b.breakBank();
    b.h.Seconds(PiggyBank::CONTROLS_RETURN_TIME + 0.2);
    ASSERT_FALSE(b.page().upgradePopupNotice->ActiveSelf());
    const std::string won = b.bank().NewPig()->PigID();
    const Rarity rarity = b.bank().NewPig()->Rarity();
    EXPECT_EQ(b.bank().pigUnlockRarity->text,
              rarity == Rarity::Rare ? "Rare" : rarity == Rarity::Common ? "Common" : "Uncommon");
    // The pig won must not be the equipped one already, or equipping it would prove nothing.
    ASSERT_NE(b.save().CurrentPig(), won);
    EXPECT_FALSE(b.bank().equipButtonScript->IsSelected());
    b.ui().EquipButton();
    EXPECT_EQ(b.save().CurrentPig(), won);
    EXPECT_TRUE(b.bank().equipButtonScript->IsSelected());
    EXPECT_EQ(b.onDisk().CurrentPig, won);
    b.ui().ClosePiggyBankCanvas();
    b.ui().Hide(false, false);
    // The run is started once the menu has finished moving out.
    b.h.RunUntil([&] { return !b.ui().IsMoving(); }, 3.0);
    ASSERT_TRUE(b.h.StartRun());
    ASSERT_FALSE(b.h.GetManager().InGamePigs().empty());
    EXPECT_EQ(b.h.GetManager().InGamePigs().front()->PigID(), won);
}

TEST(PiggyBankScreen, TheFirstWinsPopupEquipsThePigAndTheBarShowsItsGift) {
    Bank b(100);
    b.breakBank();
    b.h.Seconds(PiggyBank::CONTROLS_RETURN_TIME + 0.2);
    ASSERT_TRUE(b.page().upgradePopupNotice->ActiveSelf());
    const std::string won = b.bank().NewPig()->PigID();
    b.h.Seconds(0.5);
    // Tapped where the player sees it: over the bank that is still open.
    b.h.Tap(*b.h.Find("CollectButton"));
    b.h.Frames(1);
    EXPECT_TRUE(b.page().UpgradePopupClosing()) << "the popup took the tap";
    EXPECT_EQ(b.save().CurrentPig(), won);
    // The roll leaves 0 after a new pig or 20 after a duplicate, so anything above that came from
    // the popup. The gift's size is left open.
    EXPECT_GT(b.balance(), b.bank().LastRollWasDuplicate() ? 20 : 0) << "the popup's gift";
    EXPECT_EQ(b.ui().CoinkBar()->currentCoinks->text, CoinkProgressBar::Label(b.balance(), b.h.Prices().rollPrice));
}

TEST(PiggyBankScreen, TheResultOffersAnotherRollOnceTheFirstWinsGiftPaysForIt) {
    Bank b(150);
    b.breakBank();
    // The sums below depend on a new pig: 150 - 100 = 50, where a duplicate would leave 70.
    ASSERT_FALSE(b.bank().LastRollWasDuplicate()) << "the first roll of a save, with only the starting pigs";
    ASSERT_EQ(b.balance(), 50);
    EXPECT_FALSE(b.bank().rollAgainButton->ActiveSelf());
    b.h.Seconds(PiggyBank::CONTROLS_RETURN_TIME + 0.5);
    ASSERT_TRUE(b.page().upgradePopupNotice->ActiveSelf());
    b.page().HideUpgradePopupNotice();
    // Hiding the popup has paid the gift, 50 + 50 = 100, which is exactly the price of a roll. The
    // button has to appear although the result was already on screen.
    ASSERT_EQ(b.balance(), 100);
    EXPECT_TRUE(b.bank().rollAgainButton->ActiveSelf()) << "the gift pays for another roll";
    EXPECT_EQ(b.counter(), "100");
}

TEST(PiggyBankScreen, AtTheMenuTheFirstWinsGiftWakesTheBarsPigButShowsNoBubbles) {
    Bank b(220);
    b.breakBank();
    b.h.Seconds(PiggyBank::CONTROLS_RETURN_TIME + 0.5);
    ASSERT_TRUE(b.page().upgradePopupNotice->ActiveSelf());
    b.page().HideUpgradePopupNotice();
    b.h.Seconds(1.0);
    // The bar's pig is expected to be full only when the balance covers a roll, so that is made
    // sure of first.
    ASSERT_GE(b.balance(), b.h.Prices().rollPrice);
    EXPECT_TRUE(b.ui().CoinkBar()->coinkFillBarPigAnimator->GetBool("Full"));
    for (const char* bubble : {"ThotBubble", "GachaBubble", "AdBubble"}) EXPECT_FALSE(b.h.Shown(bubble)) << bubble;
}

TEST(PiggyBankScreen, TheOddsCountThePigsStillLockedInEachTier) {
    // Counted from the catalogue so that the expected text follows when pigs are added to it.
    int commons = 0, rares = 0;
    for (const PigEntry& p : CataloguePigs()) {
        commons += p.rarity == Rarity::Common ? 1 : 0;
        rares += p.rarity == Rarity::Rare ? 1 : 0;
    }
    // The saves below own two Commons and one Rare, so the catalogue must have at least that many.
    ASSERT_GE(commons, 2);
    ASSERT_GE(rares, 1);
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "a pig won before" : "a new save");
        Bank b(0, [&](SaveFile& s) {
            Own(s, PigOf(Rarity::Common, 0));
            Own(s, PigOf(Rarity::Common, 1));
            Own(s, PigOf(Rarity::Rare, 0));
            s.hasWonPigOnGacha = won;
        });
        ASSERT_FALSE(b.bank().oddsPanel->ActiveSelf());
        b.bank().ToggleOdds();
        ASSERT_TRUE(b.bank().oddsPanel->ActiveSelf());
        const std::string odds = b.bank().oddsText->text;
        // Builds a tier's text as the panel shows it: ("Common", 70, 3, 5) gives "Common  70 %",
        // then on a smaller second line "3 of 5 pigs still to win".
        const auto tier = [](const char* name, int percent, int locked, int of) {
            return std::string(name) + "  " + std::to_string(percent) + " %\n<size=75%>" + std::to_string(locked) +
                   " of " + std::to_string(of) + " pigs still to win";
        };
        // Two Commons are owned, so two fewer are locked. The search is case-sensitive, so
        // "Common" cannot match inside "Uncommon".
        EXPECT_NE(odds.find(tier("Common", 70, commons - 2, commons)), std::string::npos) << odds;
        EXPECT_NE(odds.find(tier("Rare", 10, rares - 1, rares)), std::string::npos) << odds;
        EXPECT_NE(odds.find("Uncommon  20 %"), std::string::npos) << odds;
        // The note must be there on a new save and absent once a pig has been won; comparing with
        // !won checks both directions in one line.
        EXPECT_EQ(odds.find("first pig is always Common") != std::string::npos, !won) << odds;
        b.bank().ToggleOdds();
        EXPECT_FALSE(b.bank().oddsPanel->ActiveSelf());
    }
}

}  // namespace
}  // namespace oink
