// Start-up of the save manager: what each kind of file on disk loads as, what is left on disk,
// and how writes behave when the disk fails or the game dies half way.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

#include "save/SaveFileJson.h"
#include "save/SaveTestWorld.h"

namespace oink {
namespace {

using savetest::SaveManagerTest;

// "save.json.bad-YYYYMMDD-HHMMSS", the first name a kept file gets.
bool IsKeptAsideName(const std::string& name) {
    const std::string prefix = "save.json.bad-";
    // A kept name is 29 characters: the 14 of the prefix, 8 date digits, a dash and 6 time digits.
    // Checking the length first keeps the loop below in bounds and refuses a name that carries an
    // extra suffix.
    if (name.size() != prefix.size() + 15 || name.rfind(prefix, 0) != 0) return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const bool dash = i == prefix.size() + 8;
        // Position 22 (14 + 8) must be the dash and the other 14 must be digits. The digits are
        // not checked as a calendar date, so 99999999-999999 would pass too.
        if (dash ? name[i] != '-' : (name[i] < '0' || name[i] > '9')) return false;
    }
    return true;
}

// KeptAside: moved to a .bad- name; CopiedAside: left in place with a copy under a .bad- name.
enum class OnDisk { Absent, Unchanged, Rewritten, KeptAside, CopiedAside };

// An unknown key holding arrays nested that deep, after a best of 7.
std::string DeepUnknownKey(int depth) {
    // DeepUnknownKey(2) gives {"HighScore":7,"x":[[]]}. The known key comes first, so a load that
    // gives up on the nesting shows as a best other than 7.
    return R"({"HighScore":7,"x":)" + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}";
}

// Rows fill this struct by position, so a field added or moved here has to be added or moved in
// all the rows of LOAD_CASES as well.
struct LoadCase {
    const char* name;
    // An empty string is not the same as nullopt: it puts a file of zero bytes on disk, which
    // loads by a different route from a missing one.
    std::optional<std::string> file;  // nullopt: no file
    const char* version;              // the running application's
    int legacyCoinks;
    int legacyHighScore;
    // With nullptr the log is not looked at. It does not claim that the load was silent.
    const char* logged;  // a line that must be logged, or nullptr
    int coinks;
    int highScore;
    std::size_t pigs;
    const char* lastSavedVersion;
    OnDisk after;
    // What the old "Coinks" entry holds after the load: 0 once its value has been taken over, or
    // still 250 in the empty-file row, where the legacy store is left alone.
    int legacyCoinksAfter;
};

