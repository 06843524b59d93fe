// The part of every runner's loop that is the same: the pilot's input (with --autoplay), one
// frame of the session, and a line for each finished run.
#pragma once

#include <iosfwd>

#include "app/Autopilot.h"
#include "app/RunTracker.h"

namespace oink {

struct Options;
class Session;

class RunDriver {
public:
    RunDriver(Session& session, const Options& options, std::ostream& out);

    /// One frame of dt seconds; prints the run that ended in it.
    void Frame(double dt);
    /// True once --runs runs have finished (never without --runs, or headless without it: 1).
    [[nodiscard]] bool RunsDone() const;
    [[nodiscard]] int FinishedRuns() const { return tracker.FinishedRuns(); }

private:
    Session& session;
    const Options& options;
    std::ostream& out;
    Autopilot pilot;
    RunTracker tracker;
    int wantedRuns;  // 0: no limit
    bool shownPause = false;
};

}  // namespace oink
