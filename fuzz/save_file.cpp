// The save reader: any text either loads or is refused with a reason; the lenient read takes what
// the strict one takes, and more, never less; a loaded record repairs into one the game can use,
// and what is written reads back as the same record.
#include <algorithm>
#include <set>
#include <vector>

#include "FuzzCheck.h"
#include "save/SaveFileJson.h"
#include "save/SaveFileRepair.h"

using namespace oink;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    SaveFile lenient;
    std::vector<std::string> defaulted;
    std::string lenientError;
    const bool read = ReadSave(text, lenient, defaulted, lenientError);
    fuzz::Check(read || !lenientError.empty(), "a save that cannot be read at all says why");
    fuzz::Check(read || lenient == SaveFile{}, "a save that cannot be read leaves the record untouched");
    for (const std::string& line : defaulted)
        fuzz::Check(!line.empty() && line.find('\n') == std::string::npos, "each defaulted value is one line");

    SaveFile save;
    std::string error;
    if (!FromJson(text, save, error)) {
        fuzz::Check(!error.empty(), "a refused save says why");
        fuzz::Check(save == SaveFile{}, "a refused save leaves the record untouched");
        fuzz::Check(!read || !defaulted.empty(), "the strict read refuses only what the lenient one defaults");
        if (!read) return 0;
        save = lenient;
    } else {
        fuzz::Check(read && defaulted.empty() && lenient == save, "what the strict read takes, the lenient one takes alike");
    }
    const std::string written = ToJson(save);
    SaveFile again;
    fuzz::Check(FromJson(written, again, error), "what is written reads back");
    fuzz::Check(again == save, "the round trip keeps every field");
    fuzz::Check(ToJson(again) == written, "writing is stable");

    (void)RepairSaveFile(save);
    fuzz::Check(save.coinksValue >= 0, "no negative balance after repair");
    std::set<std::string> ids;
    for (const PigSaveData& pig : save.pigsUnlocked) {
        fuzz::Check(pig.PigLevel >= MIN_PIG_LEVEL && pig.PigLevel <= MAX_PIG_LEVEL, "ranks in range after repair");
        fuzz::Check(ids.insert(pig.PigID).second, "each pig once after repair");
    }
    fuzz::Check(ids.contains(save.CurrentPig), "the current pig is owned after repair");
    fuzz::Check(RepairSaveFile(save).empty(), "a repaired record needs no more repair");
    return 0;
}
