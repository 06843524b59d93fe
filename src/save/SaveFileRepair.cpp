// Repairs of a parsed save: each kind is found and fixed in one pass and reported in one line.
#include "save/SaveFileRepair.h"

#include <algorithm>
#include <map>

#include "platform/io/Json.h"

namespace oink {

namespace {

// Ids come from the file: escaped, so a stray newline cannot split a log line.
std::string Quoted(const std::string& s) { return DumpCompact(Json(s)); }

// Later records of a pig are folded into its first one; the list keeps the first's position.
void MergeDuplicates(SaveFile& save, std::vector<std::string>& lines) {
    // Maps each id to the index of its record in merged, not in the original list; the two differ
    // once a duplicate has been skipped.
    std::map<std::string, std::size_t, std::less<>> firstAt;
    std::map<std::string, int, std::less<>> extra;
    std::vector<PigSaveData> merged;
    merged.reserve(save.pigsUnlocked.size());
    for (PigSaveData& pig : save.pigsUnlocked) {
        // One call both looks up and inserts. The index stored is the one push_back is about to
        // fill, and the id is copied into the map before the record is moved away.
        auto [it, isNew] = firstAt.emplace(pig.PigID, merged.size());
        if (isNew) {
            merged.push_back(std::move(pig));
            continue;
        }
        PigSaveData& first = merged[it->second];
        // Figures take the larger value instead of a sum, so two copies with 10 and 12 games give
        // 12, not 22. The oinkOn and trailOn switches stay as the first record has them.
        first.PigLevel = std::max(first.PigLevel, pig.PigLevel);
        first.NumGamesPlayed = std::max(first.NumGamesPlayed, pig.NumGamesPlayed);
        first.NumTotalBounces = std::max(first.NumTotalBounces, pig.NumTotalBounces);
        first.HighestScore = std::max(first.HighestScore, pig.HighestScore);
        ++extra[first.PigID];
    }
    // Must run even without duplicates, because the loop has moved the records out of the old
    // list.
    save.pigsUnlocked = std::move(merged);
    if (extra.empty()) return;
    std::string line = "pigs listed more than once were merged, keeping the higher figures:";
    const char* separator = " ";
    for (const auto& [id, count] : extra) {
        // The map counts only the extra records, so one is added for the first: an id listed three
        // times has a count of 2 and is reported as 3 records.
        line += separator + Quoted(id) + " (" + std::to_string(count + 1) + " records)";
        separator = ", ";
    }
    lines.push_back(line);
}

// Changes the ranks in place and gathers them into one line: ranks 0 and 5 are listed as 0 -> 1
// and 5 -> 3. Ranks already in range are not mentioned.
void ClampRanks(SaveFile& save, std::vector<std::string>& lines) {
    std::string changes;
    for (PigSaveData& pig : save.pigsUnlocked) {
        const std::int32_t level = std::clamp(pig.PigLevel, MIN_PIG_LEVEL, MAX_PIG_LEVEL);
        if (level == pig.PigLevel) continue;
        changes += (changes.empty() ? " " : ", ") + Quoted(pig.PigID) + " " + std::to_string(pig.PigLevel) + " -> " +
                   std::to_string(level);
        pig.PigLevel = level;
    }
    if (!changes.empty())
        lines.push_back("pig ranks outside " + std::to_string(MIN_PIG_LEVEL) + " to " + std::to_string(MAX_PIG_LEVEL) +
                        " were brought into range:" + changes);
}

// A save with no pig of this game left could not put any pig on the boat: the starting pigs every
// new save owns are given back.
void GiveBackStartingPigs(SaveFile& save, const std::function<bool(std::string_view)>& knownPig,
                          std::vector<std::string>& lines) {
    const bool anyKnown = std::any_of(save.pigsUnlocked.begin(), save.pigsUnlocked.end(), [&](const PigSaveData& pig) {
        return !knownPig || knownPig(pig.PigID);
    });
    if (anyKnown) return;
    std::string given;
    for (const char* id : STARTING_PIGS) {
        const bool owned = std::any_of(save.pigsUnlocked.begin(), save.pigsUnlocked.end(),
                                       [&](const PigSaveData& pig) { return pig.PigID == id; });
        if (owned) continue;
        PigSaveData pig;
        pig.PigID = id;
        save.pigsUnlocked.push_back(std::move(pig));
        given += (given.empty() ? " " : ", ") + Quoted(id);
    }
    if (!given.empty()) lines.push_back("no pig of this game was owned; the starting pigs were given back:" + given);
}

}  // namespace

std::vector<std::string> RepairSaveFile(SaveFile& save, const std::function<bool(std::string_view)>& knownPig) {
    std::vector<std::string> lines;
    MergeDuplicates(save, lines);
    GiveBackStartingPigs(save, knownPig, lines);
    ClampRanks(save, lines);
    if (save.coinksValue < 0) {
        lines.push_back("coinksValue " + std::to_string(save.coinksValue) + " is below 0; using 0");
        save.coinksValue = 0;
    }
    auto owns = [&](const std::string& id) {
        return std::any_of(save.pigsUnlocked.begin(), save.pigsUnlocked.end(),
                           [&](const PigSaveData& pig) { return pig.PigID == id; });
    };
    const std::string fallback = STARTING_PIGS[0];
    if (save.CurrentPig != fallback) {
        const bool owned = owns(save.CurrentPig);
        const bool known = !knownPig || knownPig(save.CurrentPig);
        if (!owned || !known) {
            lines.push_back("CurrentPig " + Quoted(save.CurrentPig) + (owned ? " is not a pig of this game" : " is not owned") +
                            "; using " + Quoted(fallback));
            save.CurrentPig = fallback;
        }
    }
    // The pig on the boat is always one the player owns.
    if (!owns(save.CurrentPig)) {
        PigSaveData pig;
        pig.PigID = save.CurrentPig;
        save.pigsUnlocked.insert(save.pigsUnlocked.begin(), std::move(pig));
        lines.push_back("CurrentPig " + Quoted(save.CurrentPig) + " was not owned; it is owned again");
    }
    return lines;
}

}  // namespace oink
