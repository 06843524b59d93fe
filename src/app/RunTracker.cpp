// Run boundaries from the game state: a run starts when the state leaves the menu or the
// game-over screen for warm-up, and ends when it reaches the game-over state.
#include "app/RunTracker.h"

#include "app/Session.h"
#include "flow/Manager.h"
#include "flow/Score.h"
#include "save/SaveManager.h"

namespace oink {

std::string RunResult::Line() const {
    return "run " + std::to_string(index) + ": score " + std::to_string(score) + ", melons " + std::to_string(melons) +
           ", crates " + std::to_string(crates) + ", coinks " + std::to_string(coinks);
}

std::optional<RunResult> RunTracker::Observe(Session& session) {
    Manager* manager = session.Scene().manager.Get();
    SaveManager* save = session.Scene().save.Get();
    if (manager == nullptr || save == nullptr) return std::nullopt;
    const Manager::GameState state = manager->GS();
    const int balance = save->CurrentSaveFile().coinksValue;
    if (!inRun && (state == Manager::GameState::WarmingUp || state == Manager::GameState::GameStarted)) {
        inRun = true;
        startBalance = balance;
        return std::nullopt;
    }
    if (inRun && state == Manager::GameState::GameOver) {
        inRun = false;
        RunResult r;
        r.index = ++finished;
        r.score = manager->ScoreUI() != nullptr ? manager->ScoreUI()->GetScore() : 0;
        r.melons = manager->MelonsSmashed;
        r.crates = manager->CratesSmashed;
        r.coinks = balance - startBalance;
        return r;
    }
    if (inRun && state == Manager::GameState::Menu) inRun = false;  // left without finishing
    return std::nullopt;
}

}  // namespace oink
