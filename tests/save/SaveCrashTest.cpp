// The save path killed for real: a child process runs the game's save manager in a write loop and
// is killed at a random moment, a few hundred times; after every kill the file must load whole
// and the games played must never have gone down.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Preferences.h"
#include "save/SaveFileJson.h"
#include "save/SaveManager.h"

namespace oink {
namespace {

constexpr int KILLS = 300;
constexpr int MAX_DELAY_MICROSECONDS = 3000;
constexpr std::uint32_t SEED = 20240611;

struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "oink-crash-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

// The game's start-up and then the end of one run after another, each written at once. With a
// `ready` pipe the child says when its start-up is done, so kills land in the write loop however
// slow the machine is.
[[noreturn]] void WriteLoop(const std::string& folder, int report, int ready = -1) {
    LogCapture quiet;
    Services services;
    services.application = std::make_unique<Application>(folder, "1.0");
    services.preferences = std::make_unique<MemoryPreferences>();
    World world(WorldConfig{}, std::move(services));
    SaveManager& save = world.CreateObject("SaveManager").AddComponent<SaveManager>();
    world.Frame(1.0 / 60);
    if (ready >= 0) (void)!::write(ready, "r", 1);
    for (bool first = true;; first = false) {
        save.UpdatePlayerProgress(7, 1, 1);
        if (first && report >= 0) {
            // Written means on disk: the file holds the run just added.
            SaveFile onDisk;
            std::string error;
            const bool read = FromJson(Files::ReadAll(save.SavePath()).value_or(""), onDisk, error);
            const char wrote = read && onDisk.TotalGamesPlayed == save.CurrentSaveFile().TotalGamesPlayed ? 'y' : 'n';
            (void)!::write(report, &wrote, 1);
            for (;;) ::pause();
        }
    }
}

/// A child in its write loop: returns once its start-up (the load and the tidying) is over.
pid_t StartWritingChild(const std::string& folder) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        WriteLoop(folder, -1, ready[1]);
    }
    ::close(ready[1]);
    pollfd wait{ready[0], POLLIN, 0};
    char byte = 0;
    if (child > 0 && (::poll(&wait, 1, 30000) != 1 || ::read(ready[0], &byte, 1) != 1)) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ready[0]);
        return -1;
    }
    ::close(ready[0]);
    return child;
}

void Kill(pid_t child) {
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

TEST(SaveCrash, KilledAtRandomMomentsTheSaveIsAlwaysWholeAndNeverGoesBack) {
    Folder folder;
    const std::string path = Files::Join(folder.path, "save.json");
    std::mt19937 random(SEED);
    std::uniform_int_distribution<int> delay(0, MAX_DELAY_MICROSECONDS);
    int played = 0;
    int leftTemporaries = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        const pid_t child = StartWritingChild(folder.path);
        ASSERT_GT(child, 0) << "kill " << kill << ": the child did not get through its start-up";
        ::usleep(static_cast<useconds_t>(delay(random)));
        Kill(child);

        for (const auto& e : std::filesystem::directory_iterator(folder.path)) {
            const std::string name = e.path().filename().string();
            leftTemporaries += name.starts_with("save.json.tmp-") ? 1 : 0;
            ASSERT_FALSE(name.starts_with("save.json.bad-")) << "kill " << kill << ": a whole save was taken for corrupt";
        }
        if (!Files::Exists(path)) {
            ASSERT_EQ(played, 0) << "kill " << kill << ": a save that existed is gone";
            continue;
        }
        SaveFile loaded;
        std::string error;
        ASSERT_TRUE(FromJson(Files::ReadAll(path).value_or(""), loaded, error)) << "kill " << kill << ": " << error;
        ASSERT_GE(loaded.TotalGamesPlayed, played) << "kill " << kill;
        played = loaded.TotalGamesPlayed;
    }
    EXPECT_GT(played, 0) << "the children got to write";
    EXPECT_LE(leftTemporaries, KILLS) << "each start removes what the kill before it left";
    // Informational: how often a kill landed between creating a temporary file and renaming it.
    RecordProperty("kills_that_left_a_temporary_file", leftTemporaries);

    // One more start tidies what the last kill left and loads what it wrote.
    const pid_t last = StartWritingChild(folder.path);
    ASSERT_GT(last, 0);
    ::usleep(MAX_DELAY_MICROSECONDS * 10);
    Kill(last);
    SaveFile loaded;
    std::string error;
    ASSERT_TRUE(FromJson(Files::ReadAll(path).value_or(""), loaded, error)) << error;
    EXPECT_GE(loaded.TotalGamesPlayed, played);
}

TEST(SaveCrash, ALaunchWithTheProcessIdOfAKilledOneStillWrites) {
    // What a container gives: every launch the same process id, and the temporary files of the
    // killed launch before it carrying that id, in the names a counter from 0 would pick again.
    Folder folder;
    for (int launch = 0; launch < 5; ++launch) {
        SCOPED_TRACE(launch);
        int go[2];
        int report[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            char byte = 0;
            if (::read(go[0], &byte, 1) != 1) std::_Exit(1);
            WriteLoop(folder.path, report[1]);
        }
        const std::string stale = Files::Join(folder.path, "save.json.tmp-" + std::to_string(child) + "-");
        for (int n = 0; n < 50; ++n) ASSERT_TRUE(Files::WriteAll(stale + std::to_string(n), "{\"coinksValue\":"));
        ASSERT_EQ(::write(go[1], "g", 1), 1);
        pollfd wait{report[0], POLLIN, 0};
        ASSERT_EQ(::poll(&wait, 1, 30000), 1) << "the child neither wrote nor failed";
        char wrote = 0;
        ASSERT_EQ(::read(report[0], &wrote, 1), 1);
        Kill(child);
        for (int fd : {go[0], go[1], report[0], report[1]}) ::close(fd);
        EXPECT_EQ(wrote, 'y') << "the first write of the launch was lost";
        EXPECT_FALSE(Files::Exists(stale + "0")) << "the stale temporary files are removed at load";
    }
}

}  // namespace
}  // namespace oink
