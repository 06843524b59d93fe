// The save reader: any text either loads or is refused with a reason, a loaded record repairs
// into one the game can use, and what is written reads back as the same record.
#include <algorithm>
#include <set>

#include "FuzzCheck.h"
#include "save/SaveFileJson.h"
#include "save/SaveFileRepair.h"

using namespace oink;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SaveFile save;
    std::string error;
    if (!FromJson(fuzz::Text(data, size), save, error)) {
        fuzz::Check(!error.empty(), "a refused save says why");
        fuzz::Check(save == SaveFile{}, "a refused save leaves the record untouched");
        return 0;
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
    fuzz::Check(save.CurrentPig == "pig" || ids.contains(save.CurrentPig), "the current pig is owned after repair");
    fuzz::Check(RepairSaveFile(save).empty(), "a repaired record needs no more repair");
    return 0;
}
