// The splash at launch: how long it stays opaque and fades, the state it holds meanwhile, and how
// it greets the player on a first and on a later launch.
#include <gtest/gtest.h>

#include "entities/EntityManager.h"
#include "flow/CanvasFader.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "save/SaveManager.h"
#include "ui/TutorialWindow.h"

namespace oink {
namespace {

// Times the launch splash in frames and checks what greets the player once it has gone. The first
// test shortens the splash through a tuning patch and follows its opacity frame by frame; the
// second launches twice on one data folder, so that the second session finds the save left by the
// first. This step equals the one the harness advances by, so a frame number times FRAME is the
// time elapsed.
constexpr double FRAME = 1.0 / 60.0;

// The scene's reference to the splash turns false when the splash is destroyed, which is how the
// tests notice its end.
bool SplashGone(GameHarness& h) { return !h.GetSession().Scene().splash; }

TEST(Splash, OpaqueForTheShowTimeThenGoneAboutAFadeLaterWhileTheStateWaits) {
    HarnessOptions options;
    options.tuningPatch = R"({"splash":{"showTime":0.5,"fadeTime":1}})";
    GameHarness h(options);
    Ref<CanvasGroup> group = h.GetSession().Scene().splash->canvasGroup;
    ASSERT_TRUE(group);

    int lastOpaqueFrame = 0;
    int frame = 0;
    while (!SplashGone(h) && frame < 600) {
        h.Frames(1);
        ++frame;
        // Leaves before the group is read, because the group goes with the splash.
        if (SplashGone(h)) break;
        EXPECT_EQ(h.GetManager().GS(), Manager::GameState::SplashScreen) << "frame " << frame;
        if (group->alpha == 1.0f) lastOpaqueFrame = frame;
    }
    ASSERT_TRUE(SplashGone(h));
    EXPECT_EQ(h.GetManager().GS(), Manager::GameState::Menu) << "the state changes in the frame the splash ends";
    // A show time of 0.5 s is 30 frames, so the last opaque frame must be at least the 30th and
    // may be up to two later.
    EXPECT_GE(lastOpaqueFrame * FRAME, 0.5 - 1e-9);
    EXPECT_LE(lastOpaqueFrame * FRAME, 0.5 + 2 * FRAME);
    // What remains after the show time must lie between 0.93 and 1 s, so the splash has to go in
    // frames 86 to 89, just short of the full fade.
    const double fade = frame * FRAME - 0.5;
    EXPECT_GT(fade, 0.93);
    EXPECT_LT(fade, 1.0);
}

TEST(Splash, AFirstLaunchOpensTheHowToPlayWindowAndALaterOneShowsTheLogoAndOinks) {
    // The test owns this folder: a harness that is given one does not delete it. The block around
    // each launch destroys its session before the next step uses the folder.
    const std::string folder = MakeTempFolder("oink-splash");
    {
        HarnessOptions options;
        options.dataFolder = folder;
        GameHarness h(options);
        ASSERT_TRUE(h.RunUntil([&] { return SplashGone(h); }));
        TutorialWindow* window = h.GetSession().Scene().tutorial.Get();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->GetObject().ActiveSelf());
        EXPECT_TRUE(window->popupAnimator->GetBool("Show Popup"));
        // Twice the 0.75 s that the oink waits on a later launch, so one that was wrongly
        // scheduled would have been played by now.
        h.Seconds(1.5);
        EXPECT_FALSE(h.GetManager().logoAnimator->GetBool("Show")) << "no logo routine on a first launch";
        const AudioClipRef oink = h.GetEntities().GetOinkByPigID(h.GetSave().CurrentPig());
        ASSERT_TRUE(oink);
        EXPECT_EQ(h.CountPlayed(oink->name), 0);
        // Closing the window ends the first launch.
        ASSERT_TRUE(h.Press("TutorialNext"));
        ASSERT_TRUE(h.Press("TutorialClose"));
        ASSERT_FALSE(h.GetSave().CurrentSaveFile().newGame);
    }
    {
        HarnessOptions options;
        options.dataFolder = folder;
        GameHarness h(options);
        ASSERT_TRUE(h.RunUntil([&] { return SplashGone(h); }));
        EXPECT_FALSE(h.GetSession().Scene().tutorial->GetObject().ActiveSelf());
        EXPECT_TRUE(h.GetManager().logoAnimator->GetBool("Show"));
        const AudioClipRef oink = h.GetEntities().GetOinkByPigID(h.GetSave().CurrentPig());
        ASSERT_TRUE(oink);
        // 0.7 s is 42 frames and the next 0.1 s another 6, which puts the 0.75 s mark, frame 45,
        // between the two counts.
        h.Seconds(0.7);
        EXPECT_EQ(h.CountPlayed(oink->name), 0) << "the oink waits 0.75 s";
        h.Seconds(0.1);
        EXPECT_EQ(h.CountPlayed(oink->name), 1);
    }
    RemoveFolder(folder);
}

}  // namespace
}  // namespace oink
