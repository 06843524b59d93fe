// Plays clips: one main voice (Play, loop) plus any number of one-shots. Pitch changes speed by
// resampling, so a clip at pitch 2 ends in half its length. Voices run on real frame time and
// keep sounding while the game's time scale is 0. Volume, pitch and mute act on every voice of
// the source at once, also on voices already playing.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace oink {

class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed, > 0
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    /// Starts the clip from its beginning on the main voice (restarts it if playing). No clip: nothing.
    void Play();
    /// Ends the main voice and every one-shot.
    void Stop();
    /// Holds every voice where it is; IsPlaying reads false until UnPause.
    void Pause();
    void UnPause();
    /// Plays a clip once on a voice of its own, at this source's pitch, volume x volumeScale.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);
    /// True while the main voice or any one-shot still sounds.
    [[nodiscard]] bool IsPlaying() const;
    /// Seconds into the main voice's clip.
    [[nodiscard]] double PlaybackTime() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    /// A source switched off falls silent (its voices end).
    void OnDisable() override;
};

}  // namespace oink
