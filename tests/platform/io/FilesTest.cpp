// Whole-file access: round trips, atomic replacement under a crash or a full disk, and errors.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/TempFolder.h"

namespace oink {
namespace {

// The fixture's tests write real files in a folder of their own, then read back both the contents
// and the directory listing, so a temporary file left behind shows up as an extra entry. The
// folder is made before each test body and removed with its contents afterwards. The fault given
// to SetFaultForTests outlives the call that sets it, so TearDown resets it even when an ASSERT
// leaves a test early. Tests that loop over file scenes start each pass with an empty folder, so
// one case's leftovers cannot reach the next.
class FilesTest : public ::testing::Test {
protected:
    void TearDown() override { Files::SetFaultForTests(FileFault::None); }
    test::TempFolder folder;
};

TEST_F(FilesTest, WriteAtomicCreatesMissingFoldersAndKeepsEveryByte) {
    const std::string path = folder.File("a/b/c/save.json");
    // The explicit length carries the text past the embedded zero byte, where a plain C string
    // would stop. With the two-byte UTF-8 character and the carriage return, it catches a write
    // that cuts or translates its input.
    const std::string contents("{\"name\":\"caf\xC3\xA9\"}\0tail\r\n", 22);
    std::string error;
    ASSERT_TRUE(Files::WriteAtomic(path, contents, &error)) << error;
    EXPECT_TRUE(Files::Exists(path));
    // ReadAll returns an optional, and an empty one never equals a string, so a failed read fails
    // this check as well.
    EXPECT_EQ(Files::ReadAll(path), contents);
    for (const auto& e : std::filesystem::directory_iterator(folder.File("a/b/c")))
        EXPECT_EQ(e.path().filename(), "save.json") << "temporary file left behind";
}

TEST_F(FilesTest, WriteAtomicReplacesAnExistingFile) {
    const std::string path = folder.File("save.json");
    // Longer than its replacement on purpose: overwriting the bytes without cutting the file short
    // would leave a tail of this text after "new".
    ASSERT_TRUE(Files::WriteAtomic(path, "a much longer old text"));
    ASSERT_TRUE(Files::WriteAtomic(path, "new"));
    EXPECT_EQ(Files::ReadAll(path), "new");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, FailedAtomicWriteLeavesTheOldFileWhole) {
    struct Case {
        FileFault fault;
        const char* errorText;
        // A write error is reported and its temporary removed; a simulated crash stops before any
        // cleanup.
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
        // Written while no fault is set, since this is the old file that the failing write must
        // not touch.
        ASSERT_TRUE(Files::WriteAtomic(path, "old"));
        Files::SetFaultForTests(c.fault);
        std::string error;
        EXPECT_FALSE(Files::WriteAtomic(path, "new contents", &error));
        // Cleared before the checks, so the next pass can write its own "old" file.
        Files::SetFaultForTests(FileFault::None);
        EXPECT_NE(error.find(c.errorText), std::string::npos) << error;
        EXPECT_EQ(Files::ReadAll(path), "old");

        const auto entries = local.Entries();
        if (c.temporaryLeft) {
            // What a crash leaves: the old file and a complete temporary one beside it.
            ASSERT_EQ(entries.size(), 2u);
            // Entries() is sorted and a name sorts before any longer name that begins with it, so
            // the real file comes first and the temporary second.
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
    // This makes a folder at the very path to be written. The temporary file can still be written
    // beside it, but a file cannot be renamed onto a folder, so the failure comes at the last
    // step.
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
    // Six characters over thirteen: without truncation the file would read "secondversion".
    ASSERT_TRUE(Files::WriteAll(path, "second"));
    EXPECT_EQ(Files::ReadAll(path), "second");
    ASSERT_TRUE(Files::WriteAll(path, ""));
    EXPECT_TRUE(Files::Exists(path));
    // An empty file gives an optional holding "", which is different from the empty optional of a
    // failed read.
    EXPECT_EQ(Files::ReadAll(path), "");

    Files::SetFaultForTests(FileFault::FailWrite);
    std::string error;
    // Only the failure and its reason are checked. The file is written in place, so the old text
    // is not promised to survive as it is with WriteAtomic.
    EXPECT_FALSE(Files::WriteAll(path, "third", &error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
}

TEST_F(FilesTest, ReadErrorsNameTheFileAndTheReason) {
    std::string error;
    EXPECT_FALSE(Files::ReadAll(folder.File("missing.json"), &error).has_value());
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;

    // The first failure's text is still in here and would satisfy the last check by itself.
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
    // The first rename took the source away, so this one has nothing to move. It must also leave b
    // in place, as the Delete below expects to find it.
    EXPECT_FALSE(Files::Rename(a, b, &error));
    EXPECT_FALSE(error.empty());

    EXPECT_TRUE(Files::Delete(b));
    EXPECT_FALSE(Files::Exists(b));
    EXPECT_FALSE(Files::Delete(b)) << "nothing left to delete";
    // The folder is empty by now, so a plain remove() would succeed on it. Delete has to refuse
    // because it is a folder, not because it is full.
    EXPECT_FALSE(Files::Delete(folder.Path()));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
}

TEST_F(FilesTest, FilesLeftByAKilledWriterWithTheSameProcessIdNeverBlockAWrite) {
    // In a container every launch can get the same process id: the names an earlier launch's
    // killed writes left behind are exactly the ones a counter from 0 would pick again.
    const std::string path = folder.File("save.json");
    const std::string pid = std::to_string(::getpid());
    // Occupies the suffixes 0 to 999 under this process's own id, so a writer that counts up from
    // 0 would meet a taken name on each of the ten writes below.
    for (int n = 0; n < 1000; ++n) ASSERT_TRUE(Files::WriteAll(path + ".tmp-" + pid + "-" + std::to_string(n), "stale"));
    for (int i = 0; i < 10; ++i) {
        std::string error;
        ASSERT_TRUE(Files::WriteAtomic(path, "write " + std::to_string(i), &error)) << error;
    }
    EXPECT_EQ(Files::ReadAll(path), "write 9");
    // The 1000 stale files plus save.json. Ten uncollected temporaries would make it 1011, and a
    // write that swept away the stale ones would make it less.
    EXPECT_EQ(folder.Entries().size(), 1001u) << "each write cleans up its own temporary file";
}

TEST_F(FilesTest, RemoveTemporariesTakesOnlyWhatAnInterruptedWriteLeft) {
    struct Entry {
        const char* name;
        bool folder;
        bool removed;
    };
    // Only a regular file whose name begins with the whole of "save.json.tmp-" may go.
    // "save.jsonx.tmp-1" shares the first nine letters but not that prefix, and the folder has the
    // prefix but is no file, which leaves two.
    const Entry entries[] = {
        {"save.json", false, false},
        {"save.json.bad-20240101-120000", false, false},
        {"save.json.tmp-4242-0", false, true},  // the old naming scheme
        {"save.json.tmp-Ab3xZ9", false, true},  // the current one
        {"save.json.tmp-folder", true, false},  // not a file a write could have left
        {"save.jsonx.tmp-1", false, false},
        {"prefs.json.tmp-1-0", false, false},  // another file's: removed through its own path
        {"notes.txt", false, false},
    };
    for (const Entry& e : entries) {
        if (e.folder) {
            ASSERT_TRUE(Files::CreateFolders(folder.File(e.name)));
        } else {
            // Each file holds its own name, so the check after the removal can tell that save.json
            // kept its contents.
            ASSERT_TRUE(Files::WriteAll(folder.File(e.name), e.name));
        }
    }
    EXPECT_EQ(Files::RemoveTemporaries(folder.File("save.json")), 2);
    for (const Entry& e : entries)
        EXPECT_EQ(std::filesystem::exists(folder.File(e.name)), !e.removed) << e.name;
    EXPECT_EQ(Files::ReadAll(folder.File("save.json")), "save.json");
    EXPECT_EQ(Files::RemoveTemporaries(folder.File("missing/save.json")), 0) << "a missing folder is not an error";
}

TEST_F(FilesTest, AFailedFolderSyncAfterTheRenameIsStillAWrite) {
    // The rename has made the new text the file; reporting it as lost would be false.
    const std::string path = folder.File("save.json");
    ASSERT_TRUE(Files::WriteAtomic(path, "old"));
    Files::SetFaultForTests(FileFault::FailFolderSync);
    // Starts after the first write, so the single line expected below can only come from the
    // second.
    LogCapture log;
    std::string error;
    EXPECT_TRUE(Files::WriteAtomic(path, "new", &error)) << error;
    EXPECT_EQ(Files::ReadAll(path), "new");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save.json"});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("cannot sync folder")) << log.Lines()[0];
}

TEST_F(FilesTest, KindOfTellsAFileFromAFolderFromNothing) {
    ASSERT_TRUE(Files::WriteAll(folder.File("a.txt"), "x"));
    ASSERT_TRUE(Files::CreateFolders(folder.File("sub")));
    EXPECT_EQ(Files::KindOf(folder.File("a.txt")), PathKind::File);
    EXPECT_EQ(Files::KindOf(folder.File("sub")), PathKind::Folder);
    EXPECT_EQ(Files::KindOf(folder.File("none")), PathKind::Missing);
    // A path that goes through a file fails with "not a directory" rather than "no such file";
    // both count as Missing.
    EXPECT_EQ(Files::KindOf(folder.File("a.txt/below")), PathKind::Missing);
    // A device exists but is neither a regular file nor a folder.
    EXPECT_EQ(Files::KindOf("/dev/null"), PathKind::Other);
}

TEST_F(FilesTest, WriteAtomicThroughASymbolicLinkReplacesTheFileItLeadsTo) {
    struct Case {
        const char* name;
        // A relative target is resolved from the folder that holds the link, hence the leading
        // "../". "ABS" stands for the test folder's path, known only at run time.
        const char* link;    // what save.json in "game/" points to
        const char* target;  // the file that must be written, from the test folder
    };
    const Case cases[] = {
        {"an absolute link to another folder", "ABS/real/save.json", "real/save.json"},
        {"a relative link", "../real/save.json", "real/save.json"},
        {"a chain of links", "../chain/second.json", "real/save.json"},
        {"a link to a file not made yet", "../real/new.json", "real/new.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.File("game"));
        std::filesystem::create_directories(folder.File("real"));
        std::filesystem::create_directories(folder.File("chain"));
        ASSERT_TRUE(Files::WriteAll(folder.File("real/save.json"), "old"));
        std::filesystem::create_symlink("../real/save.json", folder.File("chain/second.json"));
        std::string link = c.link;
        // Dropping three characters keeps the slash: "ABS/real/save.json" becomes the folder's
        // path followed by "/real/save.json".
        if (link.starts_with("ABS/")) link = folder.Path() + link.substr(3);
        // Creating a link does not require its target to exist, which is how the last case gets a
        // link to a file not made yet.
        std::filesystem::create_symlink(link, folder.File("game/save.json"));

        std::string error;
        ASSERT_TRUE(Files::WriteAtomic(folder.File("game/save.json"), "new", &error)) << error;
        // A rename onto the link's own path would put a regular file in its place and leave the
        // target old.
        EXPECT_TRUE(std::filesystem::is_symlink(folder.File("game/save.json"))) << "the link stays a link";
        EXPECT_EQ(Files::ReadAll(folder.File(c.target)), "new");
        EXPECT_EQ(Files::ReadAll(folder.File("game/save.json")), "new");
        // Both sides are normalized, so a result spelled "game/../real/save.json" still equals
        // "real/save.json".
        EXPECT_EQ(std::filesystem::path(Files::ResolveLinks(folder.File("game/save.json"))).lexically_normal(),
                  std::filesystem::path(folder.File(c.target)).lexically_normal());
        // A temporary could be left beside the link, the middle link or the target, so all three
        // folders are searched.
        for (const char* sub : {"game", "real", "chain"})
            for (const auto& e : std::filesystem::directory_iterator(folder.File(sub)))
                EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
    }
}

TEST_F(FilesTest, ARemovedTemporaryIsTheOneBesideTheFileALinkLeadsTo) {
    std::filesystem::create_directories(folder.File("game"));
    std::filesystem::create_directories(folder.File("real"));
    ASSERT_TRUE(Files::WriteAll(folder.File("real/save.json"), "{}"));
    ASSERT_TRUE(Files::WriteAll(folder.File("real/save.json.tmp-AbC123"), "half"));
    std::filesystem::create_symlink("../real/save.json", folder.File("game/save.json"));
    // The link's own folder holds no temporary, so a count of 1 shows that the search followed the
    // link into "real".
    EXPECT_EQ(Files::RemoveTemporaries(folder.File("game/save.json")), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.File("real/save.json.tmp-AbC123")));
    EXPECT_EQ(Files::ReadAll(folder.File("real/save.json")), "{}");
}

TEST(FilesJoin, UsesExactlyOneSlash) {
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;
    };
    // Slashes on either side of the joint collapse into one. An empty folder adds none, so a
    // relative name stays relative; "/" stays the root; an empty name leaves no slash at the end.
    const Case cases[] = {
        {"data", "save.json", "data/save.json"},   {"data/", "save.json", "data/save.json"},
        {"data//", "/save.json", "data/save.json"}, {"", "save.json", "save.json"},
        {"/", "save.json", "/save.json"},           {"data", "", "data"},
    };
    for (const Case& c : cases) EXPECT_EQ(Files::Join(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
}

}  // namespace
}  // namespace oink
