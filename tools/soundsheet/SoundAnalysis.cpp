// Short-time spectra through FFTW, and the numbers taken from them.
#include "SoundAnalysis.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oink {

namespace {
// Quieter entries all sit at this value, so differences deep in near silence add nothing to
// Distance.
constexpr float FLOOR_DB = -60.0f;
constexpr int ENVELOPE_STEPS = 24;

// The input is already squared, hence 10 and not 20 times the logarithm. The clamp keeps zero away
// from log10 and makes digital silence -120 dB, the same as Level's default.
float Db(double power) { return static_cast<float>(10.0 * std::log10(std::max(power, 1e-12))); }

std::vector<float> Mono(const AudioClip& clip) {
    const std::vector<float>& samples = clip.Samples();
    if (clip.channels <= 1) return samples;
    // Samples are interleaved, so the count divided by the channels is the length of the mono
    // clip.
    std::vector<float> mono(samples.size() / static_cast<std::size_t>(clip.channels));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float sum = 0.0f;
        for (int c = 0; c < clip.channels; ++c) sum += samples[i * static_cast<std::size_t>(clip.channels) + static_cast<std::size_t>(c)];
        mono[i] = sum / static_cast<float>(clip.channels);
    }
    return mono;
}

// Relative to the largest entry and floored, so loud and quiet takes of a sound compare alike.
void Relative(std::vector<float>& db) {
    // max_element returns end() for an empty list, which must not be dereferenced.
    const float top = db.empty() ? 0.0f : *std::max_element(db.begin(), db.end());
    for (float& v : db) v = std::max(FLOOR_DB, v - top);
}
}  // namespace

Spectrogram Analyse(const AudioClip& clip, int fftSize, int hop) {
    const std::vector<float> samples = Mono(clip);
    Spectrogram s;
    s.bins = fftSize / 2 + 1;
    s.binHz = static_cast<float>(clip.sampleRate) / static_cast<float>(fftSize);
    s.hopSeconds = static_cast<float>(hop) / static_cast<float>(clip.sampleRate);
    const int count = static_cast<int>(samples.size());
    // Rounds up so that the tail gets a frame too: 1500 samples with 1024 and 256 give 731 / 256 +
    // 1 = 3 frames, the last covering 512 to 1535. The max keeps one frame for a short or empty
    // clip.
    s.frames = std::max(1, (count - fftSize + hop - 1) / hop + 1);
    s.power.assign(static_cast<std::size_t>(s.frames) * static_cast<std::size_t>(s.bins), 0.0f);

    float* in = fftwf_alloc_real(static_cast<std::size_t>(fftSize));
    fftwf_complex* out = fftwf_alloc_complex(static_cast<std::size_t>(s.bins));
    // The plan is tied to these two buffers, so each frame is copied into the same input and one
    // plan serves the whole clip.
    fftwf_plan plan = fftwf_plan_dft_r2c_1d(fftSize, in, out, FFTW_ESTIMATE);
    std::vector<float> window(static_cast<std::size_t>(fftSize));
    double windowPower = 0.0;
    for (int i = 0; i < fftSize; ++i) {
        window[static_cast<std::size_t>(i)] =
            0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(fftSize));
        // Dividing by the window's summed squares cancels its gain, so levels do not depend on
        // fftSize for noise-like sound.
        windowPower += window[static_cast<std::size_t>(i)] * window[static_cast<std::size_t>(i)];
    }
    for (int f = 0; f < s.frames; ++f) {
        for (int i = 0; i < fftSize; ++i) {
            const int at = f * hop + i;
            in[i] = at < count ? samples[static_cast<std::size_t>(at)] * window[static_cast<std::size_t>(i)] : 0.0f;
        }
        fftwf_execute(plan);
        for (int b = 0; b < s.bins; ++b) {
            const double re = out[b][0];
            const double im = out[b][1];
            s.power[static_cast<std::size_t>(f) * static_cast<std::size_t>(s.bins) + static_cast<std::size_t>(b)] =
                static_cast<float>((re * re + im * im) / windowPower);
        }
    }
    // FFTW's buffers must go back through fftwf_free, not free or delete.
    fftwf_destroy_plan(plan);
    fftwf_free(out);
    fftwf_free(in);
    return s;
}

Level Measure(const AudioClip& clip) {
    Level level;
    double sum = 0.0;
    for (float v : clip.Samples()) {
        const float a = std::fabs(v);
        level.peak = std::max(level.peak, a);
        level.clippedSamples += a >= 0.999f ? 1 : 0;
        sum += static_cast<double>(v) * v;
    }
    // An empty clip keeps the default of -120 dB instead of dividing by zero.
    if (!clip.Samples().empty()) level.rmsDb = Db(sum / static_cast<double>(clip.Samples().size()));
    return level;
}

Fingerprint TakeFingerprint(const Spectrogram& s, float seconds) {
    Fingerprint fp;
    fp.seconds = seconds;
    const float nyquist = s.binHz * static_cast<float>(s.bins - 1);
    // 1.26 is about the cube root of 2, so three bands make an octave: 50 to 63 Hz, 63 to 79 Hz
    // and so on. A band reaching past half the sample rate is left out.
    for (float low = 50.0f; low * 1.26f <= nyquist; low *= 1.26f) {
        const float high = low * 1.26f;
        double power = 0.0;
        for (int f = 0; f < s.frames; ++f)
            for (int b = 0; b < s.bins; ++b) {
                const float hz = static_cast<float>(b) * s.binHz;
                // The half-open range puts a bin on a border into one band only. A band narrower
                // than a bin may hold none and then counts as silence.
                if (hz >= low && hz < high) power += s.At(f, b);
            }
        fp.bands.push_back(Db(power / s.frames));
    }
    Relative(fp.bands);
    for (int step = 0; step < ENVELOPE_STEPS; ++step) {
        const int from = step * s.frames / ENVELOPE_STEPS;
        // With fewer frames than steps, neighbouring steps share a frame: of 3 frames, steps 0 to
        // 7 all read frame 0. The envelope thus has the same length for every clip.
        const int to = std::max(from + 1, (step + 1) * s.frames / ENVELOPE_STEPS);
        double power = 0.0;
        for (int f = from; f < to && f < s.frames; ++f)
            for (int b = 0; b < s.bins; ++b) power += s.At(f, b);
        fp.envelope.push_back(Db(power / (to - from)));
    }
    Relative(fp.envelope);
    return fp;
}

float Distance(const Fingerprint& a, const Fingerprint& b) {
    const auto mean = [](const std::vector<float>& x, const std::vector<float>& y) {
        // Sample rates can differ and give different band counts; only the bands both have are
        // compared.
        const std::size_t n = std::min(x.size(), y.size());
        double sum = 0.0;
        for (std::size_t i = 0; i < n; ++i) sum += std::fabs(x[i] - y[i]);
        return n == 0 ? 0.0 : sum / static_cast<double>(n);
    };
    const double bands = mean(a.bands, b.bands) / 10.0;      // 10 dB apart on average: 1
    const double envelope = mean(a.envelope, b.envelope) / 10.0;
    // Doubling the length counts 1 before weighting, whichever sound is longer. The clamp keeps a
    // zero length out of the division and the logarithm.
    const double length = std::fabs(std::log2(std::max(a.seconds, 1e-3f) / std::max(b.seconds, 1e-3f)));
    // Bands 4 dB apart, envelopes 6 dB apart and lengths of 1 s and 2 s give 0.4 + 0.3 + 0.5 =
    // 1.2.
    return static_cast<float>(bands + 0.5 * envelope + 0.5 * length);
}

}  // namespace oink
