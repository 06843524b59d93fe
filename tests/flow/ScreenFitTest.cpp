// Fitting the camera and the side borders to the screen's shape.
#include <gtest/gtest.h>

#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"

namespace oink {
namespace {

bool Shown(GameHarness& h, const char* name) {
    const Object* o = h.Find(name);
    return o != nullptr && o->ActiveSelf();
}

struct ScreenCase {
    const char* name;
    int width;
    int height;
    float halfHeight;
    bool plainBorders;
};

const ScreenCase SCREENS[] = {
    {"ratio exactly 0.5634 hides every border", 5634, 10000, 8.1f, false},
    {"ratio 0.5 lies between the two marks", 1000, 2000, 9.279f, false},
    {"9:19.5 is at or below the tall mark", 1080, 2340, 10.0f, false},
    {"3:4 is at or above the short mark and shows the plain borders", 1080, 1440, 8.1f, true},
};

TEST(ScreenFit, HalfHeightAndBordersFollowTheScreenRatio) {
    for (const ScreenCase& c : SCREENS) {
        SCOPED_TRACE(c.name);
        HarnessOptions options;
        options.screenWidth = c.width;
        options.screenHeight = c.height;
        GameHarness h(options);
        h.Frames(2);  // the controller fits the screen one frame after its first
        EXPECT_NEAR(h.GetSession().Scene().camera->orthographicSize, c.halfHeight, 1e-3f);
        EXPECT_EQ(Shown(h, "border_left"), c.plainBorders);
        EXPECT_EQ(Shown(h, "border_right"), c.plainBorders);
        if (!c.plainBorders) {
            EXPECT_FALSE(Shown(h, "border_left_gold"));
            EXPECT_FALSE(Shown(h, "border_right_gold"));
        }
    }
}

TEST(ScreenFit, ANarrowerScreenHidesBordersThatWereShown) {
    HarnessOptions options;
    options.screenWidth = 1080;
    options.screenHeight = 1440;
    GameHarness h(options);
    h.Frames(2);
    ASSERT_TRUE(Shown(h, "border_left"));
    h.Screen().Resize(1000, 2000);
    h.GetManager().ScreenResolutionAdjustment();
    EXPECT_FALSE(Shown(h, "border_left"));
    EXPECT_FALSE(Shown(h, "border_right"));
    EXPECT_FALSE(Shown(h, "border_left_gold"));
    EXPECT_FALSE(Shown(h, "border_right_gold"));
    EXPECT_NEAR(h.GetSession().Scene().camera->orthographicSize, 9.279f, 1e-3f);
}

TEST(ScreenFit, AResizedWindowIsFittedAgainInTheNextFrameAndBackAgain) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    const Camera& camera = *h.GetSession().Scene().camera;
    ASSERT_NEAR(camera.orthographicSize, 10.0f, 1e-3f);
    h.Screen().Resize(1440, 1920);  // a window dragged wider, or F11 on a 4:3 desktop
    h.Frames(1);
    EXPECT_NEAR(camera.orthographicSize, 8.1f, 1e-3f);
    EXPECT_TRUE(Shown(h, "border_left"));
    h.Screen().Resize(1080, 2340);
    h.Frames(1);
    EXPECT_NEAR(camera.orthographicSize, 10.0f, 1e-3f);
    EXPECT_FALSE(Shown(h, "border_left"));
}

}  // namespace
}  // namespace oink
