// The save manager: owns the one live SaveFile (and the wallet over its balance), loads "save.json"
// from the persistent data folder on its first frame, and rewrites the whole file, atomically,
// whenever progress changes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/Wallet.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "save/SaveFile.h"

namespace oink {

class SaveManager final : public Component {
public:
    static constexpr const char* FILE_NAME = "save.json";

    /// The scene's save manager: the cached one, else the first live one, else a new object.
    static SaveManager& Instance();

    /// Its first frame loads the file, before the game controller's (order 0) first frame.
    [[nodiscard]] int ExecutionOrder() const override { return -100; }

    /// The persistent data folder followed by "/save.json"; empty until the first frame.
    [[nodiscard]] const std::string& SavePath() const { return savePath; }
    [[nodiscard]] const SaveFile& CurrentSaveFile() const { return saveFile; }
    /// For changing fields in place; call SaveGame afterwards to store them.
    [[nodiscard]] SaveFile& MutableSaveFile() { return saveFile; }
    [[nodiscard]] const std::string& CurrentPig() const { return saveFile.CurrentPig; }

    /// Writes the whole record over SavePath atomically (through a symbolic link to the file it
    /// leads to). False if the write failed or the file has not been loaded yet; the record stays
    /// in memory and the next call simply tries again. A failure is logged once ("Save not
    /// written ...") and stops progress being kept (NotKeptReason) until a write works again.
    /// Also false, silently, while writes are off (WritesOff).
    bool SaveGame();
    /// Loads SavePath into the record. A missing or empty file gives a new record; a file that does
    /// not parse is renamed to "save.json.bad-<UTC time>" and replaced by a new record; one that
    /// exists but cannot be read (no permission, a folder) is left where it is, and writes stay off
    /// for the session so nothing replaces it. A file with values the record cannot take is read
    /// all the same (ReadSave: each such value keeps its default, one log line each) and a copy of
    /// it is kept as "save.json.bad-<UTC time>". A parsed record is repaired (RepairSaveFile) in
    /// memory only, one log line per kind of fault. Temporary files left by an interrupted write
    /// are removed first (only while writes are on). Called by Start.
    void LoadFile();
    /// Takes over the earlier release's "Coinks" and "HighScore" preferences (when above 0) and
    /// sets them to 0; a value never lowers the record's own (the larger is kept), and one line is
    /// logged when anything is taken over. Does not write the save file.
    void FirstTimeCheck();
    /// Before the first frame: the file is read but never written, kept aside or tidied for this
    /// session, for the reason given (it is logged at load). For a second copy on the same data
    /// folder, which must leave the first one's files alone.
    void TurnWritesOff(std::string reason);
    /// Why this session does not write the save file; empty while it does.
    [[nodiscard]] const std::string& WritesOff() const { return writesOff; }
    /// Why progress is not being kept, in words for the player ("the disk is full"); empty while
    /// every save reaches the file. Writes off for the session, storage that keeps nothing past
    /// it, or a write that failed (until the next write that works).
    [[nodiscard]] const std::string& NotKeptReason() const {
        return sessionNotKept.empty() ? writeFailure : sessionNotKept;
    }
    /// Raised each time progress stops being kept (NotKeptReason turns non-empty).
    Event<> ProgressNotKept;
    /// Stores the running application's version in the record and writes the file.
    void UpdateVersion();

    /// Sets one field (see SaveFields for the value type each takes), then writes if asked.
    /// A field outside 0-8 or a value of the wrong type changes nothing and is logged.
    void SetSaveField(SaveFields fieldToSave, int data, bool saveGameOnComplete);
    void SetSaveField(SaveFields fieldToSave, bool data, bool saveGameOnComplete);
    void SetSaveField(SaveFields fieldToSave, const std::string& data, bool saveGameOnComplete);
    void SetSaveField(SaveFields fieldToSave, const char* data, bool saveGameOnComplete);
    void SetSaveField(SaveFields fieldToSave, const PigSaveData& data, bool saveGameOnComplete);

    /// The balance and the prices. Every change of coinksValue goes through it, and none of its
    /// operations writes the file: a change that must last is written with whatever goes with it,
    /// in one write.
    [[nodiscard]] Wallet& GetWallet() { return wallet; }
    [[nodiscard]] const Wallet& GetWallet() const { return wallet; }

    /// One more coin in memory; no write (the run's end writes).
    void IncrementCoinks();
    /// Takes value coins if the balance holds them all (else nothing, logged), then writes.
    void DecrementCoinks(int value);

