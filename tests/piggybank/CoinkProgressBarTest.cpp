// The coin progress bar: its two width rules and its fill after a run.
#include <gtest/gtest.h>

#include <string>

#include "collection/MenuTestKit.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "model/AnimatorParameters.h"
#include "piggybank/CoinkProgressBar.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "save/SaveManager.h"

namespace oink {
namespace {

TEST(CoinkProgressBar, WidthsOfTheRefreshAndTheRollForms) {
    constexpr int PRICE = 100;  // the rules' own figures below are for a roll of 100
    struct Case {
        int balance;
        float refresh, roll;
    };
    const Case cases[] = {
        {0, 20.0f, 20.0f},   {50, 20.0f + 740.0f * 50.0f / 99.0f, 390.0f}, {99, 760.0f, 752.6f},
        {100, 760.0f, 760.0f}, {150, 760.0f, 760.0f},                        {-5, 20.0f, 20.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CoinkProgressBar::RefreshWidth(c.balance, PRICE), c.refresh, 0.01f) << c.balance;
        EXPECT_NEAR(CoinkProgressBar::RollWidth(c.balance, PRICE), c.roll, 0.01f) << c.balance;
    }
    EXPECT_EQ(CoinkProgressBar::Label(37, PRICE), "37 / 100");
}

// Drives a bar of its own on a separate object, so a test decides when it initialises and updates
// while the harness supplies the wallet, the prices and the clock.
class CoinkBarFill : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.ReachMenu());
        // Wired before it wakes, as the scene builder wires it: it listens to the wallet at once.
        World::BuildScope build(game.GetWorld());
        Object& o = game.GetWorld().CreateObject("TestCoinBar");
        fill = &o.AddComponent<RectTransform>();
        label = &o.AddComponent<Text>();
        pig = &o.AddComponent<Animator>();
        bar = &o.AddComponent<CoinkProgressBar>();
        bar->wallet = &game.GetWallet();
        bar->coinkFillBar = fill;
        bar->currentCoinks = label;
        bar->coinkFillBarPigAnimator = pig;
    }
    // Writes the saved figure directly instead of going through the wallet's Add; the tests then
    // call the bar's method under test themselves.
    void Balance(int coinks) { game.GetSave().MutableSaveFile().coinksValue = coinks; }
    [[nodiscard]] bool Full() const { return pig->GetBool(AnimParams::FULL); }
    [[nodiscard]] int Price() { return game.Prices().rollPrice; }

    GameHarness game;
    RectTransform* fill = nullptr;
    Text* label = nullptr;
    Animator* pig = nullptr;
    CoinkProgressBar* bar = nullptr;
};

// Initialize draws the old balance and UpdateCoinks starts the fill towards the new one, so the
// balance has to change between the two calls.
TEST_F(CoinkBarFill, ARiseFrom40To70WaitsASecondThenCountsUpAndSettles) {
    Balance(40);
    bar->Initialize();
    const float start = fill->sizeDelta.x;
    // The starting width follows the refresh form: 20 + 740 * 40 / 99 = 318.99.
    EXPECT_NEAR(start, CoinkProgressBar::RefreshWidth(40, Price()), 0.01f);
    Balance(70);
    bar->UpdateCoinks();
    EXPECT_FALSE(Full());
    game.Seconds(0.9);
    EXPECT_FLOAT_EQ(fill->sizeDelta.x, start) << "nothing moves in the first second";
    EXPECT_EQ(label->text, "40 / 100");
    int shown = 40;
    float width = start;
    // The condition doubles as the check of each step on the way. std::stoi stops at the first
    // character that is not part of the number, so "40 / 100" reads as 40.
    ASSERT_TRUE(game.RunUntil([&] {
        // The label follows the width, never backwards, never past the target.
        const int now = std::stoi(label->text);
        EXPECT_GE(now, shown);
        EXPECT_LE(now, 70);
        EXPECT_GE(fill->sizeDelta.x, width - 0.01f);
        shown = now;
        width = fill->sizeDelta.x;
        return !bar->Filling();
    }, 3.0));
    EXPECT_GT(shown, 40) << "the label counted up on the way";
    // The fill settles on the roll form, 20 + 740 * 70 / 100 = 538; the refresh form would give
    // 543.23.
    EXPECT_NEAR(fill->sizeDelta.x, 538.0f, 0.01f);
    EXPECT_EQ(label->text, "70 / 100");
    EXPECT_EQ(bar->LastCoinkAmount(), 70);
}

TEST_F(CoinkBarFill, AboveOneHundredTheBarIsFullAtOnceAndThePigTurnsFull) {
    Balance(120);
    bar->Initialize();
    Balance(150);
    bar->UpdateCoinks();
    // No time passes between the update and these checks, so the flag, the width and the label
    // must all be set within the call.
    EXPECT_TRUE(Full());
    EXPECT_FLOAT_EQ(fill->sizeDelta.x, 760.0f);
    EXPECT_EQ(label->text, "150 / 100");
    EXPECT_FALSE(bar->Filling()) << "no wait";
    // Still the balance Initialize saw: this direct path does not move the last amount on, whereas
    // a completed fill does.
    EXPECT_EQ(bar->LastCoinkAmount(), 120);
}