// Two rules are easy to miss here. A record that starts from defaults says "1.0" even when the
// application is 2.0. A file that names another version, such as 0.9 under 1.1.0, takes the
// running version and is written back during the load.
const LoadCase LOAD_CASES[] = {
    {"missing file", std::nullopt, "1.0", 0, 0, "File not found! Returning new save data.", 0, 0, 4, "1.0",
     OnDisk::Absent, 0},
    {"missing file takes over the legacy store", std::nullopt, "2.0", 250, 40,
     "File not found! Returning new save data.", 250, 40, 4, "1.0", OnDisk::Absent, 0},
    {"empty file skips the legacy store and the version", "", "2.0", 250, 0,
     "File contents are empty! Returning new save data.", 0, 0, 4, "1.0", OnDisk::Unchanged, 250},
    {"empty object", "{}", "1.0", 0, 0, nullptr, 0, 0, 4, "1.0", OnDisk::Unchanged, 0},
    {"empty pig list gets the starting pigs back", R"({"coinksValue":9,"pigsUnlocked":[],"lastSavedVersion":"1.0"})",
     "1.0", 0, 0, "the starting pigs were given back", 9, 0, 4, "1.0", OnDisk::Unchanged, 0},
    {"legacy coinks replace the balance", R"({"coinksValue":9,"HighScore":3})", "1.0", 250, 0, nullptr, 250, 3, 4,
     "1.0", OnDisk::Unchanged, 0},
    {"unparsable file is kept aside", R"({"coinksValue":9,)", "2.0", 250, 0, "could not be read", 250, 0, 4, "1.0",
     OnDisk::KeptAside, 0},
    {"a wrong-typed value takes its default, a copy is kept", R"({"coinksValue":"9","HighScore":3})", "1.0", 0, 0,
     "\"coinksValue\": expected an integer", 0, 3, 4, "1.0", OnDisk::CopiedAside, 0},
    {"an unknown ad state takes its default, the rest is read", R"({"coinksValue":12,"showAdState":9,"HighScore":3})",
     "1.0", 0, 0, "\"showAdState\": expected 0, 1 or 2, found 9", 12, 3, 4, "1.0", OnDisk::CopiedAside, 0},
    {"a number out of range takes its default", R"({"coinksValue":4294967296,"HighScore":3})", "1.0", 0, 0,
     "\"coinksValue\": outside the 32-bit integer range", 0, 3, 4, "1.0", OnDisk::CopiedAside, 0},
    {"a pig record that is no object is left out", R"({"pigsUnlocked":[{"PigID":"pig","PigLevel":2},7],"HighScore":3})",
     "1.0", 0, 0, "\"pigsUnlocked[1]\": expected an object, found number; this record is left out", 0, 3, 1, "1.0",
     OnDisk::CopiedAside, 0},
    {"a whole number with a zero fraction is that number", R"({"coinksValue":38.0,"HighScore":3})", "1.0", 0, 0,
     nullptr, 38, 3, 4, "1.0", OnDisk::Unchanged, 0},
    {"an unknown key nested 65 deep is ignored", DeepUnknownKey(65), "1.0", 0, 0, nullptr, 0, 7, 4, "1.0",
     OnDisk::Unchanged, 0},
    {"an unknown key nested 100000 deep is ignored", DeepUnknownKey(100000), "1.0", 0, 0, nullptr, 0, 7, 4, "1.0",
     OnDisk::Unchanged, 0},
    {"another version is rewritten at once", R"({"coinksValue":42,"lastSavedVersion":"0.9"})", "1.1.0", 0, 0,
     nullptr, 42, 0, 4, "1.1.0", OnDisk::Rewritten, 0},
};

