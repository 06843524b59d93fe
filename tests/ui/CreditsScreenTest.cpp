// The credits screen's buttons and the game-over pig, through the scene: sounds, haptics as the
// vibration flag allows, web links handed to the engine's link opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/MenuTestKit.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/LinkOpener.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace oink {
namespace {

using HK = HapticKind;

// The list is scrolled down by hand before closing, so a screen that kept its old position would
// show up at 900 instead of 0 on the second opening. Haptics are compared as one ordered list, so
// an extra, missing or swapped buzz fails as well.
TEST(CreditsScreen, ReopenedTheyReadFromTheTopAndEachButtonSoundsButBuzzesOnlyWithVibrationOn) {
    for (const bool vibration : {true, false}) {
        SCOPED_TRACE(vibration ? "vibration on" : "vibration off");
        Menu m([&](SaveFile& s) { s.VibrationOn = vibration; });
        m.h.Haptics().Clear();
        // Taken as a starting count because the harness may already have played openMenu on its
        // way to the menu. The other three sounds are compared with plain totals, so they must not
        // have played before this point.
        const int opens = m.h.CountPlayed("openMenu");
        m.ui().OpenCredits();
        m.h.Frames(2);
        RectTransform& list = *m.ui().creditsScroll;
        list.anchoredPosition = {0.0f, 900.0f};  // scrolled down
        ASSERT_TRUE(m.h.Press("CloseCreditsButton"));
        EXPECT_FALSE(m.ui().credits->ActiveSelf());
        m.ui().OpenCredits();
        // Checked before another frame runs, so the return to the top has to happen inside
        // OpenCredits itself.
        EXPECT_EQ(list.anchoredPosition.y, 0.0f) << "from the top again";
        ASSERT_TRUE(m.h.Press("OinkButton"));
        ASSERT_TRUE(m.h.Press("BellButton"));
        m.h.Frames(2);
        EXPECT_EQ(m.h.CountPlayed("openMenu"), opens + 2);
        EXPECT_EQ(m.h.CountPlayed("closeMenu"), 1);
        EXPECT_EQ(m.h.CountPlayed("creditsOink"), 1);
        EXPECT_EQ(m.h.CountPlayed("creditsBell"), 1);
        // In order: open, close and reopen give Selection, then the oink and the bell give
        // Success. The recorder was cleared before the first opening, so that one counts.
        const std::vector<HK> buzzes{HK::Selection, HK::Selection, HK::Selection, HK::Success, HK::Success};
        EXPECT_EQ(m.h.Haptics().Fired(), vibration ? buzzes : std::vector<HK>{});
    }
}

TEST(CreditsScreen, AWebsiteButtonHandsItsWebLinkToTheBrowserQuietlyAndALinkNotSetHasNoButton) {
    Menu m;
    m.ui().OpenCredits();
    m.h.Frames(2);
    m.h.Haptics().Clear();
    // Read after the screen has opened and run its two frames, so the opening sound is already
    // included and only the link press could raise the number.
    const std::size_t sounds = m.h.GetWorld().GetAudio().Played().size();
    ASSERT_TRUE(m.h.Press("Link SDL 2"));
    m.h.Frames(1);
    // The cast is to a reference, so a world with another kind of link opener throws std::bad_cast
    // here instead of handing back a null pointer.
    const auto& links = dynamic_cast<RecordingLinkOpener&>(m.h.GetWorld().GetLinks());
    EXPECT_EQ(links.Opened(), std::vector<std::string>{"https://www.libsdl.org/"});
    EXPECT_EQ(m.h.GetWorld().GetAudio().Played().size(), sounds) << "no sound";
    EXPECT_TRUE(m.h.Haptics().Fired().empty()) << "no haptic";
    // The game's content leaves the makers' page and the privacy policy unset.
    EXPECT_EQ(m.h.Find("Link Oink Ahoy"), nullptr);
    // Unlike an entry's link button, which is not found at all when its link is unset, this one
    // stays in the scene and is only inactive.
    EXPECT_FALSE(m.h.Find("PrivacyButton")->ActiveSelf());
}

// The current oink set of a pig with ranks: its own from rank 2 while switched on, else the default.
TEST(CreditsScreen, TheGamesOwnEntrySaysWhichVersionIsRunning) {
    Menu m;
    m.ui().OpenCredits();
    m.h.Frames(2);
    const Object* version = m.h.Find("Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetTransform().Parent()->GetObject().Name(), "Credit Oink Ahoy");
    EXPECT_EQ(version->GetComponent<Text>()->text, "Version 1.0-test");
}

// The pitch ranges overlap from 1.0 to 1.15, so the clip name is what tells the two sets apart;
// the pitch is only checked against the limits of its own set.
TEST(CreditsScreen, TheGameOverPigOinksWithThePigsCurrentSetAtAPitchInItsRange) {
    struct Case {
        int rank;
        bool oinkOn;
        const char* clip;
        float minPitch, maxPitch;
    };
    // Rank 2 switched on is the one case that gets oinkSqueal. Rank 1 falls back to oink1 even
    // with its flag on, and rank 2 does so with its flag off, so both conditions are needed.
    for (const Case& c : {Case{2, true, "oinkSqueal", 1.0f, 1.3f}, Case{1, true, "oink1", 0.85f, 1.15f},
                          Case{2, false, "oink1", 0.85f, 1.15f}}) {
        SCOPED_TRACE(std::to_string(c.rank) + (c.oinkOn ? " on" : " off"));
        Menu m([&](SaveFile& s) {
            // Own has to come first: the next line takes the last unlocked pig to be the one just
            // added.
            Own(s, "piratepig", c.rank);
            s.pigsUnlocked.back().oinkOn = c.oinkOn;
            s.CurrentPig = "piratepig";
        });
        ASSERT_TRUE(m.h.StartRun());
        ASSERT_TRUE(m.h.ReachGameOverScreen());
        // Both logs are emptied only once the game-over screen is up, since the run leaves its own
        // sounds and buzzes; after this, exactly one of each may follow.
        m.h.Haptics().Clear();
        m.h.GetWorld().GetAudio().ClearPlayed();
        ASSERT_TRUE(m.h.Press("GameOverPig"));
        m.h.Frames(1);
        const auto& played = m.h.GetWorld().GetAudio().Played();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].clip, c.clip);
        EXPECT_GE(played[0].pitch, c.minPitch);
        EXPECT_LE(played[0].pitch, c.maxPitch);
        EXPECT_EQ(m.h.Haptics().Fired(), std::vector<HK>{HK::Success});
    }
}

}  // namespace
}  // namespace oink
