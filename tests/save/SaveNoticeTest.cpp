// The notice that progress is not being kept: shown once when saving stops working, with the
// reason, gone after a few seconds, and shown from the start by a session that writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness/GameHarness.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/Files.h"
#include "platform/ui/Graphic.h"
#include "save/SaveManager.h"
#include "save/SaveNotice.h"

namespace oink {
namespace {

std::string Reason(GameHarness& game) {
    const Object* label = game.Find("SaveNoticeReason");
    return label != nullptr ? label->GetComponent<Text>()->text : "(no notice in the scene)";
}

struct FaultOff {
    ~FaultOff() { Files::SetFaultForTests(FileFault::None); }
};

TEST(SaveNotice, AFailingDiskIsToldOnceWithItsReasonAndTheNoticeGoes) {
    FaultOff off;
    GameHarness game;
    ASSERT_TRUE(game.ReachMenu());
    EXPECT_FALSE(game.Shown("SaveNotice")) << "nothing to tell while saves work";

    Files::SetFaultForTests(FileFault::FailWrite);
    game.GetSave().SetSaveField(SaveFields::MUSIC_ON, false, true);
    game.Frames(1);
    EXPECT_TRUE(game.Shown("SaveNotice"));
    EXPECT_EQ(Reason(game), "The disk is full.");
    game.Seconds(SaveNotice::SHOW_SECONDS + SaveNotice::FADE_SECONDS + 0.1);
    EXPECT_FALSE(game.Shown("SaveNotice")) << "it is brief";

    game.GetSave().SetSaveField(SaveFields::MUSIC_ON, true, true);
    game.Frames(1);
    EXPECT_FALSE(game.Shown("SaveNotice")) << "not again for every save that fails the same way";

    // Once a save works again, a later failure is news again.
    Files::SetFaultForTests(FileFault::None);
    ASSERT_TRUE(game.GetSave().SaveGame());
    Files::SetFaultForTests(FileFault::ReadOnlyFolder);
    EXPECT_FALSE(game.GetSave().SaveGame());
    game.Frames(1);
    EXPECT_TRUE(game.Shown("SaveNotice"));
    EXPECT_EQ(Reason(game), "The save folder is read-only.");
}

TEST(SaveNotice, ASessionOnAFolderItCannotLockSaysSoFromTheStart) {
    const std::string folder = MakeTempFolder("oink-notice");
    std::filesystem::create_directory(Files::Join(folder, DataFolderLock::FILE_NAME));
    {
        HarnessOptions options;
        options.dataFolder = folder;
        GameHarness game(options);
        game.Frames(2);
        EXPECT_TRUE(game.Shown("SaveNotice"));
        EXPECT_EQ(Reason(game), "The data folder cannot be locked.");
        ASSERT_TRUE(game.ReachMenu());
        game.GetSave().SetSaveField(SaveFields::MUSIC_ON, false, true);
        EXPECT_FALSE(Files::Exists(game.SavePath()));
    }
    RemoveFolder(folder);
}

}  // namespace
}  // namespace oink
