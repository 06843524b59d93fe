// The headless runner as the command line drives it: exit codes, run lines, and the save file
// it leaves in the data folder for the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/WindowRunner.h"
#include "harness/GameHarness.h"
#include "harness/ScopedEnv.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"

namespace oink {
namespace {

// What one start of the runner left behind. The codes -1 and -2 are the test's own, for a start
// not yet made and for arguments that did not parse, so neither can be mistaken for the 0, 1 and 2
// the runner returns.
struct Outcome {
    int code = -1;
    std::vector<std::string> lines;  // standard output, line by line
    std::string err;
    std::vector<std::string> log;  // the game's log lines
};

// Takes the same way as the command line: arguments are parsed into options, and the runner writes
// to string streams that are split up afterwards. When parsing fails the game is not started and
// the parser's message comes back as err.
Outcome RunGame(const std::vector<std::string>& args) {
    Options options;
    std::string error;
    if (!ParseOptions(args, options, error)) return {-2, {}, error, {}};
    LogCapture log;  // the game's own log lines stay out of the test output
    std::ostringstream out;
    std::ostringstream err;
    Outcome o;
    o.code = RunHeadless(options, out, err);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) o.lines.push_back(line);
    o.err = err.str();
    o.log = log.Lines();
    return o;
}

struct RunLine {
    bool valid = false;
    int index = 0;
    int score = 0;
};

/// "run N: score S, melons M, crates C, coinks K, level L, time T s", exactly.
RunLine ParseRunLine(const std::string& line) {
    // Starts out invalid, so the early return for a line that does not match needs no further
    // marking.
    RunLine r;
    int melons = 0;
    int crates = 0;
    int coinks = 0;
    char level[16] = {};
    int seconds = 0;
    int tenths = 0;
    // All 8 fields must be read. The width of 15 leaves room in level for the closing zero.
    if (std::sscanf(line.c_str(), "run %d: score %d, melons %d, crates %d, coinks %d, level %15[A-Za-z], time %d.%d s",
                    &r.index, &r.score, &melons, &crates, &coinks, level, &seconds, &tenths) != 8)
        return r;
    // sscanf is lenient: it accepts extra spaces, leading zeros and any text after the last field.
    // Building the line again from the values and comparing catches these; "time 07.5 s", for
    // instance, would come back as "time 7.5 s".
    const std::string rebuilt = "run " + std::to_string(r.index) + ": score " + std::to_string(r.score) +
                                ", melons " + std::to_string(melons) + ", crates " + std::to_string(crates) +
                                ", coinks " + std::to_string(coinks) + ", level " + level + ", time " +
                                std::to_string(seconds) + "." + std::to_string(tenths) + " s";
    const std::string name = level;
    const bool knownLevel = name == "Baby" || name == "Easy" || name == "Medium" || name == "Hard" || name == "Hogwild";
    // Limiting the tenths to 0 to 9 enforces a single decimal: "12.34" would survive the
    // rebuilding, but reads as 34 tenths. A run shorter than a whole second counts as invalid too.
    r.valid = rebuilt == line && r.score >= 0 && melons >= 0 && crates >= 0 && coinks >= 0 && knownLevel &&
              seconds > 0 && tenths >= 0 && tenths <= 9;
    return r;
}

// A save that is missing or cannot be parsed comes back as a default Json value, so the tests need
// no separate check that the file is there.
Json SaveIn(const std::string& folder) {
    const auto json = ParseJson(Files::ReadAll(Files::Join(folder, "save.json")).value_or(""));
    return json ? *json : Json();
}

// Owns its folder: made on construction, removed with all its content when the test ends, also
// when an ASSERT leaves early. Copying is ruled out because two owners would remove the same
// folder.
struct TempDir {
    TempDir() : path(MakeTempFolder("oink-headless")) {}
    ~TempDir() { RemoveFolder(path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string path;
};

TEST(HeadlessRunner, TwoRunsPrintTwoLinesAndAreStoredForTheNextStart) {
    TempDir temp;
    // None of these three levels exists yet, so the start has to make them all.
    const std::string data = Files::Join(temp.path, "not/yet/there");
    const Outcome first = RunGame({"--headless", "--autoplay", "--seed", "5", "--runs", "2", "--data-dir", data});
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(first.lines.size(), 2u);
    int bounces = 0;
    for (std::size_t i = 0; i < first.lines.size(); ++i) {
        const RunLine run = ParseRunLine(first.lines[i]);
        ASSERT_TRUE(run.valid) << first.lines[i];
        EXPECT_EQ(run.index, static_cast<int>(i) + 1);
        bounces += run.score;
    }
    const Json saved = SaveIn(data);
    EXPECT_EQ(saved["TotalGamesPlayed"], 2);
    // A run's score is its number of bounces, so the printed scores must add up to the total in
    // the save.
    EXPECT_EQ(saved["TotalBounces"], bounces);

    const Outcome second = RunGame({"--headless", "--autoplay", "--seed", "6", "--runs", "1", "--data-dir", data});
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(second.lines.size(), 1u);
    // 2 runs from the first start and 1 from this one. A start that ignored the save would have
    // written 1.
    EXPECT_EQ(SaveIn(data)["TotalGamesPlayed"], 3) << "the second start read the first one's save";
}

TEST(HeadlessRunner, ACorruptedSaveIsKeptAsideAndTheGameStillPlays) {
    TempDir temp;
    // Cut off in the middle of a key, as a write that was interrupted might leave it.
    const std::string broken = "{\"coinksValue\": 12, \"HighSc";
    ASSERT_TRUE(Files::WriteAll(Files::Join(temp.path, "save.json"), broken));
    const Outcome o = RunGame({"--headless", "--autoplay", "--seed", "2", "--runs", "1", "--data-dir", temp.path});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.lines.size(), 1u);
    std::vector<std::string> kept;
    // rfind with position 0 can match only at the start of the name, so this is a test for a
    // prefix; what follows the prefix is left open.
    for (const auto& entry : std::filesystem::directory_iterator(temp.path))
        if (entry.path().filename().string().rfind("save.json.bad-", 0) == 0) kept.push_back(entry.path().string());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Files::ReadAll(kept[0]), broken) << "the unreadable file is kept as it was";
    // The game began again from a new save: its count holds just this run.
    EXPECT_EQ(SaveIn(temp.path)["TotalGamesPlayed"], 1);
}

// 0 is a start that did what was asked, 2 a misuse of the options, and 1 content that cannot be
// used.
TEST(HeadlessRunner, ExitCodesTellAFinishedRunFromAMisuseAndFromBadContent) {
    TempDir temp;
    const std::string content = Files::Join(temp.path, "content");
    std::filesystem::create_directory(content);
    // A tuning file that parses but holds no values, in a folder with nothing else: the error has
    // to name it.
    ASSERT_TRUE(Files::WriteAll(Files::Join(content, "tuning.json"), "{}"));
    const std::string data = Files::Join(temp.path, "data");

    const Outcome timed = RunGame({"--headless", "--seconds", "0.5", "--data-dir", data});
    EXPECT_EQ(timed.code, 0) << timed.err;
    EXPECT_TRUE(timed.lines.empty()) << "nobody played";

    // With neither a time limit nor a pilot to play, nothing would end this start. It is refused,
    // and the message points to the missing option.
    const Outcome endless = RunGame({"--headless", "--data-dir", data});
    EXPECT_EQ(endless.code, 2);
    EXPECT_NE(endless.err.find("--seconds"), std::string::npos) << endless.err;

    const Outcome bad = RunGame({"--headless", "--autoplay", "--content-dir", content, "--data-dir", data});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("tuning.json"), std::string::npos) << bad.err;
    EXPECT_TRUE(bad.lines.empty());
}

