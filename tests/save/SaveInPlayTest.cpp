// Faults of a save as the player meets them in the game: the pigs counted as owned, and a save
// that owns no pig at all.
#include <gtest/gtest.h>

#include <string>

#include "collection/MenuTestKit.h"
#include "flow/Manager.h"
#include "platform/ui/Graphic.h"

namespace oink {
namespace {

TEST(SaveInPlay, APigTheCatalogueLacksCountsForNothingInTheListOrTheBank) {
    const std::vector<PigEntry>& pigs = CataloguePigs();
    ASSERT_GE(pigs.size(), 2u);
    // Every real pig but the last, and one the game does not know.
    Menu m([&](SaveFile& s) {
        s.pigsUnlocked.clear();
        for (std::size_t i = 0; i + 1 < pigs.size(); ++i) Own(s, pigs[i].id);
        Own(s, "retiredpig");
    });
    m.OpenPage();
    const std::string label = m.h.Find("UnlockedPigsText")->GetComponent<Text>()->text;
    EXPECT_EQ(label, std::to_string(pigs.size() - 1) + "/" + std::to_string(pigs.size()) + " Pigs");
    EXPECT_FALSE(m.h.GetManager().AreAllPigsUnlocked()) << "the last pig is still to be won";
    ASSERT_TRUE(m.save().UnlockPig(pigs.back().id));
    EXPECT_TRUE(m.h.GetManager().AreAllPigsUnlocked());
}

TEST(SaveInPlay, ASaveThatOwnsNoPigGetsTheStartingPigsAndPlaysItsCurrentOne) {
    Menu m([](SaveFile& s) {
        s.pigsUnlocked.clear();
        s.CurrentPig = "pig";
    });
    for (const char* id : STARTING_PIGS) EXPECT_TRUE(m.save().IsPigUnlocked(id)) << id;
    EXPECT_TRUE(m.save().IsPigUnlocked(m.save().CurrentPig()));
    ASSERT_TRUE(m.h.StartRun());
    EXPECT_TRUE(m.h.RunUntilState(Manager::GameState::GameStarted, 5.0));
}

}  // namespace
}  // namespace oink
