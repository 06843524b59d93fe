// The data-folder lock: one holder at a time, across processes, and never stale after a crash.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/io/DataFolderLock.h"
#include "platform/io/TempFolder.h"

namespace oink {
namespace {

// Takes the lock by constructing DataFolderLock on a folder, which is created if need be, and
// reads the outcome from the object. A lock ends with its object or with its process, and a taker
// who is turned away learns the holder's process id.
TEST(DataFolderLock, OneHolderAtATimeAndTheFolderIsMadeIfMissing) {
    test::TempFolder folder;
    const std::string data = folder.File("not/yet");
    auto first = std::make_unique<DataFolderLock>(data);
    ASSERT_EQ(first->State(), DataFolderLock::Result::Held) << first->Error();
    {
        DataFolderLock second(data);
        EXPECT_EQ(second.State(), DataFolderLock::Result::InUse);
        // The lock also shuts out a second object in the same process, so the holder named is this
        // process itself.
        EXPECT_EQ(second.Holder(), static_cast<long>(::getpid()));
    }
    first.reset();
    DataFolderLock third(data);
    EXPECT_TRUE(third.Held()) << "released with its holder";
}

TEST(DataFolderLock, AKilledHolderLeavesNoStaleLock) {
    test::TempFolder folder;
    // Carries one byte from the child once it has tried for the lock; without that wait the parent
    // could get there first.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock lock(folder.Path());
        const char held = lock.Held() ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        // Holds the lock until SIGKILL, which runs no destructor, so the release is left to the
        // system.
        for (;;) ::pause();
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(held, 'y');
    {
        DataFolderLock mine(folder.Path());
        EXPECT_EQ(mine.State(), DataFolderLock::Result::InUse);
        EXPECT_EQ(mine.Holder(), static_cast<long>(child));
    }
    ::kill(child, SIGKILL);
    // kill only sends the signal; waiting makes sure the child has ended before the lock is tried
    // again.
    int status = 0;
    ::waitpid(child, &status, 0);
    DataFolderLock after(folder.Path());
    EXPECT_TRUE(after.Held());
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsUnavailableNotInUse) {
    test::TempFolder folder;
    // A plain file where a parent folder should be.
    const std::string file = folder.File("plain-file");
    // creat returns the new file's descriptor, which is closed at once; if creat fails, close gets
    // -1 and the assertion fails as well.
    ASSERT_EQ(::close(::creat(file.c_str(), 0644)), 0);
    DataFolderLock lock(file + "/data");
    EXPECT_EQ(lock.State(), DataFolderLock::Result::Unavailable);
    EXPECT_FALSE(lock.Error().empty());
}

}  // namespace
}  // namespace oink
