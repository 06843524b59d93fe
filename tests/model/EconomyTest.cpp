// The prices and rewards are the content's economy block: another block changes every price the
// player reads and pays, so no number typed elsewhere can hold on to the old ones.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdManager.h"
#include "collection/MenuTestKit.h"
#include "collection/PigRankScript.h"
#include "piggybank/CoinkProgressBar.h"
#include "piggybank/GachaManager.h"
#include "piggybank/PiggyBank.h"
#include "piggybank/PiggyBankPurchase.h"
#include "platform/ui/Graphic.h"
#include "scene/GameScene.h"

namespace oink {
namespace {

// None of them is today's: a label or a charge still typed in the code shows up as a mismatch.
constexpr const char* ODD_ECONOMY =
    R"({"economy":{"rollPrice":60,"rankPrice":30,"duplicateRefund":10,"adReward":7,"firstWinGift":15}})";

// Starts a whole game on the patched economy block, with the given balance and one common pig
// owned at rank 1. The owned pig gives the rank tests something to upgrade, and it also means that
// a roll can come out as a duplicate.
struct OddEconomy {
    // The options have to be complete before the harness is constructed, so a lambda called on the
    // spot fills them inside the member initialiser. The balance is captured by value, because the
    // save callback is handed on inside the options.
    explicit OddEconomy(int coinks)
        : h([&] {
              HarnessOptions options;
              options.tuningPatch = ODD_ECONOMY;
              options.save = [coinks](SaveFile& s) {
                  s.newGame = false;
                  s.coinksValue = coinks;
                  Own(s, PigOf(Rarity::Common), 1);
              };
              return options;
          }()) {
        // A constructor cannot use the ASSERT forms, which return from the enclosing function, so
        // a failure here is recorded and the test body still runs.
        EXPECT_TRUE(h.ReachMenu());
    }
    int Balance() { return h.GetWallet().Balance(); }
    static std::string TextOf(const Object* o) {
        const Text* t = o != nullptr ? o->GetComponent<Text>() : nullptr;
        return t != nullptr ? t->text : "(no label)";
    }
    /// Every label at or below the object, one a line.
    static std::string TextsUnder(const Object* o) {
        // A missing object yields a readable text instead of a null dereference, so the comparison
        // that uses it fails with a message.
        if (o == nullptr) return "(no object)";
        std::string all = TextOf(o) + "\n";
        // Depth first, parent before children. An object without a label adds its own "(no label)"
        // line, and since each label ends in a line break, a phrase searched for has to stand
        // within one label.
        for (const Transform* child : o->GetTransform().Children()) all += TextsUnder(&child->GetObject());
        return all;
    }
    GameHarness h;
};

TEST(Economy, EveryPriceShownIsTheContentsOwn) {
    // 130 is above the roll's price of 60, so the coin bar must read "130 / 60": the balance is
    // not cut down to the price.
    OddEconomy g(130);
    UIScript& ui = g.h.GetUI();
    PiggyBank& bank = *ui.PiggyBank();
    const Transform* tag = g.h.Find("PriceGroup")->GetTransform().Find("Price");
    ASSERT_NE(tag, nullptr);
    const struct {
        const char* where;
        std::string shown;
        std::string expected;
    } labels[] = {
        {"the bank's price tag", OddEconomy::TextOf(&tag->GetObject()), "60"},
        {"the coin bar", ui.CoinkBar()->currentCoinks->text, "130 / 60"},
        {"a rank's price", ui.Showcase()->PigRankScriptObj->upgradeCoinkAmountLabel->text, "30"},
        {"the ad's reward", OddEconomy::TextOf(g.h.Find("Amount")), "+7 coinks"},
    };
    // These labels hold little more than the figure, so the whole text must match; the sentences
    // below are only searched for the part that carries the number.
    for (const auto& l : labels) EXPECT_EQ(l.shown, l.expected) << l.where;
    const struct {
        const char* where;
        std::string text;
        const char* says;
    } sentences[] = {
        {"a duplicate's headline", OddEconomy::TextOf(bank.dupePigText.Get()), "10 coinks back"},
        {"the bank short of coinks", OddEconomy::TextOf(bank.notAvailableDescription.Get()), "with 60 coinks"},
        {"the odds", bank.OddsDescription(), "gives 10 coinks back"},
        {"the ad's bubble", OddEconomy::TextsUnder(g.h.Find("AdBubble")), "for 7 coinks"},
        {"the first win's popup", OddEconomy::TextsUnder(g.h.Find("UpgradePopupNotice")), "Here are 15 coinks"},
        {"its button", OddEconomy::TextsUnder(g.h.Find("CollectButton")), "Collect 15"},
    };
    for (const auto& s : sentences) EXPECT_NE(s.text.find(s.says), std::string::npos) << s.where << ": " << s.text;
}

TEST(Economy, EveryPricePaidAndRewardEarnedIsTheContentsOwn) {
    {
        // Each block starts a game of its own, so no balance or rank carries over from one case to
        // the next.
        OddEconomy g(130);
        const RollOutcome roll = PiggyBankPurchase::BuyRoll(*g.h.GetSession().Scene().gacha, g.h.GetSave());
        ASSERT_TRUE(roll.pig);
        // The pig drawn may be the one already owned, so both results are allowed: 130 - 60 = 70
        // for a new pig, 130 - 60 + 10 = 80 for a duplicate.
        EXPECT_EQ(g.Balance(), roll.duplicate ? 130 - 60 + 10 : 130 - 60) << "a roll";
    }
    {
        OddEconomy g(59);
        EXPECT_FALSE(PiggyBankPurchase::BuyRoll(*g.h.GetSession().Scene().gacha, g.h.GetSave()).pig)
            << "one coink short of the roll";
        EXPECT_EQ(g.Balance(), 59);
    }
    {
        OddEconomy g(45);
        Showcase& showcase = *g.h.GetUI().Showcase();
        // The showcase upgrades the pig under inspection, so the pig is chosen first; the upgrade
        // then takes two steps, the button and the confirmation.
        g.h.GetUI().PigSelect()->FindEntry(PigOf(Rarity::Common))->PigInspectButtonDown();
        g.h.Frames(1);
        showcase.UpgradeButton();
        g.h.Seconds(0.4);
        showcase.LetsDoIt();
        EXPECT_EQ(g.h.GetSave().GetPigRank(PigOf(Rarity::Common)), 2);
        // 45 - 30 = 15. The starting 45 would not pay for a roll at 60, so a rank charged at the
        // roll's price could not pass.
        EXPECT_EQ(g.Balance(), 15) << "a rank step";
    }
    {
        OddEconomy g(20);
        PigSelectMenu& page = *g.h.GetUI().PigSelect();
        page.ShowUpgradePopupNotice();
        g.h.Seconds(0.5);
        page.HideUpgradePopupNotice();
        // 20 + 15 = 35, read without running another frame: the gift is credited by the hiding
        // call itself, not at the end of an animation.
        EXPECT_EQ(g.Balance(), 35) << "the first win's gift";
    }
    {
        OddEconomy g(20);
        SaveFile& s = g.h.GetSave().MutableSaveFile();
        s.showAdState = ShowAdState::Normal;
        s.gamesSinceAdShown = 4;  // the ad is due
        g.h.GetSession().Scene().ads->PlaceBubblesAndRunBubbleLogic(5);
        g.h.Seconds(2.0);
        // The result is set before the bubble is pressed, so the ad already has its outcome when
        // it is shown.
        g.h.Ads().SetResult(ShowResult::Finished);
        ASSERT_TRUE(g.h.Press("AdBubble"));
        g.h.Frames(1);
        ASSERT_TRUE(g.h.Press("RewardCollectButton"));
        EXPECT_EQ(g.Balance(), 27) << "a watched ad";
    }
}

TEST(Economy, TheBankBubbleAndTheFullBarComeWithTheRollsPrice) {
    // The two balances sit on either side of the price of 60: one coink short is not enough, and
    // exactly the price is.
    for (const auto& [coinks, affordable] : {std::pair{59, false}, std::pair{60, true}}) {
        SCOPED_TRACE(coinks);
        OddEconomy g(coinks);
        EXPECT_EQ(g.h.GetUI().CoinkBar()->coinkFillBarPigAnimator->GetBool("Full"), affordable) << "the bar's pig";
        AdManager& ads = *g.h.GetSession().Scene().ads;
        ads.PlaceBubblesAndRunBubbleLogic(5);
        // The wait matters for the 59 case too: a bubble that only appeared late would still be
        // caught.
        g.h.Seconds(3.0);
        EXPECT_EQ(g.h.Shown("GachaBubble"), affordable) << "the game over's bank bubble";
    }
}

}  // namespace
}  // namespace oink
