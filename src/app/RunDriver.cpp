// Pilot, frame and run lines.
#include "app/RunDriver.h"

#include <ostream>

#include "app/Options.h"
#include "app/Session.h"
#include "flow/Manager.h"

namespace oink {

RunDriver::RunDriver(Session& s, const Options& o, std::ostream& output)
    : session(s), options(o), out(output), pilot(o.seed.value_or(0) + 1, o.pilotSkill),
      wantedRuns(o.runs ? *o.runs : (o.headless && !o.screenshot ? 1 : 0)) {}

void RunDriver::Frame(double dt) {
    if (options.autoplay) {
        // After the last wanted run the pilot stays on the game-over screen.
        pilot.SetPlayAgain(wantedRuns == 0 || tracker.FinishedRuns() < wantedRuns);
        pilot.Step(session);
    }
    session.Frame(dt);
    if (auto run = tracker.Observe(session)) out << run->Line() << std::endl;
    // --show pause: the first run pauses as soon as it is in play, and stays paused.
    if (options.show == "pause" && !shownPause)
        if (Manager* manager = session.Scene().manager.Get(); manager != nullptr && manager->GS() == Manager::GameState::GameStarted) {
            manager->PauseGame();
            shownPause = true;
        }
}

bool RunDriver::RunsDone() const { return wantedRuns > 0 && tracker.FinishedRuns() >= wantedRuns; }

}  // namespace oink
