// The roll: which pool a draw lands in, which pigs each pool holds, and the first roll's rule.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "harness/GameHarness.h"
#include "piggybank/GachaManager.h"
#include "platform/core/World.h"
#include "play/Pig.h"
#include "save/SaveManager.h"
#include "scene/GameScene.h"
#include "ui/UIScript.h"

namespace oink {
namespace {

// Tests the roll at three levels: the static mapping from a draw to a pool, the pools built from
// the game's own catalogue, and long series of rolls whose results are counted. Tests on the real
// game fetch the scene's manager through this helper after reaching the menu. The small-catalogue
// tests instead build a manager in a bare world and hand it a few made-up pigs. The save's
// hasWonPigOnGacha flag decides whether a roll is held to the common pool.
GachaManager& Gacha(GameHarness& game) { return *game.GetSession().Scene().gacha; }

TEST(GachaRoll, DrawsAtTheThresholdsLandInTheHigherPool) {
    struct Case {
        float draw;
        GachaPool pool;
    };
    // A threshold belongs to the pool above it: 0.6999 is still common, 0.7 is uncommon, and 0.9
    // is rare. Both ends of the range, 0 and 1, must land in a pool too.
    const Case cases[] = {
        {0.0f, GachaPool::Common},    {0.6999f, GachaPool::Common},  {0.7f, GachaPool::Uncommon},
        {0.8999f, GachaPool::Uncommon}, {0.9f, GachaPool::Rare},     {1.0f, GachaPool::Rare},
    };
    for (const Case& c : cases) EXPECT_EQ(GachaManager::PoolOfDraw(c.draw), c.pool) << "draw " << c.draw;
    EXPECT_FLOAT_EQ(GachaManager::Chance(GachaPool::Common), 0.7f);
    // In float, 0.9f - 0.7f is not exactly 0.2f, so the upper two shares are compared with a
    // tolerance.
    EXPECT_NEAR(GachaManager::Chance(GachaPool::Uncommon), 0.2f, 1e-6f);
    EXPECT_NEAR(GachaManager::Chance(GachaPool::Rare), 0.1f, 1e-6f);
}

TEST(GachaRoll, PoolsKeepCatalogueOrderAndLeaveOutBaseAndPurchaseOnlyPigs) {
    GameHarness game;
    ASSERT_TRUE(game.ReachMenu());
    GachaManager& gacha = Gacha(game);
    std::map<GachaPool, std::vector<std::string>> expected;
    // PoolOf returns no value for a pig that is never rolled, which leaves it out here. Walking
    // the list in order also fixes the order the pools must keep.
    for (const Ref<Pig>& pig : game.GetUI().Pigs()->PigList)
        if (const auto pool = GachaManager::PoolOf(pig->Rarity())) expected[*pool].push_back(pig->PigID());
    for (const GachaPool pool : GACHA_POOLS) {
        std::vector<std::string> ids;
        for (const Ref<Pig>& pig : gacha.Pool(pool)) ids.push_back(pig->PigID());
        EXPECT_EQ(ids, expected[pool]) << GachaPoolName(pool);
        // Two empty lists would compare equal above, so emptiness needs its own check.
        EXPECT_FALSE(ids.empty());
    }
    // The expected lists come from PoolOf itself and would share a mistake in it; this pass checks
    // the rarities directly.
    for (const GachaPool pool : GACHA_POOLS)
        for (const Ref<Pig>& pig : gacha.Pool(pool)) {
            EXPECT_NE(pig->Rarity(), Rarity::Base) << pig->PigID();
            EXPECT_NE(pig->Rarity(), Rarity::PurchaseOnly) << pig->PigID();
        }
}

TEST(GachaRoll, TheFirstRollOfASaveIsCommonAndLaterOnesReachEveryPool) {
    GameHarness game;
    ASSERT_TRUE(game.ReachMenu());
    GachaManager& gacha = Gacha(game);
    SaveFile& save = game.GetSave().MutableSaveFile();
    ASSERT_FALSE(save.hasWonPigOnGacha);
    // Rolling does not set the flag, so all 300 rolls count as first rolls. Without the rule,
    // about 30 in 100 would come from the other pools.
    for (int i = 0; i < 300; ++i) {
        const Pig* pig = gacha.RollForPig();
        ASSERT_NE(pig, nullptr);
        EXPECT_EQ(pig->Rarity(), Rarity::Common) << "roll " << i << " gave " << pig->PigID();
    }
    save.hasWonPigOnGacha = true;
    std::map<GachaPool, int> counts;
    // With 4000 rolls the common share has a standard deviation of about 0.007, so the 0.04 margin
    // is more than five of them.
    const int rolls = 4000;
    for (int i = 0; i < rolls; ++i) {
        const Pig* pig = gacha.RollForPig();
        ASSERT_NE(pig, nullptr);
        const auto pool = GachaManager::PoolOf(pig->Rarity());
        ASSERT_TRUE(pool.has_value()) << pig->PigID() << " is never rolled";
        ++counts[*pool];
    }
    // 70 / 20 / 10 with room for chance: each within a few points of its share.
    EXPECT_NEAR(counts[GachaPool::Common] / double(rolls), 0.7, 0.04);
    EXPECT_NEAR(counts[GachaPool::Uncommon] / double(rolls), 0.2, 0.04);
    EXPECT_NEAR(counts[GachaPool::Rare] / double(rolls), 0.1, 0.03);
}

// A catalogue of hand-made definitions in a bare world, for pools the game's own content lacks.
class SmallCatalogue : public ::testing::Test {
protected:
    // Both tests add their pigs before calling Initialize on the catalogue and giving it to the
    // manager.
    Pig& Add(const std::string& id, Rarity rarity) {
        // Definitions live on inactive objects, as the catalogue's do.
        Object& o = world.CreateObject(id);
        o.SetActive(false);
        Pig& pig = o.AddComponent<Pig>();
        pig.pigID = id;
        pig.pigName = id;
        pig.rarity = rarity;
        catalogue->PigList.emplace_back(&pig);
        return pig;
    }
    World world;
    PigIDListRef catalogue = std::make_shared<PigIDList>();
};

TEST_F(SmallCatalogue, ANoRanksPigFillsTheUncommonPoolAlone) {
    Add("plain", Rarity::Common);
    Add("odd", Rarity::NoRanks);
    Add("shiny", Rarity::Rare);
    Add("starter", Rarity::Base);
    Add("bought", Rarity::PurchaseOnly);
    catalogue->Initialize();
    GachaManager& gacha = world.CreateObject("GachaManager").AddComponent<GachaManager>();
    gacha.Pigs = catalogue;
    // Lifts the first-roll rule; otherwise the 500 rolls would give "plain" alone and "odd" would
    // never be seen.
    SaveManager::Instance().MutableSaveFile().hasWonPigOnGacha = true;
    std::map<std::string, int> seen;
    for (int i = 0; i < 500; ++i) ++seen[gacha.RollForPig()->PigID()];
    EXPECT_EQ(gacha.Pool(GachaPool::Uncommon).size(), 1u);
    EXPECT_GT(seen["odd"], 0);
    // count does not insert a missing key, unlike the [] used for the pigs that are expected.
    EXPECT_EQ(seen.count("starter"), 0u);
    EXPECT_EQ(seen.count("bought"), 0u);
    EXPECT_EQ(seen["plain"] + seen["odd"] + seen["shiny"], 500);
}

TEST_F(SmallCatalogue, AnEmptyPoolGivesNoPigInsteadOfCrashing) {
    Add("shiny", Rarity::Rare);
    catalogue->Initialize();
    GachaManager& gacha = world.CreateObject("GachaManager").AddComponent<GachaManager>();
    gacha.Pigs = catalogue;
    // A new save rolls from the common pool, which this catalogue leaves empty.
    EXPECT_EQ(gacha.RollForPig(), nullptr);
}

}  // namespace
}  // namespace oink
