// Run boundaries from the game state: a run starts when the state leaves the menu or the
// game-over screen for warm-up, and ends when it reaches the game-over state.
#include "app/RunTracker.h"

#include <algorithm>
#include <cstdio>

#include "app/Session.h"
#include "enemy/Difficulty.h"
#include "enemy/EnemyBoat.h"
#include "flow/Manager.h"
#include "flow/Score.h"
#include "save/SaveManager.h"

namespace oink {

namespace {
// One decimal, the same in every locale.
std::string Seconds(double s) {
    char buffer[32];
    const auto tenths = static_cast<long long>(std::max(0.0, s) * 10.0 + 0.5);
    std::snprintf(buffer, sizeof buffer, "%lld.%lld", tenths / 10, tenths % 10);
    return buffer;
}
}  // namespace

std::string RunResult::Line() const {
    return "run " + std::to_string(index) + ": score " + std::to_string(score) + ", melons " + std::to_string(melons) +
           ", crates " + std::to_string(crates) + ", coinks " + std::to_string(coinks) + ", level " + level + ", time " +
           Seconds(seconds) + " s";
}

std::optional<RunResult> RunTracker::Observe(Session& session) {
    Manager* manager = session.Scene().manager.Get();
    SaveManager* save = session.Scene().save.Get();
    if (manager == nullptr || save == nullptr) return std::nullopt;
    const Manager::GameState state = manager->GS();
    const int balance = save->CurrentSaveFile().coinksValue;
    const double now = session.GetWorld().GetTime().Elapsed();
    const EnemyBoat* enemy = session.Scene().enemy.Get();
    if (!inRun && (state == Manager::GameState::WarmingUp || state == Manager::GameState::GameStarted)) {
        inRun = true;
        startBalance = balance;
        startTime = now;
        highestDifficulty = 0;
    }
    // The end of a run puts the boat back to its starting level, so the level is followed while
    // the run lasts.
    if (inRun && enemy != nullptr && state != Manager::GameState::GameOver)
        highestDifficulty = std::max(highestDifficulty, static_cast<int>(enemy->CurrentDifficulty()));
    if (inRun && state == Manager::GameState::GameOver) {
        inRun = false;
        RunResult r;
        r.index = ++finished;
        r.score = manager->ScoreUI() != nullptr ? manager->ScoreUI()->GetScore() : 0;
        r.melons = manager->MelonsSmashed;
        r.crates = manager->CratesSmashed;
        r.coinks = balance - startBalance;
        r.level = DifficultyName(static_cast<ScenarioDifficulty>(highestDifficulty));
        r.seconds = now - startTime;
        return r;
    }
    if (inRun && state == Manager::GameState::Menu) inRun = false;  // left without finishing
    return std::nullopt;
}

}  // namespace oink
