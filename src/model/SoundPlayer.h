// The game's sound player: every one-shot sound plays here, on an idle audio source of its pool
// (which grows when every source is busy), at pitch 1 or at a random pitch in a range, and not at
// all while the save file's SFXOn is false. Its sources are made one a frame from its first frame
// on; then it starts the ambience.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/RefList.h"
#include "platform/core/Required.h"
#include "platform/wiring/ReferenceCheck.h"

namespace oink {

class AudioSource;

class SoundPlayer : public Component, public WiredComponent {
public:
    // Set with the scene.
    Prefab audioSourceTemplate;
    int defaultAudioSourceNumber = 8;
    Ref<AudioSource> ambience;
    /// Where new sources are made: the offscreen marker above the play area.
    Required<Object> sourcesAt;

    /// The scene's sound player (registered when it is created), or nullptr.
    [[nodiscard]] static SoundPlayer* Instance();

    /// Plays sound once. With randomPitch false the pitch is 1 and the range is ignored; with it,
    /// the pitch is drawn from [minPitch, maxPitch], both ends included.
    void PlaySFX(const AudioClipRef& sound, bool randomPitch, float minPitch, float maxPitch);
    /// One shot at pitch 1: PlaySFX(sound, false, 0.8, 1.2).
    void Play(const AudioClipRef& sound) { PlaySFX(sound, false, 0.8f, 1.2f); }

    [[nodiscard]] RefList<AudioSource>& AudioSources() { return audioSources; }
    [[nodiscard]] AudioSource* Ambience() const { return ambience.Get(); }

    void ListEmptyReferences(ReferenceList& out) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    Routine SpawnAudioSourcesAsync();
    RefList<AudioSource> audioSources;
};

}  // namespace oink
