// Which oink set each pig uses: the default set until its unique oinks are earned and switched on,
// its own set when it has no ranks, and the default set for a pig that no set lists.
#include <gtest/gtest.h>

#include "collection/MenuTestKit.h"
#include "entities/EntityManager.h"

namespace oink {
namespace {

TEST(Oinks, EachPigUsesItsOwnSetOnlyWhenItHasEarnedItOrHasNoRanks) {
    struct Case {
        const char* name;
        Rarity rarity;
        int rank;
        bool oinkOn;
        bool own;
    };
    const Case cases[] = {
        {"a common pig at rank 1", Rarity::Common, 1, true, false},
        {"at rank 2 with its oinks switched off", Rarity::Common, 2, false, false},
        {"at rank 2 with them on", Rarity::Common, 2, true, true},
        {"a pig without ranks, switched off", Rarity::NoRanks, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = PigOf(c.rarity);
        Menu m([&](SaveFile& s) {
            Own(s, id, c.rank);
            s.pigsUnlocked.back().oinkOn = c.oinkOn;
        });
        EntityManager& em = m.h.GetEntities();
        const OinkRef own = em.GetOinkObjectByPigID(id);
        ASSERT_TRUE(own) << "the content lists " << id;
        EXPECT_EQ(m.pig(id).Oink(), c.own ? own : em.oinkList->oinks[0]);
        EXPECT_EQ(em.GetOinkByPigID(id), c.own ? own->oinks[0] : em.oinkList->oinks[0]->oinks[0]);
    }
}

TEST(Oinks, APigThatNoSetListsOinksWithTheDefaultSetRatherThanNotAtAll) {
    // The starting pigs are in no set; a saved rank above 1 would send them looking for one.
    Menu m([](SaveFile& s) {
        for (PigSaveData& pig : s.pigsUnlocked)
            if (pig.PigID == "pig") pig.PigLevel = 2;
    });
    EntityManager& em = m.h.GetEntities();
    ASSERT_FALSE(em.GetOinkObjectByPigID("pig"));
    EXPECT_EQ(m.pig("pig").Oink(), em.oinkList->oinks[0]);
    EXPECT_EQ(em.GetOinkByPigID("pig"), em.oinkList->oinks[0]->oinks[0]);
}

}  // namespace
}  // namespace oink
