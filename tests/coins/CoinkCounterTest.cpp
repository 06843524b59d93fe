// The coin counter through the real scene: it follows every change of the balance by itself, waits
// for the coins still flying to it, and is never left under the menu's overlay by a screen that
// closes over the open panel.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "coins/Coink.h"
#include "coins/CoinkCounter.h"
#include "collection/MenuTestKit.h"
#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "piggybank/PiggyBank.h"
#include "platform/physics/Collider.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/FakeLeaderboard.h"
#include "ui/TutorialWindow.h"

namespace oink {
namespace {

using State = Manager::GameState;

std::string Counter(GameHarness& h) { return h.GetManager().coinkText->text; }

/// A coin dropped at the boat and collected as the boat's pick-up does, once it can be.
Ref<Coink> CollectACoin(GameHarness& h) {
    Coink* coin = h.GetEntities().GetCoink();
    EXPECT_NE(coin, nullptr);
    if (coin == nullptr) return nullptr;
    const Ref<Coink> ref = coin;
    coin->Activate({0.0f, 4.0f, 0.0f});
    EXPECT_TRUE(h.RunUntil([&] { return ref->pigTrigger->Enabled(); }, 3.0));
    ref->AddCoinkAndDeactivate();
    EXPECT_TRUE(ref->IsCollected());
    return ref;
}

TEST(CoinkCounter, OnTheMenuItFollowsEveryChangeOfTheBalance) {
    Menu m([](SaveFile& s) { s.coinksValue = 120; });
    ASSERT_EQ(Counter(m.h), "120");
    const struct {
        const char* name;
        std::function<void(SaveManager&)> change;
        const char* shown;
    } cases[] = {
        {"a spend", [](SaveManager& s) { EXPECT_TRUE(s.GetWallet().TrySpend(50)); }, "70"},
        {"a spend refused", [](SaveManager& s) { EXPECT_FALSE(s.GetWallet().TrySpend(500)); }, "70"},
        {"a gift", [](SaveManager& s) { s.GetWallet().Add(35); }, "105"},
        {"a set", [](SaveManager& s) { s.SetSaveField(SaveFields::COINKS_VALUE, 1234567, false); }, "1234567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(m.save());
        EXPECT_EQ(Counter(m.h), c.shown) << "at once, with nobody refreshing it";
    }
    // A number of its own (a count-down) lasts until the balance moves.
    m.h.GetManager().FakeCoinkCounter(7);
    EXPECT_EQ(Counter(m.h), "7");
    m.save().GetWallet().Add(3);
    EXPECT_EQ(Counter(m.h), "1234570");
}

TEST(CoinkCounter, ACoinOnItsWayIsShownWhenItLandsAndOneTakenBackLetsTheCounterGo) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu() && h.StartRun() && h.RunUntilState(State::GameStarted, 1.0));
    const int before = h.GetSave().GetWallet().Balance();
    const Ref<Coink> first = CollectACoin(h);
    ASSERT_TRUE(first);
    EXPECT_EQ(h.GetSave().GetWallet().Balance(), before + 1) << "counted at the touch";
    EXPECT_EQ(Counter(h), std::to_string(before)) << "shown when it lands";
    ASSERT_TRUE(h.RunUntil([&] { return !first->IsInUse(); }, 2.0));
    EXPECT_EQ(Counter(h), std::to_string(before + 1));
    EXPECT_EQ(h.GetManager().CoinkCounter()->CoinsOnTheirWay(), 0);

    // The run ends with a coin still flying: it is taken back, and the counter waits for it no longer.
    const Ref<Coink> second = CollectACoin(h);
    ASSERT_TRUE(second);
    EXPECT_EQ(Counter(h), std::to_string(before + 1));
    h.GetEntities().ClearCoinks();
    EXPECT_FALSE(second->IsInUse());
    EXPECT_EQ(h.GetManager().CoinkCounter()->CoinsOnTheirWay(), 0);
    EXPECT_EQ(Counter(h), std::to_string(before + 2));
    h.GetSave().GetWallet().Add(10);
    EXPECT_EQ(Counter(h), std::to_string(before + 12)) << "later changes show at once again";
}

// Drawn in front of: a later sorting layer, or the same layer and a higher order.
bool DrawnOver(const Canvas& a, const Canvas& b) {
    const int la = SortingLayers::IndexOf(a.sortingLayer);
    const int lb = SortingLayers::IndexOf(b.sortingLayer);
    return la != lb ? la > lb : a.sortingOrder > b.sortingOrder;
}

TEST(CoinkCounter, AScreenClosedOverTheOpenPanelLeavesTheCounterInFrontOfTheOverlay) {
    const struct {
        const char* name;
        std::function<void(Menu&)> open, close;
    } screens[] = {
        {"leaderboard", [](Menu& m) { m.ui().Leaderboard()->OpenFakeLeaderboard(); },
         [](Menu& m) { m.ui().Leaderboard()->CloseFakeLeaderboard(); }},
        {"how to play", [](Menu& m) { m.ui().HowToPlayButton(); },
         [](Menu& m) {
             m.h.Seconds(0.5);
             m.h.GetManager().GetTutorialWindow()->CloseButton();
             m.h.Seconds(1.5);
         }},
        {"piggy bank", [](Menu& m) { m.ui().OpenPiggyBankCanvas(); }, [](Menu& m) { m.ui().ClosePiggyBankCanvas(); }},
        {"showcase", [](Menu& m) { m.page().OpenShowcase(); }, [](Menu& m) { m.showcase().BackButton(); }},
        {"credits", [](Menu& m) { m.ui().OpenCredits(); }, [](Menu& m) { m.ui().CloseCredits(); }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        Menu m;
        m.OpenPage();
        m.h.Seconds(0.5);  // the overlay is up
        const Canvas& coins = *m.ui().coinkCanvas;
        const Canvas& overlay = *m.ui().darkOut->GetObject().GetComponent<RectTransform>()->GetCanvas();
        ASSERT_TRUE(DrawnOver(coins, overlay));
        screen.open(m);
        m.h.Frames(2);
        screen.close(m);
        m.h.Frames(2);
        EXPECT_TRUE(DrawnOver(coins, overlay)) << "not dimmed: " << coins.sortingLayer << " " << coins.sortingOrder;
        // Closing the panel puts the counter back on its own layer.
        m.ui().HideDarkout();
        m.h.Seconds(1.5);
        EXPECT_EQ(coins.sortingLayer, m.ui().CoinkCanvasDefaultSortingLayer());
        EXPECT_EQ(coins.sortingOrder, m.ui().CoinkCanvasDefaultSortingOrder());
    }
}

}  // namespace
}  // namespace oink
