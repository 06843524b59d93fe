// The game's sounds as data/sounds.json describes them: each is synthesised from a few parameters,
// so the repository holds no recorded audio. Headless runs make clips of the right length only.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace oink {

class ContentNode;

struct SoundRecipe {
    std::string name;
    std::string synth;  // the voice: "oink", "chime", "blip", "splash", "music", ...
    float length = 0.2f;
    float pitch = 1.0f;
};

class SoundLibrary {
public:
    /// Reads the file; with synthesize false the clips carry their length but no samples.
    static SoundLibrary Read(const ContentNode& root, bool synthesize);

    /// The clip with this name; an unknown name throws ContentError naming `where`.
    [[nodiscard]] AudioClipRef Get(std::string_view name, const ContentNode& where) const;
    /// The clip, or nullptr if there is none with this name.
    [[nodiscard]] AudioClipRef Find(std::string_view name) const;
    [[nodiscard]] std::size_t Size() const { return clips.size(); }

private:
    std::map<std::string, AudioClipRef, std::less<>> clips;
};

/// Whether SynthesizeSound has a voice of this name.
[[nodiscard]] bool IsKnownSynth(std::string_view synth);
/// Samples for a sound (mono float PCM at sampleRate). Content code: the game's own voices.
[[nodiscard]] AudioClip SynthesizeSound(const SoundRecipe& recipe, int sampleRate);

}  // namespace oink
