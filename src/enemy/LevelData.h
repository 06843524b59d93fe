// One scenario script and the five levels of difficulty its lists are sorted into.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace oink {

enum class ScenarioDifficulty { Baby = 0, Easy = 1, Medium = 2, Hard = 3, Hogwild = 4 };
inline constexpr int SCENARIO_DIFFICULTY_COUNT = 5;

/// A scenario script: its lines in the cannon volley language, run in order.
struct LevelData {
    std::string name;  // for messages and tools: the script's name in the content
    ScenarioDifficulty difficulty = ScenarioDifficulty::Baby;
    std::vector<std::string> levelData;

    /// The level the script was written for; the list holding it decides where it is used.
    [[nodiscard]] ScenarioDifficulty Difficulty() const { return difficulty; }
    [[nodiscard]] const std::vector<std::string>& GetLevelData() const { return levelData; }
};

using LevelDataRef = std::shared_ptr<const LevelData>;

}  // namespace oink
