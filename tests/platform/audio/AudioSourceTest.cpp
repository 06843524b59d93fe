// Audio sources: exact playing time under pitch, one-shots, looping, pausing, the game's pause,
// and the mixer a device reads from.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"

namespace oink {
namespace {

// Sources in a World are started, stepped through time and checked by what the audio system then
// reports: live voices, the record of starts, or mixed samples. Timing tests step whole frames of
// 1/60 s with clips that have a length but no samples. Mixer tests use clips with real samples,
// turn mixing on first and call Advance directly, so the output size follows from the time passed
// in.
constexpr double FRAME = 1.0 / 60.0;

// The clip has a declared length and no samples, which is enough for tests that only watch time;
// 0.0 seconds makes an empty clip.
AudioClipRef Clip(const char* name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->declaredLength = seconds;
    return clip;
}

class AudioSourceTest : public ::testing::Test {
protected:
    // Each call makes a new object, so two sources in one test can be hidden or destroyed
    // separately. The world owns the component, so the reference must not be used once its object
    // is destroyed.
    AudioSource& MakeSource() { return world.CreateObject("speaker").AddComponent<AudioSource>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(FRAME);
    }
    // The fixture is rebuilt for every test, so voices and recorded starts begin at none and tests
    // can check absolute counts.
    World world;
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthDividedByPitch) {
    struct Case {
        float pitch;
        int frames;  // 1 s clip at 60 frames a second
    };
    for (const Case c : {Case{1.0f, 60}, Case{2.0f, 30}, Case{0.5f, 120}}) {
        World fresh;
        AudioSource& source = fresh.CreateObject("speaker").AddComponent<AudioSource>();
        source.clip = Clip("tone", 1.0);
        source.pitch = c.pitch;
        source.Play();
        // Stops one frame short: at pitch 2, 29 frames reach about 0.967 s of the clip and the
        // 30th reaches its 1 s end.
        for (int i = 0; i < c.frames - 1; ++i) fresh.Frame(FRAME);
        EXPECT_TRUE(source.IsPlaying()) << "pitch " << c.pitch << " one frame before the end";
        fresh.Frame(FRAME);
        EXPECT_FALSE(source.IsPlaying()) << "pitch " << c.pitch << " at the end";
    }
}

TEST_F(AudioSourceTest, SoundGoesOnWhileTheGameIsPaused) {
    AudioSource& source = MakeSource();
    source.clip = Clip("jingle", 0.5);
    world.GetTime().SetTimeScale(0.0f);
    source.Play();
    // 30 frames are 0.5 s of real time, the whole clip. With a time scale of 0 it ends only if
    // voices advance by unscaled time.
    Frames(30);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheMainVoiceAndStopEndsThemAll) {
    AudioSource& source = MakeSource();
    source.clip = Clip("music", 10.0);
    source.Play();
    source.pitch = 2.0f;
    source.PlayOneShot(Clip("oink", 0.5), 0.5f);
    source.PlayOneShot(Clip("splash", 1.0));
    EXPECT_EQ(world.GetAudio().Voices().size(), 3u);
    // Starts are recorded in order, so index 1 is the first one-shot, after the music. It shows
    // the pitch set after Play but before PlayOneShot.
    const auto& played = world.GetAudio().Played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[1].clip, "oink");
    EXPECT_FLOAT_EQ(played[1].pitch, 2.0f);
    EXPECT_FLOAT_EQ(played[1].volume, 0.5f);

    Frames(15);  // the oink ends at pitch 2
    // 15 frames at pitch 2 cover 0.5 s of clip: all of "oink" but only half of "splash", which
    // stays beside the music.
    EXPECT_EQ(world.GetAudio().Voices().size(), 2u);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(world.GetAudio().Voices().empty());
}

TEST_F(AudioSourceTest, AOneShotAloneKeepsTheSourceBusyUntilItEnds) {
    AudioSource& source = MakeSource();
    source.PlayOneShot(Clip("coin", 0.25));
    EXPECT_TRUE(source.IsPlaying());
    // 0.25 s is 15 frames, so after 14 the one-shot still sounds. The source has no main clip, so
    // IsPlaying must count one-shots too.
    Frames(14);
    EXPECT_TRUE(source.IsPlaying());
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheMainVoiceAndLoopingWrapsUntilStopped) {
    AudioSource& source = MakeSource();
    source.clip = Clip("ambience", 1.0);
    source.loop = true;
    source.Play();
    // 150 frames are 2.5 s, so the 1 s loop wraps twice and stands at 0.5.
    Frames(150);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.5, 1e-6);
    source.Play();
    EXPECT_DOUBLE_EQ(source.PlaybackTime(), 0.0);
    EXPECT_EQ(world.GetAudio().Voices().size(), 1u) << "a restart replaces the main voice";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
    AudioSource& source = MakeSource();
    source.clip = Clip("music", 1.0);
    source.Play();
    Frames(30);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Two seconds would run well past the clip's end if the pause did not hold the position; the
    // 30 frames after UnPause are exactly what is left.
    Frames(120);
    EXPECT_NEAR(source.PlaybackTime(), 0.5, 1e-6);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Frames(30);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, HidingOrDestroyingTheSourceSilencesIt) {
    AudioSource& a = MakeSource();
    a.clip = Clip("a", 5.0);
    a.Play();
    a.GetObject().SetActive(false);
    EXPECT_FALSE(a.IsPlaying());

    AudioSource& b = MakeSource();
    b.PlayOneShot(Clip("b", 5.0));
    world.DestroyImmediate(b.GetObject());
    // Asks the world because b went with its object. An empty list also shows that hiding the
    // first source removed its voice.
    EXPECT_TRUE(world.GetAudio().Voices().empty());
}

