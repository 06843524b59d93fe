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
#include "save/SaveFileJson.h"

namespace oink {

namespace {

constexpr const char* LEGACY_COINKS = "Coinks";
constexpr const char* LEGACY_HIGH_SCORE = "HighScore";
constexpr int GACHA_TEST_COINKS = 5000;
constexpr int FIRST_SCENE = 0;
constexpr int VIBRATION_SCENE = 1;
constexpr int MAX_KEPT_ASIDE_SUFFIX = 1000;

// Statistics only grow; saturate instead of overflowing after an absurd number of runs.
void AddClamped(std::int32_t& field, std::int64_t delta) {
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
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return std::string(buffer, n);
}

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
}

void SaveManager::ResolveSavePath() {
    // Join keeps an empty folder (the current directory) from becoming "/save.json" at the root.
    savePath = Files::Join(GetWorld().GetApplication().PersistentDataPath(), FILE_NAME);
}

void SaveManager::LoadFile() {
    if (savePath.empty()) ResolveSavePath();
    loaded = true;
    keepAsidePending = false;

    if (!Files::Exists(savePath)) {
        Log::Line("File not found! Returning new save data.");
        saveFile = SaveFile{};
        FirstTimeCheck();
        return;
    }

    std::string readError;
    std::optional<std::string> text = Files::ReadAll(savePath, &readError);
    if (text && text->empty()) {
        Log::Line("File contents are empty! Returning new save data.");
        saveFile = SaveFile{};
        return;
    }

    SaveFile parsed;
    std::string parseError;
    if (text && FromJson(*text, parsed, parseError)) {
        saveFile = std::move(parsed);
        FirstTimeCheck();
        // A pig that is not in the catalogue could not be put on the boat, and no run would end.
        if (isKnownPig && !isKnownPig(saveFile.CurrentPig)) {
            Log::Line("Current pig \"" + saveFile.CurrentPig + "\" is not in the catalogue; riding with \"" +
                      STARTING_PIGS[0] + "\".");
            saveFile.CurrentPig = STARTING_PIGS[0];
        }
        if (saveFile.lastSavedVersion != GetWorld().GetApplication().Version()) UpdateVersion();
        return;
    }

    // Unreadable or unparsable: the player's progress may still be in there, so it is moved out of
    // the way intact and the game starts as on a first launch.
    unreadableReason = text ? parseError : readError;
    saveFile = SaveFile{};
    std::string keptAs;
    std::string moveError;
    if (KeepAside(keptAs, moveError)) {
        Log::Line("Save file " + savePath + " could not be read (" + unreadableReason + "); kept it as " + keptAs +
                  ". Returning new save data.");
    } else {
        keepAsidePending = true;
        Log::Line("Save file " + savePath + " could not be read (" + unreadableReason + ") nor kept aside (" +
                  moveError + "); nothing will be written over it. Returning new save data.");
    }
    FirstTimeCheck();
}

bool SaveManager::KeepAside(std::string& keptAs, std::string& error) {
    const std::string base = savePath + ".bad-" + UtcStamp();
    std::string target = base;
    for (int n = 2; Files::Exists(target); ++n) {
        if (n > MAX_KEPT_ASIDE_SUFFIX) {
            error = "no free name after " + target;
            return false;
        }
        target = base + "-" + std::to_string(n);
    }
    if (!Files::Rename(savePath, target, &error)) return false;
    keptAs = target;
    return true;
}

bool SaveManager::SaveGame() {
    if (!loaded) {
        Log::Line("Save not written: the save file has not been loaded yet.");
        return false;
    }
    // The unreadable file must be out of the way before anything replaces it.
    if (keepAsidePending) {
        std::string keptAs;
        std::string moveError;
        if (!KeepAside(keptAs, moveError)) {
            Log::Line("Save not written to " + savePath + ": the unreadable file there could not be kept aside (" +
                      moveError + "). Progress stays in memory.");
            return false;
        }
        keepAsidePending = false;
        Log::Line("Save file " + savePath + " could not be read (" + unreadableReason + "); kept it as " + keptAs + ".");
    }

    const std::string text = ToJson(saveFile);
    std::string writeError;
    if (!Files::WriteAtomic(savePath, text, &writeError)) {
        Log::Line("Save not written to " + savePath + ": " + writeError +
                  ". Progress stays in memory and is written at the next save.");
        return false;
    }
    AfterWrite();
    return true;
}

void SaveManager::AfterWrite() {
    // The legacy entries are zeroed durably only once the values taken from them are on disk.
    if (!preferencesSavePending) return;
    if (GetWorld().GetPreferences().Save()) {
        preferencesSavePending = false;
    } else {
        Log::Line("Preferences not stored; the legacy entries are cleared again at the next save.");
    }
}

void SaveManager::FirstTimeCheck() {
    Preferences& prefs = GetWorld().GetPreferences();
    const int coinks = prefs.GetInt(LEGACY_COINKS, 0);
    if (coinks > 0) {
        saveFile.coinksValue = coinks;
        prefs.SetInt(LEGACY_COINKS, 0);
        preferencesSavePending = true;
    }
    const int highScore = prefs.GetInt(LEGACY_HIGH_SCORE, 0);
    if (highScore > 0) {
        saveFile.HighScore = highScore;
        prefs.SetInt(LEGACY_HIGH_SCORE, 0);
        preferencesSavePending = true;
    }
}

void SaveManager::UpdateVersion() {
    saveFile.lastSavedVersion = GetWorld().GetApplication().Version();
    SaveGame();
}

void SaveManager::SetSaveField(SaveFields fieldToSave, int data, bool saveGameOnComplete) {
    ApplyField(fieldToSave, data, saveGameOnComplete);
}
void SaveManager::SetSaveField(SaveFields fieldToSave, bool data, bool saveGameOnComplete) {
    ApplyField(fieldToSave, data, saveGameOnComplete);
}
void SaveManager::SetSaveField(SaveFields fieldToSave, const std::string& data, bool saveGameOnComplete) {
    ApplyField(fieldToSave, data, saveGameOnComplete);
}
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
        case SaveFields::COINKS_VALUE: setInt(saveFile.coinksValue); break;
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
        Log::Line("Save Field not implemented!!!");
    } else if (!typed) {
        Log::Line(std::string("Save Field ") + FieldName(field) + " given a value of the wrong type; nothing changed.");
    }
    if (saveGameOnComplete) SaveGame();
}

