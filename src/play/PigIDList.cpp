// Catalogue dictionary.
#include "play/PigIDList.h"

#include "play/Pig.h"
#include "platform/io/Log.h"

namespace oink {

bool PigIDList::Initialize() {
    PigDict.clear();
    bool ok = true;
    for (const Ref<Pig>& pig : PigList) {
        if (!pig) continue;
        // emplace leaves an existing key alone: for ids a, b, a the third is logged and the loop
        // goes on.
        if (!PigDict.emplace(pig->PigID(), pig).second) {
            Log::Line("Duplicate pig id in the catalogue: " + pig->PigID());
            ok = false;
        }
    }
    return ok;
}

// The map's transparent comparison looks up a string_view directly.
Pig* PigIDList::Find(std::string_view id) const {
    auto it = PigDict.find(id);
    return it == PigDict.end() ? nullptr : it->second.Get();
}

}  // namespace oink
