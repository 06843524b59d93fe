// The level a scenario comes from: the current one with the progress's chance, else the one above.
#include <gtest/gtest.h>

#include "enemy/Difficulty.h"
#include "platform/math/Random.h"

namespace oink {
namespace {

using D = ScenarioDifficulty;

int SameLevelCount(D level, int progress, int draws) {
    Random random(42);
    int same = 0;
    for (int i = 0; i < draws; ++i) {
        const D got = Difficulty::GetDifficulty(level, progress, random);
        EXPECT_TRUE(got == level || static_cast<int>(got) == static_cast<int>(level) + 1);
        same += got == level ? 1 : 0;
    }
    return same;
}

TEST(Difficulty, ProgressIsTheChanceOfTheCurrentLevelAndHogwildStays) {
    EXPECT_EQ(SameLevelCount(D::Baby, 0, 500), 0) << "right after a rise, always the level above";
    EXPECT_EQ(SameLevelCount(D::Hard, 100, 500), 500);
    EXPECT_EQ(SameLevelCount(D::Medium, 101, 500), 500);
    EXPECT_EQ(SameLevelCount(D::Hogwild, 0, 500), 500);
    const int half = SameLevelCount(D::Easy, 50, 2000);
    EXPECT_GT(half, 900);
    EXPECT_LT(half, 1100);
    // r runs 0 to 99: a progress of 1 keeps the level only on r = 0.
    const int one = SameLevelCount(D::Easy, 1, 5000);
    EXPECT_GT(one, 20);
    EXPECT_LT(one, 90);
}

TEST(Difficulty, LevelsHaveTheirNames) {
    EXPECT_EQ(DifficultyName(D::Baby), "Baby");
    EXPECT_EQ(DifficultyName(D::Easy), "Easy");
    EXPECT_EQ(DifficultyName(D::Medium), "Medium");
    EXPECT_EQ(DifficultyName(D::Hard), "Hard");
    EXPECT_EQ(DifficultyName(D::Hogwild), "Hogwild");
}

}  // namespace
}  // namespace oink
