// The data folder of the command line is refused before anything plays when it can never be a
// folder, in one line that names the path and the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/DataFolderCheck.h"
#include "app/Options.h"
#include "harness/GameHarness.h"
#include "platform/io/Files.h"

namespace oink {
namespace {

// The refused paths are existing things that are not folders, reached directly, through a link or
// as a parent further up. A folder that does not exist yet is accepted, because it can still be
// made.
TEST(DataFolderCheck, APathThatCanNeverBeAFolderIsRefusedByNameAndReason) {
    const std::string temp = MakeTempFolder("oink-datadir");
    const std::string file = Files::Join(temp, "a-file");
    ASSERT_TRUE(Files::WriteAll(file, "not a folder"));
    std::filesystem::create_symlink(file, Files::Join(temp, "link-to-a-file"));
    std::filesystem::create_directory(Files::Join(temp, "folder"));
    struct Case {
        std::string path;
        std::string reason;  // empty: accepted
    };
    // For a path below a file the reason names the file that blocks it, however deep the path
    // goes, while the message still opens with the path as it was given.
    const Case cases[] = {
        {file, "is a file, not a folder"},
        {file + "/", "is a file, not a folder"},
        {Files::Join(temp, "link-to-a-file"), "is a file, not a folder"},
        {file + "/data", "lies under " + file + ", which is a file, not a folder"},
        {file + "/deeper/still", "lies under " + file + ", which is a file, not a folder"},
        {"/dev/null", "is a device, not a folder"},
        {"/dev/null/data", "lies under /dev/null, which is a device, not a folder"},
        {Files::Join(temp, "folder"), ""},
        {Files::Join(temp, "not/made/yet"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Options options;
        options.dataDir = c.path;
        std::string error;
        // The check must answer true exactly when the row has no reason.
        EXPECT_EQ(CheckDataDir(options, error), c.reason.empty()) << error;
        if (c.reason.empty()) continue;
        // The space after the path makes the match cover the whole path and not just the beginning
        // of a longer one.
        EXPECT_NE(error.find("--data-dir " + c.path + " "), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
    Options none;
    std::string error;
    EXPECT_TRUE(CheckDataDir(none, error)) << "without the flag the folder is the user's own";
    RemoveFolder(temp);
}

}  // namespace
}  // namespace oink
