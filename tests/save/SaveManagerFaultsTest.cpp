// The save manager under faults and hostile files: leftovers of killed writes, leftover legacy
// entries, files too deep to parse, files that exist but cannot be read, values the game cannot
// use, and a session that must not write.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveFileJson.h"
#include "save/SaveTestWorld.h"

namespace oink {
namespace {

using savetest::SaveManagerTest;

// Counts lines, not occurrences, among those captured since the last Clear(). Tests that loop over
// cases clear the log first so that counts do not add up.
int LinesWith(const LogCapture& log, const std::string& text) {
    int n = 0;
    for (const std::string& line : log.Lines()) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

TEST_F(SaveManagerTest, TemporariesOfKilledWritesAreRemovedAtLoadButNeverTheSaveOrAKeptFile) {
    const std::string save = R"({"coinksValue":12,"lastSavedVersion":"1.0"})";
    WriteSaveFile(save);
    const std::string kept = folder + "/save.json.bad-20240101-000000";
    ASSERT_TRUE(Files::WriteAll(kept, "kept"));
    // The two names share only the part up to "tmp-", so removal cannot depend on a process id and
    // counter following it.
    for (const char* name : {"save.json.tmp-77-0", "save.json.tmp-QwErTy"})
        ASSERT_TRUE(Files::WriteAll(folder + "/" + name, "half a save"));

    EXPECT_EQ(StartGame().CurrentSaveFile().coinksValue, 12);
    EXPECT_TRUE(FilesStartingWith("save.json.tmp-").empty());
    // The text still has just its two keys, so the load cleaned up around the save without writing
    // it again.
    EXPECT_EQ(FileText(), save);
    EXPECT_EQ(Files::ReadAll(kept), "kept");
    EXPECT_EQ(LinesWith(log, "Removed 2 temporary files"), 1);
}

// Balance and best score are compared separately and the larger of each is kept, not the sum: 10
// in the file and 250 left over give 250, not 260. The legacy entries are set to 0 whether or not
// they were taken.
TEST_F(SaveManagerTest, ALeftoverLegacyEntryNeverLowersProgress) {
    struct Case {
        const char* name;
        int coinks, highScore;              // in the save file
        int legacyCoinks, legacyHighScore;  // left by the earlier release
        int coinksAfter, highScoreAfter;
        bool takeOverLogged;
    };
    const Case cases[] = {
        {"smaller entries are cleared, not taken", 1000, 50, 5, 3, 1000, 50, false},
        {"a larger balance is taken, a smaller best is not", 10, 50, 250, 3, 250, 50, true},
        {"both larger", 10, 5, 250, 40, 250, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Twice: a store that could not be rewritten offers the same entries at the next launch.
        for (int launch = 0; launch < 2; ++launch) {
            // The file is put back for each launch, so the second one starts from the same numbers
            // and must reach the same result. If balances were added up, it would show here.
            WriteSaveFile(R"({"coinksValue":)" + std::to_string(c.coinks) + R"(,"HighScore":)" +
                          std::to_string(c.highScore) + R"(,"lastSavedVersion":"1.0"})");
            log.Clear();
            const SaveFile& record = StartGame("1.0", c.legacyCoinks, c.legacyHighScore).CurrentSaveFile();
            EXPECT_EQ(record.coinksValue, c.coinksAfter);
            EXPECT_EQ(record.HighScore, c.highScoreAfter);
            EXPECT_EQ(prefs->GetInt("Coinks"), 0);
            EXPECT_EQ(prefs->GetInt("HighScore"), 0);
            EXPECT_EQ(LinesWith(log, "Took over"), c.takeOverLogged ? 1 : 0);
        }
    }
}

TEST_F(SaveManagerTest, NestingOfAnyDepthCostsOnlyTheValueThatHoldsIt) {
    // 80,000 levels: deep enough to overflow a parser or a copy that recursed per level.
    const std::string deep = std::string(80000, '[') + std::string(80000, ']');
    // The deep value stands in four places: under an unknown key at the top and in a pig, where it
    // is ignored without a report, and under HighScore and HighestScore, where each falls back to
    // 0 with one line. The values around them survive.
    WriteSaveFile(R"({"coinksValue":5,"x":)" + deep + R"(,"pigsUnlocked":[{"PigID":"pig","PigLevel":2,"y":)" + deep +
                  R"(},{"PigID":"pridepig","HighestScore":)" + deep + R"(}],"HighScore":)" + deep + "}");
    SaveManager& save = StartGame();
    const SaveFile& record = save.CurrentSaveFile();
    EXPECT_EQ(record.coinksValue, 5);
    EXPECT_EQ(record.HighScore, 0);
    ASSERT_EQ(record.pigsUnlocked.size(), 2u);
    EXPECT_EQ(record.pigsUnlocked[0].PigLevel, 2) << "an unknown key inside a pig is ignored";
    EXPECT_EQ(record.pigsUnlocked[1].PigID, "pridepig");
    EXPECT_EQ(record.pigsUnlocked[1].HighestScore, 0);
    EXPECT_EQ(LinesWith(log, "\"HighScore\": expected an integer, found array"), 1);
    EXPECT_EQ(LinesWith(log, "\"pigsUnlocked[1].HighestScore\": expected an integer, found array"), 1);
    // Depth alone is no reason to refuse a file, so no message about a nesting limit may appear.
    EXPECT_EQ(LinesWith(log, "nested deeper than"), 0);
    EXPECT_EQ(FilesStartingWith("save.json.bad-").size(), 1u) << "the file as it was is kept beside";
    EXPECT_TRUE(save.SaveGame());
}

// An unreadable save must be told apart from a missing one, which may be written anew, and from a
// corrupt one, which is kept aside under another name. Here the session plays on a new record and
// leaves the disk alone.
TEST_F(SaveManagerTest, ASaveThatExistsButCannotBeReadIsLeftWhereItIsAndNeverWrittenOver) {
    struct Case {
        const char* name;
        std::function<void()> make;  // puts the unreadable thing at save.json
        FileFault fault;
        const char* reason;
    };
    const std::string text = R"({"coinksValue":900,"lastSavedVersion":"1.0"})";
    std::vector<Case> cases{
        {"no read permission", [&] { WriteSaveFile(text); }, FileFault::FailRead, "Permission denied"},
        {"a folder named save.json", [&] { std::filesystem::create_directory(SaveFilePath()); }, FileFault::None,
         "folder"},
    };
    if (::geteuid() != 0) {
        // Root reads anything; elsewhere the permission bits themselves can be used.
        cases.push_back({"mode 000",
                         [&] {
                             // The text is written first, since a file with mode 000 could not be
                             // opened for writing by an ordinary user.
                             WriteSaveFile(text);
                             ::chmod(SaveFilePath().c_str(), 0);
                         },
                         FileFault::None, "Permission denied"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One case leaves a folder at this path, so a plain file removal is not enough if that
        // folder holds anything.
        std::filesystem::remove_all(SaveFilePath());
        c.make();
        log.Clear();
        // Set after the case has put its file in place and before the start, so that the fault
        // meets the load and not the preparation.
        Files::SetFaultForTests(c.fault);
        // The 250 legacy coinks give the load something to take over. Clearing that entry now
        // would lose the balance, because the record it would go into cannot be written.
        SaveManager& save = StartGame("2.0", 250);
        EXPECT_EQ(save.CurrentSaveFile(), SaveFile{}) << "the game plays on a new record";
        EXPECT_EQ(LinesWith(log, "File not found!"), 0) << "it is there";
        EXPECT_EQ(LinesWith(log, "exists but cannot be read"), 1);
        EXPECT_EQ(LinesWith(log, c.reason), 1);
        EXPECT_EQ(prefs->GetInt("Coinks"), 250) << "the legacy entry waits for a start that can read the save";
        save.UpdatePlayerProgress(10, 1, 1);
        EXPECT_FALSE(save.SaveGame());
        EXPECT_FALSE(save.ResetData()) << "nor deleted";
        // The checks below read the file themselves, so the fault and the permission bits are
        // undone first.
        Files::SetFaultForTests(FileFault::None);
        ::chmod(SaveFilePath().c_str(), 0644);
        if (std::filesystem::is_directory(SaveFilePath())) {
            EXPECT_TRUE(std::filesystem::is_empty(SaveFilePath()));
        } else {
            EXPECT_EQ(FileText(), text) << "left as it was";
        }
        EXPECT_TRUE(FilesStartingWith("save.json.bad-").empty()) << "not mistaken for a corrupt file";
        EXPECT_TRUE(FilesStartingWith("save.json.tmp-").empty());
    }
}

// The two "pig" records merge to level 2, 3 games and best 55, with oinkOn from the first; level 7
// of "bluepig" becomes 3. The four reports are the balance, the ranks, the double record and the
// current pig.
TEST_F(SaveManagerTest, ValuesTheGameCannotUseAreRepairedInMemoryAndStoredAtTheNextSave) {
    const std::string text =
        R"({"coinksValue":-40,"CurrentPig":"ghostpig","pigsUnlocked":[)"
        R"({"PigID":"pig","PigLevel":0,"NumGamesPlayed":3,"HighestScore":40},)"
        R"({"PigID":"bluepig","PigLevel":7},)"
        R"({"PigID":"pig","PigLevel":2,"NumGamesPlayed":1,"HighestScore":55,"oinkOn":false}],)"
        R"("lastSavedVersion":"1.0"})";
    WriteSaveFile(text);
    SaveManager& save = StartGame();
    const SaveFile& record = save.CurrentSaveFile();
    EXPECT_EQ(record.coinksValue, 0);
    EXPECT_EQ(record.CurrentPig, "pig");
    ASSERT_EQ(record.pigsUnlocked.size(), 2u);
    EXPECT_EQ(record.pigsUnlocked[0], (PigSaveData{"pig", 2, 3, 0, 55, true, true}));
    EXPECT_EQ(record.pigsUnlocked[1], (PigSaveData{"bluepig", 3, 0, 0, 0, true, true}));
    // Repair lines are recognised by the save file's path in them. Another log line naming that
    // path during the load would be counted too.
    int repairLines = 0;
    for (const std::string& line : log.Lines())
        repairLines += line.find(SaveFilePath()) != std::string::npos ? 1 : 0;
    EXPECT_EQ(repairLines, 4) << "one line per kind of fault";
    EXPECT_EQ(FileText(), text) << "the file stays as it is until the next save";

    // Only this save brings the repairs to disk, and it writes the record exactly as it stands in
    // memory.
    ASSERT_TRUE(save.SaveGame());
    EXPECT_EQ(FileText(), ToJson(record));
}

TEST_F(SaveManagerTest, ACurrentPigTheCatalogueLacksGoesBackToPig) {
    WriteSaveFile(R"({"CurrentPig":"oldpig","pigsUnlocked":[{"PigID":"pig"},{"PigID":"oldpig"}],)"
                  R"("lastSavedVersion":"1.0"})");
    // The load runs in the world's first frame, so knownPig has to be set between CreateGame and
    // Frame. "oldpig" is owned, which would be enough without a catalogue; it is the catalogue's
    // answer that sends CurrentPig back.
    SaveManager& save = CreateGame();
    save.knownPig = [](std::string_view id) { return id == "pig"; };
    world->Frame(FRAME);
    EXPECT_EQ(save.CurrentPig(), "pig");
    EXPECT_TRUE(save.IsPigUnlocked("oldpig")) << "its record is kept";
    EXPECT_EQ(LinesWith(log, "is not a pig of this game"), 1);
}

TEST_F(SaveManagerTest, WithWritesOffTheFolderIsReadButNeverChanged) {
    const std::string broken = R"({"coinksValue":)";
    struct Case {
        const char* name;
        // Empty means that no file exists, and it is also what FileText() must still give at the
        // end of that case.
        std::optional<std::string> file;
    };
    const Case cases[] = {
        {"another version's file", std::string(R"({"coinksValue":8,"lastSavedVersion":"0.9"})")},
        {"an unparsable file", broken},
        {"no file", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(SaveFilePath());
        // Clears what the case before left, above all its temporary file, which a session with
        // writes off does not remove. Otherwise the count of one below would grow with each case.
        for (const std::string& name : FilesStartingWith("save.json")) Files::Delete(folder + "/" + name);
        if (c.file) WriteSaveFile(*c.file);
        ASSERT_TRUE(Files::WriteAll(folder + "/save.json.tmp-1-0", "another copy's write in flight"));
        log.Clear();
        SaveManager& save = CreateGame("1.1");
        // Must come before the first frame, because the load itself can change the folder: it
        // removes temporary files and keeps a corrupt save aside.
        save.TurnWritesOff("--no-save");
        world->Frame(FRAME);
        save.UpdatePlayerProgress(3, 0, 0);
        EXPECT_TRUE(save.UnlockPig("capitalistpig")) << "play goes on in memory";
        EXPECT_FALSE(save.SaveGame());
        EXPECT_FALSE(save.ResetData());
        EXPECT_EQ(FileText(), c.file);
        EXPECT_EQ(FilesStartingWith("save.json.tmp-").size(), 1u);
        EXPECT_TRUE(FilesStartingWith("save.json.bad-").empty());
        // One line for the session, although the progress update, the new pig, the save and the
        // reset all met the same refusal.
        EXPECT_EQ(LinesWith(log, "Saving is off for this session (--no-save)"), 1);
    }
}

TEST_F(SaveManagerTest, AFolderThatTakesNoWritesIsSaidOnceASessionAndTheNoticeIsRaisedOnce) {
    struct Case {
        const char* name;
        FileFault fault;
        const char* logged;  // the system's reason, in the one log line
        const char* reason;  // what the player is told
    };
    const Case cases[] = {
        {"a full disk", FileFault::FailWrite, "No space left on device", "the disk is full"},
        {"a read-only folder", FileFault::ReadOnlyFolder, "Read-only file system", "the save folder is read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(SaveFilePath());
        // The session starts on a folder that works, and the fault comes only afterwards. The
        // failure is thus met while saving, not at load.
        SaveManager& save = StartGame();
        int raised = 0;
        save.ProgressNotKept.Subscribe([&] { ++raised; });
        EXPECT_TRUE(save.NotKeptReason().empty());
        log.Clear();
        Files::SetFaultForTests(c.fault);
        // A session's worth of saves: runs, options, a pig.
        for (int i = 0; i < 12; ++i) save.UpdatePlayerProgress(3, 1, 0);
        save.SetSaveField(SaveFields::MUSIC_ON, false, true);
        // Twelve runs and one option change were not written, yet the log has one line and the
        // event is raised once.
        EXPECT_EQ(LinesWith(log, "Save not written"), 1);
        EXPECT_EQ(LinesWith(log, c.logged), 1);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(save.NotKeptReason(), c.reason);
        EXPECT_FALSE(FileText().has_value());
        Files::SetFaultForTests(FileFault::None);
        // The first write that succeeds also withdraws the reason shown to the player.
        EXPECT_TRUE(save.SaveGame());
        EXPECT_TRUE(save.NotKeptReason().empty());
        // Progress went on counting in memory while writes failed, so that single successful save
        // holds all 12 runs. A new start reads them back from disk.
        EXPECT_EQ(StartGame().CurrentSaveFile().TotalGamesPlayed, 12) << "nothing of the session was lost";
    }
}

TEST_F(SaveManagerTest, ASessionThatWritesNothingSaysWhyAtLoad) {
    WriteSaveFile(R"({"coinksValue":3,"lastSavedVersion":"1.0"})");
    SaveManager& save = CreateGame();
    int raised = 0;
    // Subscribed before the first frame, since the event is raised during the load and a later
    // listener would miss it.
    save.ProgressNotKept.Subscribe([&] { ++raised; });
    save.TurnWritesOff("the data folder cannot be locked");
    world->Frame(FRAME);
    EXPECT_EQ(save.NotKeptReason(), "the data folder cannot be locked");
    EXPECT_EQ(raised, 1);
    save.UpdatePlayerProgress(1, 0, 0);
    // Still the one raise from the load: a run that ends in a session without writes does not
    // repeat the notice.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(LinesWith(log, "Save not written"), 0) << "said at load, not at each save";
}

TEST_F(SaveManagerTest, APigTheCatalogueLacksIsNotCountedAsOwned) {
    WriteSaveFile(R"({"pigsUnlocked":[{"PigID":"pig"},{"PigID":"retiredpig"},{"PigID":"pridepig"}],)"
                  R"("lastSavedVersion":"1.0"})");
    SaveManager& save = CreateGame();
    save.knownPig = [](std::string_view id) { return id != "retiredpig"; };
    world->Frame(FRAME);
    // Three records, of which "retiredpig" is unknown to the catalogue, so two count. The filter
    // applies to the count alone and the record is still written back.
    EXPECT_EQ(save.GetUnlockedPigsCount(), 2);
    ASSERT_TRUE(save.SaveGame());
    EXPECT_NE(FileText()->find("retiredpig"), std::string::npos) << "its record stays in the file";
}

TEST_F(SaveManagerTest, ASaveReachedThroughALinkIsWrittenWhereItLivesAndKeptAsideThere) {
    const std::string elsewhere = folder + "/synced";
    std::filesystem::create_directory(elsewhere);
    const std::string real = elsewhere + "/oink-save.json";
    // The HighScore that is no number is there on purpose: a value that has to be defaulted makes
    // the load keep a copy of the file as it was, and the test can see where that copy goes.
    ASSERT_TRUE(Files::WriteAll(real, R"({"coinksValue":40,"HighScore":"x","lastSavedVersion":"1.0"})"));
    std::filesystem::create_symlink(real, SaveFilePath());
    SaveManager& save = StartGame();
    EXPECT_EQ(save.CurrentSaveFile().coinksValue, 40);
    save.MutableSaveFile().coinksValue = 41;
    ASSERT_TRUE(save.SaveGame());
    // Renaming a finished temporary file onto the link's own path would replace the link with a
    // plain file and leave the real save at 40. The write has to go to the link's target.
    EXPECT_TRUE(std::filesystem::is_symlink(SaveFilePath()));
    SaveFile expected;
    expected.coinksValue = 41;
    EXPECT_EQ(Files::ReadAll(real), ToJson(expected));
    std::vector<std::string> beside;
    for (const auto& e : std::filesystem::directory_iterator(elsewhere)) beside.push_back(e.path().filename().string());
    // A directory is listed in no fixed order. Sorted, the save comes first, because its name is
    // the beginning of the copy's name.
    std::sort(beside.begin(), beside.end());
    ASSERT_EQ(beside.size(), 2u) << "the file and the copy of it as it was, nothing else";
    EXPECT_EQ(beside[0], "oink-save.json");
    EXPECT_TRUE(beside[1].starts_with("oink-save.json.bad-")) << beside[1];
    // The game's own folder holds the link and nothing else by that name: neither the kept copy
    // nor a temporary file was put beside the link.
    EXPECT_EQ(FilesStartingWith("save.json"), std::vector<std::string>{"save.json"});
}

}  // namespace
}  // namespace oink