    /// Appends a new default record for the pig and writes; false (no change, no write) if owned.
    bool UnlockPig(const std::string& PigIDUnlocked);
    /// True when some record has exactly this id (case-sensitive).
    [[nodiscard]] bool IsPigUnlocked(const std::string& PigID) const;
    /// The first record with this id. For a pig not owned: a detached default record (PigID "pig"),
    /// reset at every call; changes to it are lost and never reach the list. The reference stays
    /// valid until the list changes.
    [[nodiscard]] PigSaveData& GetPigData(const std::string& PigID);
    /// The pig's PigLevel if owned, else 1.
    [[nodiscard]] int GetPigRank(const std::string& PigID) const;
    /// Adds 1 to PigLevel of every record with this id, then writes (also when none matched).
    void UpgradePig(const std::string& PigID);
    /// The owned pigs the game knows (knownPig, when set): a record of a pig the catalogue lacks is
    /// kept in the file but not counted, so "every pig owned" means every pig of this game.
    [[nodiscard]] int GetUnlockedPigsCount() const;
    /// Adds one finished run to the totals and to the current pig's record, then writes.
    void UpdatePlayerProgress(int Score, int MelonsSmashed, int CratesSmashed);

    // Debug operations for debug controls in a scene; no game flow calls them.
    /// A new record (the four starting pigs), written.
    void ResetSaveData();
    /// coinksValue = debugNumberOfCoinks, written.
    void DebugSetCoinks();
    /// New record with 5000 coins and the old HighScore, written; reloads scene 0.
    void GachaTest();
    /// New record with debugNumberOfCoinks coins and HighScore 0, written; reloads scene 0.
    void NewSaveZeroCoinks();
    /// HighScore = 0, written; reloads scene 0.
    void NewSaveNukeScore();
    /// Switches to scene 1, the haptics test scene.
    void LoadVibrationScene();
    /// Deletes the file (the record in memory stays); false and logged if there is none.
    bool ResetData();
    /// Removes the pig's first record (no write); false if not owned. When it was the current pig,
    /// "pig" becomes current through onCurrentPigLocked if set, else SetSaveField(CURRENT_PIG, ...).
    bool LockPig(const std::string& PigIDLocked);

    /// Coins the debug operations set.
    int debugNumberOfCoinks = 0;
    /// Makes the given pig current (and writes) when LockPig removed the current pig; the
    /// pig-select menu connects its own selection here.
    std::function<void(const std::string&)> onCurrentPigLocked;
    /// Whether an id names a pig of the catalogue; when set, a loaded CurrentPig it does not know
    /// goes back to "pig" (a run could not start with it).
    std::function<bool(std::string_view)> knownPig;

protected:
    void Start() override;

private:
    using FieldValue = std::variant<int, bool, std::string, PigSaveData>;
    void ApplyField(SaveFields field, FieldValue data, bool saveGameOnComplete);
    [[nodiscard]] const PigSaveData* FindPig(const std::string& PigID) const;
    void ResolveSavePath();
    /// A free "save.json.bad-<UTC time>[-n]" name beside the file savePath leads to.
    [[nodiscard]] bool FreeAsideName(std::string& name, std::string& error) const;
    /// Renames the unreadable file at savePath to a free aside name.
    [[nodiscard]] bool KeepAside(std::string& keptAs, std::string& error);
    /// Writes a copy of the text savePath held under a free aside name; savePath stays.
    [[nodiscard]] bool KeepCopyAside(const std::string& text, std::string& keptAs, std::string& error);
    /// Puts aside, before the first write, what the file at savePath held (see keepAsidePending).
    [[nodiscard]] bool KeepAsideBeforeWrite();
    void AfterWrite();
    void WriteFailed(const std::string& line, const std::string& error);
    void StopKeeping(std::string& field, std::string reason);
    void LoadParsed(SaveFile parsed, const std::vector<std::string>& defaulted, const std::string& text);
    void LoadUnparsable(const std::string& reason);
    void LeaveUnreadable(const std::string& reason);

    std::string savePath;
    SaveFile saveFile;
    Wallet wallet{saveFile.coinksValue};  // after the record it keeps the balance of
    PigSaveData detachedPig;
    std::string unreadableReason;  // why the file at savePath was not loaded
    bool loaded = false;
    bool keepAsidePending = false;     // the unreadable file is still at savePath: never write over it
    std::optional<std::string> copyAsidePending;  // a partly read file's text, to copy aside first
    std::string writesOff;             // non-empty: nothing is written this session, and why
    bool preferencesSavePending = false;  // legacy entries zeroed in memory, stored after our next write
    std::string sessionNotKept;        // for the player: nothing is kept this session, and why
    std::string writeFailure;          // for the player: why the last write failed; empty once one works
};

}  // namespace oink
