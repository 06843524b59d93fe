// soundsheet: synthesises every sound of data/sounds.json the way the game does, writes each to a
// WAV file, checks them, and draws their spectrograms side by side on one PNG for a look by eye.
// Usage: soundsheet [--data FOLDER] [--out FILE.png] [--wav-dir FOLDER]; exits 1 if a sound is
// silent, clipped, or too like another one.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Sheet.h"
#include "SoundAnalysis.h"
#include "Wav.h"
#include "platform/io/Files.h"
#include "platform/render/FontRasterizer.h"
#include "platform/render/SvgRasterizer.h"
#include "scene/content/Content.h"
#include "scene/content/ContentReader.h"
#include "scene/content/SoundLibrary.h"

namespace oink {
namespace {

// Limits of the checks. Silence: a sound nobody hears. Similarity: sounds a listener tells apart
// at once are 0.45 or more apart; the variants of one sound, played at random in its place
// ("splash1", "splash2", ...), need only not be the same recipe twice, which is 0.
constexpr float MIN_PEAK = 0.05f;
constexpr float MIN_RMS_DB = -45.0f;
constexpr float MIN_DISTANCE = 0.4f;
constexpr float MIN_VARIANT_DISTANCE = 0.08f;

// "splash2" -> "splash": variants share their name up to a trailing number.
std::string Family(const std::string& name) {
    std::size_t end = name.size();
    while (end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9') --end;
    return end < name.size() ? name.substr(0, end) : name + "#";
}

// The sheet: each spectrogram 40 Hz to 16 kHz on a log scale, time running right.
constexpr int PANEL_HEIGHT = 200;
constexpr float PIXELS_PER_SECOND = 260.0f;
constexpr int MIN_PANEL_WIDTH = 110;
constexpr float MAX_SHOWN_SECONDS = 2.5f;  // the long loops show their start
constexpr float LOW_HZ = 40.0f;
constexpr float HIGH_HZ = 16000.0f;
constexpr int LABEL_PX = 20;

std::vector<std::string> problems;

void Problem(const std::string& text) {
    problems.push_back(text);
    std::fprintf(stderr, "soundsheet: %s\n", text.c_str());
}

// Dark blue through red to pale yellow as the level rises over the RANGE_DB below a sound's loudest.
constexpr float RANGE_DB = 72.0f;
std::uint32_t Heat(float db) {
    const float u = std::clamp((db + RANGE_DB) / RANGE_DB, 0.0f, 1.0f);
    const float r = std::clamp(u * 1.6f, 0.0f, 1.0f);
    const float g = std::clamp((u - 0.45f) * 1.8f, 0.0f, 1.0f);
    const float b = u < 0.35f ? 0.25f + u * 1.5f : std::clamp(0.78f - (u - 0.35f) * 2.0f, 0.0f, 1.0f) + std::max(0.0f, u - 0.9f) * 6.0f;
    const auto c = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return c(r) << 24 | c(g) << 16 | c(b) << 8 | 0xffu;
}

void DrawPanel(Sheet& sheet, const Spectrogram& s, float seconds, int x, int y, int width) {
    const float shown = std::min(seconds, MAX_SHOWN_SECONDS);
    const float loudest = 10.0f * std::log10(std::max(*std::max_element(s.power.begin(), s.power.end()), 1e-12f));
    for (int px = 0; px < width; ++px) {
        const int frame = std::min(s.frames - 1, static_cast<int>(static_cast<float>(px) / static_cast<float>(width) * shown / s.hopSeconds));
        for (int py = 0; py < PANEL_HEIGHT; ++py) {
            const float u0 = 1.0f - static_cast<float>(py + 1) / PANEL_HEIGHT;
            const float u1 = 1.0f - static_cast<float>(py) / PANEL_HEIGHT;
            const float f0 = LOW_HZ * std::pow(HIGH_HZ / LOW_HZ, u0);
            const float f1 = LOW_HZ * std::pow(HIGH_HZ / LOW_HZ, u1);
            const int b0 = std::clamp(static_cast<int>(f0 / s.binHz), 0, s.bins - 1);
            const int b1 = std::clamp(static_cast<int>(f1 / s.binHz), b0, s.bins - 1);
            float power = 0.0f;
            for (int b = b0; b <= b1; ++b) power = std::max(power, s.At(frame, b));
            const float db = 10.0f * std::log10(std::max(power, 1e-12f)) - loudest;
            sheet.Fill(x + px, y + py, 1, 1, Heat(db));
        }
    }
}

int Run(int argc, char** argv) {
    std::string folder = Content::DefaultFolder();
    std::string out = "soundsheet.png";
    std::string wavFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--data" || arg == "--out" || arg == "--wav-dir") && i + 1 < argc) {
            (arg == "--data" ? folder : arg == "--out" ? out : wavFolder) = argv[++i];
        } else {
            std::fprintf(stderr, "usage: soundsheet [--data FOLDER] [--out FILE.png] [--wav-dir FOLDER]\n");
            return 2;
        }
    }

