// The piggy bank and the first win's popup by keyboard alone: the focus frame shows on the bank,
// Space and Enter tap it, Esc leaves as the back button does and never during a roll, and the
// popup takes its keys instead of letting them reach the screens behind it.
#include <gtest/gtest.h>

#include <string>

#include "collection/MenuTestKit.h"
#include "piggybank/PiggyBank.h"
#include "platform/input/Input.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace oink {
namespace {

using Key = KeyEvent::Key;

// The menu with enough coinks for a roll, driven through the keyboard queue. The flag passed in
// says whether a pig was won before, and with it whether the first win's popup follows the reveal.
struct KeyedBank : Menu {
    explicit KeyedBank(bool wonBefore)
        : Menu([=](SaveFile& s) {
              s.coinksValue = 300;
              s.hasWonPigOnGacha = wonBefore;
          }) {}
    PiggyBank& bank() { return *ui().PiggyBank(); }
    // One frame runs after each key, so its effect can be checked straight away and two keys never
    // share a frame.
    void key(Key k) {
        h.GetWorld().GetInput().PushKey({k});
        h.Frames(1);
    }
    // Gives an empty name when nothing has the focus, so the loops below can compare it without a
    // null check.
    [[nodiscard]] std::string focused() {
        const Component* c = KeyboardNavigation::Focused(h.GetWorld());
        return c != nullptr ? c->GetObject().Name() : "";
    }
    bool bankShown() { return h.Shown("PiggyBankCanvas"); }
    /// From the title, by keys only: the Pigs tab, then the bank's button on the page.
    void openByKeys() {
        // The number of presses is bounded, so a tab that can't be reached fails the check below
        // instead of looping forever.
        for (int i = 0; i < 10 && focused() != "PigSelectTab"; ++i) key(Key::Tab);
        ASSERT_EQ(focused(), "PigSelectTab");
        key(Key::Enter);
        h.Seconds(1.0);
        for (int i = 0; i < 20 && focused() != "PiggyBankButton"; ++i) key(Key::Tab);
        ASSERT_EQ(focused(), "PiggyBankButton");
        key(Key::Enter);
        h.Frames(2);
        ASSERT_TRUE(bankShown());
    }
    /// Three taps by key, each once the bank takes it again.
    void breakByKeys(Key first, Key second, Key third) {
        key(first);
        ASSERT_EQ(bank().TapCount(), 1);
        // Only the first tap is followed by a wait; the third key goes in on the frame after the
        // second.
        ASSERT_TRUE(h.RunUntil([&] { return !bank().TapIsBusy(); }, 3.0));
        key(second);
        ASSERT_EQ(bank().TapCount(), 2);
        key(third);
        ASSERT_NE(bank().NewPig(), nullptr);
    }
};

TEST(PiggyBankKeys, TheFocusFrameShowsOnTheBankAndSpaceAndEnterTapIt) {
    KeyedBank m(true);
    // Noted before any key is pressed: Space or Enter reaching the page behind the bank could
    // equip another pig, and the comparison at the end would show it.
    const std::string equipped = m.save().CurrentPig();
    m.openByKeys();
    EXPECT_EQ(m.focused(), "Bank") << "the bank takes the focus as its screen opens";
    ASSERT_TRUE(KeyboardNavigation::FocusShown(m.h.GetWorld()));
    m.h.Frames(1);
    const int w = m.h.GetWorld().GetRender().ScreenWidth(), hgt = m.h.GetWorld().GetRender().ScreenHeight();
    const Rect frame = m.h.Find("KeyboardFrame")->GetComponent<RectTransform>()->ScreenRect(w, hgt);
    const Rect bank = m.bank().tapPigButton->GetObject().GetComponent<RectTransform>()->ScreenRect(w, hgt);
    // Containing the centre and being at least as large both ways allows the frame a margin of any
    // size round the button.
    EXPECT_TRUE(frame.Contains(bank.Center()) && frame.width >= bank.width && frame.height >= bank.height)
        << "the gold frame sits round the bank";

    m.breakByKeys(Key::Space, Key::Enter, Key::Space);
    EXPECT_EQ(m.save().CurrentPig(), equipped) << "the keys tapped the bank and nothing else";
    // Still in the menu state, so none of the keys started a run.
    EXPECT_EQ(m.h.GetManager().GS(), Manager::GameState::Menu);
}

TEST(PiggyBankKeys, EscIsTheBackButtonWhileItShowsAndNothingWhileARollIsUnderWay) {
    KeyedBank m(true);
    m.openByKeys();
    m.key(Key::Space);
    // The first tap hides the back button, and Esc follows that button: with it hidden, the key
    // must do nothing at all.
    ASSERT_FALSE(m.bank().piggyBankBackButton->ActiveInHierarchy());
    m.key(Key::Escape);
    EXPECT_TRUE(m.bankShown()) << "after the first tap the bank is not left";
    EXPECT_EQ(m.ui().GetAnimState(), UIScript::AnimState::PigSelect) << "nor does Esc reach the panel behind it";

    ASSERT_TRUE(m.h.RunUntil([&] { return !m.bank().TapIsBusy(); }, 3.0));
    m.key(Key::Space);
    m.key(Key::Space);
    ASSERT_NE(m.bank().NewPig(), nullptr);
    // Lands inside the reveal, after the pig is known and before the back button returns.
    m.h.Seconds(1.0);
    m.key(Key::Escape);
    EXPECT_TRUE(m.bankShown()) << "nor during the reveal";
    EXPECT_EQ(m.ui().GetAnimState(), UIScript::AnimState::PigSelect);

    // Waits for the button itself rather than a fixed time, since its return is what makes Esc
    // work again.
    ASSERT_TRUE(m.h.RunUntil([&] { return m.bank().piggyBankBackButton->ActiveInHierarchy(); }, 6.0));
    m.h.Frames(1);
    EXPECT_EQ(m.focused(), "PiggyBankBackButton") << "with the bank used up, the way back has the focus";
    m.key(Key::Escape);
    EXPECT_FALSE(m.bankShown()) << "the back button shows: Esc is its press";
    EXPECT_EQ(m.ui().GetAnimState(), UIScript::AnimState::PigSelect) << "back on the page it came from";
}

// Each press takes away one layer: the first closes the odds and keeps the bank open, the second
// leaves the bank.
TEST(PiggyBankKeys, EscPutsTheOddsAwayBeforeLeavingTheBank) {
    KeyedBank m(true);
    m.openByKeys();
    m.bank().ToggleOdds();
    ASSERT_TRUE(m.bank().oddsPanel->ActiveInHierarchy());
    m.key(Key::Escape);
    EXPECT_FALSE(m.bank().oddsPanel->ActiveInHierarchy());
    EXPECT_TRUE(m.bankShown());
    m.key(Key::Escape);
    EXPECT_FALSE(m.bankShown());
}

TEST(PiggyBankKeys, TheFirstWinsPopupTakesEscAndEnterAsItsButton) {
    // Each key gets a fresh game, because the popup belongs to the first win and its gift is paid
    // once per save.
    for (const Key k : {Key::Escape, Key::Enter}) {
        SCOPED_TRACE(k == Key::Escape ? "Esc" : "Enter");
        KeyedBank m(false);
        m.openByKeys();
        m.breakByKeys(Key::Enter, Key::Enter, Key::Enter);
        ASSERT_TRUE(m.h.RunUntil([&] { return m.h.Shown("UpgradePopupNotice"); }, 6.0));
        // Gives the popup time to open before its focus is read and its key pressed.
        m.h.Seconds(0.5);
        EXPECT_EQ(m.focused(), "CollectButton");
        // Read after the roll has been paid, so the gift is the only difference the checks below
        // can see.
        const int before = m.save().CurrentSaveFile().coinksValue;
        m.key(k);
        EXPECT_EQ(m.save().CurrentSaveFile().coinksValue, before + m.h.Prices().firstWinGift)
            << "the gift is collected";
        m.key(Key::Escape);  // while the popup closes, Esc stays with it
        // Long enough for the popup to finish closing, so a second payment from the extra Esc
        // would show in the balance.
        m.h.Seconds(2.0);
        EXPECT_FALSE(m.h.Shown("UpgradePopupNotice"));
        EXPECT_EQ(m.save().CurrentSaveFile().coinksValue, before + m.h.Prices().firstWinGift) << "and only once";
        EXPECT_TRUE(m.bankShown()) << "the bank under the popup stays";
        EXPECT_EQ(m.ui().GetAnimState(), UIScript::AnimState::PigSelect) << "and the panel under the bank";
    }
}

}  // namespace
}  // namespace oink
