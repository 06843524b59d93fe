// Command-line parsing: every flag is checked, and a bad one is reported by name.
#include "app/Options.h"

#include "app/ScreenShow.h"
#include "platform/math/CharConv.h"

namespace oink {

namespace {
// Game time for --seconds and --at: about eleven days, far past any run, short of a loop that
// would never end.
constexpr double MAX_SECONDS = 1e6;

// The type of out selects what is read: int for --runs, double for --seconds. Ranges are left to
// the caller.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    return ParseWhole(text, out);
}
}  // namespace

std::string UsageText() {
    // Each screen becomes a "name: description" line indented deeper than the flags, which
    // ManPageOptions reads as an item of the list that "one of:" opens.
    std::string screens;
    for (const ShowableScreen& screen : ShowableScreens())
        screens += "                        " + std::string(screen.name) + ": " + std::string(screen.description) + "\n";
    // The layout is also input for ManPageOptions: two spaces before a flag, at least two between
    // it and its description, deeper indents for continuations. With one space less after
    // "--report-first-frame", no gap would be found and the manual page would fail.
    return "usage: oinkahoy [options]\n"
           "  --headless          no window or sound device; fixed 1/60 s frames as fast as possible\n"
           "  --autoplay          the built-in pilot plays\n"
           "  --runs N            stop after N finished runs (default 1 when headless)\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --seed N            seed the random generator (runs repeat exactly)\n"
           "  --data-dir DIR      where the save file lives (else $OINKAHOY_DATA_DIR, else the user's data folder;\n"
           "                      headless, a fresh save in a temporary folder, removed at exit)\n"
           "  --content-dir DIR   where the game's content lives (else $OINKAHOY_CONTENT, else share/oinkahoy\n"
           "                      beside the installed program's bin/, else the data/ folder of the build)\n"
           "  --pilot-skill X     the pilot's steadiness, 0 to 1 (default 0.8)\n"
           "  --screenshot FILE   save a PNG of the frame after --at seconds of game time and exit\n"
           "  --at S              when to take the screenshot (default 0)\n"
           "  --size WxH          the window, or a --headless screenshot, in pixels (default 1080x2340 offscreen)\n"
           "  --show NAME         open a screen by itself, one of:\n" +
           screens +
           "  --offline           as if no network were reachable\n"
           "  --no-save           with --headless: read the save but never write it, so the run can share\n"
           "                      a data folder that another copy of the game is using\n"
           "  --report-first-frame  in a window: print \"first frame\" once the first frame is on screen\n"
           "                      (for timing start-up)\n"
           "  --version           print the version and exit\n"
           "  --help              this text\n";
}

// Works from left to right and writes straight into o, so after a failure the flags before the bad
// one are already set. A repeated flag keeps its last value. --help and --version only set a
// field, so a bad argument after them still fails.
bool ParseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop does not read it again as a flag. The next argument
        // is taken whatever it looks like: "--runs --headless" complains that "--headless" is not
        // a number. The reference a stays bound to the flag, so later messages still name it.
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
        } else if (a == "--no-save") {
            o.noSave = true;
        } else if (a == "--report-first-frame") {
            o.reportFirstFrame = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--runs") {
            int n = 0;
            if (!value(v)) return false;
            // Zero is refused here because RunDriver uses 0 wanted runs to mean no limit.
            if (!ParseNumber(v, n) || n < 1) {
                error = "--runs needs a whole number of at least 1, not \"" + v + "\"";
                return false;
            }
            o.runs = n;
        } else if (a == "--seconds" || a == "--at") {
            double s = 0.0;
            if (!value(v)) return false;
            // Written as "not within the range" so that a NaN fails too; the test s < 0.0 || s >
            // MAX_SECONDS would let it through.
            if (!ParseNumber(v, s) || !(s >= 0.0 && s <= MAX_SECONDS)) {
                // The cast to long prints the limit as 1000000, without the six decimals
                // std::to_string gives a double.
                error = a + " needs a number of seconds from 0 to " + std::to_string(static_cast<long>(MAX_SECONDS)) +
                        ", not \"" + v + "\"";
                return false;
            }
            if (a == "--seconds") {
                o.seconds = s;
            } else {
                o.screenshotAt = s;
            }
        } else if (a == "--seed") {
            // Zero is a valid seed; the optional in Options tells it apart from no seed given.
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
            // The same negated form as for the seconds, again to refuse a NaN.
            if (!ParseNumber(v, s) || !(s >= 0.0f && s <= 1.0f)) {
                error = "--pilot-skill needs a number from 0 to 1, not \"" + v + "\"";
                return false;
            }
            o.pilotSkill = s;
        } else if (a == "--size") {
            if (!value(v)) return false;
            // Splits at the first 'x': "1080x2340" gives 1080 and 2340. The npos test must come
            // first in the condition below, since npos + 1 wraps to 0 and the height would then be
            // read from the whole text.
            const std::size_t x = v.find('x');
            int w = 0, h = 0;
            // The smallest the window may be, and a bound far above any screen.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
                w < 180 || h < 320 || w > 8192 || h > 8192) {
                error = "--size needs WIDTHxHEIGHT in pixels, from 180x320 to 8192x8192, not \"" + v + "\"";
                return false;
            }
            // Both are set only after both passed, so width and height are either a checked pair
            // or still the 0 that means default.
            o.width = w;
            o.height = h;
        } else if (a == "--show") {
            if (!value(v)) return false;
            std::string names;
            for (const ShowableScreen& screen : ShowableScreens())
                names += (names.empty() ? "" : ", ") + std::string(screen.name);
            // Checking the name here lets RunDriver's own lookup of it succeed; there, an unknown
            // name would merely open nothing.
            if (FindShowableScreen(v) == nullptr) {
                error = "--show does not know the screen \"" + v + "\" (it knows: " + names + ")";
                return false;
            }
            o.show = v;
        } else if (a == "--data-dir" || a == "--content-dir" || a == "--screenshot") {
            if (!value(v)) return false;
            // An empty argument still counts as a value, for instance a quoted shell variable that
            // is unset, so it has to be refused separately.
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
    // Checked after the loop so that the order of the flags does not matter: "--no-save
    // --headless" is accepted as well.
    if (o.noSave && !o.headless) {
        // A player in a window expects progress to count; a run that keeps nothing is a tool.
        error = "--no-save runs only with --headless";
        return false;
    }
    return true;
}

}  // namespace oink
