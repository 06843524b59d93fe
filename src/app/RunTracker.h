// Watches the game state and reports each finished run: its score, smashed objects and coins.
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

    /// "run N: score S, melons M, crates C, coinks K"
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
    int finished = 0;
};

}  // namespace oink
