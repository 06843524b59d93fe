// Loading and writing "save.json". Writes replace the file atomically, and a file that cannot be
// read is renamed aside rather than overwritten, so a crash or a bad file never costs progress.
#include "save/SaveManager.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <optional>
#include <utility>

#include "platform/core/Singleton.h"
#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Preferences.h"
#include "platform/io/Storage.h"
#include "save/SaveFileJson.h"
#include "save/SaveFileRepair.h"

namespace oink {

namespace {

constexpr const char* LEGACY_COINKS = "Coinks";
constexpr const char* LEGACY_HIGH_SCORE = "HighScore";
constexpr int GACHA_TEST_COINKS = 5000;
constexpr int FIRST_SCENE = 0;
constexpr int VIBRATION_SCENE = 1;
// Bounds the search for a free name in KeepAside, so a folder full of set-aside files cannot hold
// up the start for long.
constexpr int MAX_KEPT_ASIDE_SUFFIX = 1000;

// Statistics only grow; saturate instead of overflowing after an absurd number of runs.
void AddClamped(std::int32_t& field, std::int64_t delta) {
    // Added in 64 bits, where the sum cannot overflow for the int-sized amounts passed in this
    // file. A field at 2147483647 plus 1 is cut back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(field) + delta;
    field = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

// The wall clock is read here only, to date the name of a file kept aside.
std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    // The stamp is 15 characters, well within the buffer. strftime returns the length without the
    // terminator, which is what the string is built from.
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return std::string(buffer, n);
}

// What a player is told about a write that failed, from the system's reason.
std::string PlayerReason(const std::string& error) {
    auto has = [&](const char* text) { return error.find(text) != std::string::npos; };
    if (has("No space left") || has("Disk quota") || has("Quota")) return "the disk is full";
    if (has("Read-only file system")) return "the save folder is read-only";
    if (has("Permission denied") || has("Operation not permitted")) return "the save folder cannot be written";
    return "the save file cannot be written";
}

// The switch has no default, which lets a compiler warn when a new enumerator is not listed.
// ApplyField asks for a name only after it has recognised the field.
const char* FieldName(SaveFields field) {
    switch (field) {
        case SaveFields::COINKS_VALUE: return "COINKS_VALUE";
        case SaveFields::HIGH_SCORE: return "HIGH_SCORE";
        case SaveFields::CURRENT_PIG: return "CURRENT_PIG";
        case SaveFields::PIGS_UNLOCKED: return "PIGS_UNLOCKED";
        case SaveFields::LAST_VERSION: return "LAST_VERSION";
        case SaveFields::MUSIC_ON: return "MUSIC_ON";
        case SaveFields::SFX_ON: return "SFX_ON";
        case SaveFields::SCREENSHAKE_ON: return "SCREENSHAKE_ON";
        case SaveFields::VIBRATION_ON: return "VIBRATION_ON";
    }
    return "?";
}

}  // namespace

SaveManager& SaveManager::Instance() { return FindOrCreateSingleton<SaveManager>("SaveManager"); }

void SaveManager::Start() {
    ResolveSavePath();
    LoadFile();
    // A new record: every view of the balance takes it, whatever it held before.
    wallet.Announce();
}

void SaveManager::ResolveSavePath() {
    // Join keeps an empty folder (the current directory) from becoming "/save.json" at the root.
    savePath = Files::Join(GetWorld().GetApplication().PersistentDataPath(), FILE_NAME);
}

void SaveManager::TurnWritesOff(std::string reason) {
    // An empty writesOff means that writing is allowed, so an empty reason must be replaced by
    // some text or the call would have no effect.
    writesOff = reason.empty() ? std::string("saving is off") : std::move(reason);
}

void SaveManager::LoadFile() {
    if (savePath.empty()) ResolveSavePath();
    loaded = true;
    keepAsidePending = false;
    copyAsidePending.reset();
    if (!writesOff.empty()) {
        Log::Line("Saving is off for this session (" + writesOff + "): " + savePath + " is read but not written.");
        StopKeeping(sessionNotKept, writesOff);
    } else if (const int removed = Files::RemoveTemporaries(savePath); removed > 0) {
        // Left by a write that was killed part way; the save itself was never at risk.
        Log::Line("Removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") + " beside " +
                  savePath + " left by an interrupted write.");
    }
    // In a browser without storage the writes work, but only for as long as the page is open.
    if (std::string why = Storage::NotKeptReason(GetWorld().GetApplication().PersistentDataPath()); !why.empty())
        StopKeeping(sessionNotKept, std::move(why));

