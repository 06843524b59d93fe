// Synthesised voices of the piggy bank. Metal and glass are inharmonic partials with fast decays;
// ceramic is a low knock with a short noise click; each voice keeps its own seed so every build
// sounds the same.
#include "scene/art/BankSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>

#include "scene/content/SoundLibrary.h"

namespace oink {

namespace {
constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

struct Rng {
    std::uint32_t state;
    float Next() {  // -1..1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    float Unit() { return 0.5f + 0.5f * Next(); }  // 0..1
};

float Fade(float t, float length, float attack, float release) {
    if (t < attack) return t / attack;
    if (t > length - release) return std::max(0.0f, (length - t) / release);
    return 1.0f;
}

// One struck piece of metal or glass: partials at inharmonic ratios, the higher ones dying first.
float Ping(float since, float freq, float decay) {
    // Past e^-14 of its loudest (under a millionth) a strike is silent; not working it out for
    // the rest of the sound halves the game's start-up.
    if (since < 0.0f || decay * since > 14.0f) return 0.0f;
    constexpr float RATIOS[] = {1.0f, 2.76f, 5.40f, 8.93f};
    constexpr float GAINS[] = {1.0f, 0.55f, 0.3f, 0.15f};
    float s = 0.0f;
    for (int k = 0; k < 4; ++k) {
        const float fall = decay * (1.0f + 0.8f * static_cast<float>(k)) * since;
        if (fall > 14.0f) break;  // the higher partials die first
        s += GAINS[k] * std::sin(TAU * freq * RATIOS[k] * since) * std::exp(-fall);
    }
    return s;
}

// A struck bar with a soft mallet: a note and its octave, decaying.
float Mallet(float since, float freq, float decay) {
    if (since < 0.0f) return 0.0f;
    return (std::sin(TAU * freq * since) + 0.35f * std::sin(TAU * 4.0f * freq * since) * std::exp(-18.0f * since)) *
           std::exp(-decay * since);
}

// Strikes spread over a sound, each with its own time and pitch.
struct Strikes {
    static constexpr int MAX = 40;
    float at[MAX]{};
    float freq[MAX]{};
    int count = 0;
    Strikes(std::uint32_t seed, int n, float spanSeconds, float lowHz, float highHz, float bunching) {
        Rng rng{seed};
        count = std::min(n, MAX);
        for (int i = 0; i < count; ++i) {
            // bunching > 1 crowds the strikes towards the start, as falling shards do.
            at[i] = spanSeconds * std::pow(rng.Unit(), bunching);
            freq[i] = lowHz + (highHz - lowHz) * rng.Unit();
        }
    }
};
}  // namespace

bool SynthesizeBankVoice(const SoundRecipe& recipe, int sampleRate, AudioClip& clip) {
    const std::string_view synth = recipe.synth;
    if (std::find(BANK_SYNTHS.begin(), BANK_SYNTHS.end(), synth) == BANK_SYNTHS.end()) return false;
    const float p = recipe.pitch;
    const float length = recipe.length;
    const auto count = static_cast<std::size_t>(length * static_cast<float>(sampleRate));
    clip.samples.assign(count, 0.0f);
    Rng noise{0x2545f491u};
    float low = 0.0f;
    float high = 0.0f;
    float previous = 0.0f;
    // The scattered voices draw their strikes once for the whole sound.
    const Strikes rattle(0x1234567u, 14, length * 0.8f, 2400.0f * p, 4200.0f * p, 1.0f);
    const Strikes shards(0x7654321u, 26, length * 0.7f, 2600.0f * p, 6200.0f * p, 2.2f);
    const Strikes glass(0x0badf00du, 7, length * 0.75f, 3200.0f * p, 5200.0f * p, 1.3f);
    const Strikes coins(0x5eed5eedu, synth == "jingle" ? 18 : 0, length * 0.75f, 1800.0f * p, 3000.0f * p, 1.5f);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const float u = t / length;
        const float n = noise.Next();
        float s = 0.0f;
        if (synth == "knock") {
            // Knuckles on a ceramic pig: a hollow low body, a bright click on top.
            const float body = std::sin(TAU * 320.0f * p * t) * std::exp(-28.0f * t) +
                               0.5f * std::sin(TAU * 740.0f * p * t) * std::exp(-40.0f * t);
            s = 0.45f * body + 0.25f * n * std::exp(-160.0f * t);
        } else if (synth == "rattle") {
            // Coins shaken inside the bank: clicks at random moments, the whole shake swelling and dying.
            for (int k = 0; k < rattle.count; ++k) s += 0.22f * Ping(t - rattle.at[k], rattle.freq[k], 70.0f);
            low += 0.12f * (n - low);
            s += 0.35f * low * std::sin(std::numbers::pi_v<float> * u);
        } else if (synth == "burst") {
            // The bank blowing open: a sinking thump under a rush of air.
            const float f = 110.0f * p * (1.0f - 0.65f * u);
            previous += TAU * f / static_cast<float>(sampleRate);
            low += 0.08f * (n - low);
            s = 0.55f * std::sin(previous) * std::exp(-5.0f * u) + 0.9f * low * std::exp(-3.5f * u);
        } else if (synth == "shatter") {
            // Ceramic breaking: a sharp crack of high noise, then shards ringing as they fall.
            high = 0.6f * (n - previous) + 0.6f * high;  // a first-difference high-pass
            previous = n;
            s = 0.5f * high * std::exp(-14.0f * t);
            for (int k = 0; k < shards.count; ++k) s += 0.08f * Ping(t - shards.at[k], shards.freq[k], 45.0f);
        } else if (synth == "tinkle") {
            // The last bits of glass settling: a few clear, slow pings.
            for (int k = 0; k < glass.count; ++k) s += 0.14f * Ping(t - glass.at[k], glass.freq[k], 18.0f);
        } else if (synth == "jingle") {
            // Coins pouring into a purse.
            for (int k = 0; k < coins.count; ++k) s += 0.12f * Ping(t - coins.at[k], coins.freq[k], 22.0f);
            low += 0.3f * (n - low);
            s += 0.05f * low * (1.0f - u);
        } else if (synth == "twonote") {
            // Two mallet notes a fifth apart: the pig is on its way.
            const float second = length * 0.45f;
            s = 0.3f * Mallet(t, 523.25f * p, 7.0f) + 0.3f * Mallet(t - second, 783.99f * p, 6.0f);
        } else if (synth == "arpeggio") {
            // A new pig: a bright major arpeggio up to the octave, the last note held.
            constexpr float NOTES[] = {1.0f, 1.25f, 1.5f, 2.0f};
            const float step = length / 6.0f;
            for (int k = 0; k < 4; ++k) s += 0.22f * Mallet(t - step * static_cast<float>(k), 523.25f * p * NOTES[k], k == 3 ? 3.0f : 9.0f);
        } else {  // womp
            // A duplicate: two falling notes through a muted horn.
            const float f = (u < 0.45f ? 392.0f : 311.13f) * p * (1.0f - 0.08f * std::fmod(u, 0.45f));
            previous += TAU * f / static_cast<float>(sampleRate);
            const float saw = 2.0f * (previous / TAU - std::floor(previous / TAU)) - 1.0f;
            low += 0.18f * (saw - low);
            const float notes = u < 0.45f ? Fade(t, length * 0.45f, 0.01f, 0.04f) : Fade(t - length * 0.45f, length * 0.55f, 0.01f, 0.2f);
            s = 0.45f * low * notes;
        }
        clip.samples[i] = std::clamp(s * Fade(t, length, 0.002f, 0.03f), -0.95f, 0.95f);
    }
    return true;
}

}  // namespace oink