TEST(HeadlessRunner, ASecondCopyOnTheSameDataFolderSaysSoOrRunsWithoutSaving) {
    TempDir temp;
    const std::vector<std::string> play{"--headless", "--autoplay", "--seed", "3", "--runs", "1", "--data-dir", temp.path};
    // Played before the lock is taken, so there is a save whose bytes and count can be compared
    // later.
    ASSERT_EQ(RunGame(play).code, 0);
    const std::string before = Files::ReadAll(Files::Join(temp.path, "save.json")).value_or("");
    ASSERT_EQ(SaveIn(temp.path)["TotalGamesPlayed"], 1);
    {
        // Held by the test itself for the length of this block. The runs inside it must find the
        // folder taken, and the run after the block must find it free.
        DataFolderLock firstCopy(temp.path);  // the copy that is playing
        ASSERT_TRUE(firstCopy.Held());

        const Outcome refused = RunGame(play);
        EXPECT_EQ(refused.code, 1);
        EXPECT_TRUE(refused.lines.empty()) << "nothing played";
        EXPECT_NE(refused.err.find("is in use by another copy of the game"), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find(temp.path), std::string::npos) << refused.err;

        // The same start with saving turned off. It needs no lock as it writes nothing, so it
        // plays while the other copy holds the folder.
        std::vector<std::string> noSave = play;
        noSave.push_back("--no-save");
        const Outcome guest = RunGame(noSave);
        EXPECT_EQ(guest.code, 0) << guest.err;
        EXPECT_EQ(guest.lines.size(), 1u);
        EXPECT_EQ(Files::ReadAll(Files::Join(temp.path, "save.json")), before) << "the first copy's save is untouched";
    }
    ASSERT_EQ(RunGame(play).code, 0) << "free again once the first copy has gone";
    // 2 and not 3 or 4: neither the refused start nor the one without saving was counted.
    EXPECT_EQ(SaveIn(temp.path)["TotalGamesPlayed"], 2);
}

