// The game's sounds made in the background: every clip, whether read before the worker reaches
// it or after, has exactly the samples of the same sound made at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/content/Content.h"
#include "scene/content/ContentReader.h"
#include "scene/content/SoundLibrary.h"

namespace oink {
namespace {

TEST(SoundLibrary, SoundsMadeInTheBackgroundEqualTheSameSoundsMadeAtOnce) {
    const ContentNode root = ContentNode::LoadFile(Content::DefaultFolder(), "sounds.json");
    const SoundLibrary library = SoundLibrary::Read(root, true);
    const ContentNode sounds = root["sounds"];
    std::vector<std::string> names = sounds.Keys();
    ASSERT_EQ(library.Size(), names.size());
    // From the last one back: the first reads race the worker, which starts from the first.
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        SCOPED_TRACE(*it);
        const ContentNode n = sounds[*it];
        SoundRecipe recipe{*it, n["synth"].String(), n["length"].Number(0.01f, MAX_SOUND_SECONDS),
                           n["pitch"].Number(0.1f, 10.0f)};
        const AudioClip expected = SynthesizeSound(recipe, 44100);
        const AudioClipRef clip = library.Find(*it);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->sampleRate, expected.sampleRate);
        EXPECT_EQ(clip->channels, expected.channels);
        EXPECT_DOUBLE_EQ(clip->Length(), expected.Length());
        ASSERT_FALSE(clip->Samples().empty());
        EXPECT_TRUE(clip->Samples() == expected.samples) << "the samples differ";
    }
}

TEST(SoundLibrary, ALibraryDroppedBeforeItsSoundsAreMadeLeavesThemPlayable) {
    const ContentNode root = ContentNode::LoadFile(Content::DefaultFolder(), "sounds.json");
    AudioClipRef music;
    {
        const SoundLibrary library = SoundLibrary::Read(root, true);
        music = library.Find(SoundNames::MUSIC);
    }
    ASSERT_NE(music, nullptr);
    EXPECT_GT(music->Length(), 1.0);
    EXPECT_FALSE(music->Samples().empty());
}

}  // namespace
}  // namespace oink