    std::string examineError;
    switch (Files::KindOf(savePath, &examineError)) {
        case PathKind::Missing:
            Log::Line("File not found! Returning new save data.");
            saveFile = SaveFile{};
            FirstTimeCheck();
            return;
        case PathKind::Folder: LeaveUnreadable("it is a folder, not a file"); return;
        case PathKind::Other: LeaveUnreadable("it is not a regular file"); return;
        case PathKind::Unknown: LeaveUnreadable(examineError); return;
        case PathKind::File: break;
    }

    std::string readError;
    std::optional<std::string> text = Files::ReadAll(savePath, &readError);
    if (!text) {
        LeaveUnreadable(readError);
        return;
    }
    if (text->empty()) {
        Log::Line("File contents are empty! Returning new save data.");
        saveFile = SaveFile{};
        return;
    }
    SaveFile parsed;
    std::vector<std::string> defaulted;
    std::string parseError;
    if (ReadSave(*text, parsed, defaulted, parseError)) {
        LoadParsed(std::move(parsed), defaulted, *text);
    } else {
        LoadUnparsable(parseError);
    }
}

void SaveManager::LoadParsed(SaveFile parsed, const std::vector<std::string>& defaulted, const std::string& text) {
    saveFile = std::move(parsed);
    if (!defaulted.empty()) {
        // One odd value costs that value only. The file as it was is kept beside the save, in
        // case the player wants to look into what was lost.
        for (const std::string& line : defaulted) Log::Line("Save file " + savePath + ": " + line + ".");
        std::string keptAs;
        std::string copyError;
        if (!writesOff.empty()) {
            // Nothing is written this session, the copy neither; the file stays as it is.
        } else if (KeepCopyAside(text, keptAs, copyError)) {
            Log::Line("Save file " + savePath + " was read in part; kept a copy of it as " + keptAs + ".");
        } else {
            copyAsidePending = text;
            Log::Line("Save file " + savePath + " was read in part; a copy could not be kept (" + copyError +
                      "), so nothing will be written over it until one can.");
        }
    }
    for (const std::string& line : RepairSaveFile(saveFile, knownPig))
        Log::Line("Save file " + savePath + ": " + line + " (stored at the next save).");
    FirstTimeCheck();
    if (saveFile.lastSavedVersion != GetWorld().GetApplication().Version()) UpdateVersion();
}

void SaveManager::LoadUnparsable(const std::string& reason) {
    // The player's progress may still be in there, so it is moved out of the way intact and the
    // game starts as on a first launch.
    unreadableReason = reason;
    saveFile = SaveFile{};
    std::string keptAs;
    std::string moveError;
    // Renaming also changes the disk, so it is not attempted while writing is off.
    if (!writesOff.empty()) {
        Log::Line("Save file " + savePath + " could not be read (" + reason + "); left where it is. Returning new save data.");
    } else if (KeepAside(keptAs, moveError)) {
        Log::Line("Save file " + savePath + " could not be read (" + reason + "); kept it as " + keptAs +
                  ". Returning new save data.");
    } else {
        // Makes SaveGame retry the move before it writes; until that works, the unreadable file is
        // not replaced.
        keepAsidePending = true;
        Log::Line("Save file " + savePath + " could not be read (" + reason + ") nor kept aside (" + moveError +
                  "); nothing will be written over it. Returning new save data.");
    }
    FirstTimeCheck();
}

