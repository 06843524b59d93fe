// The game's voices, synthesised: short enveloped tones and noise bursts.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "scene/SoundLibrary.h"

namespace oink {

namespace {
// Renders a recipe into a mono clip, one sample at a time. The synth name picks a branch, which
// turns the time t and the progress u into one sample; every branch but thump shapes it with
// Envelope. Phase, low-pass value and noise state live outside the loop because a sample continues
// from the one before, so samples must be made in order. Noise restarts from its fixed seed on
// each call, so the same recipe and rate give the same clip.
constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

// A tiny deterministic noise source so every build sounds the same.
struct Noise {
    // Must not be zero: the shifts and xors would then give zero for ever.
    std::uint32_t state = 0x9e3779b9u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^31 maps the 32-bit state to 0..2, and the subtraction centres it on zero,
        // giving -1..1.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Gain from 0 to 1 at t seconds. With length 0.5, attack 0.01 and release 0.05, t = 0.005 gives
// 0.5 on the way up and t = 0.475 gives 0.5 on the way down.
float Envelope(float t, float length, float attack, float release) {
    if (t < attack) return t / attack;
    if (t > length - release) return std::max(0.0f, (length - t) / release);
    return 1.0f;
}
}  // namespace

AudioClip SynthesizeSound(const SoundRecipe& recipe, int sampleRate) {
    AudioClip clip;
    clip.name = recipe.name;
    clip.sampleRate = sampleRate;
    clip.channels = 1;
    // A leftover fraction of a sample is dropped. A zero length gives an empty clip, and the loop
    // with its division by length never runs.
    const auto count = static_cast<std::size_t>(recipe.length * static_cast<float>(sampleRate));
    clip.samples.resize(count);
    Noise noise;
    float phase = 0.0f;
    float lowpass = 0.0f;
    const float p = recipe.pitch;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const float u = t / recipe.length;  // 0..1 through the sound
        float s = 0.0f;
        if (recipe.synth == "oink" || recipe.synth == "squeal") {
            // A nasal grunt: a falling pitch through a buzzy wave with a quick vibrato.
            const float base = (recipe.synth == "squeal" ? 520.0f : 210.0f) * p;
            const float f = base * (1.25f - 0.45f * u) * (1.0f + 0.04f * std::sin(TAU * 28.0f * t));
            // Adding up phase steps, rather than taking the sine of f times t, keeps the wave
            // unbroken while f changes.
            phase += TAU * f / static_cast<float>(sampleRate);
            const float buzz = std::sin(phase) + 0.5f * std::sin(2.0f * phase) + 0.3f * std::sin(3.0f * phase);
            s = 0.35f * buzz * Envelope(t, recipe.length, 0.015f, 0.08f);
        } else if (recipe.synth == "robot") {
            phase += TAU * 240.0f * p / static_cast<float>(sampleRate);
            s = 0.25f * (std::sin(phase) > 0.0f ? 1.0f : -1.0f) * Envelope(t, recipe.length, 0.01f, 0.05f);
        } else if (recipe.synth == "chime" || recipe.synth == "fanfare") {
            const float notes[] = {1.0f, 1.25f, 1.5f, 2.0f};
            // At pitch 1 a fanfare climbs 660, 825, 990, 1320 Hz by quarters, while a chime goes
            // from 660 to 825 halfway. The cap keeps the index inside the array should u round up
            // to 1.
            const int step = std::min(3, static_cast<int>(u * (recipe.synth == "fanfare" ? 4.0f : 2.0f)));
            const float f = 660.0f * p * notes[step];
            phase += TAU * f / static_cast<float>(sampleRate);
            s = 0.3f * std::sin(phase) * std::exp(-3.0f * u) * Envelope(t, recipe.length, 0.005f, 0.05f);
        } else if (recipe.synth == "blip") {
            phase += TAU * 880.0f * p * (1.0f + u) / static_cast<float>(sampleRate);
            s = 0.25f * std::sin(phase) * Envelope(t, recipe.length, 0.005f, 0.04f);
        } else if (recipe.synth == "thump") {
            phase += TAU * 90.0f * p * (1.0f - 0.6f * u) / static_cast<float>(sampleRate);
            // The decay alone brings the tone down to e^-6, about 0.25%, by the end. The noise
            // dies much sooner, leaving a short burst at the front.
            s = 0.5f * std::sin(phase) * std::exp(-6.0f * u) + 0.15f * noise.Next() * std::exp(-20.0f * u);
        } else if (recipe.synth == "splash" || recipe.synth == "noise" || recipe.synth == "waves") {
            // Filtered noise; waves swell slowly, splashes burst and fade.
            const float cutoff = recipe.synth == "waves" ? 0.05f : 0.25f * p;
            // Moves part of the way to the new noise value, so a smaller cutoff gives a duller
            // sound.
            lowpass += cutoff * (noise.Next() - lowpass);
            float amp = std::exp(-4.0f * u);
            // Swells between 0.1 and 0.6 every four seconds, whatever the clip's length.
            if (recipe.synth == "waves") amp = 0.35f + 0.25f * std::sin(TAU * t / 4.0f);
            if (recipe.synth == "noise") amp = 0.6f * (0.5f + 0.5f * std::sin(TAU * 7.0f * t)) * (1.0f - u);
            s = 0.6f * lowpass * amp * Envelope(t, recipe.length, 0.01f, 0.1f);
        } else if (recipe.synth == "gull") {
            // A herring gull's "kee-ow": a quick rise, then a long fall, nasal and raspy.
            const float rise = 0.12f;
            // Both halves meet at 2100 Hz when u is 0.12, so the pitch does not jump; the fall
            // ends at 850 Hz, both before scaling by p.
            const float f = p * (u < rise ? 1300.0f + 800.0f * (u / rise)
                                          : 2100.0f - 1250.0f * std::pow((u - rise) / (1.0f - rise), 0.7f));
            phase += TAU * f / static_cast<float>(sampleRate);
            const float reed = std::sin(phase) + 0.6f * std::sin(2.0f * phase) + 0.45f * std::sin(3.0f * phase) +
                               0.3f * std::sin(4.0f * phase) + 0.2f * std::sin(5.0f * phase);
            const float rasp = 1.0f - 0.4f * (0.5f + 0.5f * std::sin(TAU * 38.0f * t));
            const float swell = std::min(1.0f, 0.4f + 2.5f * u);
            s = 0.16f * (reed * rasp + 0.3f * noise.Next()) * swell * Envelope(t, recipe.length, 0.02f, 0.15f);
        } else if (recipe.synth == "beep") {
            // A clean countdown beep: a sine with a touch of its octave.
            phase += TAU * 880.0f * p / static_cast<float>(sampleRate);
            s = 0.28f * (std::sin(phase) + 0.25f * std::sin(2.0f * phase)) * Envelope(t, recipe.length, 0.005f, 0.03f);
        } else if (recipe.synth == "drop") {
            // A falling whistle: the game holding its breath.
            phase += TAU * 990.0f * p * (1.0f - 0.55f * u) / static_cast<float>(sampleRate);
            s = 0.25f * std::sin(phase) * Envelope(t, recipe.length, 0.005f, 0.06f);
        } else if (recipe.synth == "music") {
            // A cheerful loop: a plucked bass line and a melody over four bars.
            const float beat = t * 2.4f;
            // Four beats a bar at 2.4 beats a second bring the roots round every 16 beats, about
            // 6.67 s. At t = 5 the beat is 12: bar 3 has root 174.6, and note 4 doubles it to
            // 349.2 Hz for the lead.
            const int bar = static_cast<int>(beat / 4.0f) % 4;
            const float roots[] = {196.0f, 261.6f, 220.0f, 174.6f};
            const float melody[] = {1.0f, 1.25f, 1.5f, 1.25f, 2.0f, 1.5f, 1.25f, 1.125f};
            // Both decays run on the position within the beat, so the notes are plucked afresh on
            // each one.
            const float frac = beat - std::floor(beat);
            const float bass = std::sin(TAU * roots[bar] * 0.5f * t) * std::exp(-5.0f * frac);
            const int note = static_cast<int>(beat) % 8;
            const float lead = std::sin(TAU * roots[bar] * melody[note] * t) * std::exp(-3.0f * frac);
            s = (0.18f * bass + 0.12f * lead) * Envelope(t, recipe.length, 0.02f, 0.02f);
        } else {
            // An unknown synth name gets a plain 440 Hz tone, scaled by pitch, instead of an
            // error.
            phase += TAU * 440.0f * p / static_cast<float>(sampleRate);
            s = 0.2f * std::sin(phase) * Envelope(t, recipe.length, 0.01f, 0.05f);
        }
        clip.samples[i] = s;
    }
    return clip;
}

}  // namespace oink
