// Audio sources hand their voices to the world's AudioSystem, which keeps time for them.
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"

namespace oink {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    if (clip == nullptr) return;
    Voice v;
    v.source = this;
    v.clip = clip;
    // Copied at the start, so changing the source's loop later does not affect a voice already
    // sounding.
    v.loop = loop;
    // Makes Start end the previous main voice, even a paused one, while one-shots play on.
    v.main = true;
    GetWorld().GetAudio().Start(std::move(v), GetTime().FrameCount());
}

void AudioSource::Stop() { GetWorld().GetAudio().StopSource(this, false); }

// Marks only voices that exist now; one started afterwards sounds at once.
void AudioSource::Pause() { GetWorld().GetAudio().SetPaused(this, true); }

void AudioSource::UnPause() { GetWorld().GetAudio().SetPaused(this, false); }

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (oneShot == nullptr) return;
    Voice v;
    v.source = this;
    v.clip = oneShot;
    v.volumeScale = volumeScale;
    GetWorld().GetAudio().Start(std::move(v), GetTime().FrameCount());
}

bool AudioSource::IsPlaying() const { return GetWorld().GetAudio().IsPlaying(this); }

// Counts clip time, not elapsed time: after 1 s at pitch 2 it reads 2.0.
double AudioSource::PlaybackTime() const { return GetWorld().GetAudio().MainPosition(this); }

// The voices are removed, not paused, so UnPause cannot bring them back.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace oink
