// The voices of every audio source. Advanced by real frame time (never the game's time scale, so
// sound goes on while the game is paused), so playback bookkeeping is exact and deterministic
// with or without a sound device. A device backend switches mixing on; each Advance then also
// mixes exactly the span it moved the voices over, and the backend takes those samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"

namespace oink {

class AudioSource;

struct Voice {
    Ref<AudioSource> source;  // volume, pitch and mute are read from it live
    AudioClipRef clip;
    double position = 0.0;    // seconds into the clip
    double length = 0.0;      // the clip's, taken as it starts: a clip does not change while it plays
    float volumeScale = 1.0f; // a one-shot's own factor on the source's volume
    bool loop = false;
    bool main = false;        // the source's Play voice (as opposed to a one-shot)
    bool paused = false;
};

/// One record per sound started, for tests: which clip, at which pitch and volume.
struct PlayRecord {
    std::string clip;
    float pitch;
    float volume;
    std::uint64_t frame;
};

class AudioSystem {
public:
    AudioSystem();

    /// Master volume 0..1, applied when mixing.
    float masterVolume = 1.0f;

    /// Starts a voice (a main voice replaces the source's previous main voice) and records it.
    /// A clip without length records the play but starts nothing.
    void Start(Voice voice, std::uint64_t frame);
    /// Ends the source's main voice, or with mainOnly false every voice of it.
    void StopSource(const AudioSource* source, bool mainOnly);
    void SetPaused(const AudioSource* source, bool paused);
    /// True while any unpaused voice of the source has not ended.
    [[nodiscard]] bool IsPlaying(const AudioSource* source) const;
    /// Seconds into the source's main voice's clip; 0 when it has none.
    [[nodiscard]] double MainPosition(const AudioSource* source) const;
    /// Moves every voice on by realDt seconds times its pitch and retires those that have ended.
    /// A clip of length L at pitch p thus plays for exactly L / p seconds of frame time.
    void Advance(double realDt);
    [[nodiscard]] const std::vector<Voice>& Voices() const { return voices; }

    /// Mixing for a device: from now on each Advance appends its span as interleaved stereo
    /// float frames at sampleRate. 0 switches mixing off.
    void EnableMixing(int sampleRate);
    [[nodiscard]] int MixRate() const { return mixRate; }
    /// The frames mixed since the last TakeMixed, interleaved L R.
    [[nodiscard]] const std::vector<float>& Mixed() const { return mixed; }
    void ClearMixed() { mixed.clear(); }
    /// Mixes `frames` stereo frames at sampleRate into out (interleaved, added to what is there)
    /// from the voices' current positions without moving them.
    void Mix(float* out, int frames, int sampleRate) const;

    [[nodiscard]] const std::vector<PlayRecord>& Played() const { return played; }
    void ClearPlayed() { played.clear(); }
    /// Keeps at most this many play records (oldest dropped); 0 keeps none.
    void SetRecordLimit(std::size_t limit);

private:
    std::vector<Voice> voices;
    std::vector<PlayRecord> played;
    std::vector<float> mixed;
    std::size_t recordLimit = 4096;
    int mixRate = 0;
    double mixCarry = 0.0;  // fraction of a frame owed to the next Advance
};

}  // namespace oink
