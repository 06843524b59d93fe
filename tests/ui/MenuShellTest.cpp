// The menu shell through the real scene: the tabs open and switch the panel's pages, movements
// and fades take their time and end on their targets, the overlay closes the panel, and the coin
// counter is drawn in front of the panel while it is open.
#include <gtest/gtest.h>

#include <algorithm>

#include "collection/PigSelectMenu.h"
#include "piggybank/CoinkProgressBar.h"
#include "platform/animation/Animator.h"
#include "harness/GameHarness.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "play/Boat.h"
#include "save/SaveFile.h"
#include "ui/UIScript.h"

namespace oink {
namespace {

// Turns counted frames into seconds, 30 of them into 0.5. The timing checks rely on the harness
// advancing the game by this same step.
constexpr double FRAME = 1.0 / 60.0;

// Clears newGame, so the shell is met as on a later launch and not as on the first one.
HarnessOptions Returning() {
    HarnessOptions options;
    options.save = [](SaveFile& s) { s.newGame = false; };
    return options;
}

// Brings the game to the menu and waits for the panel to come to rest, so a test's first tap is
// not taken during the start-up movement. The helpers read the live scene at each call and keep no
// copies.
struct Shell {
    explicit Shell(HarnessOptions options = Returning()) : h(std::move(options)) {
        // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor.
        // A failure here is recorded, but the test body still runs.
        EXPECT_TRUE(h.ReachMenu());
        h.RunUntil([&] { return !ui().IsMoving(); }, 3.0);
    }
    UIScript& ui() { return h.GetUI(); }
    Object& Tab(const char* name) { return *h.Find(name); }
    float PanelY() { return ui().movingParts->anchoredPosition.y; }
    float Darkness() { return ui().darkOut->color.a; }
    Canvas& Coins() { return *ui().coinkCanvas; }
    // The condition is tested before the first frame, so one that already holds gives 0. If it
    // never holds, the count stops at 600, ten seconds of play, and the timing check that uses it
    // fails instead of hanging.
    int FramesUntil(const std::function<bool()>& done) {
        int n = 0;
        while (!done() && n < 600) {
            h.Frames(1);
            ++n;
        }
        return n;
    }
    GameHarness h;
};

TEST(MenuShell, TheLeftTabOpensThePanelOnceEvenWhenTappedTwiceQuickly) {
    Shell s;
    ASSERT_EQ(s.ui().GetAnimState(), UIScript::AnimState::Hiding);
    s.h.Haptics().Clear();
    s.h.Tap(s.Tab("PigSelectTab"));
    EXPECT_EQ(s.ui().GetAnimState(), UIScript::AnimState::PigSelect);
    ASSERT_TRUE(s.ui().IsMoving());
    // Checked fatally because back() on an empty list is undefined.
    ASSERT_FALSE(s.h.Haptics().Fired().empty());
    EXPECT_EQ(s.h.Haptics().Fired().back(), HapticKind::Selection);
    const std::size_t pulses = s.h.Haptics().Fired().size();
    const int opens = s.h.CountPlayed("openMenu");

    // A tap on the open page's own tab closes the panel when it is at rest, as the options page's
    // test shows. This one has to fall within the movement, which the fatal IsMoving check above
    // makes sure of.
    s.h.Tap(s.Tab("PigSelectTab"));
    EXPECT_EQ(s.ui().GetAnimState(), UIScript::AnimState::PigSelect) << "the second tap does not close it";
    EXPECT_EQ(s.h.Haptics().Fired().size(), pulses) << "and fires no haptic";
    EXPECT_EQ(s.h.CountPlayed("openMenu"), opens);
    EXPECT_TRUE(s.ui().HasOpenedMenu());
}

TEST(MenuShell, APanelMovementTakesOneOverItsSpeedAndEndsOnTheTarget) {
    Shell s;
    const float speed = s.ui().speedMultiplier;
    s.h.Tap(s.Tab("PigSelectTab"));
    const int frames = 1 + s.FramesUntil([&] { return !s.ui().IsMoving(); });  // the tap's own frame counts
    // At a speed of 2 the movement should last 0.5 s, or 30 frames; the tolerance then accepts 28
    // to 32.
    EXPECT_NEAR(frames * FRAME, 1.0 / speed, 2.5 * FRAME);
    EXPECT_EQ(s.PanelY(), s.ui().top) << "the panel ends exactly on its target";

    // A lowered tab strip keeps its last eased place, a fraction short of the bottom.
    s.ui().HideTabs();
    // Twice the length of a movement, so the strip has surely stopped when it is measured.
    s.h.Seconds(2.0 / speed);
    const float strip = s.ui().movingTabs->anchoredPosition.y;
    // The two bounds can hold together only because bottom is negative. With a bottom of -100 the
    // strip must lie between -100 and -97, touching neither.
    EXPECT_GT(strip, s.ui().bottom);
    EXPECT_LT(strip, s.ui().bottom * 0.97f);
    s.ui().ShowTabs();
    s.h.Seconds(2.0 / speed);
    EXPECT_EQ(s.ui().movingTabs->anchoredPosition.y, 0.0f) << "a raised strip lands on (0, 0)";
}

TEST(MenuShell, ThePigListSleepsWhileTheTabStripIsAwayAndWakesLaidOutAsItWas) {
    Shell s;
    ScrollView* list = s.ui().PigSelect()->listScroll.Get();
    ASSERT_NE(list, nullptr);
    // The last child of the list's content stands for the layout of the whole list. Its place is
    // noted before the strip first goes down and compared after the list wakes.
    const RectTransform* last = list->content->GetTransform().Children().back()->GetObject().GetComponent<RectTransform>();
    ASSERT_NE(last, nullptr);
    const Vec2 placed = last->anchoredPosition;
    const float speed = s.ui().speedMultiplier;

    // Raised again before it is down: the list never sleeps.
    s.ui().HideTabs();
    s.h.Frames(3);
    s.ui().ShowTabs();
    // Waits past the moment when the interrupted lowering would have ended, so a sleep it had left
    // pending would show here.
    s.h.Seconds(2.0 / speed);
    EXPECT_TRUE(list->GetObject().ActiveInHierarchy());

    s.ui().HideTabs();
    s.h.Seconds(2.0 / speed);
    EXPECT_FALSE(list->GetObject().ActiveInHierarchy()) << "the strip is down: nothing of the list runs";
    EXPECT_TRUE(s.ui().PigSelect()->GetObject().ActiveInHierarchy()) << "the page itself stays";
    Animator& barPig = *s.ui().CoinkBar()->coinkFillBarPigAnimator;
    EXPECT_FALSE(barPig.Enabled());
    EXPECT_FALSE(s.ui().leftTabAnimator->Enabled());
    s.ui().SetCoinkBarPigOn();  // told while away, as at a game over
    s.ui().ShowTabs();
    // No frame has run since ShowTabs, so the call itself has to wake the list and the animators.
    // The state and the layout are given their frames further down.
    EXPECT_TRUE(list->GetObject().ActiveInHierarchy()) << "awake as the strip starts up";
    EXPECT_TRUE(barPig.Enabled());
    EXPECT_TRUE(s.ui().rightTabAnimator->Enabled());
    s.h.Frames(1);
    EXPECT_EQ(barPig.CurrentState(), "Full") << "what it was told while away holds";
    s.h.Frames(1);
    EXPECT_EQ(last->anchoredPosition, placed) << "laid out as it was";
    s.h.Seconds(2.0 / speed);
    s.h.Tap(s.Tab("PigSelectTab"));
    s.h.RunUntil([&] { return !s.ui().IsMoving(); }, 3.0);
    EXPECT_EQ(last->anchoredPosition, placed);
}

TEST(MenuShell, SwitchingToTheOptionsPagePlaysTheBlipWithoutMovingOrFading) {
    Shell s;
    s.h.Tap(s.Tab("PigSelectTab"));
    s.h.RunUntil([&] { return !s.ui().IsMoving(); }, 3.0);
    // Gives the overlay time to finish its fade. A darkness noted earlier could still be rising,
    // and the comparison after the switch would fail for that reason alone.
    s.h.Seconds(0.5);
    const float darkness = s.Darkness();
    const int blips = s.h.CountPlayed("optionBlip");
    s.h.Tap(s.Tab("OptionsTab"));
    EXPECT_EQ(s.ui().GetAnimState(), UIScript::AnimState::Options);
    EXPECT_FALSE(s.ui().IsMoving());
    EXPECT_EQ(s.h.CountPlayed("optionBlip"), blips + 1);
    EXPECT_TRUE(s.ui().optionsObject->ActiveSelf());
    EXPECT_FALSE(s.ui().pigSelectObject->ActiveSelf());
    EXPECT_TRUE(s.ui().optionsFill->ActiveSelf());
    EXPECT_FALSE(s.ui().pigSelectFill->ActiveSelf());
    EXPECT_TRUE(s.ui().rightTabArrow->ActiveSelf());
    EXPECT_FALSE(s.ui().leftTabArrow->ActiveSelf());
    // A fade or a movement started by the tap would have changed the values within these frames;
    // read at once, they would prove nothing.
    s.h.Frames(3);
    EXPECT_EQ(s.Darkness(), darkness) << "the overlay does not fade again";
    EXPECT_EQ(s.PanelY(), s.ui().top);

    s.h.Tap(s.Tab("OptionsTab"));
    EXPECT_EQ(s.ui().GetAnimState(), UIScript::AnimState::Hiding) << "the same tab again closes the panel";
}

TEST(MenuShell, TheOverlayFadesAtItsSpeedAndATapOnItClosesThePanel) {
    Shell s;
    const float base = s.ui().DarkoutBaseColor().a;
    const std::string defaultLayer = s.ui().CoinkCanvasDefaultSortingLayer();
    const int defaultOrder = s.ui().CoinkCanvasDefaultSortingOrder();
    // With a base of zero the overlay would count as fully dark before it began, and the fade
    // times below would mean nothing.
    ASSERT_GT(base, 0.0f);
    EXPECT_EQ(s.Darkness(), 0.0f);

    s.h.Tap(s.Tab("PigSelectTab"));
    EXPECT_EQ(s.Coins().sortingLayer, "UI");
    EXPECT_EQ(s.Coins().sortingOrder, UIScript::COINK_CANVAS_DARKEN_ORDER) << "the counter shows over the open panel";
    // The comparison is exact, so the count ends only if the fade lands on the base value itself.
    // For a base of 0.5 and a speed of 2 it should take 0.25 s, 15 frames, and 13 to 17 pass.
    const int darkening = 1 + s.FramesUntil([&] { return s.Darkness() == base; });
    EXPECT_NEAR(darkening * FRAME, base / s.ui().darkoutSpeedMultiplier, 2.5 * FRAME);
    s.h.RunUntil([&] { return !s.ui().IsMoving(); }, 3.0);

    // Above the panel and its tabs only the overlay is there.
    const int closes = s.h.CountPlayed("closeMenu");
    s.h.Tap({60.0f, 60.0f});
    EXPECT_EQ(s.ui().GetAnimState(), UIScript::AnimState::Hiding);
    EXPECT_EQ(s.h.CountPlayed("closeMenu"), closes + 1);
    const int lightening = 1 + s.FramesUntil([&] { return s.Darkness() == 0.0f; });
    // The way back is allowed one frame more than the darkening: with the same numbers, 12 to 18
    // frames pass.
    EXPECT_NEAR(lightening * FRAME, base / s.ui().darkoutSpeedMultiplier, 3.5 * FRAME);
    EXPECT_EQ(s.Coins().sortingLayer, defaultLayer);
    EXPECT_EQ(s.Coins().sortingOrder, defaultOrder) << "back on its own layer once the overlay is gone";
    EXPECT_FALSE(s.ui().darkOut->raycastTarget) << "a faded overlay catches no tap";
}

TEST(MenuShell, TheBoatSteersOnlyWhileThePanelIsCollapsed) {
    Shell s;
    s.h.Tap(s.Tab("PigSelectTab"));
    s.h.RunUntil([&] { return !s.ui().IsMoving(); }, 3.0);
    // Taken once the panel is at rest, so the hold below is the only steering input between the
    // two readings.
    const float x = s.h.GetBoat().GetTransform().Position().x;
    s.h.Hold();
    s.h.Seconds(0.5);
    s.h.Release();
    EXPECT_NEAR(s.h.GetBoat().GetTransform().Position().x, x, 0.05f) << "holding on the open menu does not sail";
}

TEST(MenuShell, TheX3CoinksBadgeIsShownByTheStartUpAndRidesOnTheTabStrip) {
    // Uses the harness directly, because Shell has already reached the menu when its constructor
    // ends and the badge could no longer be seen in its hidden state.
    GameHarness h(Returning());
    Object* badge = h.Find("X3CoinksBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->ActiveSelf()) << "built hidden: the menu's start-up shows it";
    ASSERT_TRUE(h.ReachMenu());
    EXPECT_EQ(h.GetUI().x3coinksBage.Get(), badge);
    EXPECT_TRUE(h.Shown("X3CoinksBadge"));
    // On the tab strip, it is lowered out of view with the tabs during a run.
    bool onStrip = false;
    // Starts at the parent, so the badge itself does not count, and compares the objects
    // themselves, not their names.
    for (const Transform* t = badge->GetTransform().Parent(); t != nullptr; t = t->Parent())
        onStrip = onStrip || &t->GetObject() == &h.GetUI().movingTabs->GetObject();
    EXPECT_TRUE(onStrip);
    ASSERT_TRUE(h.StartRun());
    // Looks at the badge's own flag, which stays set although the strip carrying it has been
    // lowered for the run.
    EXPECT_TRUE(badge->ActiveSelf()) << "nothing hides it again";
}

}  // namespace
}  // namespace oink
