// The name parts the leaderboard makes its players from: first and last names (at least two of
// each: the last entry is never drawn), and titles before a name and additions after it (at
// least one of each). Content, checked when it loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace oink {

struct LeaderboardNameContainer {
    std::vector<std::string> firstNames;
    std::vector<std::string> lastNames;
    std::vector<std::string> prefixes;
    std::vector<std::string> suffixes;
};

using LeaderboardNamesRef = std::shared_ptr<const LeaderboardNameContainer>;

}  // namespace oink
