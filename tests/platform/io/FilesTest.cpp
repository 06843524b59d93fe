// Whole-file access: round trips, atomic replacement under a crash or a full disk, and errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"

namespace oink {
namespace {

class FilesTest : public ::testing::Test {
protected:
    void TearDown() override { Files::SetFaultForTests(FileFault::None); }
    test::TempFolder folder;
};

TEST_F(FilesTest, WriteAtomicCreatesMissingFoldersAndKeepsEveryByte) {
    const std::string path = folder.File("a/b/c/save.json");
    const std::string contents("{\"name\":\"caf\xC3\xA9\"}\0tail\r\n", 22);
    std::string error;
    ASSERT_TRUE(Files::WriteAtomic(path, contents, &error)) << error;
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAll(path), contents);
    for (const auto& e : std::filesystem::directory_iterator(folder.File("a/b/c")))
        EXPECT_EQ(e.path().filename(), "save.json") << "temporary file left behind";
}

TEST_F(FilesTest, WriteAtomicReplacesAnExistingFile) {
    const std::string path = folder.File("save.json");
    ASSERT_TRUE(Files::WriteAtomic(path, "a much longer old text"));
    ASSERT_TRUE(Files::WriteAtomic(path, "new"));
    EXPECT_EQ(Files::ReadAll(path), "new");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, FailedAtomicWriteLeavesTheOldFileWhole) {
    struct Case {
        FileFault fault;
        const char* errorText;
        bool temporaryLeft;
    };
    const Case cases[] = {
        {FileFault::FailWrite, "No space left on device", false},
        {FileFault::CrashBeforeRename, "crash", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        test::TempFolder local;
        const std::string path = local.File("save.json");
        ASSERT_TRUE(Files::WriteAtomic(path, "old"));
        Files::SetFaultForTests(c.fault);
        std::string error;
        EXPECT_FALSE(Files::WriteAtomic(path, "new contents", &error));
        Files::SetFaultForTests(FileFault::None);
        EXPECT_NE(error.find(c.errorText), std::string::npos) << error;
        EXPECT_EQ(Files::ReadAll(path), "old");

        const auto entries = local.Entries();
        if (c.temporaryLeft) {
            // What a crash leaves: the old file and a complete temporary one beside it.
            ASSERT_EQ(entries.size(), 2u);
            EXPECT_EQ(entries[0], "save.json");
            EXPECT_TRUE(entries[1].starts_with("save.json.tmp-")) << entries[1];
            EXPECT_EQ(Files::ReadAll(local.File(entries[1])), "new contents");
        } else {
            EXPECT_EQ(entries, std::vector<std::string>{"save.json"});
        }
    }
}

TEST_F(FilesTest, WriteAtomicOntoAFolderFailsAndCleansUp) {
    // A real failure at the rename step, no test hook involved.
    const std::string path = folder.File("save.json");
    ASSERT_TRUE(Files::CreateFolders(path));
    std::string error;
    EXPECT_FALSE(Files::WriteAtomic(path, "x", &error));
    EXPECT_NE(error.find("rename"), std::string::npos) << error;
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save.json"});
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(FilesTest, WriteAllWritesInPlaceAndReportsAFullDisk) {
    const std::string path = folder.File("sub/notes.txt");
    ASSERT_TRUE(Files::WriteAll(path, "first version"));
    ASSERT_TRUE(Files::WriteAll(path, "second"));
    EXPECT_EQ(Files::ReadAll(path), "second");
    ASSERT_TRUE(Files::WriteAll(path, ""));
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAll(path), "");

    Files::SetFaultForTests(FileFault::FailWrite);
    std::string error;
    EXPECT_FALSE(Files::WriteAll(path, "third", &error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
}

TEST_F(FilesTest, ReadErrorsNameTheFileAndTheReason) {
    std::string error;
    EXPECT_FALSE(Files::ReadAll(folder.File("missing.json"), &error).has_value());
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;

    error.clear();
    EXPECT_FALSE(Files::ReadAll(folder.Path(), &error).has_value()) << "a folder is not a file";
    EXPECT_FALSE(error.empty());
}

TEST_F(FilesTest, ExistsDeleteAndRename) {
    const std::string a = folder.File("a.txt");
    const std::string b = folder.File("b.txt");
    EXPECT_FALSE(Files::Exists(a));
    EXPECT_FALSE(Files::Exists(folder.Path())) << "a folder is not a file";
    ASSERT_TRUE(Files::WriteAll(a, "x"));
    EXPECT_TRUE(Files::Exists(a));

    ASSERT_TRUE(Files::Rename(a, b));
    EXPECT_FALSE(Files::Exists(a));
    EXPECT_EQ(Files::ReadAll(b), "x");
    std::string error;
    EXPECT_FALSE(Files::Rename(a, b, &error));
    EXPECT_FALSE(error.empty());

    EXPECT_TRUE(Files::Delete(b));
    EXPECT_FALSE(Files::Exists(b));
    EXPECT_FALSE(Files::Delete(b)) << "nothing left to delete";
    EXPECT_FALSE(Files::Delete(folder.Path()));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
}

TEST(FilesJoin, UsesExactlyOneSlash) {
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;
    };
    const Case cases[] = {
        {"data", "save.json", "data/save.json"},   {"data/", "save.json", "data/save.json"},
        {"data//", "/save.json", "data/save.json"}, {"", "save.json", "save.json"},
        {"/", "save.json", "/save.json"},           {"data", "", "data"},
    };
    for (const Case& c : cases) EXPECT_EQ(Files::Join(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
}

}  // namespace
}  // namespace oink