TEST(HeadlessRunner, AStartTidiesWhatKilledWritesLeftUnlessItRunsWithoutSaving) {
    TempDir temp;
    const std::vector<std::string> names{"save.json.tmp-7-0", "prefs.json.tmp-7-0", "prefs.json.tmp-Zq81xv"};
    // The pass without saving comes first and must leave the files where they are; the saving pass
    // must remove them. They are written anew in each pass, so neither depends on what the other
    // left.
    for (const bool noSave : {true, false}) {
        SCOPED_TRACE(noSave ? "--no-save" : "saving");
        for (const std::string& name : names) ASSERT_TRUE(Files::WriteAll(Files::Join(temp.path, name), "stale"));
        std::vector<std::string> args{"--headless", "--autoplay", "--seed", "4", "--data-dir", temp.path};
        if (noSave) args.push_back("--no-save");
        ASSERT_EQ(RunGame(args).code, 0);
        for (const std::string& name : names)
            EXPECT_EQ(Files::Exists(Files::Join(temp.path, name)), noSave) << name;
    }
}

TEST(HeadlessRunner, AFolderThatCannotBeLockedIsPlayedOnButNeverWrittenOrTidied) {
    TempDir temp;
    const std::vector<std::string> play{"--headless", "--autoplay", "--seed", "3", "--runs", "2", "--data-dir", temp.path};
    ASSERT_EQ(RunGame(play).code, 0);
    const std::string before = Files::ReadAll(Files::Join(temp.path, "save.json")).value_or("");
    // Another copy's write in flight, and a folder where the lock file should be.
    const std::vector<std::string> temporaries{"save.json.tmp-Ab12Cd", "prefs.json.tmp-Ef34Gh"};
    for (const std::string& name : temporaries) ASSERT_TRUE(Files::WriteAll(Files::Join(temp.path, name), "in flight"));
    // The first run left its lock file here. It has to go before a folder can be made under the
    // same name, and with a folder in its place the lock cannot be taken.
    std::filesystem::remove(Files::Join(temp.path, DataFolderLock::FILE_NAME));
    std::filesystem::create_directory(Files::Join(temp.path, DataFolderLock::FILE_NAME));

    // Unlike a folder held by another copy, which ends the start with code 1, a folder that cannot
    // be locked at all lets the runs go on with saving off.
    const Outcome o = RunGame(play);
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.lines.size(), 2u) << "the runs are played";
    // Compared as whole text, so even a save written again with only its counts changed would be
    // noticed.
    EXPECT_EQ(Files::ReadAll(Files::Join(temp.path, "save.json")), before) << "nothing written";
    for (const std::string& name : temporaries)
        EXPECT_TRUE(Files::Exists(Files::Join(temp.path, name))) << name << " removed";
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temp.path)) ++entries;
    // Counts what is there instead of looking for names, so a file of any other name left by the
    // run would show as well.
    EXPECT_EQ(entries, 4u) << "save.json, the lock folder and the two temporaries, nothing new";
    // Looks for the text anywhere in a line, so whatever surrounds the message in the log does not
    // matter.
    auto logged = [&](const std::string& text) {
        for (const std::string& line : o.log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged("not locked")) << "it says so";
    EXPECT_TRUE(logged("Saving is off for this session (the data folder cannot be locked)"));
}