    std::vector<std::string> names;
    SoundLibrary library;
    try {
        const ContentNode root = ContentNode::LoadFile(folder, "sounds.json");
        names = root["sounds"].Keys();
        library = SoundLibrary::Read(root, true, false);
    } catch (const ContentError& e) {
        std::fprintf(stderr, "soundsheet: %s\n", e.what());
        return 1;
    }
    if (!wavFolder.empty() && !Files::CreateFolders(wavFolder)) {
        std::fprintf(stderr, "soundsheet: cannot make %s\n", wavFolder.c_str());
        return 1;
    }

    struct Analysed {
        std::string name;
        float seconds;
        Spectrogram spectrum;
        Fingerprint print;
    };
    std::vector<Analysed> sounds;
    for (const std::string& name : names) {
        const AudioClipRef clip = library.Find(name);
        const float seconds = static_cast<float>(clip->Length());
        const Level level = Measure(*clip);
        std::printf("%-16s %5.2f s  peak %.2f  rms %6.1f dB\n", name.c_str(), seconds, level.peak, level.rmsDb);
        if (level.peak < MIN_PEAK || level.rmsDb < MIN_RMS_DB)
            Problem(name + ": silent (peak " + std::to_string(level.peak) + ", rms " + std::to_string(level.rmsDb) + " dB)");
        if (level.clippedSamples > 0)
            Problem(name + ": clipped (" + std::to_string(level.clippedSamples) + " samples at full scale)");
        std::string error;
        if (!wavFolder.empty() && !WriteWav(*clip, Files::Join(wavFolder, name + ".wav"), error)) Problem(error);
        Spectrogram spectrum = Analyse(*clip);
        Fingerprint print = TakeFingerprint(spectrum, seconds);
        sounds.push_back({name, seconds, std::move(spectrum), std::move(print)});
    }

    // Every sound must be told apart from its nearest neighbour.
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        float nearest = 1e9f;
        std::string other;
        for (std::size_t j = 0; j < sounds.size(); ++j) {
            if (i == j) continue;
            const float d = Distance(sounds[i].print, sounds[j].print);
            const bool variants = Family(sounds[i].name) == Family(sounds[j].name);
            if (d < (variants ? MIN_VARIANT_DISTANCE : MIN_DISTANCE) && i < j)
                Problem(sounds[i].name + " and " + sounds[j].name + " sound alike (distance " + std::to_string(d) + ")");
            if (d < nearest) {
                nearest = d;
                other = sounds[j].name;
            }
        }
        std::printf("%-16s nearest %-16s %.2f\n", sounds[i].name.c_str(), other.c_str(), nearest);
    }

    std::string fontError;
    std::unique_ptr<FontRasterizer> font = FontRasterizer::Open(FontRasterizer::FindFontFile("", &fontError), &fontError);
    Sheet sheet(1900, 4000, 0x1e2530ffu);
    for (const Analysed& s : sounds) {
        const int width = std::max(MIN_PANEL_WIDTH, static_cast<int>(std::min(s.seconds, MAX_SHOWN_SECONDS) * PIXELS_PER_SECOND));
        const Sheet::Spot spot = sheet.Place(width, PANEL_HEIGHT + LABEL_PX + 6);
        if (font)
            if (const SpriteImage* label = font->Render(s.name + (s.seconds > MAX_SHOWN_SECONDS ? " (start)" : ""), LABEL_PX - 4, 0))
                sheet.Blit(*label, spot.x, spot.y);
        DrawPanel(sheet, s.spectrum, s.seconds, spot.x, spot.y + LABEL_PX + 6, width);
    }
    if (!font) std::fprintf(stderr, "soundsheet: no labels (%s)\n", fontError.c_str());
    std::string error;
    if (!SavePng(sheet.Cropped(sheet.Bottom() + 16), out, &error)) {
        std::fprintf(stderr, "soundsheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("%zu sounds -> %s\n", sounds.size(), out.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "soundsheet: %zu problem(s)\n", problems.size());
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace oink

int main(int argc, char** argv) { return oink::Run(argc, argv); }