TEST_F(AudioSourceTest, VoicesThatEndLeaveTheOthersPlayingInOrderAndInPlace) {
    // Voices end out of their start order, and one goes with its source while later ones play:
    // every survivor keeps its own clip and position.
    AudioSource& main = MakeSource();
    main.clip = Clip("music", 10.0);
    main.Play();
    main.PlayOneShot(Clip("long", 0.75));
    main.PlayOneShot(Clip("short", 0.25));
    AudioSource& other = MakeSource();
    other.pitch = 2.0f;
    other.PlayOneShot(Clip("quick", 1.0));  // ends after 0.5 s at pitch 2
    AudioSource& doomed = MakeSource();
    doomed.PlayOneShot(Clip("cut", 5.0));
    main.PlayOneShot(Clip("last", 2.0));

    struct Step {
        int frames;
        bool destroy;
        std::vector<std::string> left;
    };
    // Frames add up from row to row: 15, 20, 30, 45. Thus "quick" ends at 30 frames (0.5 s at
    // pitch 2) and "long" at 45 (0.75 s). The order is that of starting, not grouped by source.
    const Step steps[] = {
        {15, false, {"music", "long", "quick", "cut", "last"}},  // "short" ended
        {5, true, {"music", "long", "quick", "last"}},          // "cut" went with its source
        {10, false, {"music", "long", "last"}},                 // "quick" ended
        {15, false, {"music", "last"}},                         // "long" ended
    };
    int elapsed = 0;
    for (const Step& step : steps) {
        Frames(step.frames);
        elapsed += step.frames;
        if (step.destroy) world.DestroyImmediate(doomed.GetObject());
        const auto& voices = world.GetAudio().Voices();
        // Must be an ASSERT, since the loop below uses the index of a voice to read step.left.
        ASSERT_EQ(voices.size(), step.left.size()) << "after " << elapsed << " frames";
        for (std::size_t i = 0; i < voices.size(); ++i) {
            EXPECT_EQ(voices[i].clip->name, step.left[i]) << "after " << elapsed << " frames";
            const double pitch = voices[i].clip->name == "quick" ? 2.0 : 1.0;
            // All voices started before the first frame, so one elapsed count serves them all: at
            // 20 frames "quick" is at 0.667 s and the others at 0.333 s.
            EXPECT_NEAR(voices[i].position, elapsed * FRAME * pitch, 1e-6) << voices[i].clip->name;
        }
    }
}

TEST_F(AudioSourceTest, ClipsWithoutLengthOrWithoutAClipStartNothing) {
    AudioSource& source = MakeSource();
    source.Play();
    source.PlayOneShot(nullptr);
    source.PlayOneShot(Clip("empty", 0.0));
    EXPECT_FALSE(source.IsPlaying());
    // Play without a clip and the null one-shot leave no record; only the zero-length clip does,
    // though it starts no voice.
    EXPECT_EQ(world.GetAudio().Played().size(), 1u) << "the empty clip was asked for and is recorded";
}

AudioClipRef Ramp(int frames, int rate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "ramp";
    clip->sampleRate = rate;
    // Values rise from 0 to just below 1, so a mixed sample reveals which clip frame was read. No
    // length is declared; it follows from the sample count and rate.
    for (int i = 0; i < frames; ++i) clip->samples.push_back(static_cast<float>(i) / static_cast<float>(frames));
    return clip;
}

TEST_F(AudioSourceTest, TheMixerResamplesByPitchAndScalesByVolume) {
    AudioSystem& audio = world.GetAudio();
    audio.EnableMixing(1000);
    audio.masterVolume = 0.5f;
    AudioSource& source = MakeSource();
    source.clip = Ramp(1000, 1000);  // one second rising from 0 to 1
    source.pitch = 2.0f;
    source.volume = 0.8f;
    source.Play();
    audio.Advance(0.1);  // 100 output frames read 200 clip frames
    const std::vector<float>& out = audio.Mixed();
    ASSERT_EQ(out.size(), 200u);
    for (int i : {0, 10, 99}) {
        // Output frame 10 reads clip frame 20: 0.02 * 0.8 * 0.5 = 0.008. Left and right are
        // interleaved, so it lies at indexes 20 and 21.
        const float expected = static_cast<float>(2 * i) / 1000.0f * 0.8f * 0.5f;
        EXPECT_NEAR(out[static_cast<std::size_t>(2 * i)], expected, 1e-5f) << "left, frame " << i;
        EXPECT_NEAR(out[static_cast<std::size_t>(2 * i + 1)], expected, 1e-5f) << "right, frame " << i;
    }
    audio.ClearMixed();
    // Frame times that do not divide into whole samples still add up to the right count.
    for (int i = 0; i < 3; ++i) audio.Advance(1.0 / 3.0 / 100.0);
    EXPECT_EQ(audio.Mixed().size(), 20u);
}

TEST_F(AudioSourceTest, TheMixStopsAtTheClipsEnd) {
    AudioSystem& audio = world.GetAudio();
    audio.EnableMixing(1000);
    AudioSource& source = MakeSource();
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = 1000;
    clip->samples.assign(50, 0.25f);
    source.PlayOneShot(clip);
    audio.Advance(0.1);
    const std::vector<float>& out = audio.Mixed();
    // The clip lasts 50 frames, yet the block keeps its full 100 stereo frames. Frame 40 lies
    // inside the clip and frame 60 in the silence after it.
    ASSERT_EQ(out.size(), 200u);
    EXPECT_FLOAT_EQ(out[2 * 40], 0.25f);
    EXPECT_FLOAT_EQ(out[2 * 60], 0.0f);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace oink
