// The command line of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace oink {

struct Options {
    bool headless = false;
    bool autoplay = false;
    std::optional<int> runs;             // stop after N finished runs
    std::optional<double> seconds;       // stop after S seconds of game time
    std::optional<std::uint64_t> seed;   // seeds the shared generator (and the pilot)
    std::optional<std::string> dataDir;  // persistent data folder
    std::optional<std::string> contentDir;
    float pilotSkill = 0.8f;             // 0 clumsy .. 1 steady
    std::optional<std::string> screenshot;
    double screenshotAt = 0.0;
    int width = 0;                       // --size: the window (or offscreen screenshot) in pixels; 0 default
    int height = 0;
    std::optional<std::string> show;     // a screen to open by itself (ScreenShow.h)
    bool offline = false;
    bool noSave = false;                 // headless only: read the save, never write it, take no lock
    bool reportFirstFrame = false;       // window only: say "first frame" on stdout once it is shown
    bool help = false;
    bool version = false;
};

/// Parses argv; on a bad argument returns false with a message naming it.
[[nodiscard]] bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error);
[[nodiscard]] std::string UsageText();

}  // namespace oink
