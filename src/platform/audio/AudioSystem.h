// The voices of every audio source. Advanced by frame time, so playback bookkeeping is exact and
// deterministic with or without a sound device; a device backend pulls the mixed samples.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace oink {

class AudioSource;

struct Voice {
    const AudioSource* source = nullptr;
    AudioClipRef clip;
    double position = 0.0;  // seconds into the clip, at pitch 1
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool main = false;     // the source's Play voice (as opposed to a one-shot)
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
    /// Master volume 0..1.
    float masterVolume = 1.0f;

    void Start(const Voice& voice, std::uint64_t frame);
    void StopSource(const AudioSource* source, bool mainOnly);
    void SetPaused(const AudioSource* source, bool paused);
    [[nodiscard]] bool IsPlaying(const AudioSource* source) const;
    [[nodiscard]] double MainPosition(const AudioSource* source) const;
    /// Moves every voice on by realDt seconds and retires those that have ended.
    void Advance(double realDt);
    /// Mixes `frames` stereo frames at `sampleRate` into out (interleaved L R), from the voices'
    /// current positions, without moving them. Used by device backends.
    void Mix(float* out, int frames, int sampleRate) const;
    [[nodiscard]] const std::vector<Voice>& Voices() const { return voices; }

    [[nodiscard]] const std::vector<PlayRecord>& Played() const { return played; }
    void ClearPlayed() { played.clear(); }
    /// Keeps at most this many play records (oldest dropped); 0 keeps none.
    void SetRecordLimit(std::size_t limit) { recordLimit = limit; }

private:
    std::vector<Voice> voices;
    std::vector<PlayRecord> played;
    std::size_t recordLimit = 4096;
};

}  // namespace oink
