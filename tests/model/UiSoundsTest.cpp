// The interface sounds by name: each is the content's sound of that name, at pitch 1, and silent
// while sound effects are off, whoever asks for it.
#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "model/UiSounds.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "save/SaveFile.h"
#include "scene/GameScene.h"
#include "scene/content/SoundLibrary.h"

namespace oink {
namespace {

TEST(UiSounds, EachPlaysTheContentsSoundOfItsNameAtPitchOne) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    const UiSounds& sounds = *h.GetSession().Scene().uiSounds;
    const struct {
        UiSound sound;
        const char* clip;
    } cases[] = {
        {UiSound::GameStart, SoundNames::GAME_START}, {UiSound::CloseMenu, SoundNames::CLOSE_MENU},
        {UiSound::OpenMenu, SoundNames::OPEN_MENU},   {UiSound::Select, SoundNames::SELECT},
        {UiSound::OptionBlip, SoundNames::OPTION_BLIP}, {UiSound::Launch, SoundNames::LAUNCH},
    };
    // Each row ties one enum value to one clip name, so two sounds swapped in the mapping would
    // fail on both rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        // Counted anew for each row, since reaching the menu or an earlier row may already have
        // played the clip.
        const int before = h.CountPlayed(c.clip);
        sounds.Play(c.sound);
        // This has to be fatal, because the next lines read the last entry of the list of played
        // sounds.
        ASSERT_EQ(h.CountPlayed(c.clip), before + 1);
        EXPECT_EQ(h.GetWorld().GetAudio().Played().back().clip, c.clip);
        EXPECT_EQ(h.GetWorld().GetAudio().Played().back().pitch, 1.0f);
    }
}

TEST(UiSounds, WithSoundEffectsOffNoneIsHeard) {
    HarnessOptions options;
    // Switched off in the save the game starts from, so the setting holds from the beginning.
    options.save = [](SaveFile& s) { s.SFXOn = false; };
    GameHarness h(options);
    ASSERT_TRUE(h.ReachMenu());
    // The whole list is measured rather than single clips, so a sound played under another name
    // would count as well.
    const std::size_t played = h.GetWorld().GetAudio().Played().size();
    for (UiSound s : {UiSound::GameStart, UiSound::OpenMenu, UiSound::Launch}) h.GetSession().Scene().uiSounds->Play(s);
    EXPECT_EQ(h.GetWorld().GetAudio().Played().size(), played);
}

}  // namespace
}  // namespace oink
