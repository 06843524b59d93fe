// Voice bookkeeping and the software mixer. Resampling is linear interpolation: pitch p reads
// the clip p times as fast, which is also what makes it end in L / p seconds.
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"

namespace oink {

namespace {
// Sums of frame times drift by a few ulps; a voice this close to its end has ended.
constexpr double END_EPSILON = 1e-9;
constexpr std::size_t VOICE_RESERVE = 64;

float LiveVolume(const Voice& v, float master) {
    const AudioSource* s = v.source.Get();
    if (s == nullptr || s->mute) return 0.0f;
    return std::clamp(s->volume, 0.0f, 1.0f) * v.volumeScale * master;
}

double PitchOf(const AudioSource* s) { return s != nullptr && s->pitch > 0.0f ? static_cast<double>(s->pitch) : 0.0; }

double LivePitch(const Voice& v) { return PitchOf(v.source.Get()); }

// Clip sample at a position in clip frames, by channel, with linear interpolation.
float SampleAt(const AudioClip& clip, const std::vector<float>& samples, double frame, int channel, bool loop) {
    const auto frames = static_cast<long long>(samples.size()) / clip.channels;
    if (frames <= 0) return 0.0f;
    auto index = static_cast<long long>(std::floor(frame));
    const float frac = static_cast<float>(frame - static_cast<double>(index));
    auto at = [&](long long i) -> float {
        if (loop) {
            i %= frames;
            if (i < 0) i += frames;
        } else if (i < 0 || i >= frames) {
            return 0.0f;
        }
        const int ch = std::min(channel, clip.channels - 1);
        return samples[static_cast<std::size_t>(i * clip.channels + ch)];
    };
    const float a = at(index);
    const float b = at(index + 1);
    return a + (b - a) * frac;
}
}  // namespace

AudioSystem::AudioSystem() {
    voices.reserve(VOICE_RESERVE);
    // The records fill up over the first minutes of play: growing them then would allocate in a frame.
    played.reserve(recordLimit);
}

void AudioSystem::SetRecordLimit(std::size_t limit) {
    recordLimit = limit;
    played.reserve(recordLimit);
    if (played.size() > recordLimit)
        played.erase(played.begin(), played.begin() + static_cast<std::ptrdiff_t>(played.size() - recordLimit));
}

void AudioSystem::Start(Voice voice, std::uint64_t frame) {
    if (voice.clip == nullptr) return;
    if (recordLimit > 0) {
        // Dropping a block at once keeps recording cheap when the limit is reached.
        if (played.size() >= recordLimit)
            played.erase(played.begin(), played.begin() + static_cast<std::ptrdiff_t>(played.size() - recordLimit / 2));
        const AudioSource* s = voice.source.Get();
        played.push_back({voice.clip->name, s != nullptr ? s->pitch : 1.0f,
                          s != nullptr ? s->volume * voice.volumeScale : voice.volumeScale, frame});
    }
    if (voice.main) StopSource(voice.source.Get(), true);
    voice.length = voice.clip->Length();
    if (voice.length <= 0.0) return;
    voices.push_back(std::move(voice));
}

void AudioSystem::StopSource(const AudioSource* source, bool mainOnly) {
    std::erase_if(voices, [&](const Voice& v) {
        const AudioSource* s = v.source.Get();
        return (s == source || s == nullptr) && (v.main || !mainOnly);
    });
}

void AudioSystem::SetPaused(const AudioSource* source, bool paused) {
    for (Voice& v : voices)
        if (v.source.Get() == source) v.paused = paused;
}

bool AudioSystem::IsPlaying(const AudioSource* source) const {
    return std::any_of(voices.begin(), voices.end(),
                       [&](const Voice& v) { return !v.paused && v.source.Get() == source; });
}

double AudioSystem::MainPosition(const AudioSource* source) const {
    for (const Voice& v : voices)
        if (v.main && v.source.Get() == source) return v.position;
    return 0.0;
}

void AudioSystem::EnableMixing(int sampleRate) {
    mixRate = std::max(0, sampleRate);
    mixCarry = 0.0;
    mixed.clear();
    // The longest frame the world runs, so steady play never grows the buffer.
    mixed.reserve(static_cast<std::size_t>(mixRate) + 16);
}

void AudioSystem::Mix(float* out, int frames, int sampleRate) const {
    if (frames <= 0 || sampleRate <= 0) return;
    for (const Voice& v : voices) {
        if (v.paused) continue;
        const AudioClip& clip = *v.clip;
        const float volume = LiveVolume(v, masterVolume);
        const double pitch = LivePitch(v);
        if (volume <= 0.0f || pitch <= 0.0 || clip.channels <= 0) continue;
        const std::vector<float>& samples = clip.Samples();
        if (samples.empty()) continue;
        const double step = pitch * clip.sampleRate / sampleRate;  // clip frames per output frame
        double at = v.position * clip.sampleRate;
        const double end = static_cast<double>(samples.size() / static_cast<std::size_t>(clip.channels));
        for (int i = 0; i < frames; ++i, at += step) {
            if (!v.loop && at >= end) break;
            out[2 * i] += SampleAt(clip, samples, at, 0, v.loop) * volume;
            out[2 * i + 1] += SampleAt(clip, samples, at, 1, v.loop) * volume;
        }
    }
}

void AudioSystem::Advance(double realDt) {
    if (realDt <= 0.0) return;
    if (mixRate > 0) {
        const double exact = realDt * mixRate + mixCarry;
        // The epsilon keeps 3 x (1/3 ms) at 1 kHz from coming out one sample short.
        const auto frames = static_cast<int>(exact + 1e-6);
        mixCarry = std::max(0.0, exact - frames);
        const std::size_t start = mixed.size();
        mixed.resize(start + static_cast<std::size_t>(frames) * 2, 0.0f);
        Mix(mixed.data() + start, frames, mixRate);
        for (std::size_t i = start; i < mixed.size(); ++i) mixed[i] = std::clamp(mixed[i], -1.0f, 1.0f);
    }
    // One walk: each voice's source is read once, and the ended ones close up behind.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < voices.size(); ++i) {
        Voice& v = voices[i];
        const AudioSource* s = v.source.Get();
        const double length = v.length;
        if (!v.paused) {
            v.position += realDt * PitchOf(s);
            if (v.loop && v.position >= length) v.position = std::fmod(v.position, length);
        }
        if (s == nullptr || (!v.loop && v.position + END_EPSILON >= length)) continue;
        if (kept != i) voices[kept] = std::move(v);
        ++kept;
    }
    voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(kept), voices.end());
}

}  // namespace oink