void SaveManager::LeaveUnreadable(const std::string& reason) {
    // Cannot-read is not cannot-parse: the progress in there may be whole, so the file stays as it
    // is and nothing is written this session. The earlier release's entries are left for a later
    // start that can read the file.
    saveFile = SaveFile{};
    if (writesOff.empty()) writesOff = "the save file cannot be read";
    Log::Line("Save file " + savePath + " exists but cannot be read (" + reason +
              "); left where it is and not written this session. Returning new save data.");
    StopKeeping(sessionNotKept, writesOff);
}

bool SaveManager::FreeAsideName(std::string& name, std::string& error) const {
    // Beside the file itself: a save reached through a link is kept aside in its own folder.
    const std::string base = Files::ResolveLinks(savePath) + ".bad-" + UtcStamp();
    std::string target = base;
    for (int n = 2; Files::Exists(target); ++n) {
        if (n > MAX_KEPT_ASIDE_SUFFIX) {
            error = "no free name after " + target;
            return false;
        }
        target = base + "-" + std::to_string(n);
    }
    name = target;
    return true;
}

bool SaveManager::KeepAside(std::string& keptAs, std::string& error) {
    std::string target;
    if (!FreeAsideName(target, error)) return false;
    if (!Files::Rename(Files::ResolveLinks(savePath), target, &error)) return false;
    keptAs = target;
    return true;
}

bool SaveManager::KeepCopyAside(const std::string& text, std::string& keptAs, std::string& error) {
    std::string target;
    if (!FreeAsideName(target, error)) return false;
    if (!Files::WriteAtomic(target, text, &error)) return false;
    keptAs = target;
    return true;
}

bool SaveManager::KeepAsideBeforeWrite() {
    std::string keptAs;
    std::string asideError;
    if (keepAsidePending) {
        if (!KeepAside(keptAs, asideError)) {
            WriteFailed("Save not written to " + savePath + ": the unreadable file there could not be kept aside (" +
                            asideError + "). Progress stays in memory.",
                        asideError);
            return false;
        }
        keepAsidePending = false;
        Log::Line("Save file " + savePath + " could not be read (" + unreadableReason + "); kept it as " + keptAs + ".");
    }
    if (copyAsidePending) {
        if (!KeepCopyAside(*copyAsidePending, keptAs, asideError)) {
            WriteFailed("Save not written to " + savePath + ": a copy of the file read in part could not be kept (" +
                            asideError + "). Progress stays in memory.",
                        asideError);
            return false;
        }
        copyAsidePending.reset();
        Log::Line("Save file " + savePath + " was read in part; kept a copy of it as " + keptAs + ".");
    }
    return true;
}

bool SaveManager::SaveGame() {
    if (!loaded) {
        Log::Line("Save not written: the save file has not been loaded yet.");
        return false;
    }
    if (!writesOff.empty()) return false;  // said once, at load
    // What the file held must be out of the way before anything replaces it.
    if (!KeepAsideBeforeWrite()) return false;

    const std::string text = ToJson(saveFile);
    std::string writeError;
    if (!Files::WriteAtomic(savePath, text, &writeError)) {
        WriteFailed("Save not written to " + savePath + ": " + writeError +
                        ". Progress stays in memory and is written at the next save that works.",
                    writeError);
        return false;
    }
    if (!writeFailure.empty()) {
        writeFailure.clear();
        Log::Line("Save written to " + savePath + " again; progress is kept.");
    }
    AfterWrite();
    return true;
}

void SaveManager::WriteFailed(const std::string& line, const std::string& error) {
    // Said once while the writes keep failing: a full disk fails every save of the session alike.
    if (!writeFailure.empty()) return;
    Log::Line(line);
    StopKeeping(writeFailure, PlayerReason(error));
}

void SaveManager::StopKeeping(std::string& field, std::string reason) {
    const bool wasKept = NotKeptReason().empty();
    field = std::move(reason);
    if (wasKept && !NotKeptReason().empty()) ProgressNotKept.Raise();
}

