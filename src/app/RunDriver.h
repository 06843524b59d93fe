// The part of every runner's loop that is the same: the pilot's input (with --autoplay), one
// frame of the session, a line for each finished run, and the screen of --show once it can open.
#pragma once

#include <iosfwd>
#include <optional>

#include "app/Autopilot.h"
#include "app/RunTracker.h"
#include "app/ScreenShow.h"

namespace oink {

struct Options;
class Session;

class RunDriver {
public:
    /// Run lines go to out, notes (a screen that cannot show all it should) to err.
    RunDriver(Session& session, const Options& options, std::ostream& out, std::ostream& err);

    /// One frame of dt seconds; prints the run that ended in it.
    void Frame(double dt);
    /// True once --runs runs have finished (never without --runs, or headless without it: 1).
    [[nodiscard]] bool RunsDone() const;
    [[nodiscard]] int FinishedRuns() const { return tracker.FinishedRuns(); }

private:
    Session& session;
    const Options& options;
    std::ostream& out;
    std::ostream& err;
    Autopilot pilot;
    std::optional<ScreenShow> show;
    RunTracker tracker;
    int wantedRuns;  // 0: no limit
};

}  // namespace oink
