// --show: each named screen opens once the menu is up, also on a first launch (whose how-to-play
// window is closed without touching the save), and only once.
#include <gtest/gtest.h>

#include <sstream>

#include "app/ScreenShow.h"
#include "collection/MenuTestKit.h"
#include "collection/PigRankScript.h"
#include "model/Rarity.h"
#include "platform/io/Files.h"
#include "play/Pig.h"
#include "piggybank/PiggyBank.h"
#include "ui/FakeLeaderboard.h"
#include "ui/TutorialWindow.h"

namespace oink {
namespace {

// Frames until the show has opened its screen (false after ten seconds).
bool ShowOn(GameHarness& h, ScreenShow& show, std::ostream& err) {
    // The condition does the work as well as the check: every time it is asked, it hands the show
    // the session and then looks whether the screen has opened.
    return h.RunUntil(
        [&] {
            show.Frame(h.GetSession(), err);
            return show.Opened();
        },
        10.0);
}

TutorialWindow& Tutorial(Menu& m) { return *m.h.GetSession().Scene().tutorial; }

TEST(ScreenShow, EachScreenOpensOnceTheMenuIsUp) {
    // The check takes the menu as a parameter because each case builds its own menu later, inside
    // the loop.
    struct Case {
        const char* name;
        std::function<bool(Menu&)> shown;
        // Screens that need an animation to finish first get longer: 3.0 gives 180 frames at 60 a
        // second, and 6.0 gives 360.
        double seconds = 1.0;  // after it opened
    };
    const std::string ranked = PigOf(Rarity::Common);
    // The return type is spelled out so that the lambda hands back a reference; a deduced type
    // would be a copy.
    auto bank = [](Menu& m) -> PiggyBank& { return *m.ui().PiggyBank(); };
    // Related screens are told apart by a second condition. Both piggy bank cases show the same
    // canvas and differ in whether there is a new pig, the tutorial cases differ in the page, and
    // credits is the Options state with the credits object active.
    const Case cases[] = {
        {"pig-select", [](Menu& m) { return m.ui().GetAnimState() == UIScript::AnimState::PigSelect; }},
        {"showcase",
         [](Menu& m) { return m.showcase().GetObject().ActiveSelf() && m.showcase().ShownPig() == &m.pig("pig"); }},
        {"rank",
         [&](Menu& m) {
             return m.showcase().ShownPig() == &m.pig(ranked) && m.showcase().PigRankGroupObj->ActiveSelf();
         }},
        {"piggy-bank", [&](Menu& m) { return m.h.Shown("PiggyBankCanvas") && bank(m).NewPig() == nullptr; }},
        {"piggy-bank-roll", [&](Menu& m) { return m.h.Shown("PiggyBankCanvas") && bank(m).NewPig() != nullptr; }, 3.0},
        {"reward", [](Menu& m) { return m.h.Shown("RewardWindow"); }, 6.0},
        {"bubbles",
         [](Menu& m) {
             return m.h.GetManager().GS() == Manager::GameState::GameOver && m.h.Shown("ThotBubble");
         },
         3.0},
        {"options", [](Menu& m) { return m.ui().GetAnimState() == UIScript::AnimState::Options; }},
        {"credits",
         [](Menu& m) { return m.ui().GetAnimState() == UIScript::AnimState::Options && m.ui().credits->ActiveSelf(); }},
        {"tutorial", [](Menu& m) { return Tutorial(m).GetObject().ActiveSelf() && Tutorial(m).OnFirstPage(); }},
        {"tutorial-2", [](Menu& m) { return Tutorial(m).GetObject().ActiveSelf() && !Tutorial(m).OnFirstPage(); }},
        {"leaderboard", [](Menu& m) { return m.ui().Leaderboard()->IsShowing(); }},
    };
    // The extra 1 is the pause screen, which needs a run in play and so has its own test. A screen
    // added to the game without a case here fails on this line.
    ASSERT_EQ(ShowableScreens().size(), std::size(cases) + 1) << "a new screen needs its case here (pause: below)";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new menu, so a screen left open by one cannot pass for the next.
        // The save owns a pig with ranks, so the rank screen has one to show without borrowing.
        Menu m([&](SaveFile& s) {
            Own(s, ranked, 2);
            s.coinksValue = 300;
        });
        const ShowableScreen* screen = FindShowableScreen(c.name);
        ASSERT_NE(screen, nullptr);
        ScreenShow show(*screen);
        std::ostringstream err;
        ASSERT_TRUE(ShowOn(m.h, show, err));
        // The show goes on getting its frames after it has opened, as in the game. If it opened or
        // changed something again, the check after the loop would see the result.
        for (int frame = 0; frame < static_cast<int>(c.seconds * 60.0); ++frame) {
            m.h.Frames(1);
            show.Frame(m.h.GetSession(), err);
        }
        EXPECT_TRUE(c.shown(m));
        // With a ranked pig in the save there is nothing to report, unlike in the lending test at
        // the end.
        EXPECT_EQ(err.str(), "");
    }
}

TEST(ScreenShow, ThePauseScreenWaitsForARunInPlay) {
    Menu m;
    ScreenShow show(*FindShowableScreen("pause"));
    std::ostringstream err;
    // A full second on the menu, then one frame for the show: the pause screen must hold back
    // here, though other screens would open.
    m.h.Seconds(1.0);
    show.Frame(m.h.GetSession(), err);
    EXPECT_FALSE(show.Opened()) << "not on the menu";
    ASSERT_TRUE(m.h.StartRun());
    // The same show object carries on, so the refused attempt on the menu must not have used up
    // its one opening.
    ASSERT_TRUE(ShowOn(m.h, show, err));
    EXPECT_TRUE(m.h.GetManager().Paused());
}

TEST(ScreenShow, AFirstLaunchClosesTheHowToPlayWindowAndKeepsTheSave) {
    GameHarness h;  // a new save: the window opens after the splash
    ScreenShow show(*FindShowableScreen("pig-select"));
    std::ostringstream err;
    ASSERT_TRUE(ShowOn(h, show, err));
    // The show gets no more frames during this second, so what is checked next has to last without
    // its help.
    h.Seconds(1.0);
    EXPECT_FALSE(h.GetSession().Scene().tutorial->GetObject().ActiveSelf());
    EXPECT_EQ(h.GetUI().GetAnimState(), UIScript::AnimState::PigSelect);
    // Closing the window by hand would count as having seen it; here the flag must still be set.
    EXPECT_TRUE(h.GetSave().CurrentSaveFile().newGame) << "the window comes back on the next launch";
}

TEST(ScreenShow, OnAFirstLaunchTheHowToPlayWindowIsKeptAndTurnsToItsSecondPage) {
    GameHarness h;
    ScreenShow show(*FindShowableScreen("tutorial-2"));
    std::ostringstream err;
    ASSERT_TRUE(ShowOn(h, show, err));
    h.Seconds(1.0);
    const TutorialWindow& tutorial = *h.GetSession().Scene().tutorial;
    // The same first launch as in the test before, but the window that opens by itself is the one
    // asked for, so it must stay open.
    EXPECT_TRUE(tutorial.GetObject().ActiveSelf());
    EXPECT_FALSE(tutorial.OnFirstPage());
    EXPECT_TRUE(h.GetSave().CurrentSaveFile().newGame);
}

// A fresh save owns no pig with ranks: the session lends it one to show the widget, says so, and
// leaves the file as it was, through a run played on afterwards too.
TEST(ScreenShow, TheRankScreenLendsASaveWithoutRankedPigsOneAndSavesNothing) {
    Menu m;
    // Read before the show exists, so it is the file as it was before any pig was lent.
    const std::string before = Files::ReadAll(m.h.SavePath()).value_or("");
    // A file that cannot be read gives an empty string. Without this line, two failed reads would
    // compare equal at the end and prove nothing.
    ASSERT_FALSE(before.empty());
    ScreenShow show(*FindShowableScreen("rank"));
    std::ostringstream err;
    ASSERT_TRUE(ShowOn(m.h, show, err));
    m.h.Seconds(1.0);
    EXPECT_NE(err.str().find("owns no pig with ranks"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("saves nothing"), std::string::npos) << err.str();
    const Pig* shown = m.showcase().ShownPig();
    ASSERT_NE(shown, nullptr);
    // The lent pig must be of a rarity that has ranks, or the widget would have nothing to show.
    EXPECT_TRUE(HasRanks(shown->Rarity()));
    EXPECT_TRUE(m.showcase().PigRankGroupObj->ActiveSelf()) << "the widget shows";
    // The showcase and the panel are closed first, so that the run starts from the plain menu.
    m.showcase().SetShowcaseEnabled(false);
    m.ui().Hide(false, false);
    ASSERT_TRUE(m.h.StartRun());
    // The end of a run normally writes the save, so this is the moment when a lent pig would reach
    // the disk.
    ASSERT_TRUE(m.h.ReachGameOverScreen());
    EXPECT_EQ(Files::ReadAll(m.h.SavePath()).value_or(""), before) << "the save on disk is untouched";
}

}  // namespace
}  // namespace oink
