// What a roll does to the balance and the pigs owned, in memory and on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "piggybank/GachaManager.h"
#include "piggybank/PiggyBankPurchase.h"
#include "platform/io/Files.h"
#include "play/Pig.h"
#include "save/SaveFileJson.h"
#include "save/SaveManager.h"
#include "scene/GameScene.h"

namespace oink {
namespace {

class PiggyBankPurchaseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.ReachMenu()); }
    void TearDown() override { Files::SetFaultForTests(FileFault::None); }

    GachaManager& Gacha() { return *game.GetSession().Scene().gacha; }
    SaveManager& Save() { return game.GetSave(); }
    void SetCoinks(int coinks) {
        Save().MutableSaveFile().coinksValue = coinks;
        ASSERT_TRUE(Save().SaveGame());
    }
    /// The record as the file on disk holds it.
    SaveFile OnDisk() { return Read(game.SavePath()); }
    static SaveFile Read(const std::string& path) {
        SaveFile file;
        std::string error;
        const auto text = Files::ReadAll(path);
        EXPECT_TRUE(text.has_value()) << path;
        EXPECT_TRUE(FromJson(text.value_or("{}"), file, error)) << error;
        return file;
    }
    static bool Owns(const SaveFile& file, const std::string& id) {
        for (const PigSaveData& p : file.pigsUnlocked)
            if (p.PigID == id) return true;
        return false;
    }
    std::vector<std::filesystem::path> Temporaries() {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(game.DataFolder()))
            if (entry.path().filename().string().starts_with("save.json.tmp-")) found.push_back(entry.path());
        return found;
    }

    GameHarness game;
};

TEST_F(PiggyBankPurchaseTest, NinetyNineCoinksBuyNothing) {
    SetCoinks(99);
    const SaveFile before = Save().CurrentSaveFile();
    const RollOutcome outcome = PiggyBankPurchase::BuyRoll(Gacha(), Save());
    EXPECT_FALSE(outcome.pig);
    EXPECT_EQ(Save().CurrentSaveFile(), before);
    EXPECT_EQ(OnDisk(), before);
}

TEST_F(PiggyBankPurchaseTest, ANewPigCostsOneHundredAndADuplicateEighty) {
    SetCoinks(100);
    const RollOutcome first = PiggyBankPurchase::BuyRoll(Gacha(), Save());
    ASSERT_TRUE(first.pig);
    EXPECT_FALSE(first.duplicate);
    EXPECT_TRUE(first.written);
    EXPECT_EQ(Save().CurrentSaveFile().coinksValue, 0);
    EXPECT_TRUE(Save().IsPigUnlocked(first.pig->PigID()));

    // Own every common pig: the next roll of this save (still a first-roll save) is a duplicate.
    for (const Ref<Pig>& pig : Gacha().Pool(GachaPool::Common)) (void)Save().UnlockPig(pig->PigID());
    const std::size_t owned = Save().CurrentSaveFile().pigsUnlocked.size();
    SetCoinks(100);
    const RollOutcome again = PiggyBankPurchase::BuyRoll(Gacha(), Save());
    ASSERT_TRUE(again.pig);
    EXPECT_TRUE(again.duplicate);
    EXPECT_EQ(Save().CurrentSaveFile().coinksValue, 20);
    EXPECT_EQ(Save().CurrentSaveFile().pigsUnlocked.size(), owned) << "a duplicate adds no record";
    EXPECT_EQ(OnDisk().coinksValue, 20);
}

TEST_F(PiggyBankPurchaseTest, ARollIsOneWriteWithTheCoinksAndThePigTogether) {
    SetCoinks(250);
    ASSERT_TRUE(Temporaries().empty());
    // Every write from here on is cut off by a crash just before it would have replaced the
    // file: each one leaves its text behind, so what is left is exactly what was written.
    Files::SetFaultForTests(FileFault::CrashBeforeRename);
    const RollOutcome outcome = PiggyBankPurchase::BuyRoll(Gacha(), Save());
    Files::SetFaultForTests(FileFault::None);
    ASSERT_TRUE(outcome.pig);
    const auto left = Temporaries();
    ASSERT_EQ(left.size(), 1u) << "one write per roll";
    const SaveFile written = Read(left.front().string());
    EXPECT_EQ(written.coinksValue, 150);
    EXPECT_TRUE(Owns(written, outcome.pig->PigID()));
    // The crash left the old file whole: neither the charge nor the pig reached it.
    const SaveFile old = OnDisk();
    EXPECT_EQ(old.coinksValue, 250);
    EXPECT_FALSE(Owns(old, outcome.pig->PigID()));
}

}  // namespace
}  // namespace oink
