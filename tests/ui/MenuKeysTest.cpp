// The game's screens by keyboard alone: Esc leaves whatever is open (and pauses a run), and the
// options and the screens behind them are reached with Tab and Enter.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "collection/MenuTestKit.h"
#include "platform/input/Input.h"
#include "platform/ui/KeyboardNavigation.h"
#include "ui/FakeLeaderboard.h"
#include "ui/TutorialWindow.h"

namespace oink {
namespace {

using Key = KeyEvent::Key;

// Queues one key and runs a frame, so the key has been handled by the time the caller checks its
// effect. Movements it starts need more time, which the tests add themselves.
void Key1(Menu& m, Key key) {
    m.h.GetWorld().GetInput().PushKey({key});
    m.h.Frames(1);
}

TutorialWindow& Tutorial(Menu& m) { return *m.h.GetSession().Scene().tutorial; }

// Runs every case through the same steps in a new Menu: open, wait a second, check that it shows,
// press Esc, wait again, check that it is gone. The condition must be true before the key, so a
// screen that never opened cannot pass.
TEST(MenuKeys, EscLeavesEachOpenScreenAndPausesARun) {
    struct Case {
        const char* name;
        std::function<void(Menu&)> open;
        std::function<bool(Menu&)> shown;
        // Empty unless a case sets it, and an empty function tests as false, so the check after
        // the Esc is skipped for screens with nothing behind them.
        std::function<bool(Menu&)> behind = nullptr;  // what stays open after the Esc
    };
    const std::string ranked = PigOf(Rarity::Common);
    const Case cases[] = {
        {"options panel", [](Menu& m) { m.ui().OptionsButton(); },
         [](Menu& m) { return m.ui().GetAnimState() != UIScript::AnimState::Hiding; }},
        {"pig-select panel", [](Menu& m) { m.ui().PigSelectButton(); },
         [](Menu& m) { return m.ui().GetAnimState() != UIScript::AnimState::Hiding; }},
        {"showcase", [](Menu& m) { m.page().OpenShowcase(); },
         [](Menu& m) { return m.showcase().GetObject().ActiveSelf(); }},
        {"rank-up window",
         [&](Menu& m) {
             // The confirmation belongs to a pig, so the showcase is first filled with the owned
             // one and shown; only then can its upgrade button open the window. One Esc must close
             // that window and leave the showcase open.
             m.showcase().PopulateInfoScreen(&m.pig(ranked).GetObject());
             m.showcase().SetShowcaseEnabled(true);
             m.h.Frames(1);
             m.showcase().UpgradeButton();
         },
         [](Menu& m) { return m.showcase().ConfirmationOpen(); },
         [](Menu& m) { return m.showcase().GetObject().ActiveSelf(); }},
        {"credits", [](Menu& m) { m.ui().OpenCredits(); }, [](Menu& m) { return m.ui().credits->ActiveSelf(); }},
        {"leaderboard", [](Menu& m) { m.ui().Leaderboard()->OpenFakeLeaderboard(); },
         [](Menu& m) { return m.ui().Leaderboard()->IsShowing(); }},
        {"how to play", [](Menu& m) { m.ui().HowToPlayButton(); },
         [](Menu& m) { return Tutorial(m).GetObject().ActiveSelf(); }},
        {"run", [](Menu& m) { ASSERT_TRUE(m.h.StartRun() && m.h.RunUntilState(Manager::GameState::GameStarted)); },
         [](Menu& m) { return !m.h.GetManager().Paused(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu m([&](SaveFile& s) {
            Own(s, ranked);
            s.coinksValue = 100;
        });
        c.open(m);
        // Lets the opening movement end, so the key meets a screen at rest.
        m.h.Seconds(1.0);
        ASSERT_TRUE(c.shown(m));
        Key1(m, Key::Escape);
        m.h.Seconds(1.0);
        EXPECT_FALSE(c.shown(m));
        if (c.behind) {
            EXPECT_TRUE(c.behind(m)) << "only the front one closes";
        }
    }
}

// Tab until the named control has the focus (false after a full round).
bool FocusOn(Menu& m, const std::string& name) {
    // Presses Tab before it looks, so a control that already has the focus is found only after a
    // full round. The limit of 40 ends the search when the name is never reached.
    for (int i = 0; i < 40; ++i) {
        Key1(m, Key::Tab);
        const Component* c = KeyboardNavigation::Focused(m.h.GetWorld());
        if (c != nullptr && c->GetObject().Name() == name) return true;
    }
    return false;
}

// One continuous walk through the menu, where each step relies on the screen the last one left
// open. Where Enter follows without a search, the test also requires that the newly opened screen
// has put the focus on the right button by itself.
TEST(MenuKeys, TheOptionsAndTheScreensBehindThemAreReachedWithTabAndEnter) {
    Menu m;
    ASSERT_TRUE(FocusOn(m, "OptionsTab"));
    Key1(m, Key::Enter);
    m.h.Seconds(1.0);
    ASSERT_EQ(m.ui().GetAnimState(), UIScript::AnimState::Options);

    ASSERT_TRUE(FocusOn(m, "MusicToggle"));
    Key1(m, Key::Space);
    // One flip from the default save, so this needs the music to start switched on.
    EXPECT_FALSE(m.save().CurrentSaveFile().MusicOn) << "Space flips the focused switch";

    ASSERT_TRUE(FocusOn(m, "CreditsButton"));
    Key1(m, Key::Enter);
    m.h.Seconds(0.5);
    EXPECT_TRUE(m.ui().credits->ActiveSelf());
    Key1(m, Key::Enter);  // the credits' Close has the focus
    m.h.Seconds(0.5);
    EXPECT_FALSE(m.ui().credits->ActiveSelf());

    ASSERT_TRUE(FocusOn(m, "HowToPlayButton"));
    Key1(m, Key::Enter);
    m.h.Seconds(1.0);
    ASSERT_TRUE(Tutorial(m).GetObject().ActiveSelf());
    Key1(m, Key::Enter);  // Next
    m.h.Seconds(0.5);
    EXPECT_FALSE(Tutorial(m).OnFirstPage());
    // No Tab comes before it: the focus must pass from Next to the button that replaces it on the
    // last page.
    Key1(m, Key::Enter);  // Close, in Next's place
    m.h.Seconds(1.0);
    EXPECT_FALSE(Tutorial(m).GetObject().ActiveSelf());

    // Closing the credits and the tutorial leaves the options panel open, so it takes one more Esc
    // to get back to the collapsed menu before the leaderboard button is looked for.
    Key1(m, Key::Escape);
    m.h.Seconds(1.0);
    ASSERT_EQ(m.ui().GetAnimState(), UIScript::AnimState::Hiding);
    ASSERT_TRUE(FocusOn(m, "LeaderboardButton"));
    Key1(m, Key::Enter);
    m.h.Seconds(0.5);
    EXPECT_TRUE(m.ui().Leaderboard()->IsShowing());
}

}  // namespace
}  // namespace oink
