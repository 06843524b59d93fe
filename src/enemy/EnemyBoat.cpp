// The enemy boat's reset and its progression routine. The scripted volleys and the boar's
// animations are not part of this boat yet: the progression plays the opening's timing and then
// waits out the run.
#include "enemy/EnemyBoat.h"

#include "entities/EntityManager.h"
#include "flow/Manager.h"
#include "platform/core/World.h"

namespace oink {

void EnemyBoat::Awake() { currentDifficulty = debugStartingScenarioDifficulty; }

Vec2 EnemyBoat::SpawnSpotPosition(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= spawnSpots.size() || !spawnSpots[static_cast<std::size_t>(i)])
        return {};
    return spawnSpots[static_cast<std::size_t>(i)]->GetTransform().Position().XY();
}

void EnemyBoat::StartBoat() {
    StopRoutine(progressionRoutine);
    progressionRoutine = StartRoutine(GameProgression());
}

void EnemyBoat::ResetBoat(bool nuke) {
    if (EntityManager* em = EntityManager::Instance()) {
        if (nuke) {
            em->NukePhysicsBodies();
            em->NukeBackgroundObjects();
        } else {
            em->ClearPhysicsBodiesInUse();
            em->ClearBackgroundObjectsInUse();
        }
    }
    progressionIndex = 0;
    percentageToNextDifficulty = 0;
    currentDifficulty = debugStartingScenarioDifficulty;
    StopRoutine(progressionRoutine);
    progressionRoutine.Clear();
}

Routine EnemyBoat::GameProgression() {
    co_await WaitForSeconds(initialWait);
    // The opening: the boar surfaces over 4 s.
    co_await WaitForSeconds(0.36);
    co_await WaitForSeconds(0.3);
    co_await WaitForSeconds(0.66);
    co_await WaitForSeconds(1.88);
    co_await WaitForSeconds(0.8);
    // No scenario scripts are loaded yet: the loop passes a frame at a time while the run lasts.
    do {
        co_await WaitForFrame();
    } while (Manager::Instance().GS() == Manager::GameState::GameStarted);
    progressionRoutine.Clear();
}

Routine EnemyBoat::DelayResetPos() { co_return; }

}  // namespace oink
