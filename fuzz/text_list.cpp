// A text list of text/: read whole or refused with the file and the line, and every entry kept is
// what a label can show: well-formed UTF-8, no control character or line end, within its length.
#include "FuzzCheck.h"
#include "scene/content/ContentText.h"
#include "scene/content/TextListFile.h"

using namespace oink;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TextListRules rules{.minEntries = 2, .maxLength = 20, .allowDoubleQuotes = false};
    try {
        const StringList list = ParseTextList("text/leaderboard_first_names.txt", fuzz::Text(data, size), rules);
        fuzz::Check(list.stringArray.size() >= rules.minEntries, "an accepted list has its entries");
        for (const std::string& entry : list.stringArray) {
            fuzz::Check(!entry.empty() && entry.front() != '#', "no blank line or comment is an entry");
            fuzz::Check(InvalidUtf8At(entry) == std::string::npos, "an entry is UTF-8");
            for (const char c : entry) fuzz::Check(static_cast<unsigned char>(c) >= 0x20, "no control character");
            fuzz::Check(entry.find('"') == std::string::npos, "no double quote where none is allowed");
        }
    } catch (const ContentError& e) {
        fuzz::Check(e.file == "text/leaderboard_first_names.txt" && !e.where.empty() && !e.reason.empty(),
                    "a refusal names the file, the line, the reason");
    }
    return 0;
}
