// Pig ranks: 1 to 3, one notch, pip and rank display each. The save layer keeps PigLevel
// unbounded, so every display clamps what it reads before it indexes its three of anything.
#pragma once

#include <algorithm>

namespace oink {

inline constexpr int MIN_RANK = 1;
inline constexpr int MAX_RANK = 3;

/// The rank a display shows for a saved PigLevel: the nearest of 1 to 3.
[[nodiscard]] constexpr int ShownRank(int savedRank) { return std::clamp(savedRank, MIN_RANK, MAX_RANK); }

}  // namespace oink
