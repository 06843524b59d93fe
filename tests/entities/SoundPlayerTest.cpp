// The sound player: its pool of sources made over the first frames, then the ambience; one-shots
// on the earliest idle source, a new source kept when every one is busy, the pitch, and silence
// (no source taken or made) while sound effects are off.
#include <gtest/gtest.h>

#include <memory>

#include "harness/GameHarness.h"
#include "model/SoundPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "save/SaveFile.h"

namespace oink {
namespace {

// Drives the scene's sound player through a running harness and checks it by its source list, the
// sources' playing state and the audio system's record of plays. Each test first runs enough
// frames for the pool to fill, because sources appear over frames and not at construction. Test
// clips are constant-valued samples at 48 kHz whose length decides whether a source stays busy:
// 2.0 s gives 96000 samples, 0.01 s only 480.
AudioClipRef Clip(const char* name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = 48000;
    clip->samples.assign(static_cast<std::size_t>(seconds * 48000), 0.1f);
    return clip;
}

SoundPlayer& Player(GameHarness& h) { return *h.GetSession().Scene().sounds; }

TEST(SoundPlayer, MakesItsSourcesOneAFrameThenStartsTheAmbience) {
    GameHarness h;
    SoundPlayer& player = Player(h);
    h.Frames(1);
    EXPECT_FALSE(player.Ambience()->IsPlaying());
    h.Frames(player.defaultAudioSourceNumber + 1);
    EXPECT_EQ(static_cast<int>(player.AudioSources().size()), player.defaultAudioSourceNumber);
    EXPECT_TRUE(player.Ambience()->IsPlaying());
}

TEST(SoundPlayer, PlaysOnTheEarliestIdleSourceAndKeepsANewOneWhenAllAreBusy) {
    GameHarness h;
    SoundPlayer& player = Player(h);
    h.Frames(player.defaultAudioSourceNumber + 2);
    const std::size_t pool = player.AudioSources().size();
    const AudioClipRef longClip = Clip("long", 2.0);
    // No frame runs between these calls, so every 2 s clip still holds its source and each call
    // has to find a different one.
    for (std::size_t i = 0; i < pool; ++i) player.Play(longClip);
    for (std::size_t i = 0; i < pool; ++i) EXPECT_TRUE(player.AudioSources()[i]->IsPlaying()) << i;
    EXPECT_EQ(player.AudioSources().size(), pool);
    player.Play(longClip);
    ASSERT_EQ(player.AudioSources().size(), pool + 1) << "a new source, kept";
    EXPECT_TRUE(player.AudioSources().back()->IsPlaying());
    EXPECT_EQ(h.CountPlayed("long"), static_cast<int>(pool) + 1);
}

TEST(SoundPlayer, PitchIsOneUnlessRandomThenWithinTheRangeBothEndsIncluded) {
    GameHarness h;
    SoundPlayer& player = Player(h);
    h.Frames(player.defaultAudioSourceNumber + 2);
    // The range 3 to 4 leaves out 1, so a pitch of exactly 1 shows that the range was ignored.
    player.PlaySFX(Clip("plain", 0.1), false, 3.0f, 4.0f);
    EXPECT_EQ(h.GetWorld().GetAudio().Played().back().pitch, 1.0f);
    for (int i = 0; i < 20; ++i) {
        player.PlaySFX(Clip("random", 0.01), true, 0.8f, 1.2f);
        // Read before the next frame runs, while the last entry in the record is still this play.
        const float pitch = h.GetWorld().GetAudio().Played().back().pitch;
        EXPECT_GE(pitch, 0.8f);
        EXPECT_LE(pitch, 1.2f);
        // A frame of 1/60 s outlasts the 0.01 s clip, so its source can be idle again for the next
        // round.
        h.Frames(1);
    }
    // With both ends equal the draw has one possible result, so the comparison can be exact.
    player.PlaySFX(Clip("fixed", 0.01), true, 1.5f, 1.5f);
    EXPECT_EQ(h.GetWorld().GetAudio().Played().back().pitch, 1.5f);
}

TEST(SoundPlayer, WithSoundEffectsOffNothingPlaysAndNoSourceIsTakenOrMade) {
    HarnessOptions options;
    options.save = [](SaveFile& s) { s.SFXOn = false; };
    GameHarness h(options);
    SoundPlayer& player = Player(h);
    h.Frames(player.defaultAudioSourceNumber + 2);
    EXPECT_FALSE(player.Ambience()->IsPlaying()) << "the ambience is a sound effect too";
    const std::size_t pool = player.AudioSources().size();
    const std::size_t played = h.GetWorld().GetAudio().Played().size();
    for (int i = 0; i < 20; ++i) player.Play(Clip("muted", 2.0));
    EXPECT_EQ(player.AudioSources().size(), pool);
    EXPECT_EQ(h.GetWorld().GetAudio().Played().size(), played);
    for (const Ref<AudioSource>& source : player.AudioSources()) EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace oink
