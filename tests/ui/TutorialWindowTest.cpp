// The how-to-play window: its strip slides between the two pages, Next and Back at both ends, the
// pointer, and the title logo shown once, only when the window really closes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "entities/EntityManager.h"
#include "harness/GameHarness.h"
#include "platform/animation/Animator.h"
#include "platform/io/Files.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "save/SaveManager.h"
#include "ui/TutorialWindow.h"
#include "ui/UIScript.h"

namespace oink {
namespace {

// A first launch, with the window open after the splash.
struct FirstLaunch {
    FirstLaunch() : h(Options()) {
        if (!h.RunUntil([&] { return h.GetManager().GS() == Manager::GameState::Menu && Window().GetObject().ActiveSelf(); }))
            throw std::runtime_error("the how-to-play window did not open");
        h.Seconds(1.0);  // the chime has played
        oink = h.GetEntities().GetOinkByPigID(h.GetSave().CurrentPig());
        h.Haptics().Clear();
    }
    static HarnessOptions Options() {
        HarnessOptions o;
        o.tuningPatch = R"({"splash":{"showTime":0.1,"fadeTime":0.1}})";
        return o;
    }
    TutorialWindow& Window() { return *h.GetManager().GetTutorialWindow(); }
    float StripX() { return Window().movingWindow->anchoredPosition.x; }
    /// How often the logo has greeted the player: its routine oinks 0.75 s after it starts.
    int Logos() {
        h.Seconds(0.8);
        return h.CountPlayed(oink->name);
    }
    void Slide() { h.RunUntil([&] { return !Window().IsSliding(); }, 2.0); }
    [[nodiscard]] bool Shown(const char* name) { return h.Shown(name); }

