// The pig catalogue: every playable pig's definition in display order, and once initialised a
// dictionary from pig id to definition. Definitions are Pig components on inactive template
// objects; a pig in play is a copy built from the definition's template.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace oink {

class Pig;

class PigIDList {
public:
    /// Every pig, in the order the pig-select list shows them. Set with the content.
    std::vector<Ref<Pig>> PigList;
    /// Empty until Initialize; then every pig of PigList under its id.
    std::map<std::string, Ref<Pig>, std::less<>> PigDict;

    /// Replaces PigDict by a new dictionary of PigList, in list order. A duplicate id is not added
    /// (the first pig keeps it); returns false in that case. Content loading rejects duplicates.
    bool Initialize();
    /// The definition with this id, or nullptr.
    [[nodiscard]] Pig* Find(std::string_view id) const;
};

using PigIDListRef = std::shared_ptr<PigIDList>;

}  // namespace oink
