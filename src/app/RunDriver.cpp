// Pilot, frame and run lines.
#include "app/RunDriver.h"

#include <ostream>

#include "app/Options.h"
#include "app/Session.h"

namespace oink {

RunDriver::RunDriver(Session& s, const Options& o, std::ostream& output, std::ostream& errors)
    : session(s), options(o), out(output), err(errors), pilot(o.seed.value_or(0) + 1, o.pilotSkill),
      wantedRuns(o.runs ? *o.runs : (o.headless && !o.screenshot ? 1 : 0)) {
    if (o.show)
        if (const ShowableScreen* screen = FindShowableScreen(*o.show)) show.emplace(*screen);
}

void RunDriver::Frame(double dt) {
    if (options.autoplay) {
        // After the last wanted run the pilot stays on the game-over screen.
        pilot.SetPlayAgain(wantedRuns == 0 || tracker.FinishedRuns() < wantedRuns);
        pilot.Step(session);
    }
    session.Frame(dt);
    if (show) show->Frame(session, err);
    if (auto run = tracker.Observe(session)) out << run->Line() << std::endl;
}

bool RunDriver::RunsDone() const { return wantedRuns > 0 && tracker.FinishedRuns() >= wantedRuns; }

}  // namespace oink
