// The scenario scripts as content: the game's own scripts load and grow harder by level, and a
// bad script is refused at load with its file, script and line and the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "enemy/Difficulty.h"
#include "enemy/VolleyLine.h"
#include "harness/GameHarness.h"
#include "platform/io/Files.h"
#include "scene/content/Content.h"
#include "scene/content/ContentReader.h"
#include "scene/content/ScenarioFile.h"

namespace oink {
namespace {

/// The message of the error a script's text raises, or "" if it reads.
std::string ScriptError(const std::string& text, bool looped = true) {
    // The path and difficulty are fixed, so an expected message can name "scenarios/easy/rain.txt"
    // and the script "rain". A caught ContentError becomes text to search; an exception of another
    // type passes through and fails the test.
    try {
        (void)ReadScript("scenarios/easy/rain.txt", text, ScenarioDifficulty::Easy, looped);
        return "";
    } catch (const ContentError& e) {
        return e.what();
    }
}

struct BadScript {
    const char* name;
    const char* text;
    // Pieces that must all appear somewhere in the message. They are searched for separately, so
    // their order and the wording between them are free to change.
    std::vector<std::string> mentions;
};

const BadScript BAD[] = {
    {"an empty script", "", {"scenarios/easy/rain.txt", "script \"rain\"", "empty script"}},
    {"an empty line", "..O..\n\n2\n", {"script \"rain\", line 2", "empty line"}},
    {"an empty last line", "..O..\n2\n\n", {"line 3", "empty line"}},
    {"a random volley without a digit", "2\n?\n", {"line 2", "\"?\"", "digit 0 to 5"}},
    {"a random volley with a letter", "?a\n2\n", {"line 1", "\"a\" is not a digit 0 to 5"}},
    {"a random volley of six", "2\n2\n?6\n", {"line 3", "draws 6 cannons", "the boat has 5"}},
    {"a positional line past the fifth cannon", "2\n.....O\n", {"line 2", "position 6", "past the fifth cannon"}},
    {"a looped script that never waits", "OOOOO\n?3\n", {"script \"rain\"", "never waits"}},
    // Lines meant as waits that the volley language would read as volleys firing nothing.
    {"a negative wait", "2\n-5\n", {"line 2", "\"-5\" is not a usable wait", "above 0 and at most 60"}},
    {"a wait of not-a-number", "2\nnan\n", {"line 2", "\"nan\""}},
    {"an endless wait", "2\n-inf\n", {"line 2", "\"-inf\""}},
    {"a wait past any number", "1e999\n2\n", {"line 1", "\"1e999\""}},
    {"a wait with an exponent", "2\n1e1\n", {"line 2", "\"1e1\""}},
    {"a wait of nothing", "..O..\n0\n2\n", {"line 2", "\"0\" is not a usable wait"}},
    {"a decimal comma", "2,5\n", {"line 1", "\"2,5\""}},
    {"a wait with a space after it", "1\n2.5 \n", {"line 2", "\"2.5 \""}},
    {"a wait of three years", "99999999\n", {"line 1", "wait \"99999999\" is too long", "at most 60"}},
    {"a wait just past the longest", "60.5\n", {"line 1", "too long"}},
    {"a carriage return inside a line", "2\nO...\re\n", {"line 2", "control character"}},
    {"a tab after a volley", "2\n..O..\t\n", {"line 2", "control character"}},
    {"a line that is not UTF-8", "2\n..O\xff.\n", {"script \"rain\", line 2, column 4", "not valid UTF-8"}},
};

TEST(ScenarioFile, ABadScriptIsRefusedWithItsFileScriptLineAndReason) {
    for (const BadScript& c : BAD) {
        SCOPED_TRACE(c.name);
        const std::string error = ScriptError(c.text);
        // A script that reads leaves nothing to search, so the test stops here and the rows after
        // it are not tried.
        ASSERT_FALSE(error.empty());
        for (const std::string& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << error;
    }
}

TEST(ScenarioFile, LinesMayEndWithCarriageReturnsAndTheLastNeedsNoNewline) {
    // A carriage return counts as part of the line ending when the newline follows it directly.
    // Inside a line, as in the table's "O...\re", it is refused as a control character.
    EXPECT_EQ(ScriptError("..O..\r\n2.5\r\n"), "");
    EXPECT_EQ(ScriptError("?5\n1"), "");
    // Tolerated trailing characters: a random volley ignores what follows its digit, and a
    // position past the fifth may hold a character that fires nothing.
    EXPECT_EQ(ScriptError("?5!\n1\nOOOOO..\n"), "");
    // A tutorial runs once: it may fire without waiting.
    EXPECT_EQ(ScriptError("OOOOO\n", false), "");
    // The shortest and longest waits, and a script saved with a byte-order mark.
    EXPECT_EQ(ScriptError("0.05\n60\n"), "");
    // The literal is split after the mark because a hex escape takes in as many hex digits as
    // follow: joined up, \xBF and the "2" would be read as one escape, too large for a char.
    EXPECT_EQ(ScriptError("\xEF\xBB\xBF" "2\r\n..O..\r\n"), "");
    // The script's name is the file name without folder and extension, and its difficulty is the
    // one passed in. "C.C" also shows that a positional line may be shorter than five characters.
    const LevelDataRef script = ReadScript("scenarios/hard/x.txt", "C.C\r\n1.5\n", ScenarioDifficulty::Hard, true);
    EXPECT_EQ(script->name, "x");
    EXPECT_EQ(script->Difficulty(), ScenarioDifficulty::Hard);
    // The stored lines carry no carriage returns, so the volley parser gets "1.5" as a whole
    // number and reads a wait. A trailing character would turn it into a volley.
    EXPECT_EQ(script->GetLevelData(), (std::vector<std::string>{"C.C", "1.5"}));
    const LevelDataRef marked = ReadScript("scenarios/hard/y.txt", "\xEF\xBB\xBF" "2\n", ScenarioDifficulty::Hard, true);
    EXPECT_EQ(marked->GetLevelData(), (std::vector<std::string>{"2"})) << "the mark is no part of the first line";
}

/// A copy of the game's scripts, to spoil one of them.
class ScenarioCopy {
public:
    // The folder is made in the initializer list, before the body copies into it. Tests then add
    // and delete files in the copy, and the game's own scripts stay as they were.
    ScenarioCopy() : folder(MakeTempFolder("oink-scenarios")) {
        std::filesystem::copy(std::filesystem::path(Content::DefaultFolder()) / "scenarios",
                              std::filesystem::path(folder) / "scenarios", std::filesystem::copy_options::recursive);
    }
    ~ScenarioCopy() { RemoveFolder(folder); }
    // A copied object would hold the same path, and both destructors would remove the one folder,
    // the first of them while the other object still needs it.
    ScenarioCopy(const ScenarioCopy&) = delete;
    ScenarioCopy& operator=(const ScenarioCopy&) = delete;
    // Reads the folder afresh at each call, so one copy can be changed and checked again, as the
    // hogwild case does.
    std::string Error() const {
        try {
            (void)ReadScenarios(folder);
            return "";
        } catch (const ContentError& e) {
            return e.what();
        }
    }
    const std::string folder;
};

TEST(ScenarioFile, AnEmptyListOrAMissingTutorialStopsTheLoad) {
    {
        // Each block spoils a copy of its own, so the error it finds can't come from the damage
        // done in another block.
        ScenarioCopy copy;
        for (const auto& entry : std::filesystem::directory_iterator(copy.folder + "/scenarios/medium"))
            std::filesystem::remove(entry.path());
        const std::string error = copy.Error();
        EXPECT_NE(error.find("scenarios/medium"), std::string::npos) << error;
        EXPECT_NE(error.find("empty list"), std::string::npos) << error;
    }
    {
        ScenarioCopy copy;
        std::filesystem::remove(copy.folder + "/scenarios/tutorial2.txt");
        const std::string error = copy.Error();
        EXPECT_NE(error.find("scenarios/tutorial2.txt"), std::string::npos) << error;
        EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    }
    {
        ScenarioCopy copy;
        ASSERT_TRUE(Files::WriteAll(copy.folder + "/scenarios/hogwild/zz-bad.txt", "BBBBB\n1\nOOOOOO\n"));
        const std::string error = copy.Error();
        EXPECT_NE(error.find("scenarios/hogwild/zz-bad.txt: script \"zz-bad\", line 3"), std::string::npos) << error;
        // Files that are not scripts are left alone.
        std::filesystem::remove(copy.folder + "/scenarios/hogwild/zz-bad.txt");
        // The bad script has to be gone first, or its error would still be reported. The text of
        // the notes would itself be refused as a script because its second line is empty, so an
        // empty error shows that the file was not read as one.
        ASSERT_TRUE(Files::WriteAll(copy.folder + "/scenarios/hogwild/notes.md", "not a script\n\n"));
        EXPECT_EQ(copy.Error(), "");
    }
}

// Shots a script fires for each second it waits.
double ShotsPerSecond(const LevelData& script) {
    // For the lines "OOOOO", "2", "?3", "2" the sums are 5 + 3 = 8 shots and 2 + 2 = 4 seconds, so
    // 2 shots per second. The script must hold at least one wait, or the division at the end is by
    // zero.
    double shots = 0.0;
    double seconds = 0.0;
    for (const std::string& line : script.GetLevelData()) {
        const VolleyAction a = ParseVolleyLine(line);
        if (a.kind == VolleyKind::Wait) seconds += a.waitSeconds;
        // The kind has to be checked: randomCount is -1 on waits and positional lines, and adding
        // it there would take a shot away for each such line.
        if (a.kind == VolleyKind::Random) shots += a.randomCount;
        // Needs no check of the kind, as waits and random volleys leave all five positions at
        // None. A crate counts as one shot, like a melon of any size.
        for (ShotKind s : a.shots) shots += s == ShotKind::None ? 0.0 : 1.0;
    }
    return shots / seconds;
}

TEST(ScenarioFile, TheGamesScriptsLoadAndEachLevelIsDenserThanTheOneBelow) {
    const ScenarioSet set = ReadScenarios(Content::DefaultFolder());
    ASSERT_TRUE(set.tutorial1 && set.tutorial2);
    double below = 0.0;
    // The loop relies on the difficulties being numbered from 0 in rising order, since each level
    // is compared with the one visited before it.
    for (int d = 0; d < SCENARIO_DIFFICULTY_COUNT; ++d) {
        const auto level = static_cast<ScenarioDifficulty>(d);
        SCOPED_TRACE(std::string(DifficultyName(level)));
        const std::vector<LevelDataRef>& list = set.Level(level);
        EXPECT_GE(list.size(), 12u) << "enough scripts that a run does not repeat itself";
        double sum = 0.0;
        // Sums the rates of the scripts, so a short script weighs as much as a long one in the
        // level's mean.
        for (const LevelDataRef& s : list) sum += ShotsPerSecond(*s);
        const double mean = sum / static_cast<double>(list.size());
        // The first level need only be above 0. After that a level must be more than a fifth
        // denser than the last: a mean of 1.0 asks for over 1.2 next, and a mean of 1.5 for over
        // 1.8.
        EXPECT_GT(mean, below * 1.2);
        below = mean;
    }
}

}  // namespace
}  // namespace oink
