// Bringing a loaded record to values the game can show and use. The file on disk is not touched;
// the repaired record reaches it at the next save.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveFile.h"

namespace oink {

/// The ranks a pig can have.
inline constexpr std::int32_t MIN_PIG_LEVEL = 1;
inline constexpr std::int32_t MAX_PIG_LEVEL = 3;

/// Repairs the record in place, one kind of fault at a time: records of the same pig merged into
/// the first (keeping the higher of each figure), the starting pigs given back when no pig of the
/// game is owned (an empty list, or only ids knownPig does not know), ranks brought into 1 to 3, a
/// negative balance set to 0, a CurrentPig that is not owned (or that knownPig, when given, does
/// not know) set back to "pig", and the current pig owned. Returns one line per kind of fault
/// found, saying what was changed; none for a sound record.
[[nodiscard]] std::vector<std::string> RepairSaveFile(SaveFile& save,
                                                      const std::function<bool(std::string_view)>& knownPig = {});

}  // namespace oink
