// Reading and writing the save record as JSON. Reading is strict about types: a value the record
// cannot hold fails the whole text rather than loading a half-guessed record.
#include "save/SaveFileJson.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/io/Json.h"

namespace oink {

namespace {

// The assignments follow the field order of PigSaveData, because the header promises keys in that
// order. A new field needs a line here and a matching read in Reader::Pigs; without the read, its
// stored value would be ignored at load.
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

const char* KindName(const Json& j) {
    if (j.is_number_float()) return "a fractional number";
    return j.type_name();
}

// Copies the members of one JSON object into a record. Each Read* takes the key if present;
// the first failure stops the read and keeps its message.
class Reader {
public:
    // The object is held by reference, so the parsed JSON must outlive the Reader. The path is the
    // prefix for messages: empty for the top-level record, "pigsUnlocked[2]" for the third pig.
    Reader(const Json& object, std::string path) : object(object), path(std::move(path)) {}

    [[nodiscard]] bool Ok() const { return !failed; }
    [[nodiscard]] const std::string& Error() const { return error; }

    // Leaves out unchanged when the key is absent, so the caller's default survives. A key that is
    // present with null is not absent: it reaches the last branch and fails the read.
    void Int(const char* key, std::int32_t& out) {
        const Json* j = Find(key);
        if (j == nullptr) return;
        // Unsigned values are tested first because is_number_integer is true for them too. Read as
        // a signed 64-bit number, 18446744073709551615 would turn into -1 and pass the range test
        // below. Here it is compared unsigned with 2147483647 and refused.
        if (j->is_number_unsigned()) {
            if (j->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                out = static_cast<std::int32_t>(j->get<std::uint64_t>());
                return;
            }
            Fail(key, "outside the 32-bit integer range");
        } else if (j->is_number_integer()) {
            const std::int64_t v = j->get<std::int64_t>();
            if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
                out = static_cast<std::int32_t>(v);
                return;
            }
            Fail(key, "outside the 32-bit integer range");
        } else {
            // Fractional numbers end here even when their value is whole: 5.0 is refused, not
            // rounded to 5.
            Fail(key, std::string("expected an integer, found ") + KindName(*j));
        }
    }

    void Bool(const char* key, bool& out) {
        const Json* j = Find(key);
        if (j == nullptr) return;
        if (j->is_boolean()) {
            out = j->get<bool>();
        } else {
            Fail(key, std::string("expected true or false, found ") + KindName(*j));
        }
    }

    void String(const char* key, std::string& out) {
        const Json* j = Find(key);
        if (j == nullptr) return;
        if (j->is_string()) {
            out = j->get<std::string>();
        } else {
            Fail(key, std::string("expected a string, found ") + KindName(*j));
        }
    }

    // Goes through Int for the type and 32-bit checks, then narrows to the enum's own range. A
    // stored 3 passes Int but fails here with "expected 0, 1 or 2, found 3".
    void AdState(const char* key, ShowAdState& out) {
        std::int32_t v = static_cast<std::int32_t>(out);
        // Int does not tell its caller whether the key was there, so presence is looked up
        // separately. After an earlier failure Find returns nullptr, which makes this false as
        // well and keeps the first message.
        const bool present = Find(key) != nullptr;
        Int(key, v);
        if (!present || failed) return;
        // The bounds are the first and last enumerators, so this relies on the values having no
        // gaps. A state added after WatchedAd needs the upper bound and the message text changed.
        if (v < static_cast<std::int32_t>(ShowAdState::Normal) || v > static_cast<std::int32_t>(ShowAdState::WatchedAd)) {
            Fail(key, "expected 0, 1 or 2, found " + std::to_string(v));
            return;
        }
        out = static_cast<ShowAdState>(v);
    }

