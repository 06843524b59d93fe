// The game's voices, synthesised: short enveloped tones, growls and filtered noise bursts.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "scene/art/BankSounds.h"
#include "scene/content/SoundLibrary.h"

namespace oink {

namespace {
constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

// A tiny deterministic noise source so every build sounds the same.
struct Noise {
    std::uint32_t state = 0x9e3779b9u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// A resonant band-pass (the usual biquad with 0 dB peak gain), for formants and wood tones.
struct BandPass {
    float b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void Set(float centre, float q, float rate) {
        const float w = TAU * centre / rate;
        const float alpha = std::sin(w) / (2.0f * q);
        const float a0 = 1.0f + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2.0f * std::cos(w) / a0;
        a2 = (1.0f - alpha) / a0;
    }
    float Run(float x) {
        const float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

float Envelope(float t, float length, float attack, float release) {
    if (t < attack) return t / attack;
    if (t > length - release) return std::max(0.0f, (length - t) / release);
    return 1.0f;
}

// Everything a voice keeps from one sample to the next.
struct VoiceState {
    const SoundRecipe& recipe;
    float rate;
    Noise noise;
    float phase = 0.0f;
    float phase2 = 0.0f;
    float lowpass = 0.0f;
    BandPass band;
    BandPass band2;
};

// A boar's growl: a buzzy tone rising and falling under a rough tremolo, through a mouth formant,
// with breath noise. Pitch sets both the tone and the formant, so the three roars differ in body.
float Roar(VoiceState& v, float t, float u) {
    const float p = v.recipe.pitch;
    // One swell of pitch per 0.9 s or so: a long roar draws breath and roars again.
    const float swells = std::max(1.0f, std::round(v.recipe.length / 0.9f));
    const float swell = std::sin(std::numbers::pi_v<float> * std::fmod(u * swells, 1.0f));
    const float f0 = 80.0f * p * (1.0f + 0.45f * swell);
    v.phase += TAU * f0 / v.rate;
    float buzz = 0.0f;
    for (int k = 1; k <= 9; ++k) buzz += std::sin(static_cast<float>(k) * v.phase) / static_cast<float>(k);
    const float rough = 0.55f + 0.45f * std::sin(TAU * 31.0f * p * t);
    v.lowpass += 0.3f * (v.noise.Next() - v.lowpass);
    const float voiced = buzz * rough;
    const float mouth = v.band.Run(voiced + 0.6f * v.lowpass) + 0.5f * v.band2.Run(voiced);
    return 0.8f * (0.55f * mouth + 0.12f * voiced) * (0.75f + 0.25f * swell) *
           Envelope(t, v.recipe.length, 0.07f, 0.35f * v.recipe.length);
}

// The boar bursting out of the water: a deep thump under a loud, long spray of noise.
float Breach(VoiceState& v, float t, float u) {
    v.phase += TAU * 55.0f * v.recipe.pitch * (1.0f - 0.4f * u) / v.rate;
    const float thump = std::sin(v.phase) * std::exp(-7.0f * u);
    v.lowpass += 0.45f * (v.noise.Next() - v.lowpass);
    const float spray = v.lowpass * (0.25f + 0.75f * std::exp(-2.5f * u));
    return (0.45f * thump + 0.55f * spray) * Envelope(t, v.recipe.length, 0.004f, 0.2f);
}

// Water falling back: a run of smaller splashes, each a burst of band-passed noise.
float Splashing(VoiceState& v, float t, float /*u*/) {
    constexpr float STARTS[] = {0.0f, 0.13f, 0.22f, 0.38f, 0.52f, 0.7f};
    float burst = 0.0f;
    for (float s : STARTS)
        if (t >= s) burst += std::exp(-14.0f * (t - s)) * (s == 0.0f ? 1.0f : 0.6f);
    const float n = v.band.Run(v.noise.Next());
    return std::clamp(1.1f * n * burst, -0.9f, 0.9f) * Envelope(t, v.recipe.length, 0.003f, 0.1f);
}

// A melon bursting: a wet falling "blorp" over a squelchy mid-band noise.
float Squelch(VoiceState& v, float t, float u) {
    v.phase += TAU * 320.0f * v.recipe.pitch * std::exp(-4.0f * u) / v.rate;
    const float blorp = std::sin(v.phase) * std::exp(-6.0f * u);
    const float wet = v.band.Run(v.noise.Next()) * std::exp(-9.0f * u);
    return (0.5f * blorp + 0.9f * wet) * Envelope(t, v.recipe.length, 0.003f, 0.05f);
}

// A crate breaking: clicks of splintering wood ringing at two plank tones, over a low knock.
float Crack(VoiceState& v, float t, float u) {
    constexpr float CLICKS[] = {0.0f, 0.035f, 0.06f, 0.11f, 0.15f};
    float click = 0.0f;
    for (float s : CLICKS)
        if (t >= s && t < s + 0.006f) click += v.noise.Next();
    const float ring = v.band.Run(click) + 0.7f * v.band2.Run(click);
    v.phase += TAU * 140.0f * v.recipe.pitch / v.rate;
    const float knock = std::sin(v.phase) * std::exp(-18.0f * u);
    return std::clamp(2.2f * ring + 0.4f * knock, -0.9f, 0.9f) * Envelope(t, v.recipe.length, 0.001f, 0.05f);
}

// A coin: two bright rising notes.
float Coin(VoiceState& v, float t, float /*u*/) {
    const float second = 0.085f;
    const float f = (t < second ? 1320.0f : 1760.0f) * v.recipe.pitch;
    v.phase += TAU * f / v.rate;
    const float local = t < second ? t : t - second;
    const float tone = std::sin(v.phase) + 0.3f * std::sin(3.0f * v.phase);
    return 0.28f * tone * std::exp(-9.0f * local) * Envelope(t, v.recipe.length, 0.002f, 0.04f);
}

enum class Synth {
    Oink, Squeal, Robot, Chime, Fanfare, Blip, Thump, Splash, Noise, Waves,
    Gull, Beep, Drop, Music, Roar, Breach, Splashing, Squelch, Crack, Coin, Other
};

Synth SynthOf(const std::string& name) {
    static constexpr std::pair<const char*, Synth> NAMES[] = {
        {"oink", Synth::Oink},
        {"squeal", Synth::Squeal},
        {"robot", Synth::Robot},
        {"chime", Synth::Chime},
        {"fanfare", Synth::Fanfare},
        {"blip", Synth::Blip},
        {"thump", Synth::Thump},
        {"splash", Synth::Splash},
        {"noise", Synth::Noise},
        {"waves", Synth::Waves},
        {"gull", Synth::Gull},
        {"beep", Synth::Beep},
        {"drop", Synth::Drop},
        {"music", Synth::Music},
        {"roar", Synth::Roar},
        {"breach", Synth::Breach},
        {"splashing", Synth::Splashing},
        {"squelch", Synth::Squelch},
        {"crack", Synth::Crack},
        {"coin", Synth::Coin},
    };
    for (const auto& [text, synth] : NAMES)
        if (name == text) return synth;
    return Synth::Other;
}

void PrepareFilters(VoiceState& v) {
    const float p = v.recipe.pitch;
    const std::string& s = v.recipe.synth;
    if (s == "roar") {
        v.band.Set(520.0f * p, 1.6f, v.rate);
        v.band2.Set(1250.0f * p, 2.5f, v.rate);
    }
    if (s == "splashing") v.band.Set(1500.0f * p, 0.7f, v.rate);
    if (s == "squelch") v.band.Set(650.0f * p, 1.2f, v.rate);
    if (s == "crack") {
        v.band.Set(1150.0f * p, 14.0f, v.rate);
        v.band2.Set(2350.0f * p, 12.0f, v.rate);
    }
}
}  // namespace

AudioClip SynthesizeSound(const SoundRecipe& recipe, int sampleRate) {
    AudioClip clip;
    clip.name = recipe.name;
    clip.sampleRate = sampleRate;
    clip.channels = 1;
    if (SynthesizeBankVoice(recipe, sampleRate, clip)) return clip;
    const auto count = static_cast<std::size_t>(recipe.length * static_cast<float>(sampleRate));
    clip.samples.resize(count);
    VoiceState v{recipe, static_cast<float>(sampleRate), {}, 0.0f, 0.0f, 0.0f, {}, {}};
    PrepareFilters(v);
    const Synth synth = SynthOf(recipe.synth);  // named once, not compared again every sample
    Noise& noise = v.noise;
    float& phase = v.phase;
    float& lowpass = v.lowpass;
    const float p = recipe.pitch;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const float u = t / recipe.length;  // 0..1 through the sound
        float s = 0.0f;
        if (synth == Synth::Oink || synth == Synth::Squeal) {
            // A nasal grunt: a falling pitch through a buzzy wave with a quick vibrato.
            const float base = (synth == Synth::Squeal ? 520.0f : 210.0f) * p;
            const float f = base * (1.25f - 0.45f * u) * (1.0f + 0.04f * std::sin(TAU * 28.0f * t));
            phase += TAU * f / static_cast<float>(sampleRate);
            const float buzz = std::sin(phase) + 0.5f * std::sin(2.0f * phase) + 0.3f * std::sin(3.0f * phase);
            s = 0.35f * buzz * Envelope(t, recipe.length, 0.015f, 0.08f);
        } else if (synth == Synth::Robot) {
            phase += TAU * 240.0f * p / static_cast<float>(sampleRate);
            s = 0.25f * (std::sin(phase) > 0.0f ? 1.0f : -1.0f) * Envelope(t, recipe.length, 0.01f, 0.05f);
        } else if (synth == Synth::Chime || synth == Synth::Fanfare) {
            const float notes[] = {1.0f, 1.25f, 1.5f, 2.0f};
            const int step = std::min(3, static_cast<int>(u * (synth == Synth::Fanfare ? 4.0f : 2.0f)));
            const float f = 660.0f * p * notes[step];
            phase += TAU * f / static_cast<float>(sampleRate);
            s = 0.3f * std::sin(phase) * std::exp(-3.0f * u) * Envelope(t, recipe.length, 0.005f, 0.05f);
        } else if (synth == Synth::Blip) {
            phase += TAU * 880.0f * p * (1.0f + u) / static_cast<float>(sampleRate);
            s = 0.25f * std::sin(phase) * Envelope(t, recipe.length, 0.005f, 0.04f);
        } else if (synth == Synth::Thump) {
            phase += TAU * 90.0f * p * (1.0f - 0.6f * u) / static_cast<float>(sampleRate);
            s = 0.5f * std::sin(phase) * std::exp(-6.0f * u) + 0.15f * noise.Next() * std::exp(-20.0f * u);
        } else if (synth == Synth::Splash || synth == Synth::Noise || synth == Synth::Waves) {
            // Filtered noise; waves swell slowly, splashes burst and fade.
            const float cutoff = synth == Synth::Waves ? 0.05f : 0.25f * p;
            lowpass += cutoff * (noise.Next() - lowpass);
            float amp = std::exp(-4.0f * u);
            if (synth == Synth::Waves) amp = 0.35f + 0.25f * std::sin(TAU * t / 4.0f);
            if (synth == Synth::Noise) amp = 0.6f * (0.5f + 0.5f * std::sin(TAU * 7.0f * t)) * (1.0f - u);
            s = 0.6f * lowpass * amp * Envelope(t, recipe.length, 0.01f, 0.1f);
        } else if (synth == Synth::Gull) {
            // A herring gull's "kee-ow": a quick rise, then a long fall, nasal and raspy.
            const float rise = 0.12f;
            const float f = p * (u < rise ? 1300.0f + 800.0f * (u / rise)
                                          : 2100.0f - 1250.0f * std::pow((u - rise) / (1.0f - rise), 0.7f));
            phase += TAU * f / static_cast<float>(sampleRate);
            const float reed = std::sin(phase) + 0.6f * std::sin(2.0f * phase) + 0.45f * std::sin(3.0f * phase) +
                               0.3f * std::sin(4.0f * phase) + 0.2f * std::sin(5.0f * phase);
            const float rasp = 1.0f - 0.4f * (0.5f + 0.5f * std::sin(TAU * 38.0f * t));
            const float swell = std::min(1.0f, 0.4f + 2.5f * u);
            s = 0.16f * (reed * rasp + 0.3f * noise.Next()) * swell * Envelope(t, recipe.length, 0.02f, 0.15f);
        } else if (synth == Synth::Beep) {
            // A clean countdown beep: a sine with a touch of its octave.
            phase += TAU * 880.0f * p / static_cast<float>(sampleRate);
            s = 0.28f * (std::sin(phase) + 0.25f * std::sin(2.0f * phase)) * Envelope(t, recipe.length, 0.005f, 0.03f);
        } else if (synth == Synth::Drop) {
            // A falling whistle: the game holding its breath.
            phase += TAU * 990.0f * p * (1.0f - 0.55f * u) / static_cast<float>(sampleRate);
            s = 0.25f * std::sin(phase) * Envelope(t, recipe.length, 0.005f, 0.06f);
        } else if (synth == Synth::Music) {
            // A cheerful loop: a plucked bass line and a melody over four bars.
            const float beat = t * 2.4f;
            const int bar = static_cast<int>(beat / 4.0f) % 4;
            const float roots[] = {196.0f, 261.6f, 220.0f, 174.6f};
            const float melody[] = {1.0f, 1.25f, 1.5f, 1.25f, 2.0f, 1.5f, 1.25f, 1.125f};
            const float frac = beat - std::floor(beat);
            const float bass = std::sin(TAU * roots[bar] * 0.5f * t) * std::exp(-5.0f * frac);
            const int note = static_cast<int>(beat) % 8;
            const float lead = std::sin(TAU * roots[bar] * melody[note] * t) * std::exp(-3.0f * frac);
            s = (0.18f * bass + 0.12f * lead) * Envelope(t, recipe.length, 0.02f, 0.02f);
        } else if (synth == Synth::Roar) {
            s = Roar(v, t, u);
        } else if (synth == Synth::Breach) {
            s = Breach(v, t, u);
        } else if (synth == Synth::Splashing) {
            s = Splashing(v, t, u);
        } else if (synth == Synth::Squelch) {
            s = Squelch(v, t, u);
        } else if (synth == Synth::Crack) {
            s = Crack(v, t, u);
        } else if (synth == Synth::Coin) {
            s = Coin(v, t, u);
        } else {
            phase += TAU * 440.0f * p / static_cast<float>(sampleRate);
            s = 0.2f * std::sin(phase) * Envelope(t, recipe.length, 0.01f, 0.05f);
        }
        clip.samples[i] = s;
    }
    return clip;
}

}  // namespace oink
