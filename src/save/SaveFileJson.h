// The text form of "save.json": one compact JSON object, keys in the order of the record's fields.
#pragma once

#include <string>
#include <string_view>

#include "save/SaveFile.h"

namespace oink {

/// Compact single-line JSON of the whole record: keys in field order, pigsUnlocked an array of
/// objects, showAdState a bare integer.
[[nodiscard]] std::string ToJson(const SaveFile& save);

/// Parses a save text. Keys match by exact name in any order; unknown keys are ignored; a missing
/// key keeps a new record's value; a present pigsUnlocked replaces the starting pigs (empty: none).
/// On success out is replaced by the parsed record. On failure (bad JSON, not an object, a value of
/// the wrong type or outside the 32-bit range, an unknown showAdState) out is left untouched and
/// error names the key or position and the reason.
[[nodiscard]] bool FromJson(std::string_view text, SaveFile& out, std::string& error);

}  // namespace oink
