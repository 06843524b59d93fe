// Level choice and level names.
#include "enemy/Difficulty.h"

#include "platform/math/Random.h"

namespace oink {

std::string_view DifficultyName(ScenarioDifficulty difficulty) {
    switch (difficulty) {
        case ScenarioDifficulty::Baby: return "Baby";
        case ScenarioDifficulty::Easy: return "Easy";
        case ScenarioDifficulty::Medium: return "Medium";
        case ScenarioDifficulty::Hard: return "Hard";
        case ScenarioDifficulty::Hogwild: return "Hogwild";
    }
    return "?";
}

ScenarioDifficulty Difficulty::GetDifficulty(ScenarioDifficulty difficulty, int diffProgression, Random& random) {
    const int r = random.Range(0, 100);
    // r runs from 0 to 99. At 25 the given level comes up for 0 to 24; at 0 the level above is
    // certain, and from 100 up the given one is.
    if (r < diffProgression || difficulty == ScenarioDifficulty::Hogwild) return difficulty;
    // Hogwild has already returned, so this step cannot go past it.
    return static_cast<ScenarioDifficulty>(static_cast<int>(difficulty) + 1);
}

}  // namespace oink
