// The text form of "save.json": one compact JSON object, keys in the order of the record's fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "save/SaveFile.h"

namespace oink {

/// Compact single-line JSON of the whole record: keys in field order, pigsUnlocked an array of
/// objects, showAdState a bare integer. adRewardCoinks comes last, and only while above 0.
[[nodiscard]] std::string ToJson(const SaveFile& save);

/// Reads a save text as far as it can be read. Keys match by exact name in any order; unknown
/// keys are ignored at any depth; a missing key keeps a new record's value; a present
/// pigsUnlocked replaces the starting pigs (empty: none). A known value the record cannot take
/// (another type, outside the 32-bit range or outside its own range) keeps the new record's value
/// and adds one line to defaulted naming the key and the reason; a pig record that is not an
/// object, or has no usable id, is left out the same way. A whole number written with a zero
/// fraction (38.0) is that number. False, with error naming the position and the reason, only for
/// text that is not JSON or not a JSON object; out is then left untouched.
[[nodiscard]] bool ReadSave(std::string_view text, SaveFile& out, std::vector<std::string>& defaulted,
                            std::string& error);

/// The strict read: as ReadSave, but a value ReadSave would have to default refuses the whole
/// text, error naming its key and the reason. On failure out is left untouched.
[[nodiscard]] bool FromJson(std::string_view text, SaveFile& out, std::string& error);

}  // namespace oink
