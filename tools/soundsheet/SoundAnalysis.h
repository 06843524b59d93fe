// What the sound sheet measures of a clip: its short-time spectrum, its level and clipping, and a
// small fingerprint (band levels and loudness over time) to tell two sounds apart.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace oink {

struct Spectrogram {
    int frames = 0;
    int bins = 0;            // fftSize / 2 + 1, from 0 Hz up to half the sample rate
    float binHz = 0.0f;      // width of one bin
    float hopSeconds = 0.0f; // time between frames
    std::vector<float> power;  // frames x bins, mean-square amplitude per bin

    [[nodiscard]] float At(int frame, int bin) const {
        return power[static_cast<std::size_t>(frame) * static_cast<std::size_t>(bins) + static_cast<std::size_t>(bin)];
    }
};

/// Hann-windowed frames of fftSize samples every hop samples (a mono clip; other clips are mixed
/// down). A clip shorter than a frame is padded with silence.
[[nodiscard]] Spectrogram Analyse(const AudioClip& clip, int fftSize = 1024, int hop = 256);

struct Level {
    float peak = 0.0f;         // largest |sample|
    float rmsDb = -120.0f;     // over the whole clip, dB full scale
    int clippedSamples = 0;    // at or beyond full scale
};
[[nodiscard]] Level Measure(const AudioClip& clip);

/// Band levels (third octaves from 50 Hz, dB relative to the loudest band, floored at -60) and
/// loudness over the clip (24 steps, dB relative to the loudest, floored at -60).
struct Fingerprint {
    std::vector<float> bands;
    std::vector<float> envelope;
    float seconds = 0.0f;
};
[[nodiscard]] Fingerprint TakeFingerprint(const Spectrogram& s, float seconds);

/// 0 for two identical sounds; about 1 for sounds a listener tells apart at once. The mean band
/// difference counts fully, the envelope's and the length's half each.
[[nodiscard]] float Distance(const Fingerprint& a, const Fingerprint& b);

}  // namespace oink
