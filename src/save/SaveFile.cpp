// The new record's starting pigs.
#include "save/SaveFile.h"

#include <utility>

namespace oink {

SaveFile::SaveFile() {
    pigsUnlocked.reserve(STARTING_PIGS.size());
    for (const char* id : STARTING_PIGS) {
        PigSaveData pig;
        pig.PigID = id;
        pigsUnlocked.push_back(std::move(pig));
    }
}

}  // namespace oink
