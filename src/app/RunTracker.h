// Watches the game state and reports each finished run: its score, smashed objects, coins, the
// highest difficulty it reached and how long it lasted.
#pragma once

#include <optional>
#include <string>

namespace oink {

class Session;

struct RunResult {
    int index = 0;  // 1 for the first run of the session
    int score = 0;
    int melons = 0;
    int crates = 0;
    int coinks = 0;  // coins collected during the run
    std::string level = "Baby";  // the highest difficulty reached
    double seconds = 0.0;        // game time from the start of the run to its end

    /// "run N: score S, melons M, crates C, coinks K, level L, time T s"
    [[nodiscard]] std::string Line() const;
};

class RunTracker {
public:
    /// Call after every frame; returns the run that ended in it, if one did.
    std::optional<RunResult> Observe(Session& session);
    [[nodiscard]] int FinishedRuns() const { return finished; }

private:
    bool inRun = false;
    int startBalance = 0;
    double startTime = 0.0;
    int highestDifficulty = 0;
    int finished = 0;
};

}  // namespace oink
