// The pig catalogue: its dictionary, and the pigs a new save owns after the first start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "harness/GameHarness.h"
#include "platform/core/World.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "play/Pig.h"
#include "play/PigIDList.h"
#include "save/SaveManager.h"
#include "ui/UIScript.h"

namespace oink {
namespace {

// Copies the dictionary into an ordered map, so that two snapshots can be compared with ==. The
// comparison covers the ids and the addresses of the pigs, so a rebuilt dictionary pointing at
// other Pig objects would differ. The pointers own nothing and hold only while the pigs live.
std::map<std::string, const Pig*> Snapshot(const PigIDList& list) {
    std::map<std::string, const Pig*> m;
    for (const auto& [id, pig] : list.PigDict) m[id] = pig.Get();
    return m;
}

TEST(Catalogue, InitializingAgainGivesTheSameDictionary) {
    GameHarness h;
    h.Frames(1);
    const PigIDListRef& pigs = h.GetUI().Pigs();
    ASSERT_TRUE(pigs);
    const auto first = Snapshot(*pigs);
    // Equal sizes mean that no pig of the list was left out or merged with another under one id.
    EXPECT_EQ(first.size(), pigs->PigList.size());
    ASSERT_TRUE(first.contains("pig"));
    EXPECT_EQ(first.at("pig")->PigID(), "pig");
    // The dictionary is already filled here, so a second run must not take the pigs' own ids for
    // duplicates.
    EXPECT_TRUE(pigs->Initialize());
    EXPECT_EQ(Snapshot(*pigs), first);
}

TEST(Catalogue, ADuplicateIdIsRefusedAndTheFirstPigKeepsIt) {
    LogCapture log;
    World world;
    PigIDList list;
    for (const char* name : {"first", "second"}) {
        Pig& pig = world.CreateObject(name).AddComponent<Pig>();
        pig.pigID = "twin";
        // The order of PigList decides which of the two twins comes first and so keeps the id.
        list.PigList.emplace_back(&pig);
    }
    EXPECT_FALSE(list.Initialize());
    ASSERT_EQ(list.PigDict.size(), 1u);
    EXPECT_EQ(&list.Find("twin")->GetObject(), world.FindObject("first"));
    EXPECT_TRUE(log.Contains("twin"));
}

// A set hides repeats, which is why the test below also compares the size of pigsUnlocked.
std::set<std::string> Owned(SaveManager& save) {
    std::set<std::string> ids;
    for (const PigSaveData& pig : save.CurrentSaveFile().pigsUnlocked) ids.insert(pig.PigID);
    return ids;
}

TEST(Catalogue, ANewSaveOwnsTheStartingPigsThePigsOutsideTheGachaAndNothingIsWrittenForThemAgain) {
    const std::string folder = MakeTempFolder("oink-owned");
    HarnessOptions options;
    options.dataFolder = folder;
    options.appVersion = NEW_SAVE_VERSION;  // no version update to write on the later start
    std::set<std::string> expected(STARTING_PIGS.begin(), STARTING_PIGS.end());
    std::filesystem::file_time_type written;
    {
        GameHarness h(options);
        h.Frames(2);
        for (const PigEntry& pig : h.GetSession().GetContent().pigs)
            if (pig.rarity == Rarity::PurchaseOnly || pig.id == "capitalistpig") expected.insert(pig.id);
        // At least two ids must come on top of the starting pigs; with just one, the sizes would
        // be equal and the check would fail.
        ASSERT_GT(expected.size(), STARTING_PIGS.size() + 1) << "the catalogue has pigs outside the gacha";
        EXPECT_EQ(Owned(h.GetSave()), expected);
        EXPECT_EQ(h.GetSave().CurrentSaveFile().pigsUnlocked.size(), expected.size()) << "each pig once";
        ASSERT_TRUE(Files::Exists(h.SavePath())) << "the new pigs are written at once";
        // Read while the first harness is still alive, so a write during its shutdown would count
        // as a change too.
        written = std::filesystem::last_write_time(h.SavePath());
    }
    {
        GameHarness h(options);
        h.Frames(30);
        EXPECT_EQ(Owned(h.GetSave()), expected);
        EXPECT_EQ(h.GetSave().CurrentSaveFile().pigsUnlocked.size(), expected.size());
        EXPECT_EQ(std::filesystem::last_write_time(h.SavePath()), written) << "nothing to write on a later start";
    }
    RemoveFolder(folder);
}

}  // namespace
}  // namespace oink