    // Builds the whole list in a local vector and hands it over only at the end, so a bad item
    // leaves out as it was. A present array replaces the starting pigs instead of adding to them.
    void Pigs(const char* key, std::vector<PigSaveData>& out) {
        const Json* j = Find(key);
        if (j == nullptr) return;
        if (!j->is_array()) {
            Fail(key, std::string("expected an array, found ") + KindName(*j));
            return;
        }
        std::vector<PigSaveData> pigs;
        pigs.reserve(j->size());
        for (std::size_t i = 0; i < j->size(); ++i) {
            const Json& item = (*j)[i];
            // The index goes into the path so that the message points at one record: a text value
            // for the third pig's rank gives "pigsUnlocked[2].PigLevel": expected an integer,
            // found string.
            const std::string itemPath = Path(key) + "[" + std::to_string(i) + "]";
            if (!item.is_object()) {
                // Set by hand because Fail would build the path from the key alone and lose the
                // index.
                failed = true;
                error = "\"" + itemPath + "\": expected an object, found " + KindName(item);
                return;
            }
            // Starts from the defaults of PigSaveData, so a record without a PigID is read as
            // "pig" and one without a PigLevel as rank 1.
            PigSaveData pig;
            Reader r(item, itemPath);
            r.String("PigID", pig.PigID);
            r.Int("PigLevel", pig.PigLevel);
            r.Int("NumGamesPlayed", pig.NumGamesPlayed);
            r.Int("NumTotalBounces", pig.NumTotalBounces);
            r.Int("HighestScore", pig.HighestScore);
            r.Bool("oinkOn", pig.oinkOn);
            r.Bool("trailOn", pig.trailOn);
            if (!r.Ok()) {
                failed = true;
                // The nested reader's message already carries the full quoted path, so it is
                // copied as it is; passing it to Fail would put a second path in front.
                error = r.Error();
                return;
            }
            pigs.push_back(std::move(pig));
        }
        out = std::move(pigs);
    }

private:
    // Returning nullptr after a failure is what makes the first error stick: every Read method
    // then treats its key as absent and returns without touching its target or the message.
    // Callers can therefore list all their reads and check Ok once at the end.
    const Json* Find(const char* key) const {
        if (failed) return nullptr;
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
    std::string Path(const char* key) const { return path.empty() ? std::string(key) : path + "." + key; }
    void Fail(const char* key, const std::string& reason) {
        failed = true;
        error = "\"" + Path(key) + "\": " + reason;
    }

    const Json& object;
    std::string path;
    std::string error;
    bool failed = false;
};

}  // namespace

// Keys are written in the field order of SaveFile and must be spelled exactly as in FromJson,
// which ignores names it does not know: a misspelled key would load as its default without any
// error.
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
    // Stored as the bare number, so the enumerator values are part of the file format and must not
    // be renumbered.
    j["showAdState"] = static_cast<std::int32_t>(save.showAdState);
    j["gamesSinceAdShown"] = save.gamesSinceAdShown;
    j["hasWonPigOnGacha"] = save.hasWonPigOnGacha;
    j["hasUpgradedPig"] = save.hasUpgradedPig;
    return DumpCompact(j);
}

bool FromJson(std::string_view text, SaveFile& out, std::string& error) {
    JsonError parseError;
    std::optional<Json> parsed = ParseJson(text, &parseError);
    if (!parsed) {
        error = parseError.message;
        // The position is added only when the parser supplies one; a line of 0 means there is none
        // to report.
        if (parseError.line > 0)
            error += " (line " + std::to_string(parseError.line) + ", column " + std::to_string(parseError.column) + ")";
        return false;
    }
    if (!parsed->is_object()) {
        error = std::string("expected a JSON object, found ") + KindName(*parsed);
        return false;
    }

    // The constructor fills in every default and the starting pigs, which is how missing keys get
    // a new record's values. Reading into this local record keeps out untouched if any key fails.
    SaveFile save;
    // The reader refers to the JSON inside parsed, which lives until this function returns.
    Reader r(*parsed, {});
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
    // One check covers all the reads above, since nothing is read after the first failure and its
    // message is kept.
    if (!r.Ok()) {
        error = r.Error();
        return false;
    }
    out = std::move(save);
    return true;
}

}  // namespace oink
