// The rewarded video and its reward: one payment per show asked for, credited at collect.
#include <string>

#include "ads/AdTestGame.h"
#include "ads/HouseAdPanel.h"
#include "model/AnimatorParameters.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/ui/Selectable.h"
#include "save/SaveFileJson.h"

namespace oink::adtest {
namespace {

// Most tests here take the same path: OfferAd sets a balance and brings up the ad bubble,
// WatchToTheEnd presses it with a finished result, and the test then collects, leaves or repeats a
// report. OnDiskCoinks reads the save file while Save() reads the balance in memory, so a reward
// that was credited but not written shows up as a difference between the two.
class Reward : public AdTest {
protected:
    /// A game over at `coinks` with the ad offered.
    void OfferAd(int coinks) {
        // The balance is set before the bubbles are placed, because it also decides whether the
        // piggy bank shows.
        Save().coinksValue = coinks;
        Pace(ShowAdState::Normal, 4);
        Ads().PlaceBubblesAndRunBubbleLogic(5);
        // The ad bubble appears after 1.5 s and can be pressed only once it is up.
        game.Seconds(2.0);
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // and fails at its next step.
        ASSERT_TRUE(Offered());
    }
    void WatchToTheEnd() {
        // The result is chosen before the press, as the press starts the show that will report it.
        game.Ads().SetResult(ShowResult::Finished);
        ASSERT_TRUE(game.Press("AdBubble"));
        game.Frames(1);
    }
    int OnDiskCoinks() {
        SaveFile file;
        std::string error;
        // A missing file is read as an empty object. The check is an EXPECT because an ASSERT
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(FromJson(Files::ReadAll(game.SavePath()).value_or("{}"), file, error)) << error;
        return file.coinksValue;
    }
    // The tests pass this text to std::stoi, so the counter has to be a plain number.
    std::string Counter() { return game.Find("CoinText")->GetComponent<Text>()->text; }
};

TEST_F(Reward, AFinishedAdOpensTheWindowAndCollectPays25AtOnceAndOnDisk) {
    OfferAd(80);
    WatchToTheEnd();
    // One press asks for one show, of the manager's own placement.
    EXPECT_EQ(game.Ads().Shown(), std::vector<std::string>{AdManager::PLACEMENT_ID});
    EXPECT_TRUE(Ads().RewardWindowShown());
    // Until the reward is collected neither button that leaves the window is there.
    EXPECT_FALSE(game.Shown("RewardBackButton"));
    EXPECT_FALSE(game.Shown("RewardNiceButton"));
    EXPECT_EQ(Save().showAdState, ShowAdState::WatchedAd);
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(Ads().adBubble->ActiveSelf());

    ASSERT_TRUE(game.Press("RewardCollectButton"));
    EXPECT_EQ(Save().coinksValue, 105);
    EXPECT_EQ(OnDiskCoinks(), 105) << "written at collect, before any animation";
    EXPECT_TRUE(Ads().coinkReward->GetBool(AnimParams::COLLECT));
    EXPECT_FALSE(game.Press("RewardCollectButton")) << "collect is no longer interactable";
    // Called directly, past the button that no longer reacts, so the guard against a second
    // payment has to be in RewardCoinks itself.
    Ads().RewardCoinks();  // and a stray second call pays nothing either
    EXPECT_EQ(Save().coinksValue, 105);

    // The counter shows the old balance, then counts up 26 frames from 80 to 105.
    EXPECT_EQ(Counter(), "80");
    // Runs until the first change, so that the samples below start at the first step of the count
    // and not at some frame of the pause before it.
    ASSERT_TRUE(game.RunUntil([&] { return Counter() != "80"; }, 2.0));
    std::vector<int> shown{std::stoi(Counter())};
    for (int i = 0; i < 30; ++i) {
        game.Frames(1);
        shown.push_back(std::stoi(Counter()));
    }
    EXPECT_EQ(shown.front(), 81);
    // One coink per frame: sample 0 is 81, so sample 24 is 81 + 24 = 105. The samples after it
    // show that the count stops there and does not run past the balance.
    EXPECT_EQ(shown[24], 105);
    EXPECT_EQ(shown.back(), 105);
    // 105 coinks and a locked pig: the bubbles come back at once with the piggy bank and a thought.
    ASSERT_EQ(Ads().BubblesInUse().size(), 2u);
    // The watched ad is not offered again, which leaves room for the thought beside the bank.
    EXPECT_EQ(Ads().BubblesInUse()[0], Ads().thotBubble);
    EXPECT_EQ(Ads().BubblesInUse()[1], Ads().gachaBubble);
    EXPECT_TRUE(Ads().gachaBubble->ActiveSelf());
}

// The second pass shows that the timer and the buttons are reset between ads. The checks at 1.4 s
// and 1.55 s lie on either side of the 1.5 s at which the way out appears.
TEST_F(Reward, TheWayOutShowsOneAndAHalfSecondsAfterCollectingEveryTime) {
    // Taken before any window opens, so that both passes compare with the resting order and not
    // with one the window has raised.
    const int coinCanvasOrder = game.Find("CoinkCanvas")->GetComponent<Canvas>()->sortingOrder;
    for (int ad = 0; ad < 2; ++ad) {
        OfferAd(10);
        WatchToTheEnd();
        ASSERT_TRUE(game.Press("RewardCollectButton"));
        game.Seconds(1.4);
        EXPECT_FALSE(game.Shown("RewardBackButton")) << "ad " << ad;
        EXPECT_FALSE(game.Shown("RewardNiceButton")) << "ad " << ad;
        game.Seconds(0.15);
        EXPECT_TRUE(game.Shown("RewardNiceButton")) << "ad " << ad;
        EXPECT_FALSE(game.Shown("RewardBackButton")) << "one way out, not two saying the same, ad " << ad;
        ASSERT_TRUE(game.Press("RewardNiceButton"));
        EXPECT_FALSE(Ads().RewardWindowShown());
        EXPECT_EQ(game.Find("CoinkCanvas")->GetComponent<Canvas>()->sortingOrder, coinCanvasOrder)
            << "the counter goes back behind the menus with the window, ad " << ad;
        Ads().CheckToResetAdShowing();
    }
    // OfferAd sets the balance back to 10 in the second pass, so the end is 10 + 25 = 35 and not
    // 60.
    EXPECT_EQ(Save().coinksValue, 35) << "10 and its 25";
}

TEST_F(Reward, LeavingRightAfterCollectKeepsTheReward) {
    OfferAd(30);
    WatchToTheEnd();
    ASSERT_TRUE(game.Press("RewardCollectButton"));
    // Closes the window while the counter has yet to count up. The payment was made at collect, so
    // only the display is cut short.
    Ads().CloseAdWindow();
    Ads().CheckToResetAdShowing();  // the player starts the next run at once
    EXPECT_EQ(OnDiskCoinks(), 55);
    // Time for whatever the closed window had started to run out. The counter must still end at
    // 55, and the bubbles that follow an undisturbed collect must not come back.
    game.Seconds(3.0);
    EXPECT_EQ(Save().coinksValue, 55);
    EXPECT_EQ(Counter(), "55");
    EXPECT_TRUE(Ads().BubblesInUse().empty()) << "no bubbles come back during the next run";
}

// OnAdFinished is called directly to stand for reports nobody asked for: one before any show, then
// a repeated one and one of another placement after a paid show. Only the show started by the
// bubble pays, so the balance goes from 0 to 25 and stays there.
TEST_F(Reward, OnlyAFinishedShowThatWasAskedForOfThePlacementPays) {
    OfferAd(0);
    LogCapture log;
    // A report with no show asked for: a late or repeated one.
    Ads().OnAdFinished(AdManager::PLACEMENT_ID, ShowResult::Finished);
    EXPECT_FALSE(Ads().RewardWindowShown());
    WatchToTheEnd();
    ASSERT_TRUE(Ads().RewardWindowShown());
    ASSERT_TRUE(game.Press("RewardCollectButton"));
    game.Seconds(2.0);
    ASSERT_TRUE(game.Press("RewardNiceButton"));
    // The service repeats its report, and another placement reports too.
    Ads().OnAdFinished(AdManager::PLACEMENT_ID, ShowResult::Finished);
    Ads().OnAdFinished("interstitial", ShowResult::Finished);
    EXPECT_FALSE(Ads().RewardWindowShown());
    EXPECT_FALSE(Ads().RewardPending());
    EXPECT_EQ(Save().coinksValue, 25);
    EXPECT_TRUE(log.Contains("Ad report ignored: no show was asked for (a repeated or late report)."));
}

TEST_F(Reward, AFailedOrSkippedAdPaysNothingAndTheOfferStays) {
    OfferAd(0);
    // The offer is made once for both results. The second press works only because the failed show
    // left the bubble in place.
    for (const ShowResult result : {ShowResult::Failed, ShowResult::Skipped}) {
        // A new capture for each result, or the error line of the failed show would still be found
        // when the skipped one is checked.
        LogCapture log;
        game.Ads().SetResult(result);
        ASSERT_TRUE(game.Press("AdBubble"));
        game.Frames(1);
        EXPECT_FALSE(Ads().RewardWindowShown());
        EXPECT_TRUE(Offered());
        EXPECT_TRUE(Ads().adBubble->ActiveSelf());
        EXPECT_EQ(log.Contains("The ad did not finish due to an error."), result == ShowResult::Failed);
        EXPECT_EQ(Save().showAdState, ShowAdState::Normal);
    }
    EXPECT_EQ(Save().coinksValue, 0);
}

// A game that dies between the end of the ad and "Collect" keeps the reward for the next start.
TEST(RewardKept, AWatchedAdsRewardOutlivesAGameThatDiesBeforeCollect) {
    // One folder serves all three starts below; it is what carries the reward from one game to the
    // next.
    const std::string folder = MakeTempFolder("oink-reward");
    HarnessOptions options;
    options.dataFolder = folder;
    options.save = [](SaveFile& s) {
        s.coinksValue = 80;
        s.newGame = false;
        s.showAdState = ShowAdState::Normal;
        s.gamesSinceAdShown = 4;
    };
    // Reads the file afresh at each call, so a check sees what a new start would find and not the
    // running game's copy.
    auto onDisk = [&] {
        SaveFile file;
        std::string error;
        EXPECT_TRUE(FromJson(Files::ReadAll(Files::Join(folder, "save.json")).value_or("{}"), file, error)) << error;
        return file;
    };
    {
        GameHarness game(options);
        ASSERT_TRUE(game.ReachMenu());
        // The manager belongs to this game and goes with it, so each block fetches its own.
        AdManager& ads = *game.GetSession().Scene().ads;
        ads.PlaceBubblesAndRunBubbleLogic(5);
        game.Seconds(2.0);
        game.Ads().SetResult(ShowResult::Finished);
        ASSERT_TRUE(game.Press("AdBubble"));
        game.Frames(1);
        ASSERT_TRUE(ads.RewardWindowShown());
        const SaveFile file = onDisk();
        EXPECT_EQ(file.showAdState, ShowAdState::WatchedAd) << "the ad's state and its reward, in one write";
        EXPECT_EQ(file.adRewardCoinks, game.Prices().adReward);
        EXPECT_EQ(file.coinksValue, 80) << "not paid before the player collects";
    }  // the game dies here, the window still up

    // Without this the next start would be seeded with 80 coinks and no reward again, instead of
    // reading what the first game left on disk.
    options.save = nullptr;
    {
        GameHarness game(options);
        AdManager& ads = *game.GetSession().Scene().ads;
        // The reward is already known from the save at this point, but its window has to wait for
        // the menu.
        game.Frames(2);
        EXPECT_FALSE(ads.RewardWindowShown()) << "not over the splash";
        ASSERT_TRUE(game.ReachMenu());
        ASSERT_TRUE(game.RunUntil([&] { return ads.RewardWindowShown(); }, 1.0)) << "offered once the menu is up";
        EXPECT_TRUE(game.Logs().Contains("was not collected before the game ended"));
        EXPECT_FALSE(game.Shown("RewardNiceButton")) << "collect first";
        ASSERT_TRUE(game.Press("RewardCollectButton"));
        EXPECT_EQ(game.GetSave().CurrentSaveFile().coinksValue, 105);
        const SaveFile file = onDisk();
        EXPECT_EQ(file.coinksValue, 105);
        EXPECT_EQ(file.adRewardCoinks, 0);
        // A reward of 0 is left out of the file altogether, so the key itself must be gone, not
        // just its value.
        EXPECT_EQ(Files::ReadAll(Files::Join(folder, "save.json"))->find("adRewardCoinks"), std::string::npos)
            << "once collected the file is as it always was";
        game.Seconds(2.0);
        ASSERT_TRUE(game.Press("RewardNiceButton"));
    }
    {
        // A third start on the same file: with the reward cleared on disk, nothing is left to
        // offer and the balance stays at 105.
        GameHarness game(options);
        ASSERT_TRUE(game.ReachMenu());
        game.Seconds(1.0);
        EXPECT_FALSE(game.GetSession().Scene().ads->RewardWindowShown()) << "paid once, offered once";
        EXPECT_EQ(game.GetSave().CurrentSaveFile().coinksValue, 105);
    }
    RemoveFolder(folder);
}

// Selects the house ad, with the network there or not. Both go into the options because the
// fixture and the offline test set them before their game starts.
HarnessOptions Options(bool offline) {
    HarnessOptions options;
    options.houseAds = true;
    options.offline = offline;
    return options;
}

class HouseAd : public AdTest {
protected:
    HouseAd() : AdTest(Options(false)) {}
};

// Both ends of a house ad in one game. The skipped show leaves the offer standing, so the same
// bubble starts the second show without another game over.
TEST_F(HouseAd, WatchedToItsEndItPays25ExactlyOnceAndSkippedItPaysNothing) {
    Save().coinksValue = 0;
    Pace(ShowAdState::Normal, 4);
    Ads().PlaceBubblesAndRunBubbleLogic(5);
    game.Seconds(2.0);
    // Skipped: allowed only after a second.
    ASSERT_TRUE(game.Press("AdBubble"));
    game.Frames(2);
    EXPECT_TRUE(game.Shown("HouseAd"));
    EXPECT_FALSE(game.Shown("HouseAdSkip"));
    // Together with the two frames before it, this passes the one second after which the skip
    // button appears.
    game.Seconds(1.05);
    ASSERT_TRUE(game.Press("HouseAdSkip"));
    game.Frames(2);
    EXPECT_FALSE(game.Shown("HouseAd"));
    EXPECT_TRUE(game.Find("HouseAdCanvas")->GetComponent<HouseAdPanel>()->UpdatesAtRest())
        << "between shows the panel waits to be woken";
    EXPECT_FALSE(Ads().RewardWindowShown());
    EXPECT_TRUE(Offered());

    // Watched to the end: the countdown runs from 5 and the window opens when it is done.
    ASSERT_TRUE(game.Press("AdBubble"));
    game.Frames(2);
    EXPECT_EQ(game.Find("Seconds")->GetComponent<Text>()->text, "5");
    // The limit of 6 s leaves room for the 5 s countdown, and the window must open by itself,
    // without a press.
    ASSERT_TRUE(game.RunUntil([&] { return Ads().RewardWindowShown(); }, 6.0));
    game.Frames(1);
    EXPECT_FALSE(game.Shown("HouseAd"));
    ASSERT_TRUE(game.Press("RewardCollectButton"));
    game.Seconds(3.0);
    ASSERT_TRUE(game.Press("RewardNiceButton"));
    EXPECT_EQ(Save().coinksValue, 25);
    // Longer than a whole countdown, so a show that ran on or started again would have paid a
    // second time by now.
    game.Seconds(6.0);
    EXPECT_EQ(Save().coinksValue, 25);
}

// With a network, game overs 3 to 5 would offer the ad by their count, and the last also by its
// score of 200. Here none does, and since no offer is made, the reset between runs leaves the
// count alone: it ends at 5, one for each game over.
TEST(HouseAdOffline, WithoutANetworkNoGameOverOffersTheAd) {
    GameHarness game(Options(true));
    ASSERT_TRUE(game.ReachMenu());
    AdManager& ads = *game.GetSession().Scene().ads;
    for (int i = 0; i < 5; ++i) {
        ads.PlaceBubblesAndRunBubbleLogic(i == 4 ? 200 : 5);
        EXPECT_FALSE(ads.InUse(ads.adBubble)) << "game over " << i;
        ads.CheckToResetAdShowing();
    }
    EXPECT_EQ(game.GetSave().CurrentSaveFile().gamesSinceAdShown, 5);
}

}  // namespace
}  // namespace oink::adtest
