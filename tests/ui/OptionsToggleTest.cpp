// The options' switches: each stores its flag in the file at once and gates what it names (the
// music, every sound and the ambience, every shake, every haptic); start-up shows the stored
// values without writing or buzzing; the vibration switch turns haptics off and hides itself.
#include <gtest/gtest.h>

#include <string>

#include "environment/CameraShake.h"
#include "harness/GameHarness.h"
#include "model/Feedback.h"
#include "model/SoundPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "save/SaveManager.h"
#include "ui/OptionsToggle.h"
#include "ui/OptionsTestKit.h"

namespace oink {
namespace {

// The flag as the save file on disk holds it.
bool StoredOnDisk(GameHarness& h, const char* key) {
    // A missing file, text that does not parse and an absent key all give false, just like a
    // stored false. The tests therefore pair a false with a true read from the same file, before
    // or after it.
    const auto text = Files::ReadAll(h.SavePath());
    if (!text) return false;
    const auto json = ParseJson(*text);
    return json && json->contains(key) && (*json)[key].get<bool>();
}

TEST(OptionsToggle, EachSwitchStoresItsFlagAtOnceAndShowsItsState) {
    // Each row names one flag three ways: the switch's field, the key in the file and the member
    // of SaveFile. The three must agree, or the test clicks one switch and reads another. The
    // member pointer lets one body serve all the rows.
    const struct {
        SaveFields field;
        const char* key;
        bool SaveFile::*flag;
    } cases[] = {
        {SaveFields::MUSIC_ON, "MusicOn", &SaveFile::MusicOn},
        {SaveFields::SFX_ON, "SFXOn", &SaveFile::SFXOn},
        {SaveFields::SCREENSHAKE_ON, "ScreenShakeOn", &SaveFile::ScreenShakeOn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        GameHarness h;
        ASSERT_TRUE(h.ReachMenu());
        const OptionSwitch s = FindOptionSwitch(h, c.field);
        ASSERT_NE(s.toggle, nullptr);
        EXPECT_TRUE(s.toggle->IsOn());
        EXPECT_EQ(s.image->material, Material::Normal);

        s.toggle->Click();
        EXPECT_FALSE(h.GetSave().CurrentSaveFile().*c.flag);
        // Nothing has called SaveGame and no frame has run since the click, so the write must come
        // from the click itself.
        EXPECT_FALSE(StoredOnDisk(h, c.key)) << "written at once, not at the next save";
        EXPECT_EQ(s.image->material, Material::Desaturated);
        EXPECT_FALSE(s.activeIcon->ActiveSelf());
        EXPECT_TRUE(s.inactiveIcon->ActiveSelf());

        s.toggle->Click();
        EXPECT_TRUE(StoredOnDisk(h, c.key));
        EXPECT_EQ(s.image->material, Material::Normal);
        EXPECT_TRUE(s.activeIcon->ActiveSelf());
        EXPECT_FALSE(s.inactiveIcon->ActiveSelf());
    }
}

TEST(OptionsToggle, MusicOffKeepsARunSilentAndOnBringsItBack) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "music on" : "music off");
        GameHarness h;
        ASSERT_TRUE(h.ReachMenu());
        const OptionSwitch s = FindOptionSwitch(h, SaveFields::MUSIC_ON);
        // The second pass leaves the switch as it starts, on. It shows that a run does play music
        // in this setup, without which the silence of the first pass would prove little.
        if (!on) s.toggle->Click();
        // Finding the switch opened the options page; the panel is collapsed and at rest again
        // before the run starts.
        CloseOptionSwitches(h);
        ASSERT_TRUE(h.StartRun());
        EXPECT_EQ(h.GetManager().bgm->IsPlaying(), on);
    }
}

TEST(OptionsToggle, SoundOffSilencesEverySoundAndTheAmbienceAtOnceAndOnRestartsThem) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    h.Seconds(0.5);  // the pools' sources are made and the ambience has started
    AudioSource* ambience = SoundPlayer::Instance()->Ambience();
    ASSERT_NE(ambience, nullptr);
    ASSERT_TRUE(ambience->IsPlaying());
    const OptionSwitch s = FindOptionSwitch(h, SaveFields::SFX_ON);
    // Counted only after the switch was found, since that opens the page and may play sounds of
    // its own.
    const int selects = h.CountPlayed("select");
    const int menuSounds = h.CountPlayed("openMenu") + selects;

    s.toggle->Click();
    EXPECT_FALSE(ambience->IsPlaying()) << "stopped in the same frame";
    EXPECT_EQ(h.CountPlayed("select"), selects) << "switching sound off makes no sound";
    // Tries both ways of playing a sound, the free function and the player's own call, and then
    // gives a late one two frames to be counted. With 2 openMenu and 3 select before, the sum must
    // still be 5.
    PlaySound(h.GetManager().OpenMenu());
    SoundPlayer::Instance()->PlaySFX(h.GetManager().Select(), true, 0.8f, 1.2f);
    h.Frames(2);
    EXPECT_EQ(h.CountPlayed("openMenu") + h.CountPlayed("select"), menuSounds);

    s.toggle->Click();
    EXPECT_TRUE(ambience->IsPlaying());
    // The one extra select comes from the click, as nothing else asks for a sound here. The flag
    // therefore has to be on before the switch plays it, or the sound would be gated like the two
    // above.
    EXPECT_EQ(h.CountPlayed("select"), selects + 1) << "switching it on says so";
}

