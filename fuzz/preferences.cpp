// The preference store's file: any text either gives entries or is refused with a reason, and
// stored entries read back the same.
#include "FuzzCheck.h"
#include "platform/io/FilePreferences.h"

using namespace oink;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PreferenceEntries entries;
    std::string error;
    if (!ParsePreferences(fuzz::Text(data, size), entries, error)) {
        fuzz::Check(!error.empty(), "a refused file says why");
        return 0;
    }
    PreferenceEntries again;
    fuzz::Check(ParsePreferences(PreferencesText(entries), again, error), "what is stored reads back");
    fuzz::Check(again == entries, "the round trip keeps every entry");
    return 0;
}
