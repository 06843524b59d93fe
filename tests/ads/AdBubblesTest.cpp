// Which bubbles a game over shows, in which order and places, and the ad offer's rhythm.
#include <string>

#include "ads/AdTestGame.h"
#include "platform/io/Log.h"

namespace oink::adtest {
namespace {

using Bubbles = AdTest;

// Each row starts from a known pace and plays one game over. The count goes up first and the
// decision uses the new value: 0 becomes 1 and offers nothing, 2 becomes 3 and offers. A score of
// 100 or more overrides both the count and a watched ad, moving the count straight to 3 and the
// state to Normal. Without a network the count still rises by one, but neither the offer nor that
// jump happens.
TEST_F(Bubbles, TheAdIsOfferedByTheCountTheStateTheScoreAndTheNetwork) {
    enum class Offer { Never, Always };
    struct Case {
        const char* name;
        ShowAdState state;
        int games;
        int score;
        bool network;
        Offer offer;
        int gamesAfter;
        ShowAdState stateAfter;
    };
    const Case cases[] = {
        {"first game over of a cycle", ShowAdState::Normal, 0, 50, true, Offer::Never, 1, ShowAdState::Normal},
        {"third", ShowAdState::Normal, 2, 50, true, Offer::Always, 3, ShowAdState::Normal},
        {"later ones", ShowAdState::Normal, 6, 0, true, Offer::Always, 7, ShowAdState::Normal},
        {"an ad was watched", ShowAdState::WatchedAd, 6, 99, true, Offer::Never, 7, ShowAdState::WatchedAd},
        {"a score of 100 after a watched ad", ShowAdState::WatchedAd, 0, 100, true, Offer::Always, 3, ShowAdState::Normal},
        {"a score of 100 early in a cycle", ShowAdState::Normal, 0, 250, true, Offer::Always, 3, ShowAdState::Normal},
        {"an ignored offer comes again", ShowAdState::AdSkipped, 0, 10, true, Offer::Always, 1, ShowAdState::AdSkipped},
        {"no network", ShowAdState::Normal, 6, 150, false, Offer::Never, 7, ShowAdState::Normal},
        {"no network after an ignored offer", ShowAdState::AdSkipped, 1, 10, false, Offer::Never, 2,
         ShowAdState::AdSkipped},
    };
    for (const Case& c : cases) {
        game.Network().SetReachable(c.network);
        // The cases share one game, so the bubbles of the case before must go first, or a leftover
        // ad bubble would count as an offer.
        Ads().DisableAllBubbles();
        Pace(c.state, c.games);
        Ads().PlaceBubblesAndRunBubbleLogic(c.score);
        // Offer has no value for the coin flip, because a count that becomes 2 has no fixed
        // answer. The one row that reaches 2 has no network, which settles it.
        EXPECT_EQ(Offered(), c.offer == Offer::Always) << c.name;
        EXPECT_EQ(Save().gamesSinceAdShown, c.gamesAfter) << c.name;
        EXPECT_EQ(Save().showAdState, c.stateAfter) << c.name;
        EXPECT_EQ(game.GetSave().CurrentSaveFile(), Save()) << c.name;
    }
}

// Starting from 1, each trial brings the count to 2, the one value at which chance decides. The
// score of 99 stays just under the 100 that would force the offer and move the count to 3.
TEST_F(Bubbles, TheSecondGameOverOfACycleOffersTheAdHalfTheTime) {
    int offers = 0;
    const int trials = 200;
    for (int i = 0; i < trials; ++i) {
        Ads().DisableAllBubbles();
        Pace(ShowAdState::Normal, 1);
        Ads().PlaceBubblesAndRunBubbleLogic(99);
        EXPECT_EQ(Save().gamesSinceAdShown, 2);
        if (Offered()) ++offers;
    }
    // With 200 trials the limits are 70 and 130, so 71 to 129 offers pass. A fair coin gives 100
    // with a standard deviation of about 7, which puts the limits some four deviations out: wide
    // enough not to fail by chance, narrow enough to notice a changed chance.
    EXPECT_GT(offers, trials * 35 / 100);
    EXPECT_LT(offers, trials * 65 / 100);
}

// Chance plays no part in this sequence. The counts at game over are 3, 4, 1 and then 3, because
// the score of 120 lifts what would have been 2, the coin flip, straight to 3.
TEST_F(Bubbles, OverASequenceOfRunsAnIgnoredOfferComesOnceMoreThenTheCycleRestarts) {
    struct Run {
        int score;
        bool offered;
        int gamesAtGameOver;
        ShowAdState stateAtNextRun;
        int gamesAtNextRun;
    };
    // Every offer is ignored. The cycle starts where its third game over comes next (the second
    // is a coin flip).
    const Run runs[] = {
        {10, true, 3, ShowAdState::AdSkipped, 3},  // offered and ignored
        {10, true, 4, ShowAdState::Normal, 0},     // offered once more; the cycle restarts
        {10, false, 1, ShowAdState::Normal, 1},
        {120, true, 3, ShowAdState::AdSkipped, 3},  // a high score offers at once
    };
    Pace(ShowAdState::Normal, 2);
    int i = 0;
    for (const Run& run : runs) {
        // Nothing calls DisableAllBubbles between the runs: CheckToResetAdShowing below empties
        // the list. Were a bubble left over, the third run, which expects no offer, would fail.
        Ads().PlaceBubblesAndRunBubbleLogic(run.score);
        EXPECT_EQ(Offered(), run.offered) << "game over " << i;
        EXPECT_EQ(Save().gamesSinceAdShown, run.gamesAtGameOver) << "game over " << i;
        // This call is what the start of the next run does to the pace. An offer still open turns
        // Normal into AdSkipped and keeps the count; a second ignored one goes back to Normal and
        // 0. With no offer made, as in the third run, state and count stay as they are.
        Ads().CheckToResetAdShowing();
        EXPECT_EQ(Save().showAdState, run.stateAtNextRun) << "run " << i + 1;
        EXPECT_EQ(Save().gamesSinceAdShown, run.gamesAtNextRun) << "run " << i + 1;
        ++i;
    }
}

// Watching differs from ignoring: the state becomes WatchedAd when the show is over, and the next
// run sets it to Normal with a count of 0, without the extra offer an ignored ad gets.
TEST_F(Bubbles, AWatchedAdRestartsTheCountAtTheNextRun) {
    Pace(ShowAdState::Normal, 5);
    Ads().PlaceBubblesAndRunBubbleLogic(10);
    ASSERT_TRUE(Offered());
    Ads().ShowRewardedVideo();
    // The result of the show is taken up while frames run, so the state is looked at only after
    // these two.
    game.Frames(2);
    EXPECT_EQ(Save().showAdState, ShowAdState::WatchedAd);
    Ads().CheckToResetAdShowing();
    EXPECT_EQ(Save().showAdState, ShowAdState::Normal);
    EXPECT_EQ(Save().gamesSinceAdShown, 0);
    EXPECT_TRUE(Ads().BubblesInUse().empty());
}

// A balance of 150 would bring the piggy bank bubble if a pig were still locked, and the first
// game over of a cycle offers no ad. Both other bubbles are therefore out, and the thought alone
// takes the middle anchor with its dots in the middle arrangement.
TEST_F(Bubbles, WithAllPigsOwnedOnlyTheThoughtShowsInTheMiddle) {
    UnlockEveryPig();
    Save().coinksValue = 150;
    Pace(ShowAdState::Normal, 0);
    Ads().PlaceBubblesAndRunBubbleLogic(5);
    // An assertion that stops the test, since the next line reads element 0.
    ASSERT_EQ(Ads().BubblesInUse().size(), 1u);
    EXPECT_EQ(Ads().BubblesInUse()[0], Ads().thotBubble);
    EXPECT_TRUE(Ads().thotBubble->ActiveSelf()) << "the thought shows at once";
    ExpectAt(At(Ads().thotBubble), At(Ads().bubbleTransforms[1]), "thought");
    ThotBubbleDotPositioner& dots = Dots(Ads().thotBubble);
    ExpectAt(At(dots.bigBubble), At(dots.bigBubbleMidPos), "big dot");
    ExpectAt(At(dots.smallBubble), At(dots.smallBubbleMidPos), "small dot");
    const std::string& thought = Ads().thotBubbleText->text;
    EXPECT_FALSE(thought.empty());
}

// The count goes from 4 to 5, so the ad is due, and 150 coinks with a locked pig bring the piggy
// bank. Two bubbles fill the screen and the thought is left out. They sit halfway between
// neighbouring anchors: the ad between 0 and 1, the bank between 1 and 2, and their dots follow
// with the top and bottom in-between arrangements.
TEST_F(Bubbles, AnAdAndThePiggyBankTakeTheTwoInBetweenPlacesWithoutAThought) {
    Save().coinksValue = 150;
    Pace(ShowAdState::Normal, 4);
    Ads().PlaceBubblesAndRunBubbleLogic(5);
    ASSERT_EQ(Ads().BubblesInUse().size(), 2u);
    EXPECT_EQ(Ads().BubblesInUse()[0], Ads().adBubble);
    EXPECT_EQ(Ads().BubblesInUse()[1], Ads().gachaBubble);
    EXPECT_FALSE(Ads().InUse(Ads().thotBubble));
    const auto& anchors = Ads().bubbleTransforms;
    ExpectAt(At(Ads().adBubble), Mid(At(anchors[0]), At(anchors[1])), "ad bubble");
    ExpectAt(At(Ads().gachaBubble), Mid(At(anchors[1]), At(anchors[2])), "gacha bubble");
    ThotBubbleDotPositioner& ad = Dots(Ads().adBubble);
    ExpectAt(At(ad.bigBubble), Mid(At(ad.bigBubbleTopPos), At(ad.bigBubbleMidPos)), "ad's big dot");
    ThotBubbleDotPositioner& gacha = Dots(Ads().gachaBubble);
    ExpectAt(At(gacha.smallBubble), Mid(At(gacha.smallBubbleBotPos), At(gacha.smallBubbleMidPos)), "gacha's small dot");
    // The dot positioners are kept in the same order as the bubbles, so one index must name a
    // bubble and its own dots in both lists.
    EXPECT_EQ(Ads().MiniBubblesInUse()[0].Get(), &ad);
    EXPECT_EQ(Ads().MiniBubblesInUse()[1].Get(), &gacha);

    // They appear one after the other: 1.5 s of game time, then 0.15 s of real time apart.
    EXPECT_FALSE(Ads().adBubble->ActiveSelf());
    // At 1.45 s nothing is due yet. The next step reaches 1.55 s, past the ad's 1.5 s but before
    // the bank's 1.65 s, and the last one reaches 1.75 s, past both.
    game.Seconds(1.45);
    EXPECT_FALSE(Ads().adBubble->ActiveSelf());
    game.Seconds(0.1);
    EXPECT_TRUE(Ads().adBubble->ActiveSelf());
    EXPECT_FALSE(Ads().gachaBubble->ActiveSelf());
    game.Seconds(0.2);
    EXPECT_TRUE(Ads().gachaBubble->ActiveSelf());
}

// 40 coinks are too few for the piggy bank, and the AdSkipped state offers the ad even at a count
// of 1. That leaves one bubble beside the thought, and the thought takes the first place in the
// list.
TEST_F(Bubbles, AThoughtComesBeforeASingleOtherBubble) {
    Save().coinksValue = 40;
    Pace(ShowAdState::AdSkipped, 0);
    Ads().PlaceBubblesAndRunBubbleLogic(5);
    ASSERT_EQ(Ads().BubblesInUse().size(), 2u);
    EXPECT_EQ(Ads().BubblesInUse()[0], Ads().thotBubble);
    EXPECT_EQ(Ads().BubblesInUse()[1], Ads().adBubble);
}

// Removal lays out only the bubbles that are left. No thought is brought in to fill the gap,
// although a fresh game over with a single ad would have one, so the ad moves to the middle alone.
TEST_F(Bubbles, SpendingThePiggyBankBelow100RemovesItsBubbleAndLaysTheRestOutAgain) {
    Save().coinksValue = 150;
    Pace(ShowAdState::Normal, 4);
    Ads().PlaceBubblesAndRunBubbleLogic(5);
    // Both bubbles are up by 1.65 s, so the removal acts on bubbles already on the screen.
    game.Seconds(2.0);
    ASSERT_TRUE(Ads().InUse(Ads().gachaBubble));
    Save().coinksValue = 40;
    // The capture starts after the set-up, so only lines logged by the removal count.
    LogCapture log;
    Ads().TryRemoveGachaBubble();
    EXPECT_FALSE(Ads().InUse(Ads().gachaBubble));
    EXPECT_FALSE(Ads().gachaBubble->ActiveSelf());
    ASSERT_EQ(Ads().BubblesInUse().size(), 1u);
    ExpectAt(At(Ads().adBubble), At(Ads().bubbleTransforms[1]), "the ad alone, in the middle");
    // The text after the expectation is built only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << "no debug lines on the console: " << log.Lines().front();
}

// The same logic reached through a real run and the real button instead of direct calls on the
// manager. The thought shows as soon as the game over does, the others after their delay, hence
// the 2 seconds before the whole list is checked.
TEST_F(Bubbles, AGameOverShowsTheBubblesAndTheNextRunTakesThemAway) {
    ASSERT_TRUE(game.StartRun());
    ASSERT_TRUE(game.ReachGameOverScreen());
    EXPECT_TRUE(game.Shown("ThotBubble"));
    EXPECT_EQ(Save().gamesSinceAdShown, 1);
    game.Seconds(2.0);
    for (const Ref<Object>& bubble : Ads().BubblesInUse()) EXPECT_TRUE(bubble->ActiveInHierarchy()) << bubble->Name();
    ASSERT_TRUE(game.Press("PlayAgainButton"));
    EXPECT_FALSE(game.Shown("ThotBubble"));
    EXPECT_TRUE(Ads().BubblesInUse().empty());
}

// 130 coinks are enough for the bubble, and a roll must leave fewer than 100. WatchedAd keeps the
// ad away at a low score, so the bank and the thought are the two bubbles in play.
TEST_F(Bubbles, TheFullBankBubbleOpensTheBankWhoseRollTakesTheBubbleAway) {
    Save().coinksValue = 130;
    Pace(ShowAdState::WatchedAd, 0);
    ASSERT_TRUE(game.StartRun());
    ASSERT_TRUE(game.ReachGameOverScreen());
    game.Seconds(2.0);
    ASSERT_TRUE(Ads().gachaBubble->ActiveInHierarchy());
    game.Tap(*Ads().gachaBubble);
    game.Frames(2);
    ASSERT_TRUE(game.Shown("PiggyBankCanvas"));
    UIScript& menu = game.GetUI();
    menu.TapPig();
    game.Seconds(1.0);
    menu.TapPig();
    menu.TapPig();
    // No frame runs between the last tap and these checks: the payment and the bubble's removal
    // happen within the taps themselves.
    EXPECT_LT(Save().coinksValue, 100);
    EXPECT_FALSE(Ads().InUse(Ads().gachaBubble));
    EXPECT_FALSE(Ads().gachaBubble->ActiveSelf());
    EXPECT_TRUE(Ads().thotBubble->ActiveSelf()) << "the thought stays";
}

}  // namespace
}  // namespace oink::adtest