void SaveManager::IncrementCoinks() { AddClamped(saveFile.coinksValue, 1); }

void SaveManager::DecrementCoinks(int value) {
    AddClamped(saveFile.coinksValue, -static_cast<std::int64_t>(value));
    SaveGame();
}

bool SaveManager::UnlockPig(const std::string& PigIDUnlocked) {
    if (IsPigUnlocked(PigIDUnlocked)) return false;
    PigSaveData pig;
    pig.PigID = PigIDUnlocked;
    SetSaveField(SaveFields::PIGS_UNLOCKED, pig, true);
    return true;
}

const PigSaveData* SaveManager::FindPig(const std::string& PigID) const {
    for (const PigSaveData& pig : saveFile.pigsUnlocked)
        if (pig.PigID == PigID) return &pig;
    return nullptr;
}

bool SaveManager::IsPigUnlocked(const std::string& PigID) const { return FindPig(PigID) != nullptr; }

PigSaveData& SaveManager::GetPigData(const std::string& PigID) {
    for (PigSaveData& pig : saveFile.pigsUnlocked)
        if (pig.PigID == PigID) return pig;
    // Fresh at every call, so what one caller wrote into it never shows up for the next.
    detachedPig = PigSaveData{};
    return detachedPig;
}

int SaveManager::GetPigRank(const std::string& PigID) const {
    const PigSaveData* pig = FindPig(PigID);
    return pig != nullptr ? pig->PigLevel : 1;
}

void SaveManager::UpgradePig(const std::string& PigID) {
    for (PigSaveData& pig : saveFile.pigsUnlocked)
        if (pig.PigID == PigID) AddClamped(pig.PigLevel, 1);
    SaveGame();
}

int SaveManager::GetUnlockedPigsCount() const { return static_cast<int>(saveFile.pigsUnlocked.size()); }

void SaveManager::UpdatePlayerProgress(int Score, int MelonsSmashed, int CratesSmashed) {
    AddClamped(saveFile.TotalBounces, Score);
    AddClamped(saveFile.TotalGamesPlayed, 1);
    AddClamped(saveFile.TotalCratesSmashed, CratesSmashed);
    AddClamped(saveFile.TotalMelonsSmashed, MelonsSmashed);
    PigSaveData& pig = GetPigData(saveFile.CurrentPig);
    AddClamped(pig.NumGamesPlayed, 1);
    AddClamped(pig.NumTotalBounces, Score);
    if (Score > pig.HighestScore) pig.HighestScore = Score;
    SaveGame();
}

void SaveManager::ResetSaveData() {
    saveFile = SaveFile{};
    SaveGame();
}

void SaveManager::DebugSetCoinks() {
    saveFile.coinksValue = debugNumberOfCoinks;
    SaveGame();
}

void SaveManager::GachaTest() {
    const std::int32_t highScore = saveFile.HighScore;
    ResetSaveData();
    saveFile.coinksValue = GACHA_TEST_COINKS;
    saveFile.HighScore = highScore;
    SaveGame();
    GetWorld().GetApplication().LoadScene(FIRST_SCENE);
}

void SaveManager::NewSaveZeroCoinks() {
    ResetSaveData();
    saveFile.coinksValue = debugNumberOfCoinks;
    saveFile.HighScore = 0;
    SaveGame();
    GetWorld().GetApplication().LoadScene(FIRST_SCENE);
}

void SaveManager::NewSaveNukeScore() {
    saveFile.HighScore = 0;
    SaveGame();
    GetWorld().GetApplication().LoadScene(FIRST_SCENE);
}

void SaveManager::LoadVibrationScene() { GetWorld().GetApplication().LoadScene(VIBRATION_SCENE); }

bool SaveManager::ResetData() {
    if (savePath.empty()) ResolveSavePath();
    if (!Files::Exists(savePath)) {
        Log::Line("No file found to reset!");
        return false;
    }
    if (!Files::Delete(savePath)) {
        Log::Line("Could not delete " + savePath + ".");
        return false;
    }
    keepAsidePending = false;
    return true;
}

bool SaveManager::LockPig(const std::string& PigIDLocked) {
    // A copy: the argument may be the very record or field this call changes.
    const std::string id = PigIDLocked;
    auto it = std::find_if(saveFile.pigsUnlocked.begin(), saveFile.pigsUnlocked.end(),
                           [&](const PigSaveData& pig) { return pig.PigID == id; });
    if (it == saveFile.pigsUnlocked.end()) return false;
    saveFile.pigsUnlocked.erase(it);
    if (id == saveFile.CurrentPig) {
        if (onCurrentPigLocked) {
            onCurrentPigLocked(STARTING_PIGS[0]);
        } else {
            SetSaveField(SaveFields::CURRENT_PIG, STARTING_PIGS[0], true);
        }
    }
    return true;
}

}  // namespace oink