void SaveManager::AfterWrite() {
    // The legacy entries are zeroed durably only once the values taken from them are on disk.
    if (!preferencesSavePending) return;
    // The flag is dropped only on success, so a failed store is tried again after the next
    // successful write. If the game stops in between, the old entries are met again at the next
    // load, where FirstTimeCheck keeps the larger figure.
    if (GetWorld().GetPreferences().Save()) {
        preferencesSavePending = false;
    } else {
        Log::Line("Preferences not stored; the legacy entries are cleared again at the next save.");
    }
}

void SaveManager::FirstTimeCheck() {
    // The take-over moves an earlier release's figures into a new save; a leftover entry must
    // never lower what the save already holds, so the larger value stays.
    Preferences& prefs = GetWorld().GetPreferences();
    std::string taken;
    auto takeOver = [&](const char* key, std::int32_t current, const char* fieldName, const auto& set) {
        const int legacy = prefs.GetInt(key, 0);
        if (legacy <= 0) return;
        if (legacy > current) {
            taken += std::string(taken.empty() ? "" : ", ") + fieldName + " " + std::to_string(current) + " -> " +
                     std::to_string(legacy);
            set(legacy);
        }
        prefs.SetInt(key, 0);
        preferencesSavePending = true;
    };
    takeOver(LEGACY_COINKS, saveFile.coinksValue, "coinksValue", [this](int value) { wallet.Set(value); });
    takeOver(LEGACY_HIGH_SCORE, saveFile.HighScore, "HighScore", [this](int value) { saveFile.HighScore = value; });
    if (!taken.empty()) Log::Line("Took over the earlier release's progress: " + taken + ".");
}

void SaveManager::UpdateVersion() {
    saveFile.lastSavedVersion = GetWorld().GetApplication().Version();
    SaveGame();
}

// The overloads fix which type ApplyField receives; it accepts a value only if that type matches
// the field exactly.
void SaveManager::SetSaveField(SaveFields fieldToSave, int data, bool saveGameOnComplete) {
    ApplyField(fieldToSave, data, saveGameOnComplete);
}
void SaveManager::SetSaveField(SaveFields fieldToSave, bool data, bool saveGameOnComplete) {
    ApplyField(fieldToSave, data, saveGameOnComplete);
}
void SaveManager::SetSaveField(SaveFields fieldToSave, const std::string& data, bool saveGameOnComplete) {
    ApplyField(fieldToSave, data, saveGameOnComplete);
}
// Needed because a string literal would otherwise pick the bool overload: C++ prefers the built-in
// pointer-to-bool conversion over building a std::string. A null pointer is stored as an empty
// string.
void SaveManager::SetSaveField(SaveFields fieldToSave, const char* data, bool saveGameOnComplete) {
    ApplyField(fieldToSave, std::string(data != nullptr ? data : ""), saveGameOnComplete);
}
void SaveManager::SetSaveField(SaveFields fieldToSave, const PigSaveData& data, bool saveGameOnComplete) {
    ApplyField(fieldToSave, data, saveGameOnComplete);
}