TEST_F(SaveManagerTest, EachKindOfFileLoadsAsExpected) {
    for (const LoadCase& c : LOAD_CASES) {
        SCOPED_TRACE(c.name);
        // All rows share one folder, so whatever the previous row left has to go. The prefix also
        // matches the .bad- names; a leftover one would break the count of exactly one kept file
        // further down.
        Files::Delete(SaveFilePath());
        for (const std::string& name : FilesStartingWith("save.json")) Files::Delete(folder + "/" + name);
        if (c.file) WriteSaveFile(*c.file);
        // Without this, a line logged for an earlier row could satisfy the search for this row's
        // expected line.
        log.Clear();

        SaveManager& save = StartGame(c.version, c.legacyCoinks, c.legacyHighScore);
        const SaveFile& record = save.CurrentSaveFile();
        EXPECT_EQ(save.SavePath(), SaveFilePath());
        if (c.logged != nullptr) {
            bool found = false;
            // The expected text may sit anywhere in a line, so rows can quote just the telling
            // part and leave out paths and other details.
            for (const std::string& line : log.Lines()) found = found || line.find(c.logged) != std::string::npos;
            EXPECT_TRUE(found) << "expected a line with: " << c.logged;
        }
        EXPECT_EQ(record.coinksValue, c.coinks);
        EXPECT_EQ(record.HighScore, c.highScore);
        EXPECT_EQ(record.pigsUnlocked.size(), c.pigs);
        EXPECT_EQ(record.lastSavedVersion, c.lastSavedVersion);
        EXPECT_EQ(prefs->GetInt("Coinks"), c.legacyCoinksAfter);
        // Expected to be 0 in all the rows, including the one that starts with a legacy best of
        // 40: that value has moved into the record and its entry is zeroed.
        EXPECT_EQ(prefs->GetInt("HighScore"), 0);

        const std::optional<std::string> onDisk = FileText();
        switch (c.after) {
            case OnDisk::Absent: EXPECT_FALSE(onDisk.has_value()); break;
            // Compares the text exactly, so a load that rewrote the same values with other spacing
            // or key order would fail. A file that has vanished gives nullopt, which does not
            // equal the row's text.
            case OnDisk::Unchanged: EXPECT_EQ(onDisk, c.file); break;
            // The row holds no expected text for a rewrite. The file has to match the record in
            // memory, whose fields were checked above.
            case OnDisk::Rewritten: EXPECT_EQ(onDisk, ToJson(record)); break;
            case OnDisk::CopiedAside: {
                EXPECT_EQ(onDisk, c.file) << "the file stays until the next save replaces it";
                const auto aside = FilesStartingWith("save.json.bad-");
                // An assertion rather than an expectation, because aside[0] is read next and would
                // be out of range on an empty list. A failure here ends the whole test, so the
                // rows after it do not run.
                ASSERT_EQ(aside.size(), 1u);
                EXPECT_TRUE(IsKeptAsideName(aside[0])) << aside[0];
                EXPECT_EQ(Files::ReadAll(folder + "/" + aside[0]), c.file) << "copied whole";
                break;
            }
            case OnDisk::KeptAside: {
                EXPECT_FALSE(onDisk.has_value()) << "nothing is written in its place until the next save";
                const auto aside = FilesStartingWith("save.json.bad-");
                ASSERT_EQ(aside.size(), 1u);
                EXPECT_TRUE(IsKeptAsideName(aside[0])) << aside[0];
                EXPECT_EQ(Files::ReadAll(folder + "/" + aside[0]), c.file) << "kept whole";
                bool named = false;
                // Both paths have to be in the same line. Two lines naming one file each would not
                // tell a player which kept file came from which save.
                for (const std::string& line : log.Lines())
                    named = named || (line.find(SaveFilePath()) != std::string::npos &&
                                      line.find(folder + "/" + aside[0]) != std::string::npos);
                EXPECT_TRUE(named) << "the log line names both files";
                break;
            }
        }
    }
}

// Goes through two broken files in a row. The first start moves its file away, which frees the
// path for a normal save; the second start must then find a name of its own.
TEST_F(SaveManagerTest, EveryUnreadableFileIsKeptAndTheGameStillSaves) {
    // Twice within the same second must not reuse the first kept file's name.
    WriteSaveFile("first broken file");
    SaveManager& first = StartGame();
    EXPECT_TRUE(first.SaveGame());
    // Nothing of the broken text reaches the new file: the game went on with a default record, and
    // that is what it saves.
    EXPECT_EQ(FileText(), ToJson(SaveFile{}));

    WriteSaveFile(R"({"HighScore":)");
    StartGame();
    EXPECT_FALSE(FileText().has_value());
    const auto aside = FilesStartingWith("save.json.bad-");
    ASSERT_EQ(aside.size(), 2u);
    // Compared by content and not by position, since the test does not rely on which of the two
    // names is listed first.
    std::vector<std::optional<std::string>> contents;
    for (const std::string& name : aside) contents.push_back(Files::ReadAll(folder + "/" + name));
    EXPECT_NE(std::find(contents.begin(), contents.end(), std::optional<std::string>("first broken file")),
              contents.end());
    EXPECT_NE(std::find(contents.begin(), contents.end(), std::optional<std::string>(R"({"HighScore":)")),
              contents.end());
}

// The stamp the save manager puts in the kept file's name for a given moment.
std::string UtcStampAt(std::chrono::system_clock::time_point at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm utc{};
    // The names are stamped in UTC. Local time would give other names on a machine in another time
    // zone, and the folders made from them would block nothing.
    gmtime_r(&t, &utc);
    char buffer[32];
    // strftime returns the number of characters written, here 15, which becomes the length of the
    // string. The buffer of 32 leaves room for those and the terminator.
    return std::string(buffer, std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc));
}

