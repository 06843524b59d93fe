// The preference file: entries survive a save and a reload; bad files never stop the game.
#include <gtest/gtest.h>

#include <string>

#include "platform/io/FilePreferences.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/TempFolder.h"

namespace oink {
namespace {

// Exercises the integer preference store on real files in a temporary folder: the constructor
// loads, SetInt changes memory only, and Save writes everything out. Whatever cannot be used, a
// whole file or a single entry, is logged and left out, and the store carries on with the rest.
// Log captures open just before the step under test, so their line counts cover that step alone.
TEST(FilePreferences, EntriesSurviveSaveAndReload) {
    test::TempFolder folder;
    const std::string path = folder.File("data/prefs.json");  // the folder does not exist yet
    {
        FilePreferences prefs(path);
        EXPECT_FALSE(prefs.HasKey("Coinks"));
        prefs.SetInt("HighScore", 12);
        prefs.SetInt("Coinks", 250);
        prefs.SetInt("Coinks", -3);
        ASSERT_TRUE(prefs.Save());
    }
    // Compared as exact text: Coinks comes first though HighScore was set before it, and the later
    // -3 has replaced 250.
    EXPECT_EQ(Files::ReadAll(path), "{\"Coinks\":-3,\"HighScore\":12}");
    FilePreferences again(path);
    EXPECT_EQ(again.GetInt("Coinks"), -3);
    EXPECT_EQ(again.GetInt("HighScore"), 12);
    EXPECT_EQ(again.GetInt("Missing", 7), 7);
}

TEST(FilePreferences, UnusableFilesAreLoggedAndStartEmpty) {
    struct Case {
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"", "line 1 column 1"},
        {"{\"Coinks\": 250,\n \"HighScore\": }", "line 2 column 15"},
        {"[250, 12]", "does not hold a JSON object"},
        {"\"Coinks\"", "does not hold a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        test::TempFolder folder;
        const std::string path = folder.File("prefs.json");
        ASSERT_TRUE(Files::WriteAll(path, c.text));
        LogCapture log;
        FilePreferences prefs(path);
        // In the second case Coinks could be read before the error, yet it is not kept: a broken
        // file counts for nothing, not for its first half.
        EXPECT_FALSE(prefs.HasKey("Coinks"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(path)) << log.Lines()[0];
        EXPECT_TRUE(log.Contains(c.logged)) << log.Lines()[0];
    }
}

TEST(FilePreferences, AFileNestedTooDeepIsRefusedLikeAnyUnreadableOne) {
    test::TempFolder folder;
    const std::string path = folder.File("prefs.json");
    // The brackets balance, so depth is the only thing wrong; a parser that recursed for each of
    // the 80000 levels could run out of stack.
    const std::string text = "{\"Coinks\":250,\"x\":" + std::string(80000, '[') + std::string(80000, ']') + "}";
    ASSERT_TRUE(Files::WriteAll(path, text));
    LogCapture log;
    FilePreferences prefs(path);
    EXPECT_FALSE(prefs.HasKey("Coinks"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("nested deeper than")) << log.Lines()[0];
    EXPECT_EQ(Files::ReadAll(path), text) << "left as it was";
}

TEST(FilePreferences, EntriesThatAreNotIntegersAreSkipped) {
    test::TempFolder folder;
    const std::string path = folder.File("prefs.json");
    // 4294967296 is 2 to the power 32: too large for a 32-bit int, and cut down to 32 bits it
    // would turn into 0.
    ASSERT_TRUE(Files::WriteAll(path, "{\"Coinks\":\"lots\",\"HighScore\":7,\"Big\":4294967296,\"Half\":1.5}"));
    LogCapture log;
    FilePreferences prefs(path);
    EXPECT_EQ(prefs.GetInt("HighScore"), 7);
    EXPECT_FALSE(prefs.HasKey("Coinks"));
    EXPECT_FALSE(prefs.HasKey("Big"));
    EXPECT_FALSE(prefs.HasKey("Half"));
    // One line each for Coinks, Big and Half.
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("\"Big\""));
}

TEST(FilePreferences, AMissingFileIsAQuietFirstStart) {
    test::TempFolder folder;
    LogCapture log;
    FilePreferences prefs(folder.File("prefs.json"));
    EXPECT_FALSE(prefs.HasKey("Coinks"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(FilePreferences, AFailedSaveIsReportedAndKeepsTheOldFile) {
    test::TempFolder folder;
    const std::string path = folder.File("prefs.json");
    ASSERT_TRUE(Files::WriteAll(path, "{\"Coinks\":250}"));
    FilePreferences prefs(path);
    prefs.SetInt("Coinks", 0);
    LogCapture log;
    Files::SetFaultForTests(FileFault::FailWrite);
    // The result is kept so that the fault can be switched off before any check runs.
    const bool saved = prefs.Save();
    Files::SetFaultForTests(FileFault::None);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains("No space left on device"));
    EXPECT_EQ(Files::ReadAll(path), "{\"Coinks\":250}");
    EXPECT_EQ(prefs.GetInt("Coinks"), 0) << "the value in memory is not lost either";
}

}  // namespace
}  // namespace oink
