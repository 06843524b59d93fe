// Lists of short texts kept as plain text files under data/text/: one entry a line, with blank
// lines and lines starting with '#' left out. Checked at load like every content file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/StringList.h"

namespace oink {

struct TextListRules {
    std::size_t minEntries = 1;
    std::size_t maxLength = 120;  // characters (code points) per entry
    bool allowDoubleQuotes = true;
};

/// Parses the text of a list file; a bad entry, a byte that is not UTF-8 (in a comment too) or
/// more than ContentLimits::TEXT_LIST_ENTRIES entries throws ContentError naming the file and the
/// line. A leading byte-order mark and CR LF line ends are read as if absent.
[[nodiscard]] StringList ParseTextList(const std::string& fileName, std::string_view text, const TextListRules& rules);
/// Reads folder/relativePath; a missing, unreadable or oversized file throws ContentError.
[[nodiscard]] StringList ReadTextList(const std::string& folder, const std::string& relativePath,
                                      const TextListRules& rules);

}  // namespace oink
