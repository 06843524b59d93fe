// The level a scenario is drawn from: the current level or, less often as progress grows, the
// one above it.
#pragma once

#include "enemy/LevelData.h"

namespace oink {

class Random;

class Difficulty {
public:
    /// With probability diffProgression/100 the given level, otherwise the level above (Hogwild
    /// stays Hogwild). Draws one integer in [0, 100) from random.
    [[nodiscard]] static ScenarioDifficulty GetDifficulty(ScenarioDifficulty difficulty, int diffProgression,
                                                          Random& random);
};

}  // namespace oink
