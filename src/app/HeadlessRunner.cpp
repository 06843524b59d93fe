// The headless loop: pilot, frame, run lines, until the runs or the seconds are done.
#include "app/HeadlessRunner.h"

#include <chrono>
#include <ostream>

#include "app/Options.h"
#include "app/RunDriver.h"
#include "app/ScratchSave.h"
#include "app/Session.h"
#include "app/SessionSetup.h"

namespace oink {

namespace {
constexpr double FRAME = 1.0 / 60.0;
}

int RunHeadless(const Options& options, std::ostream& out, std::ostream& err) {
    if (!options.autoplay && !options.seconds) {
        err << "oinkahoy: --headless without --autoplay never finishes a run; give --seconds S\n";
        return 2;
    }
    std::string error;
    SessionOptions sessionOptions = MakeSessionOptions(options, false);
    std::unique_ptr<ScratchFolder> scratch;  // outlives the session
    if (!UseScratchSaveUnlessNamed(options, sessionOptions, scratch, error)) {
        err << "oinkahoy: " << error << "\n";
        return 1;
    }
    std::unique_ptr<Session> session = Session::Create(std::move(sessionOptions), error);
    if (!session) {
        err << "oinkahoy: " << error << "\n";
        return 1;
    }
    RunDriver driver(*session, options, out, err);
    // Wall-clock time only measures how fast the run went; the game never sees it.
    const auto started = std::chrono::steady_clock::now();
    double gameSeconds = 0.0;
    // --seconds alone plays on for that long; otherwise the runs decide (one by default).
    const bool stopAfterRuns = options.runs.has_value() || !options.seconds.has_value();
    for (;;) {
        driver.Frame(FRAME);
        gameSeconds += FRAME;
        if (options.seconds && gameSeconds + 1e-9 >= *options.seconds) break;
        if (stopAfterRuns && driver.RunsDone()) break;
    }
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    err << "headless: " << gameSeconds << " s of game time in " << real << " s ("
        << (real > 0.0 ? gameSeconds / real : 0.0) << "x real time)" << (scratch ? SCRATCH_SAVE_NOTE : "") << "\n";
    return 0;
}

}  // namespace oink
