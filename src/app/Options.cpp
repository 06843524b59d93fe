// Command-line parsing: every flag is checked, and a bad one is reported by name.
#include "app/Options.h"

#include <charconv>
#include <cmath>

#include "app/ScreenShow.h"

namespace oink {

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

constexpr int MIN_SIZE = 64;
constexpr int MAX_SIZE = 8192;

// "900x1200": width and height in pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width >= MIN_SIZE &&
           height >= MIN_SIZE && width <= MAX_SIZE && height <= MAX_SIZE;
}

std::string ScreenNames() {
    std::string names;
    for (const ShowableScreen& s : ShowableScreens()) names += (names.empty() ? "" : ", ") + std::string(s.name);
    return names;
}
}  // namespace

std::string UsageText() {
    std::string screens;
    for (const ShowableScreen& s : ShowableScreens())
        screens += "                        " + std::string(s.name) + ": " + std::string(s.description) + "\n";
    return "usage: oinkahoy [options]\n"
           "  --headless          no window or sound device; fixed 1/60 s frames as fast as possible\n"
           "  --autoplay          the built-in pilot plays\n"
           "  --runs N            stop after N finished runs (default 1 when headless)\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --seed N            seed the random generator (runs repeat exactly)\n"
           "  --data-dir DIR      where the save file lives (else $OINKAHOY_DATA_DIR, else the user's data folder)\n"
           "  --content-dir DIR   where the game's content lives (default: the data/ folder of the build)\n"
           "  --pilot-skill X     the pilot's steadiness, 0 to 1 (default 0.8)\n"
           "  --screenshot FILE   save a PNG of the frame after --at seconds of game time and exit\n"
           "  --at S              when to take the screenshot (default 0)\n"
           "  --offline           as if no network were reachable\n"
           "  --show NAME         open a screen once the menu is up, one of:\n" +
           screens +
           "  --size WxH          the window's (or headless screenshot's) size in pixels, e.g. 900x1200\n"
           "  --version           print the version and exit\n"
           "  --help              this text\n";
}

bool ParseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--runs") {
            int n = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, n) || n < 1) {
                error = "--runs needs a whole number of at least 1, not \"" + v + "\"";
                return false;
            }
            o.runs = n;
        } else if (a == "--seconds" || a == "--at") {
            double s = 0.0;
            if (!value(v)) return false;
            if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0.0) {
                error = a + " needs a number of seconds, not \"" + v + "\"";
                return false;
            }
            if (a == "--seconds") {
                o.seconds = s;
            } else {
                o.screenshotAt = s;
            }
        } else if (a == "--seed") {
            std::uint64_t n = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, n)) {
                error = "--seed needs a whole number, not \"" + v + "\"";
                return false;
            }
            o.seed = n;
        } else if (a == "--pilot-skill") {
            float s = 0.0f;
            if (!value(v)) return false;
            if (!ParseNumber(v, s) || !(s >= 0.0f && s <= 1.0f)) {
                error = "--pilot-skill needs a number from 0 to 1, not \"" + v + "\"";
                return false;
            }
            o.pilotSkill = s;
        } else if (a == "--show") {
            if (!value(v)) return false;
            if (FindShowableScreen(v) == nullptr) {
                error = "--show knows no screen \"" + v + "\" (one of: " + ScreenNames() + ")";
                return false;
            }
            o.show = v;
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (!ParseSize(v, o.width, o.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, each " + std::to_string(MIN_SIZE) + " to " +
                        std::to_string(MAX_SIZE) + ", not \"" + v + "\"";
                return false;
            }
        } else if (a == "--data-dir" || a == "--content-dir" || a == "--screenshot") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = a + " needs a non-empty path";
                return false;
            }
            if (a == "--data-dir") o.dataDir = v;
            if (a == "--content-dir") o.contentDir = v;
            if (a == "--screenshot") o.screenshot = v;
        } else {
            error = "unknown option \"" + a + "\" (see --help)";
            return false;
        }
    }
    return true;
}

}  // namespace oink