TEST(OptionsToggle, ShakeOffKeepsTheCameraStill) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    CameraShake* shake = h.GetManager().CameraShake();
    Object* camera = h.Find("Main Camera");
    ASSERT_TRUE(shake != nullptr && camera != nullptr);
    // Noted before the shake is asked for, as the place that every later frame is compared with.
    const Vec3 rest = camera->GetTransform().LocalPosition();
    FindOptionSwitch(h, SaveFields::SCREENSHAKE_ON).toggle->Click();
    shake->Shake(1.0f, true);
    // Looks at each frame and not just the last, since a shaking camera can pass through its
    // resting place. Equality is exact, so even the smallest offset ends the test and names its
    // frame.
    for (int i = 0; i < 20; ++i) {
        h.Frames(1);
        ASSERT_EQ(camera->GetTransform().LocalPosition().x, rest.x) << "frame " << i;
    }
}

TEST(OptionsToggle, StartUpShowsTheStoredValuesWithoutWritingOrBuzzing) {
    const std::string folder = MakeTempFolder("oink-options");
    HarnessOptions options;
    options.dataFolder = folder;
    {
        // The inner block destroys the first game before the second opens the same folder, so the
        // second can know the two flags only from the file.
        GameHarness first(options);
        ASSERT_TRUE(first.ReachMenu());
        // The flags are set in the save directly and not through the switches, so no switch has
        // yet run when the second game starts.
        first.GetSave().MutableSaveFile().MusicOn = false;
        first.GetSave().MutableSaveFile().ScreenShakeOn = false;
        ASSERT_TRUE(first.GetSave().SaveGame());
    }
    GameHarness h(options);
    ASSERT_TRUE(h.ReachMenu());
    // Keeps the whole text of the file, so a change to any value in it is noticed, not only to the
    // two flags set above.
    const std::string before = Files::ReadAll(h.SavePath()).value_or("");
    OpenOptionSwitches(h);
    h.Haptics().Clear();  // the page's own opening buzz; the switches start in the frames below
    h.Frames(5);
    EXPECT_EQ(Files::ReadAll(h.SavePath()).value_or(""), before) << "nothing written at start-up";
    EXPECT_TRUE(h.Haptics().Fired().empty());
    const OptionSwitch music = FindOptionSwitch(h, SaveFields::MUSIC_ON);
    EXPECT_FALSE(music.toggle->IsOn());
    EXPECT_EQ(music.image->material, Material::Desaturated);
    EXPECT_TRUE(music.inactiveIcon->ActiveSelf());
    EXPECT_FALSE(FindOptionSwitch(h, SaveFields::SCREENSHAKE_ON).toggle->IsOn());
    // The sound flag was left on. A page that simply showed every switch as off would pass the two
    // checks above but not this one.
    EXPECT_TRUE(FindOptionSwitch(h, SaveFields::SFX_ON).toggle->IsOn());
    RemoveFolder(folder);
}

TEST(OptionsToggle, TheFirstStartOfTheSwitchesTurnsHapticsOffAndHidesTheirSwitch) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    ASSERT_TRUE(h.GetSave().CurrentSaveFile().VibrationOn);
    // Empties the record so that the single pulse counted below can only be the one fired here.
    h.Haptics().Clear();
    FireHaptic(HapticKind::Success);
    EXPECT_EQ(h.Haptics().Fired().size(), 1u) << "haptics work until the options start";
    OpenOptionSwitches(h);
    h.Frames(4);
    EXPECT_FALSE(h.GetSave().CurrentSaveFile().VibrationOn);
    EXPECT_TRUE(StoredOnDisk(h, "VibrationOn")) << "in memory only: it reaches the file with the next save";
    // The page is already open, so this only searches. The switch is found although it is hidden,
    // which lets the test tell a hidden switch from one that does not exist.
    const OptionSwitch vibration = FindOptionSwitch(h, SaveFields::VIBRATION_ON);
    ASSERT_NE(vibration.toggle, nullptr);
    EXPECT_FALSE(vibration.toggle->GetObject().ActiveInHierarchy()) << "never offered";

    h.Haptics().Clear();
    // The click writes the save as it stands in memory, so the vibration flag cleared earlier goes
    // to disk with it. The record was emptied just before, so the click's own pulse, if it made
    // one, would be caught as well as the three fired below.
    FindOptionSwitch(h, SaveFields::MUSIC_ON).toggle->Click();
    for (HapticKind kind : {HapticKind::Selection, HapticKind::Success, HapticKind::Failure}) FireHaptic(kind);
    EXPECT_TRUE(h.Haptics().Fired().empty()) << "no pulse of any kind";
    EXPECT_FALSE(StoredOnDisk(h, "VibrationOn")) << "the music switch's write took the flag along";
}

}  // namespace
}  // namespace oink
