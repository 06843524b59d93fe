// Samples made later: however many threads ask at once, they are made once and every reader
// sees the same samples; a clip holding them mixes exactly as one made at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/PendingSamples.h"
#include "platform/core/World.h"

namespace oink {
namespace {

std::vector<float> Ramp(int frames) {
    std::vector<float> v;
    for (int i = 0; i < frames; ++i) v.push_back(static_cast<float>(i) / static_cast<float>(frames));
    return v;
}

TEST(PendingSamples, ManyReadersAtOnceMakeThemOnce) {
    std::atomic<int> made{0};
    PendingSamples pending([&] {
        made.fetch_add(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // long enough for the others to queue up
        return Ramp(1000);
    });
    std::vector<const std::vector<float>*> seen(8, nullptr);
    std::vector<std::thread> readers;
    for (std::size_t i = 0; i < seen.size(); ++i) readers.emplace_back([&, i] { seen[i] = &pending.Get(); });
    for (std::thread& t : readers) t.join();
    EXPECT_EQ(made.load(), 1);
    for (const auto* s : seen) {
        ASSERT_EQ(s, seen[0]);
        EXPECT_EQ(s->size(), 1000u);
    }
}

// The same one-second ramp, held at once or pending, played at pitch 1.5 and mixed for 0.4 s.
std::vector<float> MixOf(bool pending) {
    World world;
    AudioSystem& audio = world.GetAudio();
    audio.EnableMixing(1000);
    auto clip = std::make_shared<AudioClip>();
    clip->name = "ramp";
    clip->sampleRate = 1000;
    if (pending)
        clip->pending = std::make_shared<const PendingSamples>([] { return Ramp(1000); });
    else
        clip->samples = Ramp(1000);
    EXPECT_DOUBLE_EQ(clip->Length(), 1.0);
    AudioSource& source = world.CreateObject("speaker").AddComponent<AudioSource>();
    source.clip = clip;
    source.pitch = 1.5f;
    source.Play();
    for (int i = 0; i < 4; ++i) audio.Advance(0.1);
    EXPECT_TRUE(source.IsPlaying());
    for (int i = 0; i < 4; ++i) audio.Advance(0.1);
    EXPECT_FALSE(source.IsPlaying()) << "ends after 1 / 1.5 s, pending or not";
    return audio.Mixed();
}

TEST(PendingSamples, APendingClipPlaysAndMixesLikeOneMadeAtOnce) {
    const std::vector<float> atOnce = MixOf(false);
    const std::vector<float> later = MixOf(true);
    ASSERT_EQ(atOnce.size(), 1600u);
    EXPECT_GT(atOnce[2 * 300], 0.4f) << "the ramp is heard";
    EXPECT_EQ(later, atOnce);
}

}  // namespace
}  // namespace oink
