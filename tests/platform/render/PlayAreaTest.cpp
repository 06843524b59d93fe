// Letterboxing the play area, the view around it and the default window's shape.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/PlayArea.h"

namespace oink {
namespace {

TEST(PlayAreaTest, AnyOutputGetsTheLargestCentredSupportedShape) {
    struct Case {
        const char* name;
        int w, h;
        PlayArea expected;
    };
    // The supported widths run from 9:19.5 to 3:4 of the height. A 1000 x 1000 output is too wide,
    // so the area is 1000 * 3 / 4 = 750 wide with (1000 - 750) / 2 = 125 at the left; 900 x 3000
    // is too tall, so it is 900 * 19.5 / 9 = 1950 high with 525 above.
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

TEST(PlayAreaTest, TheViewWidensThePlayAreaToTheOutputUpToTheWidestShape) {
    struct Case {
        const char* name;
        int w, h;
        PlayArea expected;
    };
    // The view is never narrower than the play area and stops at twice the height: 2400 x 900
    // gives 1800 with bars of 300.
    const Case cases[] = {
        {"9:19.5: the play area", 1080, 2340, {0, 0, 1080, 2340}},
        {"3:4: the play area", 1440, 1920, {0, 0, 1440, 1920}},
        {"taller than any phone: only the play area", 900, 3000, {0, 525, 900, 1950}},
        {"16:9: the whole output", 1600, 900, {0, 0, 1600, 900}},
        {"2:1: the whole output", 1800, 900, {0, 0, 1800, 900}},
        {"wider than 2:1: bars past the widest view", 2400, 900, {300, 0, 1800, 900}},
        {"an odd pixel goes to the right", 1601, 900, {0, 0, 1601, 900}},
        {"empty", 0, 100, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const PlayArea view = FitView(c.w, c.h);
        EXPECT_EQ(view, c.expected) << c.name;
        const PlayArea area = FitPlayArea(c.w, c.h);
        EXPECT_GE(area.x - view.x, 0) << c.name << ": the play area lies inside the view";
        EXPECT_LE(area.x + area.width, view.x + view.width) << c.name;
        // The two side strips may differ by one pixel: at 1600 x 900 the play area is 675 wide and
        // the 925 pixels left over cannot be halved.
        EXPECT_LE(std::abs((area.x - view.x) - (view.x + view.width - area.x - area.width)), 1)
            << c.name << ": in its middle";
    }
}

TEST(PlayAreaTest, TheDefaultWindowIsATallPhoneAt85PercentOfTheDesktop) {
    int w = 0, h = 0;
    // The height leads: 1040 * 0.85 = 884, and 884 * 9 / 19.5 = 408. On the 300 wide desktop that
    // width would not fit, so the height follows from it: 300 * 19.5 / 9 = 650.
    DefaultWindowSize(1920, 1040, w, h);
    EXPECT_EQ(h, 884);
    EXPECT_EQ(w, 408);
    DefaultWindowSize(300, 2000, w, h);  // a narrow desktop limits the width instead
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 650);
}

TEST(PlayAreaTest, OutputPointsMapToPlayAreaPixels) {
    // The area begins at x = 125 here, so output x = 125 becomes 0 and x = 50 becomes -75: points
    // in a bar are not clamped to the edge.
    const PlayArea area = FitPlayArea(1000, 1000);
    EXPECT_EQ(area.FromOutput({125, 10}), (Vec2{0, 10}));
    EXPECT_LT(area.FromOutput({50, 10}).x, 0.0f) << "a bar is outside the play area";
}

}  // namespace
}  // namespace oink