    GameHarness h;
    AudioClipRef oink;
};

TEST(TutorialWindow, NextAndBackSlideBetweenThePagesAndTheirButtonsAtBothEnds) {
    FirstLaunch f;
    TutorialWindow& w = f.Window();
    EXPECT_TRUE(w.OnFirstPage());
    EXPECT_GT(f.StripX(), 0.0f);
    EXPECT_TRUE(f.Shown("TutorialNext"));
    EXPECT_FALSE(f.Shown("TutorialClose"));
    const int opens = f.h.CountPlayed("openMenu");

    ASSERT_TRUE(f.h.Press("TutorialNext"));
    EXPECT_TRUE(w.IsSliding());
    EXPECT_FALSE(f.Shown("TutorialNext"));
    EXPECT_TRUE(f.Shown("TutorialClose"));
    f.h.Frames(1);
    EXPECT_EQ(f.h.CountPlayed("openMenu"), opens + 1);
    f.Slide();
    EXPECT_FALSE(w.OnFirstPage());
    EXPECT_FLOAT_EQ(f.StripX(), w.movementCurve.Evaluate(0.0f)) << "the slide ends exactly on the second page";

    // The back button slides back; it is the window's only way back to the first page.
    ASSERT_TRUE(f.h.Press("TutorialBack"));
    EXPECT_TRUE(f.Shown("TutorialNext"));
    EXPECT_FALSE(f.Shown("TutorialClose"));
    f.Slide();
    EXPECT_TRUE(w.OnFirstPage());
    EXPECT_FLOAT_EQ(f.StripX(), w.movementCurve.Evaluate(1.0f));
    EXPECT_TRUE(w.GetObject().ActiveSelf()) << "a slide back is not a close";
    EXPECT_EQ(f.h.Haptics().Fired(), (std::vector<HapticKind>{HapticKind::Selection, HapticKind::Selection}));
}

TEST(TutorialWindow, NextOnTheSecondPageOnlyBuzzesAndASlideIsNeverInterrupted) {
    FirstLaunch f;
    TutorialWindow& w = f.Window();
    ASSERT_TRUE(f.h.Press("TutorialNext"));
    f.h.Frames(3);
    const float midway = f.StripX();
    // Back during the slide switches the buttons and sounds, but starts no second slide.
    ASSERT_TRUE(f.h.Press("TutorialBack"));
    f.h.Frames(1);
    EXPECT_LT(f.StripX(), midway) << "still on its way to the second page";
    f.Slide();
    EXPECT_FALSE(w.OnFirstPage());

    const int opens = f.h.CountPlayed("openMenu");
    f.h.Haptics().Clear();
    w.NextButton();
    f.h.Frames(2);
    EXPECT_FALSE(w.IsSliding());
    EXPECT_EQ(f.h.CountPlayed("openMenu"), opens);
    EXPECT_EQ(f.h.Haptics().Fired(), std::vector<HapticKind>{HapticKind::Selection});
}

TEST(TutorialWindow, OnAFirstLaunchTheLogoGreetsOnceWhenTheWindowReallyCloses) {
    {
        SCOPED_TRACE("back from the second page, then back from the first");
        FirstLaunch f;
        ASSERT_TRUE(f.h.Press("TutorialNext"));
        f.Slide();
        ASSERT_TRUE(f.h.Press("TutorialBack"));
        f.Slide();
        EXPECT_EQ(f.Logos(), 0) << "the window is still open";
        ASSERT_TRUE(f.h.Press("TutorialBack"));
        f.Window().BackButton();  // a second press while it fades out does nothing
        EXPECT_EQ(f.Logos(), 1);
        EXPECT_FALSE(f.Window().GetObject().ActiveSelf());
        EXPECT_TRUE(f.h.GetSave().CurrentSaveFile().newGame) << "leaving by Back keeps the first launch";
        EXPECT_EQ(f.h.Haptics().Fired().back(), HapticKind::Warning);
    }
    {
        SCOPED_TRACE("close from the second page");
        FirstLaunch f;
        ASSERT_TRUE(f.h.Press("TutorialNext"));
        f.Slide();
        ASSERT_TRUE(f.h.Press("TutorialClose"));
        f.Window().CloseButton();
        EXPECT_EQ(f.Logos(), 1);
        EXPECT_FALSE(f.h.GetSave().CurrentSaveFile().newGame);
        const std::string file = Files::ReadAll(f.h.SavePath()).value_or("");
        EXPECT_NE(file.find("\"newGame\":false"), std::string::npos) << "written at once";
        EXPECT_EQ(f.h.Haptics().Fired().back(), HapticKind::Success);
        // It reopens on the first page with the hand.
        f.Window().GetObject().SetActive(true);
        f.Window().ChangePointer();
        f.Window().OpenWindow();
        EXPECT_TRUE(f.Window().OnFirstPage());
        EXPECT_TRUE(f.Window().IsHand());
        EXPECT_TRUE(f.Shown("TutorialNext"));
        EXPECT_FALSE(f.Shown("TutorialClose"));
    }
}

TEST(TutorialWindow, OpenedAgainAfterTheMenuWasUsedItNeverShowsTheLogo) {
    FirstLaunch f;
    ASSERT_TRUE(f.h.Press("TutorialBack"));  // left by Back: the first launch is kept
    EXPECT_EQ(f.Logos(), 1);
    f.h.Seconds(1.0);
    f.h.GetUI().OptionsButton();  // the player opens the menu
    ASSERT_TRUE(f.h.GetUI().HasOpenedMenu());
    for (const char* leave : {"TutorialBack", "TutorialClose"}) {
        SCOPED_TRACE(leave);
        f.h.GetUI().HowToPlayButton();  // the options page's button
        if (std::string(leave) == "TutorialClose") {
            ASSERT_TRUE(f.h.Press("TutorialNext"));
            f.Slide();
        }
        ASSERT_TRUE(f.h.Press(leave));
        EXPECT_EQ(f.Logos(), 1);
        EXPECT_FALSE(f.Window().GetObject().ActiveSelf());
    }
    EXPECT_FALSE(f.h.GetSave().CurrentSaveFile().newGame) << "closing it still ends the first launch";
}

TEST(TutorialWindow, ThePointerSwapsBetweenTheHandAndTheHoof) {
    FirstLaunch f;
    TutorialWindow& w = f.Window();
    ASSERT_TRUE(w.pointer);
    EXPECT_TRUE(w.IsHand());
    EXPECT_EQ(w.pointer->sprite, w.handPointer);
    w.ChangePointer();
    EXPECT_FALSE(w.IsHand());
    EXPECT_EQ(w.pointer->sprite, w.hoofPointer);
    w.ChangePointer();
    EXPECT_EQ(w.pointer->sprite, w.handPointer);
}

}  // namespace
}  // namespace oink