// As long as the broken file cannot be moved away, saving has to fail, because writing would
// destroy the only copy. Once the names are free, the same manager recovers without a restart.
TEST_F(SaveManagerTest, AnUnreadableFileThatCannotBeMovedIsNeverWrittenOver) {
    const std::string broken = R"({"coinksValue":)";
    WriteSaveFile(broken);
    // Folders under every name the next seconds could give make the rename fail.
    std::vector<std::string> blockers;
    const auto now = std::chrono::system_clock::now();
    // Makes 62 folders, for the stamps from 2 seconds before now to 59 after. The start and the
    // refused save have to happen within that span for the names to be taken.
    for (int s = -2; s < 60; ++s) {
        blockers.push_back(folder + "/save.json.bad-" + UtcStampAt(now + std::chrono::seconds(s)));
        std::filesystem::create_directory(blockers.back());
    }
    SaveManager& save = StartGame();
    EXPECT_EQ(save.CurrentSaveFile(), SaveFile{});
    // This coin is earned while saving is blocked. It is there to show that the refused save does
    // not lose progress held in memory.
    save.IncrementCoinks();
    EXPECT_FALSE(save.SaveGame());
    EXPECT_EQ(FileText(), broken);

    // The folders have to go for two reasons: to free the names for the move, and because they
    // share the prefix that is counted at the end of the test.
    for (const std::string& b : blockers) std::filesystem::remove(b);
    EXPECT_TRUE(save.SaveGame()) << "the next write moves it aside first";
    SaveFile expected;
    // 0 from the default record plus the one coin collected before the refused save.
    expected.coinksValue = 1;
    EXPECT_EQ(FileText(), ToJson(expected));
    const auto aside = FilesStartingWith("save.json.bad-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Files::ReadAll(folder + "/" + aside[0]), broken);
}

TEST_F(SaveManagerTest, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
    SaveManager& save = StartGame();
    save.MutableSaveFile().coinksValue = 5;
    ASSERT_TRUE(save.SaveGame());
    // The file as it stands with 5 coins. The interrupted save of 9 has to leave exactly this text
    // behind.
    const std::optional<std::string> before = FileText();

    Files::SetFaultForTests(FileFault::CrashBeforeRename);
    save.MutableSaveFile().coinksValue = 9;
    EXPECT_FALSE(save.SaveGame());
    EXPECT_EQ(FileText(), before);

    // The fault is set on Files and not on one game, so it would stay in force through the restart
    // below if it were not switched off.
    Files::SetFaultForTests(FileFault::None);
    // A fresh start reads 5, the last value that was completely saved, and not the 9 that existed
    // in memory only.
    EXPECT_EQ(StartGame().CurrentSaveFile().coinksValue, 5);
}

TEST_F(SaveManagerTest, AFailedWriteIsReportedAndTheNextWriteCatchesUp) {
    SaveManager& save = StartGame();
    Files::SetFaultForTests(FileFault::FailWrite);
    log.Clear();
    // The unlock tries to write by itself, so together with the SaveGame below there are two
    // failed writes. The log still has to hold just one line.
    EXPECT_TRUE(save.UnlockPig("capitalistpig")) << "owned in memory even though the disk is full";
    EXPECT_FALSE(save.SaveGame());
    ASSERT_EQ(log.Lines().size(), 1u) << "one line while the writes keep failing, not one per save";
    EXPECT_NE(log.Lines()[0].find("No space left on device"), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(save.NotKeptReason(), "the disk is full");
    EXPECT_FALSE(FileText().has_value());
    // Lets the game run on with the disk still failing, to show that the unlocked pig is not
    // rolled back in a later frame.
    for (int i = 0; i < 10; ++i) world->Frame(FRAME);
    EXPECT_TRUE(save.IsPigUnlocked("capitalistpig"));

    Files::SetFaultForTests(FileFault::None);
    // Writing one field stores the whole record, so this save also brings the pig from the failed
    // write to disk.
    save.SetSaveField(SaveFields::MUSIC_ON, false, true);
    EXPECT_TRUE(save.NotKeptReason().empty());
    EXPECT_TRUE(log.Contains("Save written to " + SaveFilePath() + " again")) << "the recovery is said too";
    SaveFile expected;
    PigSaveData pig;
    pig.PigID = "capitalistpig";
    // The new pig goes after the four starting pigs. The comparison is with text, so its place in
    // the list matters.
    expected.pigsUnlocked.push_back(pig);
    expected.MusicOn = false;
    EXPECT_EQ(FileText(), ToJson(expected));
}

TEST_F(SaveManagerTest, LegacyEntriesAreClearedForGoodOnlyOnceTheirValuesAreOnDisk) {
    // Storing the zeroed entries before the save file holds the coins would lose them in a crash.
    SaveManager& save = StartGame("1.0", 250);
    EXPECT_EQ(prefs->GetInt("Coinks"), 0);
    // The entry already reads 0 in memory, but the preferences have not been stored yet. After a
    // crash at this point the old 250 would still be in the store.
    EXPECT_EQ(prefs->saves, 0);

    Files::SetFaultForTests(FileFault::FailWrite);
    EXPECT_FALSE(save.SaveGame());
    EXPECT_EQ(prefs->saves, 0);

    Files::SetFaultForTests(FileFault::None);
    EXPECT_TRUE(save.SaveGame());
    EXPECT_EQ(prefs->saves, 1);
    EXPECT_TRUE(save.SaveGame());
    // The entries are stored once, after the first save that succeeds. Later saves have nothing
    // left to clear and leave the count at 1.
    EXPECT_EQ(prefs->saves, 1);
}

TEST_F(SaveManagerTest, NothingIsWrittenBeforeTheFileIsLoaded) {
    WriteSaveFile(R"({"coinksValue":77,"lastSavedVersion":"1.0"})");
    // CreateGame runs no frame, and the file is loaded in the first one. Until then the manager
    // holds a default record, which would replace the 77 coins on disk if it were written.
    SaveManager& save = CreateGame();
    EXPECT_TRUE(save.UnlockPig("capitalistpig"));
    EXPECT_FALSE(save.SaveGame());
    EXPECT_EQ(FileText(), R"({"coinksValue":77,"lastSavedVersion":"1.0"})");
    // The load happens here and brings in the 77 coins that the refused save left alone.
    world->Frame(FRAME);
    EXPECT_EQ(save.CurrentSaveFile().coinksValue, 77);
}

// Stands in for the game controller, whose first frame already reads the save.
class EarlyReader : public Component {
public:
    // Differs from both the 31 in the file and the 0 of a default record, so a Start that did not
    // run can be told from one that ran too early.
    int coinksSeen = -1;

protected:
    void Start() override { coinksSeen = SaveManager::Instance().CurrentSaveFile().coinksValue; }
};

TEST_F(SaveManagerTest, FirstFrameLoadsBeforeTheGameControllersFirstFrame) {
    WriteSaveFile(R"({"coinksValue":31,"lastSavedVersion":"1.0"})");
    CreateWorld();
    // The reader is created before the save manager on purpose. If loading simply followed the
    // order of creation, it would see 0 coins and not 31.
    EarlyReader& reader = world->CreateObject("Manager").AddComponent<EarlyReader>();
    world->CreateObject("SaveManager").AddComponent<SaveManager>();
    world->Frame(FRAME);
    EXPECT_EQ(reader.coinksSeen, 31);
}

TEST_F(SaveManagerTest, InstanceFindsTheSceneOneOrCreatesOne) {
    SaveManager& scene = StartGame();
    EXPECT_EQ(&SaveManager::Instance(), &scene);

    // The old world has to be gone before the next one is built. Assigning directly would
    // construct the new world while the old one still exists.
    world.reset();
    world = std::make_unique<World>();
    // The new world has no save manager, so this call has to create one. The second call below
    // must return the same object and not create another.
    SaveManager& created = SaveManager::Instance();
    EXPECT_EQ(created.GetObject().Name(), "SaveManager");
    EXPECT_EQ(&SaveManager::Instance(), &created);
}

}  // namespace
}  // namespace oink
