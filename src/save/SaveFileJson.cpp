// Reading and writing the save record as JSON. A value the record cannot hold costs that value
// only: it keeps its default, is named in one line, and the rest of the record is read.
#include "save/SaveFileJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/io/Json.h"

namespace oink {

namespace {

// The record's own levels: the object, pigsUnlocked, a pig. Anything nested deeper is nothing
// the game reads, so the parse does not keep it.
constexpr int SAVE_DEPTH = 3;

// These keys must match the ones Reader::Pigs asks for. A key that differs would count as absent
// on load, and its field would take the default without a word.
Json PigToJson(const PigSaveData& pig) {
    Json j = Json::object();
    j["PigID"] = pig.PigID;
    j["PigLevel"] = pig.PigLevel;
    j["NumGamesPlayed"] = pig.NumGamesPlayed;
    j["NumTotalBounces"] = pig.NumTotalBounces;
    j["HighestScore"] = pig.HighestScore;
    j["oinkOn"] = pig.oinkOn;
    j["trailOn"] = pig.trailOn;
    return j;
}

// The library calls every number just "number", which would not explain why an integer field
// refused 1.5.
const char* KindName(const Json& j) {
    if (j.is_number_float()) return "a fractional number";
    return j.type_name();
}

// Copies the members of one JSON object into a record. Each Read* takes the key if present; a
// value that cannot be taken leaves the field as it was and adds a line to problems.
class Reader {
public:
    // The reader keeps references to the object and the problem list, so both must outlive it. The
    // path is empty for the record itself and a prefix such as pigsUnlocked[2] for a pig.
    Reader(const Json& object, std::string path, std::vector<std::string>& problems)
        : object(object), path(std::move(path)), problems(problems) {}

    // Each accepted form of number is first brought to 64 bits, then checked against the 32-bit
    // range and the key's own minimum. out is written only after the last check.
    void Int(const char* key, std::int32_t& out, std::int64_t min = std::numeric_limits<std::int32_t>::min()) {
        const Json* j = Find(key);
        if (j == nullptr) return;
        std::optional<std::int64_t> value;
        // Unsigned values must be tested first, since is_number_integer is true for them too, and
        // a huge one read as signed could come out negative.
        if (j->is_number_unsigned()) {
            const std::uint64_t v = j->get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                Problem(key, "outside the 32-bit integer range");
                return;
            }
            value = static_cast<std::int64_t>(v);
        } else if (j->is_number_integer()) {
            value = j->get<std::int64_t>();
        } else if (j->is_number_float() && std::trunc(j->get<double>()) == j->get<double>()) {
            // 38.0 is 38, as a tool that rewrote the file with floats meant it (inf is no number).
            const double v = j->get<double>();
            // This check has to precede the cast, because converting a double that does not fit
            // the integer type is undefined. The bound is wider than 32 bits on purpose of the
            // cast alone: 3000000000.0 passes here and is refused by the range check below.
            if (!(std::fabs(v) <= 4294967296.0)) {
                Problem(key, "outside the 32-bit integer range");
                return;
            }
            value = static_cast<std::int64_t>(v);
        } else {
            Problem(key, std::string("expected an integer, found ") + KindName(*j));
            return;
        }
        if (*value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max()) {
            Problem(key, "outside the 32-bit integer range");
            return;
        }
        if (*value < min) {
            Problem(key, "must be at least " + std::to_string(min) + ", found " + std::to_string(*value));
            return;
        }
        out = static_cast<std::int32_t>(*value);
    }

    void Bool(const char* key, bool& out) {
        const Json* j = Find(key);
        if (j == nullptr) return;
        if (j->is_boolean()) {
            out = j->get<bool>();
        } else {
            Problem(key, std::string("expected true or false, found ") + KindName(*j));
        }
    }

    void String(const char* key, std::string& out) {
        const Json* j = Find(key);
        if (j == nullptr) return;
        if (j->is_string()) {
            out = j->get<std::string>();
        } else {
            Problem(key, std::string("expected a string, found ") + KindName(*j));
        }
    }

