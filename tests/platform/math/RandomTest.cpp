// The shared generator: integer ranges exclude the top, float ranges include both ends, and a
// seed gives the same sequence every time.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "platform/math/Random.h"

namespace oink {
namespace {

TEST(Random, IntegerRangesNeverYieldTheTop) {
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{0, 3}, {-5, -2}, {7, 8}, {0, 1}, {-1, 1}};
    Random random(1234);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::vector<int> seen(static_cast<std::size_t>(c.max - c.min), 0);
        for (int i = 0; i < 3000; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ++seen[static_cast<std::size_t>(v - c.min)];
        }
        // Every value comes up, about equally often.
        for (int count : seen) EXPECT_GT(count, 3000 / static_cast<int>(seen.size()) * 8 / 10);
    }
}

TEST(Random, EmptyAndExtremeIntegerRanges) {
    Random random(5);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(0, 0), 0) << "a list of one tip drawn from [0, count - 1) shows that tip";
    for (int i = 0; i < 1000; ++i) EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, FloatRangesReachBothEndsExactly) {
    // Seeds whose first 24-bit draw is all ones or all zeros (found by search).
    constexpr std::uint64_t TOP_SEED = 8280086;
    constexpr std::uint64_t BOTTOM_SEED = 15115159;
    EXPECT_EQ(Random(TOP_SEED).Value(), 1.0f);
    EXPECT_EQ(Random(BOTTOM_SEED).Value(), 0.0f);
    // min + (max - min) * 1 misses max in float arithmetic: above it here, below it next.
    EXPECT_EQ(Random(TOP_SEED).Range(-3.3f, 1.1f), 1.1f);
    EXPECT_EQ(Random(TOP_SEED).Range(-5.0f, 0.1f), 0.1f);
    EXPECT_EQ(Random(BOTTOM_SEED).Range(-3.3f, 1.1f), -3.3f);

    Random random(99);
    for (int i = 0; i < 10000; ++i) {
        const float v = random.Range(0.8f, 1.2f);
        ASSERT_GE(v, 0.8f);
        ASSERT_LE(v, 1.2f);
    }
}

TEST(Random, ASeedRepeatsItsSequence) {
    Random a(42);
    Random b(42);
    Random other(43);
    std::vector<std::uint64_t> first;
    bool differs = false;
    for (int i = 0; i < 64; ++i) {
        first.push_back(a.Next());
        EXPECT_EQ(b.Next(), first.back());
        differs = differs || other.Next() != first.back();
    }
    EXPECT_TRUE(differs);
    a.Seed(42);
    for (std::uint64_t expected : first) EXPECT_EQ(a.Next(), expected);
}

TEST(Random, InsideUnitSphereFillsTheBall) {
    Random random(7);
    int negativeZ = 0;
    int nearSurface = 0;
    int nearCentre = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vec3 p = random.InsideUnitSphere();
        ASSERT_LE(p.SqrLength(), 1.0f);
        negativeZ += p.z < 0.0f;
        nearSurface += p.Length() > 0.9f;
        nearCentre += p.Length() < 0.5f;
    }
    // Uniform in volume: a quarter of the points beyond radius 0.9 (1 - 0.9^3), an eighth inside 0.5.
    EXPECT_NEAR(negativeZ, 2000, 200);
    EXPECT_NEAR(nearSurface, 4000 * 0.271, 150);
    EXPECT_NEAR(nearCentre, 4000 * 0.125, 100);
}

}  // namespace
}  // namespace oink