TEST(HeadlessRunner, ACutShortDrawingStopsAHeadlessStartToo) {
    // Headless runs draw nothing; the art is checked all the same.
    TempDir temp;
    const std::string content = Files::Join(temp.path, "content");
    // A full copy of the real content, so the drawing changed below is the one thing that can stop
    // the start.
    std::filesystem::copy(Content::DefaultFolder(), content, std::filesystem::copy_options::recursive);
    const std::string boat = Files::Join(content, "art/boat.svg");
    const std::string text = Files::ReadAll(boat).value_or("");
    // Drops the last 20 characters: the file is still there and begins as it should, but its end
    // is missing.
    ASSERT_TRUE(Files::WriteAll(boat, text.substr(0, text.size() - 20)));
    const Outcome o = RunGame({"--headless", "--autoplay", "--content-dir", content, "--data-dir", temp.path});
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("art/boat.svg"), std::string::npos) << o.err;
}

// The player's own folder, the temporary one and the variable that names a folder, all of them
// the test's: a run named no folder plays on a save of its own and leaves nothing behind.
struct FakeHome {
    // Members are made in the order they stand in and destroyed in reverse. The folder must come
    // first, because the paths are built from it and the variables from the paths, and it is
    // removed only after the variables have been dealt with.
    TempDir root;
    const std::string home = Files::Join(root.path, "home");
    const std::string tmp = Files::Join(root.path, "tmp");
    ScopedEnv homeVar{"HOME", home.c_str()};
    // With this unset, the user's data folder is found below HOME, which is where PlayerSaveExists
    // looks.
    ScopedEnv xdg{"XDG_DATA_HOME", nullptr};
    ScopedEnv tmpVar{"TMPDIR", tmp.c_str()};
    ScopedEnv named{"OINKAHOY_DATA_DIR", nullptr};
    FakeHome() {
        // Both folders must exist before a game starts: TMPDIR has to name a real folder, and
        // is_empty throws for a path that is not there.
        std::filesystem::create_directories(home);
        std::filesystem::create_directories(tmp);
    }
    [[nodiscard]] bool PlayerSaveExists() const { return std::filesystem::exists(Files::Join(home, ".local/share/oinkahoy")); }
    [[nodiscard]] bool TmpIsEmpty() const { return std::filesystem::is_empty(tmp); }
};

TEST(HeadlessRunner, WithoutADataFolderARunPlaysOnAFreshSaveOfItsOwnAndSaysSo) {
    FakeHome fake;
    // The second start shows that the first left nothing behind for it, neither a save nor a
    // message that changes.
    for (int start = 0; start < 2; ++start) {
        const Outcome o = RunGame({"--headless", "--autoplay", "--seed", "5", "--runs", "1"});
        ASSERT_EQ(o.code, 0) << o.err;
        EXPECT_EQ(o.lines.size(), 1u);
        EXPECT_NE(o.err.find("fresh save in a temporary folder"), std::string::npos) << o.err;
        EXPECT_FALSE(fake.PlayerSaveExists()) << "the player's own folder is never made";
        EXPECT_TRUE(fake.TmpIsEmpty()) << "the temporary folder is gone";
    }

    // A folder named by the variable is the run's, as --data-dir's is.
    const std::string named = Files::Join(fake.root.path, "named");
    // Takes over from the unset variable in FakeHome until the test ends.
    ScopedEnv var("OINKAHOY_DATA_DIR", named.c_str());
    const Outcome o = RunGame({"--headless", "--autoplay", "--seed", "5", "--runs", "1"});
    ASSERT_EQ(o.code, 0) << o.err;
    // With a folder named there is no notice about a temporary one, and the save stays in that
    // folder after the run.
    EXPECT_EQ(o.err.find("temporary folder"), std::string::npos) << o.err;
    EXPECT_EQ(SaveIn(named)["TotalGamesPlayed"], 1);
}

TEST(HeadlessRunner, AHeadlessScreenshotWithoutADataFolderTouchesNoSaveEither) {
    FakeHome fake;
    // Placed beside the temporary folder and not in it, or the picture itself would make
    // TmpIsEmpty fail.
    const std::string shot = Files::Join(fake.root.path, "shot.png");
    Options options;
    std::string error;
    ASSERT_TRUE(ParseOptions({"--headless", "--size", "180x390", "--screenshot", shot, "--at", "0.5"}, options, error))
        << error;
    LogCapture log;
    std::ostringstream out, err;
    // The screenshot has an entry point of its own, apart from RunHeadless, so the rule about the
    // temporary save has to be checked here as well.
    ASSERT_EQ(RunHeadlessScreenshot(options, out, err), 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_NE(err.str().find("fresh save in a temporary folder"), std::string::npos) << err.str();
    EXPECT_FALSE(fake.PlayerSaveExists());
    EXPECT_TRUE(fake.TmpIsEmpty());
}

}  // namespace
}  // namespace oink