TEST_F(CoinkBarFill, ABalanceThatWentDownJumpsAfterTheWaitWithoutAnimation) {
    Balance(80);
    bar->Initialize();
    Balance(50);
    bar->UpdateCoinks();
    game.Seconds(0.5);
    EXPECT_NEAR(fill->sizeDelta.x, CoinkProgressBar::RefreshWidth(80, Price()), 0.01f);
    // Together with the 0.5 before it this makes 1.05 seconds, just past the one-second wait, so a
    // bar that animated downwards would still be filling.
    game.Seconds(0.55);
    EXPECT_FALSE(bar->Filling());
    EXPECT_NEAR(fill->sizeDelta.x, 390.0f, 0.01f);
    EXPECT_EQ(label->text, "50 / 100");
}

TEST_F(CoinkBarFill, TheRollFormSaysWhetherAnotherRollCanBePaid) {
    // 20 comes after 100 on purpose: the pig's flag must be cleared again, not only set.
    for (const auto& [coinks, full] : {std::pair{99, false}, std::pair{100, true}, std::pair{20, false}}) {
        Balance(coinks);
        EXPECT_EQ(bar->RollRefresh(), full) << coinks;
        EXPECT_EQ(Full(), full) << coinks;
        EXPECT_NEAR(fill->sizeDelta.x, CoinkProgressBar::RollWidth(coinks, Price()), 0.01f);
    }
}

// The menu's own bar, on a save with a ranked pig to upgrade.
struct MenuBar : Menu {
    explicit MenuBar(int coinks)
        : Menu([=](SaveFile& s) {
              Own(s, PigOf(Rarity::Common), 1);
              s.coinksValue = coinks;
          }) {}
    CoinkProgressBar& bar() { return *ui().CoinkBar(); }
    std::string label() { return bar().currentCoinks->text; }
    bool full() { return bar().coinkFillBarPigAnimator->GetBool(AnimParams::FULL); }
    /// One rank bought in the showcase, as its upgrade button and "Let's do it!" do.
    void BuyRank() {
        // The pauses give the showcase time between opening the upgrade and confirming it, and
        // again before another rank is bought.
        showcase().UpgradeButton();
        h.Seconds(0.4);
        showcase().LetsDoIt();
        h.Seconds(0.6);
    }
};

TEST(CoinkBarOnTheMenu, RanksBoughtShowAtOnceOnTheBarAndItsPig) {
    MenuBar m(350);
    m.OpenPage();
    ASSERT_EQ(m.label(), "350 / 100");
    m.Inspect(PigOf(Rarity::Common));
    m.BuyRank();
    m.BuyRank();
    ASSERT_EQ(m.save().GetPigRank(PigOf(Rarity::Common)), 3);
    m.showcase().BackButton();
    // Two ranks at 50 each: 350 - 100 = 250.
    EXPECT_EQ(m.label(), "250 / 100") << "not the 350 of before the ranks";
    EXPECT_FLOAT_EQ(m.bar().Width(), CoinkProgressBar::COINK_BAR_MAX);
    EXPECT_TRUE(m.full());

    // Under the price of a roll the pig is no longer full.
    MenuBar low(140);
    low.OpenPage();
    low.Inspect(PigOf(Rarity::Common));
    low.BuyRank();
    ASSERT_EQ(low.save().GetWallet().Balance(), 90);
    // Read with the showcase still open, so the bar must follow the purchase without waiting for
    // the way back.
    EXPECT_EQ(low.label(), "90 / 100");
    // The refresh form again: 20 + 740 * 90 / 99 = 692.73, where the roll form would give 686.
    EXPECT_NEAR(low.bar().Width(), CoinkProgressBar::RefreshWidth(90, low.h.Prices().rollPrice), 0.01f);
    EXPECT_FALSE(low.full());
}

TEST(CoinkBarOnTheMenu, ARunsCoinksReachTheBarWithTheFillAfterIt) {
    MenuBar m(40);
    ASSERT_EQ(m.label(), "40 / 100");
    ASSERT_TRUE(m.h.StartRun() && m.h.RunUntilState(Manager::GameState::GameStarted, 1.0));
    m.save().GetWallet().Add(30);  // as the coins of the run do
    m.h.Frames(2);
    EXPECT_EQ(m.label(), "40 / 100") << "the run's coinks wait for the fill";
    ASSERT_TRUE(m.h.ReachGameOverScreen());
    // The start of the fill is awaited first. The bar is not filling before it begins either, so
    // the next wait alone could end at once and prove nothing.
    ASSERT_TRUE(m.h.RunUntil([&] { return m.bar().Filling(); }, 2.0));
    ASSERT_TRUE(m.h.RunUntil([&] { return !m.bar().Filling(); }, 4.0));
    // Compared with the wallet and not with a fixed 70, since the run itself may have added
    // coinks.
    EXPECT_EQ(m.label(), CoinkProgressBar::Label(m.save().GetWallet().Balance(), m.h.Prices().rollPrice));
    EXPECT_EQ(m.bar().LastCoinkAmount(), m.save().GetWallet().Balance());
}

}  // namespace
}  // namespace oink
