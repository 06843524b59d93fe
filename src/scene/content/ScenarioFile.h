// The scenario scripts, read from the content folder's scenarios/ and checked before play:
//   scenarios/tutorial1.txt, scenarios/tutorial2.txt   the two tutorial scripts
//   scenarios/<level>/<name>.txt                      one script per file, for each of baby,
//                                                     easy, medium, hard and hogwild
// Each line of a file is one script line in the cannon volley language; a list is its folder's
// scripts in file-name order.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "enemy/LevelData.h"

namespace oink {

struct ScenarioSet {
    LevelDataRef tutorial1, tutorial2;
    std::array<std::vector<LevelDataRef>, SCENARIO_DIFFICULTY_COUNT> levels;

    [[nodiscard]] const std::vector<LevelDataRef>& Level(ScenarioDifficulty d) const {
        return levels[static_cast<std::size_t>(d)];
    }
};

/// The folder of a level's list under scenarios/ ("baby", "easy", ...).
[[nodiscard]] std::string_view ScenarioFolder(ScenarioDifficulty difficulty);

/// Reads and checks every script; a bad one throws ContentError naming the file, the script
/// and line, and the reason.
[[nodiscard]] ScenarioSet ReadScenarios(const std::string& contentFolder);

/// One script from its text; file is the path for messages (relative to the content folder).
/// looped: the script is run again and again, so it must wait somewhere (else it would fire
/// endlessly within one frame). Every wait is above 0 and at most 60 seconds, and a line that
/// looks like a number must be such a wait; the text must be UTF-8 (a byte-order mark and CR LF
/// line ends are read as if absent).
[[nodiscard]] LevelDataRef ReadScript(const std::string& file, std::string_view text, ScenarioDifficulty difficulty,
                                      bool looped);

}  // namespace oink
