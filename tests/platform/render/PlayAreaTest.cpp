// Letterboxing the play area and the default window's shape.
#include <gtest/gtest.h>

#include "platform/render/PlayArea.h"

namespace oink {
namespace {

// Fits a play area between 3:4 and 9:19.5 into an output, sizes the default window and maps output
// points into the area. A 1000 x 1000 output is too wide, so it gets 1000 * 3 / 4 = 750 columns
// with 125 left on each side; an output without width gives an empty area.
TEST(PlayAreaTest, AnyOutputGetsTheLargestCentredSupportedShape) {
    struct Case {
        const char* name;
        int w, h;
        PlayArea expected;
    };
    const Case cases[] = {
        {"9:19.5 fills", 1080, 2340, {0, 0, 1080, 2340}},
        {"9:16 fills", 1080, 1920, {0, 0, 1080, 1920}},
        {"3:4 fills", 1536, 2048, {0, 0, 1536, 2048}},
        {"square: bars left and right", 1000, 1000, {125, 0, 750, 1000}},
        {"landscape desktop", 1920, 1080, {555, 0, 810, 1080}},
        {"taller than any phone: bars above and below", 900, 3000, {0, 525, 900, 1950}},
        {"empty", 0, 100, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(FitPlayArea(c.w, c.h), c.expected) << c.name;
}

TEST(PlayAreaTest, TheDefaultWindowIsATallPhoneAt85PercentOfTheDesktop) {
    int w = 0, h = 0;
    // 85% of 1040 is 884, and 884 * 9 / 19.5 is 408.
    DefaultWindowSize(1920, 1040, w, h);
    EXPECT_EQ(h, 884);
    EXPECT_EQ(w, 408);
    // 85% of 2000 would need about 785 columns, so the full width of 300 decides and 300 * 19.5 /
    // 9 gives 650.
    DefaultWindowSize(300, 2000, w, h);  // a narrow desktop limits the width instead
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 650);
}

TEST(PlayAreaTest, OutputPointsMapToPlayAreaPixels) {
    // The left bar is 125 wide, so x = 125 maps to 0 and x = 50 to -75.
    const PlayArea area = FitPlayArea(1000, 1000);
    EXPECT_EQ(area.FromOutput({125, 10}), (Vec2{0, 10}));
    EXPECT_LT(area.FromOutput({50, 10}).x, 0.0f) << "a bar is outside the play area";
}

}  // namespace
}  // namespace oink
