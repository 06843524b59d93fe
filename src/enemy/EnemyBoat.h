// The enemy boat: drives the attack of a run (its progression routine) and resets between runs.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace oink {

enum class ScenarioDifficulty { Baby = 0, Easy = 1, Medium = 2, Hard = 3, Hogwild = 4 };

class EnemyBoat : public Component {
public:
    // Tuning values set with the scene.
    float initialWait = 1.0f;
    ScenarioDifficulty debugStartingScenarioDifficulty = ScenarioDifficulty::Baby;
    int difficultyIncrease = 3;
    /// Where each cannon's shot drops into play; a flight rises to its spot's height.
    std::vector<Ref<Object>> spawnSpots;

    [[nodiscard]] const std::vector<Ref<Object>>& SpawnSpots() const { return spawnSpots; }
    /// World position of spawn spot i, or the origin for an index out of range.
    [[nodiscard]] Vec2 SpawnSpotPosition(int i) const;

    [[nodiscard]] ScenarioDifficulty CurrentDifficulty() const { return currentDifficulty; }
    [[nodiscard]] int PercentageToNextDifficulty() const { return percentageToNextDifficulty; }
    [[nodiscard]] int ProgressionIndex() const { return progressionIndex; }
    [[nodiscard]] bool ProgressionRunning() const { return progressionRoutine.IsRunning(); }

    /// Starts the progression routine and keeps its handle.
    void StartBoat();
    /// Clears (or, with nuke, destroys) the pooled bodies and shots and stops the progression.
    void ResetBoat(bool nuke);
    /// The boat's return to its resting place after a run.
    Routine DelayResetPos();

protected:
    void Awake() override;

private:
    Routine GameProgression();

    ScenarioDifficulty currentDifficulty = ScenarioDifficulty::Baby;
    int percentageToNextDifficulty = 0;
    int progressionIndex = 0;
    RoutineHandle progressionRoutine;
};

}  // namespace oink
