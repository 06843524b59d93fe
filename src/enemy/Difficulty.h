// The level a scenario is drawn from: the current level or, less often as progress grows, the
// one above it.
#pragma once

#include <string_view>

#include "enemy/LevelData.h"

namespace oink {

class Random;

/// "Baby", "Easy", "Medium", "Hard" or "Hogwild".
[[nodiscard]] std::string_view DifficultyName(ScenarioDifficulty difficulty);

class Difficulty {
public:
    /// With probability diffProgression/100 the given level, otherwise the level above (Hogwild
    /// stays Hogwild). Draws one integer in [0, 100) from random.
    [[nodiscard]] static ScenarioDifficulty GetDifficulty(ScenarioDifficulty difficulty, int diffProgression,
                                                          Random& random);
};

}  // namespace oink