void SaveManager::ApplyField(SaveFields field, FieldValue data, bool saveGameOnComplete) {
    bool known = true;
    bool typed = false;
    auto setInt = [&](std::int32_t& target) {
        if (const int* v = std::get_if<int>(&data)) {
            target = *v;
            typed = true;
        }
    };
    auto setBool = [&](bool& target) {
        if (const bool* v = std::get_if<bool>(&data)) {
            target = *v;
            typed = true;
        }
    };
    auto setString = [&](std::string& target) {
        if (std::string* v = std::get_if<std::string>(&data)) {
            target = std::move(*v);
            typed = true;
        }
    };
    switch (field) {
        case SaveFields::COINKS_VALUE:
            if (const int* v = std::get_if<int>(&data)) {
                wallet.Set(*v);
                typed = true;
            }
            break;
        case SaveFields::HIGH_SCORE: setInt(saveFile.HighScore); break;
        case SaveFields::CURRENT_PIG: setString(saveFile.CurrentPig); break;
        case SaveFields::PIGS_UNLOCKED:
            if (PigSaveData* pig = std::get_if<PigSaveData>(&data)) {
                saveFile.pigsUnlocked.push_back(std::move(*pig));
                typed = true;
            }
            break;
        case SaveFields::LAST_VERSION: setString(saveFile.lastSavedVersion); break;
        case SaveFields::MUSIC_ON: setBool(saveFile.MusicOn); break;
        case SaveFields::SFX_ON: setBool(saveFile.SFXOn); break;
        case SaveFields::SCREENSHAKE_ON: setBool(saveFile.ScreenShakeOn); break;
        case SaveFields::VIBRATION_ON: setBool(saveFile.VibrationOn); break;
        default: known = false; break;
    }
    if (!known) {
        // A field number outside the list (a caller's mistake): the message the game has always
        // logged for it; nothing changes.
        Log::Line("Save Field not implemented!!!");
    } else if (!typed) {
        Log::Line(std::string("Save Field ") + FieldName(field) + " given a value of the wrong type; nothing changed.");
    }
    if (saveGameOnComplete) SaveGame();
}

void SaveManager::IncrementCoinks() { wallet.Add(1); }

void SaveManager::DecrementCoinks(int value) {
    if (!wallet.TrySpend(value))
        Log::Line("Coinks not spent: " + std::to_string(value) + " asked for, " + std::to_string(wallet.Balance()) +
                  " held.");
    SaveGame();
}

// The duplicate check belongs here because PIGS_UNLOCKED appends whatever it is given. True means
// that the pig is newly owned in memory; a failed write shows only in the log.
bool SaveManager::UnlockPig(const std::string& PigIDUnlocked) {
    if (IsPigUnlocked(PigIDUnlocked)) return false;
    PigSaveData pig;
    pig.PigID = PigIDUnlocked;
    SetSaveField(SaveFields::PIGS_UNLOCKED, pig, true);
    return true;
}

// The pointer refers into the pigsUnlocked list, so it must not be kept across a call that adds or
// removes a pig or replaces the record.
const PigSaveData* SaveManager::FindPig(const std::string& PigID) const {
    for (const PigSaveData& pig : saveFile.pigsUnlocked)
        if (pig.PigID == PigID) return &pig;
    return nullptr;
}

bool SaveManager::IsPigUnlocked(const std::string& PigID) const { return FindPig(PigID) != nullptr; }

// For an owned pig the reference is the live record, and changes to it are stored at the next
// save. For any other id it is the shared detachedPig, whose changes are never saved and which the
// next such call resets, even under a reference still held.
PigSaveData& SaveManager::GetPigData(const std::string& PigID) {
    for (PigSaveData& pig : saveFile.pigsUnlocked)
        if (pig.PigID == PigID) return pig;
    // Fresh at every call, so what one caller wrote into it never shows up for the next.
    detachedPig = PigSaveData{};
    return detachedPig;
}

// A pig that is not owned also gives 1, so ask IsPigUnlocked when the difference matters.
int SaveManager::GetPigRank(const std::string& PigID) const {
    const PigSaveData* pig = FindPig(PigID);
    return pig != nullptr ? pig->PigLevel : 1;
}

// Raises the rank by one without looking at MAX_PIG_LEVEL, so the caller has to keep that bound.
// An id that is not owned changes nothing, yet the record is still saved.
void SaveManager::UpgradePig(const std::string& PigID) {
    for (PigSaveData& pig : saveFile.pigsUnlocked)
        if (pig.PigID == PigID) AddClamped(pig.PigLevel, 1);
    SaveGame();
}

int SaveManager::GetUnlockedPigsCount() const {
    if (!knownPig) return static_cast<int>(saveFile.pigsUnlocked.size());
    return static_cast<int>(std::count_if(saveFile.pigsUnlocked.begin(), saveFile.pigsUnlocked.end(),
                                          [&](const PigSaveData& pig) { return knownPig(pig.PigID); }));
}

