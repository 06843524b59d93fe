// The game's screens by keyboard alone: Esc leaves whatever is open (and pauses a run), the
// options and the screens behind them are reached with Tab and Enter, the focus stops only at
// what shows, and every pig of the list can be chosen.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "collection/MenuTestKit.h"
#include "collection/UIListEntry.h"
#include "platform/input/Input.h"
#include "platform/ui/KeyboardNavigation.h"
#include "ui/FakeLeaderboard.h"
#include "ui/TutorialWindow.h"

namespace oink {
namespace {

using Key = KeyEvent::Key;

// Queues one key press and runs a single frame, so its effect on the focus can be read as soon as
// the call returns. Screens that open or close over time need a further wait from the caller.
void Key1(Menu& m, Key key) {
    m.h.GetWorld().GetInput().PushKey({key});
    m.h.Frames(1);
}

TutorialWindow& Tutorial(Menu& m) { return *m.h.GetSession().Scene().tutorial; }

TEST(MenuKeys, EscLeavesEachOpenScreenAndPausesARun) {
    // In each case shown has to hold before the Esc and fail after it. For the run it therefore
    // means "not paused", so the same check that sees a window gone also sees the run paused.
    struct Case {
        const char* name;
        std::function<void(Menu&)> open;
        std::function<bool(Menu&)> shown;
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
        // A new menu for each case keeps one screen's leftovers out of the next. The owned pig and
        // the coinks are given to every case, though the rank-up window alone makes use of that
        // pig.
        Menu m([&](SaveFile& s) {
            Own(s, ranked);
            s.coinksValue = 100;
        });
        c.open(m);
        m.h.Seconds(1.0);
        // Without this check a screen that never opened would pass the test, since it is not shown
        // after the Esc either.
        ASSERT_TRUE(c.shown(m));
        Key1(m, Key::Escape);
        m.h.Seconds(1.0);
        EXPECT_FALSE(c.shown(m));
        // Set for the rank-up window alone, which lies over the showcase: one Esc may take away
        // the window but has to leave the showcase active.
        if (c.behind) {
            EXPECT_TRUE(c.behind(m)) << "only the front one closes";
        }
    }
}

// Tab until the named control has the focus (false after a full round).
bool FocusOn(Menu& m, const std::string& name) {
    // Tab is pressed before the focus is looked at, so a control that already has the focus is
    // found again only after going round. Forty presses bound the search; a press that leaves
    // nothing focused just goes on to the next. On success the focus stays on the control, ready
    // for the caller's Enter or Space.
    for (int i = 0; i < 40; ++i) {
        Key1(m, Key::Tab);
        const Component* c = KeyboardNavigation::Focused(m.h.GetWorld());
        if (c != nullptr && c->GetObject().Name() == name) return true;
    }
    return false;
}

TEST(MenuKeys, TheOptionsAndTheScreensBehindThemAreReachedWithTabAndEnter) {
    // One menu serves the whole test, so each step starts from the screen and focus that the step
    // before left behind. Moving a step changes what the later ones can reach.
    Menu m;
    ASSERT_TRUE(FocusOn(m, "OptionsTab"));
    Key1(m, Key::Enter);
    m.h.Seconds(1.0);
    ASSERT_EQ(m.ui().GetAnimState(), UIScript::AnimState::Options);

    ASSERT_TRUE(FocusOn(m, "MusicToggle"));
    // A single flip has to end at false, so this also relies on the music being on in the menu's
    // starting save.
    Key1(m, Key::Space);
    EXPECT_FALSE(m.save().CurrentSaveFile().MusicOn) << "Space flips the focused switch";

    ASSERT_TRUE(FocusOn(m, "CreditsButton"));
    Key1(m, Key::Enter);
    m.h.Seconds(0.5);
    EXPECT_TRUE(m.ui().credits->ActiveSelf());
    Key1(m, Key::Enter);  // the credits' Close has the focus
    m.h.Seconds(0.5);
    EXPECT_FALSE(m.ui().credits->ActiveSelf());

    ASSERT_TRUE(FocusOn(m, "HowToPlayButton"));
    // From here until the window is gone no Tab is sent. The next two Enters must land on Next and
    // then on Close, so the test also fails if opening the window or turning its page leaves the
    // focus elsewhere.
    Key1(m, Key::Enter);
    m.h.Seconds(1.0);
    ASSERT_TRUE(Tutorial(m).GetObject().ActiveSelf());
    Key1(m, Key::Enter);  // Next
    m.h.Seconds(0.5);
    EXPECT_FALSE(Tutorial(m).OnFirstPage());
    Key1(m, Key::Enter);  // Close, in Next's place
    m.h.Seconds(1.0);
    EXPECT_FALSE(Tutorial(m).GetObject().ActiveSelf());

    // Closing the windows leaves the options panel raised behind them. It is lowered first,
    // because the leaderboard button is looked for from the plain title.
    Key1(m, Key::Escape);
    m.h.Seconds(1.0);
    ASSERT_EQ(m.ui().GetAnimState(), UIScript::AnimState::Hiding);
    ASSERT_TRUE(FocusOn(m, "LeaderboardButton"));
    Key1(m, Key::Enter);
    m.h.Seconds(0.5);
    EXPECT_TRUE(m.ui().Leaderboard()->IsShowing());
}

// The stops of one full round of Tab, from wherever the focus is.
std::vector<const Component*> TabRound(Menu& m) {
    std::vector<const Component*> stops;
    // Ends when the first stop comes round again, without adding it twice: focus going A, B, C, A
    // gives A, B, C. It also ends when nothing is focused, so a screen without stops gives an
    // empty list. Only the first stop is compared; a loop that never returns to it runs to the
    // limit of 80.
    for (int i = 0; i < 80; ++i) {
        Key1(m, Key::Tab);
        const Component* c = KeyboardNavigation::Focused(m.h.GetWorld());
        if (c == nullptr || (!stops.empty() && c == stops.front())) break;
        stops.push_back(c);
    }
    return stops;
}

// Keeps order and repeats, so comparing the result with a list checks the order of the stops as
// well as which they are. The pointers have to be live still, so call it before the screen
// changes.
std::vector<std::string> Names(const std::vector<const Component*>& stops) {
    std::vector<std::string> names;
    for (const Component* c : stops) names.push_back(c->GetObject().Name());
    return names;
}

bool Under(const Component& c, const std::string& ancestor) {
    // The climb starts at the component's own object, so a component sitting on the named object
    // itself counts as under it. It ends at the root, whose parent is null.
    for (const Transform* t = &c.GetTransform(); t != nullptr; t = t->Parent())
        if (t->GetObject().Name() == ancestor) return true;
    return false;
}

TEST(MenuKeys, OnTheTitleAndAtGameOverTheFocusStopsOnlyAtWhatShows) {
    Menu m([](SaveFile& s) { s.coinksValue = 300; });
    // The panel lies lowered below the screen: of it only the tab strip's top shows.
    EXPECT_EQ(Names(TabRound(m)), (std::vector<std::string>{"LeaderboardButton", "PigSelectTab", "OptionsTab"}));

    ASSERT_TRUE(m.h.StartRun());
    ASSERT_TRUE(m.h.ReachGameOverScreen());
    m.h.Seconds(1.0);
    const std::vector<const Component*> over = TabRound(m);
    for (const Component* c : over)
        EXPECT_FALSE(Under(*c, "MenuShell")) << c->GetObject().Name() << " lies on the lowered panel";
    const std::vector<std::string> names = Names(over);
    // As a set, order and further stops do not matter here, unlike on the title. The two lookups
    // also fail for an empty round, which the loop above would let through.
    const std::set<std::string> shown(names.begin(), names.end());
    EXPECT_TRUE(shown.contains("PlayAgainButton"));
    EXPECT_TRUE(shown.contains("MenuButton"));
}

TEST(MenuKeys, EveryOwnedPigOfTheListIsChosenWithDownAndEnter) {
    Menu m([](SaveFile& s) {
        // Every pig is owned, so no plank has a reason to refuse the Enter and the choices can be
        // compared with the full catalogue.
        for (const PigEntry& p : CataloguePigs()) Own(s, p.id);
    });
    ASSERT_TRUE(FocusOn(m, "PigSelectTab"));
    Key1(m, Key::Enter);
    m.h.Seconds(1.0);
    ASSERT_EQ(m.ui().GetAnimState(), UIScript::AnimState::PigSelect);
    const Component* tab = KeyboardNavigation::Focused(m.h.GetWorld());
    EXPECT_TRUE(tab != nullptr && tab->GetObject().Name() == "PigSelectTab")
        << "the tab that opened the panel keeps the focus";

    // Outside the list, Page Down and Down scroll it.
    ScrollView& list = *m.page().listScroll;
    Key1(m, Key::PageDown);
    EXPECT_LT(list.NormalizedPosition().y, 1.0f);
    Key1(m, Key::PageUp);
    Key1(m, Key::Down);
    EXPECT_LT(list.NormalizedPosition().y, 1.0f);
    list.SetNormalizedPosition({0.0f, 1.0f});

    // Stops at the first plank that Tab reaches. The comparison at the end holds only if that is
    // the catalogue's first pig, which is why the list was put back to its top.
    ASSERT_TRUE(FocusOn(m, "ListEntry"));
    std::vector<std::string> chosen;
    // One pass for each pig: Enter chooses the focused plank, and Down at the end moves on to the
    // plank for the next pass. The Down of the last pass is sent too, but nothing reads where it
    // leads.
    for (std::size_t i = 0; i < CataloguePigs().size(); ++i) {
        const Component* plank = KeyboardNavigation::Focused(m.h.GetWorld());
        ASSERT_NE(plank, nullptr);
        const UIListEntry* entry = plank->GetObject().GetComponent<UIListEntry>();
        ASSERT_NE(entry, nullptr) << "the focus left the planks at " << i;
        Key1(m, Key::Enter);
        EXPECT_EQ(m.save().CurrentPig(), entry->PigID());
        chosen.push_back(entry->PigID());
        m.h.Seconds(0.3);  // the list glides to the next plank
        EXPECT_TRUE(list.InView(plank->GetTransform())) << "the plank chosen shows";
        Key1(m, Key::Down);
    }
    std::vector<std::string> all;
    for (const PigEntry& p : CataloguePigs()) all.push_back(p.id);
    // Comparing whole lists catches a pig skipped, repeated or out of order. With pigs a, b, c, a
    // focus that jumped back to the top after b would give a, b, a.
    EXPECT_EQ(chosen, all) << "down the whole list, in its order, never back to the top";
}

}  // namespace
}  // namespace oink
