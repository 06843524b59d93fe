// A balance near the most a save holds: every way the game adds coinks stops at the limit, the
// file keeps it, and the next start plays on with it (a sum that wrapped below 0 used to be
// repaired to 0 there, losing every coink).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/AdManager.h"
#include "coins/Coink.h"
#include "collection/MenuTestKit.h"
#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "platform/io/Files.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Graphic.h"
#include "save/SaveFileJson.h"

namespace oink {
namespace {

// The expected balance is the wallet's own limit, so the checks follow it if it changes.
constexpr int MAX = Wallet::MAX_COINKS;

void WatchAndCollectAReward(GameHarness& h) {
    SaveFile& s = h.GetSave().MutableSaveFile();
    s.showAdState = ShowAdState::Normal;
    // Sets up the state in which an ad is offered, without playing the games that lead to it.
    s.gamesSinceAdShown = 4;  // the ad is due
    h.GetSession().Scene().ads->PlaceBubblesAndRunBubbleLogic(5);
    h.Seconds(2.0);
    // The outcome is set before the bubble is pressed, so it is ready when the ad is shown.
    h.Ads().SetResult(ShowResult::Finished);
    // A failed ASSERT leaves only this helper; the test itself goes on to its balance checks.
    ASSERT_TRUE(h.Press("AdBubble"));
    h.Frames(1);
    ASSERT_TRUE(h.Press("RewardCollectButton"));
}

void TakeTheFirstWinsGift(GameHarness& h) {
    PigSelectMenu& page = *h.GetUI().PigSelect();
    page.ShowUpgradePopupNotice();
    h.Seconds(0.5);
    page.HideUpgradePopupNotice();
}

void CatchACoinInARun(GameHarness& h) {
    ASSERT_TRUE(h.StartRun() && h.RunUntilState(Manager::GameState::GameStarted, 1.0));
    Coink* coin = h.GetEntities().GetCoink();
    ASSERT_NE(coin, nullptr);
    // The coin is followed over many frames, so the conditions below hold this Ref and not the raw
    // pointer.
    const Ref<Coink> ref = coin;
    coin->Activate({0.0f, 4.0f, 0.0f});
    // A coin cannot be collected straight after it is dropped; its trigger is switched on a little
    // later.
    ASSERT_TRUE(h.RunUntil([&] { return ref->pigTrigger->Enabled(); }, 3.0));
    ref->AddCoinkAndDeactivate();
    // The coin is in use until it has landed at the counter, so the run is not ended with it still
    // flying.
    ASSERT_TRUE(h.RunUntil([&] { return !ref->IsInUse(); }, 2.0));
    ASSERT_TRUE(h.ReachGameOverScreen());  // the run's end writes the file
}

int OnDisk(const GameHarness& h) {
    SaveFile file;
    std::string error;
    // Reads the file itself and not the session's copy. This has to be EXPECT, because ASSERT
    // returns without a value and does not compile in a function that returns int.
    EXPECT_TRUE(FromJson(Files::ReadAll(h.SavePath()).value_or("{}"), file, error)) << error;
    return file.coinksValue;
}

TEST(BalanceLimit, CoinksAddedToALargeBalanceStopAtTheMostASaveHoldsAndSurviveTheNextStart) {
    // 2147483640 is 7 below the largest 32-bit int, so a plain sum with a reward of 8 or more
    // would wrap to a negative number. The gift starts 10 below the limit and must reach it
    // exactly; the coin starts at the limit and must add nothing.
    const struct {
        const char* name;
        int start;
        std::function<void(GameHarness&)> add;
    } cases[] = {
        {"the reward of a watched ad", 2147483640, &WatchAndCollectAReward},
        {"the first win's gift", MAX - 10, &TakeTheFirstWinsGift},
        {"a coin caught at the most", MAX, &CatchACoinInARun},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = MakeTempFolder("oink-limit");
        {
            // The first session lives in a block of its own, so it is gone before the second one
            // opens the same folder.
            HarnessOptions options;
            options.dataFolder = folder;
            options.save = [&](SaveFile& s) {
                // A new game would open the how-to-play window over the menu.
                s.newGame = false;
                s.coinksValue = c.start;
            };
            GameHarness h(options);
            ASSERT_TRUE(h.ReachMenu());
            c.add(h);
            EXPECT_EQ(h.GetSave().GetWallet().Balance(), MAX);
            EXPECT_EQ(OnDisk(h), MAX);
        }
        // No save callback this time: the balance has to come from the file the first session
        // left.
        HarnessOptions again;
        again.dataFolder = folder;
        GameHarness next(again);
        ASSERT_TRUE(next.ReachMenu());
        EXPECT_EQ(next.GetSave().GetWallet().Balance(), MAX) << "the next start keeps every coink";
        EXPECT_EQ(next.GetManager().coinkText->text, std::to_string(MAX));
        RemoveFolder(folder);
    }
}

}  // namespace
}  // namespace oink