// Books one finished run in the overall totals and in the current pig's record, then saves once.
// With a score of 40 and a HighestScore of 55, both bounce totals grow by 40 and the 55 stays. The
// overall HighScore and the coinks are not touched here.
void SaveManager::UpdatePlayerProgress(int Score, int MelonsSmashed, int CratesSmashed) {
    AddClamped(saveFile.TotalBounces, Score);
    AddClamped(saveFile.TotalGamesPlayed, 1);
    AddClamped(saveFile.TotalCratesSmashed, CratesSmashed);
    AddClamped(saveFile.TotalMelonsSmashed, MelonsSmashed);
    // If CurrentPig is not owned, this is the detached record: the overall totals count the run,
    // but the figures for the pig are dropped.
    PigSaveData& pig = GetPigData(saveFile.CurrentPig);
    AddClamped(pig.NumGamesPlayed, 1);
    AddClamped(pig.NumTotalBounces, Score);
    if (Score > pig.HighestScore) pig.HighestScore = Score;
    SaveGame();
}

void SaveManager::ResetSaveData() {
    const int before = wallet.Balance();
    saveFile = SaveFile{};
    if (wallet.Balance() != before) wallet.Announce();
    SaveGame();
}

void SaveManager::DebugSetCoinks() {
    wallet.Set(debugNumberOfCoinks);
    SaveGame();
}

void SaveManager::GachaTest() {
    const std::int32_t highScore = saveFile.HighScore;
    ResetSaveData();
    wallet.Set(GACHA_TEST_COINKS);
    saveFile.HighScore = highScore;
    SaveGame();
    GetWorld().GetApplication().LoadScene(FIRST_SCENE);
}

void SaveManager::NewSaveZeroCoinks() {
    ResetSaveData();
    wallet.Set(debugNumberOfCoinks);
    saveFile.HighScore = 0;
    SaveGame();
    GetWorld().GetApplication().LoadScene(FIRST_SCENE);
}

void SaveManager::NewSaveNukeScore() {
    // Clears only the overall figure; the HighestScore of each pig stays.
    saveFile.HighScore = 0;
    SaveGame();
    GetWorld().GetApplication().LoadScene(FIRST_SCENE);
}

void SaveManager::LoadVibrationScene() { GetWorld().GetApplication().LoadScene(VIBRATION_SCENE); }

bool SaveManager::ResetData() {
    if (savePath.empty()) ResolveSavePath();
    if (!writesOff.empty()) {
        Log::Line("Not reset: " + writesOff + ".");
        return false;
    }
    if (!Files::Exists(savePath)) {
        Log::Line("No file found to reset!");
        return false;
    }
    if (!Files::Delete(savePath)) {
        Log::Line("Could not delete " + savePath + ".");
        return false;
    }
    keepAsidePending = false;
    copyAsidePending.reset();
    return true;
}

// Returns false if the pig is not owned. Locking a pig that is not the current one changes memory
// only; the removal reaches the file at the next save.
bool SaveManager::LockPig(const std::string& PigIDLocked) {
    // A copy: the argument may be the very record or field this call changes.
    const std::string id = PigIDLocked;
    auto it = std::find_if(saveFile.pigsUnlocked.begin(), saveFile.pigsUnlocked.end(),
                           [&](const PigSaveData& pig) { return pig.PigID == id; });
    if (it == saveFile.pigsUnlocked.end()) return false;
    saveFile.pigsUnlocked.erase(it);
    if (id == saveFile.CurrentPig) {
        // When set, the callback takes over the switch to the first starting pig, including any
        // saving. Without it, the field is set here and saved at once, which stores the removal
        // too.
        if (onCurrentPigLocked) {
            onCurrentPigLocked(STARTING_PIGS[0]);
        } else {
            SetSaveField(SaveFields::CURRENT_PIG, STARTING_PIGS[0], true);
        }
    }
    return true;
}

}  // namespace oink
