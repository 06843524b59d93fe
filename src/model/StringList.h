// A list of texts set with the scene: the pause screen's tips (and, later, the pigs' thoughts and
// the leaderboard's name parts). Its content is data, read and checked when the game loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace oink {

struct StringList {
    std::vector<std::string> stringArray;
};

using StringListRef = std::shared_ptr<const StringList>;

}  // namespace oink
