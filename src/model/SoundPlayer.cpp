// The pool of sources is walked from the first: the earliest idle source plays, so the pool only
// grows when sounds really overlap.
#include "model/SoundPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Singleton.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "save/SaveManager.h"

namespace oink {

// Plays sounds on a pool that two paths fill: a routine begun in Start adds sources frame by
// frame, and PlaySFX adds one whenever it finds none idle. Awake registers the player, which is
// how Instance finds it.
SoundPlayer* SoundPlayer::Instance() { return RegisteredSingleton<SoundPlayer>(); }

void SoundPlayer::Awake() { RegisterSingleton(*this); }

void SoundPlayer::Start() { StartRoutine(SpawnAudioSourcesAsync()); }

void SoundPlayer::PlaySFX(const AudioClipRef& sound, bool randomPitch, float minPitch, float maxPitch) {
    if (!SaveManager::Instance().CurrentSaveFile().SFXOn) return;
    AudioSource* source = nullptr;
    for (const Ref<AudioSource>& s : audioSources) {
        // The first test skips an entry whose source no longer exists.
        if (s && !s->IsPlaying()) {
            source = s.Get();
            break;
        }
    }
    bool isNew = false;
    if (source == nullptr) {
        if (!audioSourceTemplate) return;
        Object& made = GetWorld().Instantiate(audioSourceTemplate, sourcesAt->GetTransform().Position(), 0.0f);
        source = made.GetComponent<AudioSource>();
        if (source == nullptr) return;
        isNew = true;
    }
    // Set on every play, because a reused source still carries the pitch of its previous sound.
    source->pitch = randomPitch ? GetWorld().GetRandom().Range(minPitch, maxPitch) : 1.0f;
    if (sound) source->PlayOneShot(sound);
    // Listed after it has started, as the pool's growth rule has it.
    if (isNew) audioSources.emplace_back(source);
}

Routine SoundPlayer::SpawnAudioSourcesAsync() {
    // Counts its own passes, not the pool: if PlaySFX has already made 2 sources, 8 passes leave
    // 10. Without a template the loop ends at once and the ambience still gets its turn.
    for (int i = 0; i < defaultAudioSourceNumber && audioSourceTemplate; ++i) {
        Object& made = GetWorld().Instantiate(audioSourceTemplate, sourcesAt->GetTransform().Position(), 0.0f);
        if (AudioSource* s = made.GetComponent<AudioSource>()) audioSources.emplace_back(s);
        co_await WaitForFrame();
    }
    // SFXOn is read once, after the last source is made.
    if (AudioSource* a = ambience.Get(); a != nullptr && SaveManager::Instance().CurrentSaveFile().SFXOn) a->Play();
}

void SoundPlayer::ListEmptyReferences(ReferenceList& out) const {
    out.Need(audioSourceTemplate, "audioSourceTemplate");
    out.Need(ambience, "ambience");
    out.Need(sourcesAt, "sourcesAt");
}

}  // namespace oink