    // Int returns nothing, so a grown problem list is the sign that it refused the value; its line
    // is then already written. The early return for an absent key matters, as v would otherwise
    // stay -1 and be reported as out of range.
    void AdState(const char* key, ShowAdState& out) {
        const Json* j = Find(key);
        if (j == nullptr) return;
        std::int32_t v = -1;
        const std::size_t before = problems.size();
        Int(key, v);
        if (problems.size() != before) return;
        if (v < static_cast<std::int32_t>(ShowAdState::Normal) || v > static_cast<std::int32_t>(ShowAdState::WatchedAd)) {
            Problem(key, "expected 0, 1 or 2, found " + std::to_string(v));
            return;
        }
        // Cast only after the range check, so the field holds one of the three named states.
        out = static_cast<ShowAdState>(v);
    }

    // The list is gathered aside and replaces out as a whole. An absent key or a value that is no
    // array keeps the starting pigs, while an empty array leaves none. Records with the same id
    // are all kept, in file order.
    void Pigs(const char* key, std::vector<PigSaveData>& out) {
        const Json* j = Find(key);
        if (j == nullptr) return;
        if (!j->is_array()) {
            Problem(key, std::string("expected an array, found ") + KindName(*j));
            return;
        }
        std::vector<PigSaveData> pigs;
        pigs.reserve(j->size());
        for (std::size_t i = 0; i < j->size(); ++i) {
            const Json& item = (*j)[i];
            const std::string itemPath = Path(key) + "[" + std::to_string(i) + "]";
            if (!item.is_object()) {
                problems.push_back("\"" + itemPath + "\": expected an object, found " + KindName(item) +
                                   "; this record is left out");
                continue;
            }
            // A record is its pig's: without an id there is no telling whose figures these are.
            const auto id = item.find("PigID");
            if (id != item.end() && !id->is_string()) {
                problems.push_back("\"" + itemPath + ".PigID\": expected a string, found " + KindName(*id) +
                                   "; this record is left out");
                continue;
            }
            PigSaveData pig;
            // The nested reader writes to the same problem list under its own path. A pig whose
            // PigLevel is a string keeps level 1 and its other figures, and the line names
            // pigsUnlocked[0].PigLevel if it is the first.
            Reader r(item, itemPath, problems);
            r.String("PigID", pig.PigID);
            r.Int("PigLevel", pig.PigLevel);
            r.Int("NumGamesPlayed", pig.NumGamesPlayed);
            r.Int("NumTotalBounces", pig.NumTotalBounces);
            r.Int("HighestScore", pig.HighestScore);
            r.Bool("oinkOn", pig.oinkOn);
            r.Bool("trailOn", pig.trailOn);
            pigs.push_back(std::move(pig));
        }
        out = std::move(pigs);
    }

private:
    // An absent key gives nullptr, which the readers pass over without a problem line. A key that
    // is present with the value null is found, and is then reported as the wrong type.
    const Json* Find(const char* key) const {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
    std::string Path(const char* key) const { return path.empty() ? std::string(key) : path + "." + key; }
    void Problem(const char* key, const std::string& reason) {
        problems.push_back("\"" + Path(key) + "\": " + reason + "; using the default");
    }

    const Json& object;
    std::string path;
    std::vector<std::string>& problems;
};

}  // namespace

// The keys are set in the field order of SaveFile. A new field needs a line here and one in
// ReadSave, or its value is lost between runs.
std::string ToJson(const SaveFile& save) {
    Json j = Json::object();
    j["coinksValue"] = save.coinksValue;
    j["HighScore"] = save.HighScore;
    j["TotalBounces"] = save.TotalBounces;
    j["TotalGamesPlayed"] = save.TotalGamesPlayed;
    j["TotalCratesSmashed"] = save.TotalCratesSmashed;
    j["TotalMelonsSmashed"] = save.TotalMelonsSmashed;
    j["CurrentPig"] = save.CurrentPig;
    Json pigs = Json::array();
    for (const PigSaveData& pig : save.pigsUnlocked) pigs.push_back(PigToJson(pig));
    j["pigsUnlocked"] = std::move(pigs);
    j["lastSavedVersion"] = save.lastSavedVersion;
    j["MusicOn"] = save.MusicOn;
    j["SFXOn"] = save.SFXOn;
    j["ScreenShakeOn"] = save.ScreenShakeOn;
    j["VibrationOn"] = save.VibrationOn;
    j["newGame"] = save.newGame;
    // Written as the plain integer that AdState reads back, so the enum's numbers are part of the
    // file format.
    j["showAdState"] = static_cast<std::int32_t>(save.showAdState);
    j["gamesSinceAdShown"] = save.gamesSinceAdShown;
    j["hasWonPigOnGacha"] = save.hasWonPigOnGacha;
    j["hasUpgradedPig"] = save.hasUpgradedPig;
    // Only while there is one: every other save keeps the exact text it has always had.
    if (save.adRewardCoinks > 0) j["adRewardCoinks"] = save.adRewardCoinks;
    return DumpCompact(j);
}

// False means the text did not parse or is no object; out and defaulted are then untouched. Single
// bad values still give true and are listed in defaulted.
bool ReadSave(std::string_view text, SaveFile& out, std::vector<std::string>& defaulted, std::string& error) {
    JsonError parseError;
    std::optional<Json> parsed = ParseJsonShallow(text, SAVE_DEPTH, &parseError);
    if (!parsed) {
        error = parseError.message;
        // The position is added only when the parser gives a line above 0.
        if (parseError.line > 0)
            error += " (line " + std::to_string(parseError.line) + ", column " + std::to_string(parseError.column) + ")";
        return false;
    }
    if (!parsed->is_object()) {
        error = std::string("expected a JSON object, found ") + KindName(*parsed);
        return false;
    }

    // Starting from a new record is what gives absent keys their defaults, the starting pigs
    // included.
    SaveFile save;
    std::vector<std::string> problems;
    Reader r(*parsed, {}, problems);
    r.Int("coinksValue", save.coinksValue);
    r.Int("HighScore", save.HighScore);
    r.Int("TotalBounces", save.TotalBounces);
    r.Int("TotalGamesPlayed", save.TotalGamesPlayed);
    r.Int("TotalCratesSmashed", save.TotalCratesSmashed);
    r.Int("TotalMelonsSmashed", save.TotalMelonsSmashed);
    r.String("CurrentPig", save.CurrentPig);
    r.Pigs("pigsUnlocked", save.pigsUnlocked);
    r.String("lastSavedVersion", save.lastSavedVersion);
    r.Bool("MusicOn", save.MusicOn);
    r.Bool("SFXOn", save.SFXOn);
    r.Bool("ScreenShakeOn", save.ScreenShakeOn);
    r.Bool("VibrationOn", save.VibrationOn);
    r.Bool("newGame", save.newGame);
    r.AdState("showAdState", save.showAdState);
    r.Int("gamesSinceAdShown", save.gamesSinceAdShown);
    r.Bool("hasWonPigOnGacha", save.hasWonPigOnGacha);
    r.Bool("hasUpgradedPig", save.hasUpgradedPig);
    // The one key with a minimum of its own: -5 is reported and the field stays 0.
    r.Int("adRewardCoinks", save.adRewardCoinks, 0);
    out = std::move(save);
    // The reader refers to problems, so the list is handed over only after the last read.
    defaulted = std::move(problems);
    return true;
}

// The strict form of ReadSave: one defaulted value fails the whole text. Only the first problem is
// passed on, and out keeps its old content on failure.
bool FromJson(std::string_view text, SaveFile& out, std::string& error) {
    SaveFile save;
    std::vector<std::string> defaulted;
    if (!ReadSave(text, save, defaulted, error)) return false;
    if (!defaulted.empty()) {
        error = defaulted.front();
        return false;
    }
    out = std::move(save);
    return true;
}

}  // namespace oink
