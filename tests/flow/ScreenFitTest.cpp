// Fitting the camera and the side borders to the screen's shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/RectTransform.h"

namespace oink {
namespace {

// Checks how the camera's half height, the side borders and the interface follow the
// width-to-height ratio of the screen. A shape is either given to the harness at the start or set
// later through Resize, after which a frame, or a direct call to the Manager, fits the view again.
// The later tests compare edges computed from the camera's height and half size, because a shorter
// view must keep its bottom edge in place.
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

// The ratio is width divided by height: 0.5634, 0.5, about 0.4615 and 0.75 in this order. At the
// wide end the half height stays at 8.1 and at the tall end at 10; between the marks it lies in
// between, as 9.279 does for 0.5.
const ScreenCase SCREENS[] = {
    {"ratio exactly 0.5634 hides every border", 5634, 10000, 8.1f, false},
    {"ratio 0.5 lies between the two marks", 1000, 2000, 9.279f, false},
    {"9:19.5 is at or below the tall mark", 1080, 2340, 10.0f, false},
    {"3:4 is at or above the short mark and shows the plain borders", 1080, 1440, 8.1f, true},
};

TEST(ScreenFit, HalfHeightAndBordersFollowTheScreenRatio) {
    for (const ScreenCase& c : SCREENS) {
        SCOPED_TRACE(c.name);
        GameHarness h(OnScreen({c.name, c.width, c.height}));
        h.Frames(2);  // the controller fits the screen one frame after its first
        EXPECT_NEAR(h.GetSession().Scene().camera->orthographicSize, c.halfHeight, 1e-3f);
        EXPECT_EQ(Shown(h, "border_left"), c.plainBorders);
        EXPECT_EQ(Shown(h, "border_right"), c.plainBorders);
        // The gold borders are checked only where the plain ones must be hidden, so a hidden plain
        // border cannot simply have been replaced by a gold one.
        if (!c.plainBorders) {
            EXPECT_FALSE(Shown(h, "border_left_gold"));
            EXPECT_FALSE(Shown(h, "border_right_gold"));
        }
    }
}

TEST(ScreenFit, ANarrowerScreenHidesBordersThatWereShown) {
    GameHarness h(OnScreen({"3:4", 1080, 1440}));
    h.Frames(2);
    ASSERT_TRUE(Shown(h, "border_left"));
    h.Screen().Resize(1000, 2000);
    // Called directly with no frame in between, so the checks see the work of this one call.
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
    // Returning to the tall shape must undo the change in full: the half height grows back and the
    // border shown a frame earlier is hidden.
    h.Screen().Resize(1080, 2340);
    h.Frames(1);
    EXPECT_NEAR(camera.orthographicSize, 10.0f, 1e-3f);
    EXPECT_FALSE(Shown(h, "border_left"));
}

// A wider screen shows a shorter view; the boat's hull sits near the bottom edge of the play view
// on the tallest screen, so that edge must not rise on any other shape.
TEST(ScreenFit, TheBottomEdgeOfTheViewIsTheSameOnEveryShape) {
    // The tallest shape comes first because it is the reference for the others. 9:16 is 0.5625,
    // just under the 0.5634 mark, and 3:4 is well above it.
    const ScreenShape shapes[] = {{"9:19.5", 1080, 2340}, {"9:16", 1080, 1920}, {"3:4", 1440, 1920}};
    float menuBottom[3], playBottom[3];
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(shapes[i].name);
        GameHarness h(OnScreen(shapes[i]));
        ASSERT_TRUE(h.ReachMenu());
        const Camera& camera = *h.GetSession().Scene().camera;
        // The bottom edge is the camera's height less its half height. Going from a half height of
        // 10 to 8.1, the camera must therefore stand 1.9 lower for the edge to stay where it was.
        menuBottom[i] = camera.GetTransform().Position().y - camera.orthographicSize;
        ASSERT_TRUE(h.StartRun());
        h.Seconds(2.0);  // past the glide down to the play framing
        playBottom[i] = camera.GetTransform().Position().y - camera.orthographicSize;
    }
    // Starts at 1, since entry 0 is what the others are measured against.
    for (int i = 1; i < 3; ++i) {
        SCOPED_TRACE(shapes[i].name);
        EXPECT_NEAR(menuBottom[i], menuBottom[0], 0.05f);
        EXPECT_NEAR(playBottom[i], playBottom[0], 0.05f);
    }
}

TEST(ScreenFit, AWindowMadeWiderWhileAtRestKeepsTheBottomEdgeAndTheOffscreenMarkerAboveTheTop) {
    GameHarness h;
    ASSERT_TRUE(h.ReachMenu());
    const Camera& camera = *h.GetSession().Scene().camera;
    const float bottom = camera.GetTransform().Position().y - camera.orthographicSize;
    const Object* marker = h.Find("Offscreen");
    ASSERT_NE(marker, nullptr);
    // The marker's distance from the top edge is kept, not its height. With the bottom edge held,
    // a half height going from 10 to 8.1 lowers the top by 2 x 1.9 = 3.8, and the marker has to
    // come down by as much.
    const float markerAboveTop =
        marker->GetTransform().Position().y - (camera.GetTransform().Position().y + camera.orthographicSize);
    h.Screen().Resize(1440, 1920);
    h.Frames(1);
    EXPECT_NEAR(camera.GetTransform().Position().y - camera.orthographicSize, bottom, 0.05f);
    EXPECT_NEAR(marker->GetTransform().Position().y - (camera.GetTransform().Position().y + camera.orthographicSize),
                markerAboveTop, 0.05f);
}

}  // namespace
// The space allowed to the two elements is the part of the screen between the posts, or the whole
// width where the posts lie outside it.
TEST(ScreenFit, TheCoinCounterAndThePauseButtonStandClearOfTheSidePosts) {
    for (const ScreenShape& shape :
         {ScreenShape{"3:4", 1440, 1920}, ScreenShape{"9:16", 1080, 1920}, ScreenShape{"9:19.5", 1080, 2340}}) {
        SCOPED_TRACE(shape.name);
        GameHarness h(OnScreen(shape));
        ASSERT_TRUE(h.ReachMenu());
        ASSERT_TRUE(h.StartRun());  // the pause button is shown from the start of a run
        const Camera& camera = *h.GetSession().Scene().camera;
        // The posts' inner faces on screen, about its middle.
        const float reach = h.GetSession().GetContent().tuning.world.wallX * camera.PixelsPerUnit(shape.height);
        // A value below zero means that the left post is off the screen. With a width of 1080 and
        // a reach of 600, for example, left is 540 - 600 = -60, and the lower bound becomes the
        // screen's own edge.
        const float left = 0.5f * static_cast<float>(shape.width) - reach;
        const float right = 0.5f * static_cast<float>(shape.width) + reach;
        for (const char* name : {"CoinCounter", "PauseButton"}) {
            const RectTransform* rect = h.Find(name)->GetComponent<RectTransform>();
            const Rect r = rect->ScreenRect(shape.width, shape.height);
            // Half a pixel of slack on both sides absorbs rounding in the computed rectangle.
            EXPECT_GE(r.x, std::max(0.0f, left) - 0.5f) << name;
            EXPECT_LE(r.x + r.width, std::min(static_cast<float>(shape.width), right) + 0.5f) << name;
            // Where no post stands in the screen, the element keeps its corner.
            if (left <= 0.0f) {
                // The absolute value lets one check serve both elements, whichever way their
                // offset points.
                EXPECT_EQ(std::fabs(rect->anchoredPosition.x), 40.0f) << name;
            }
        }
    }
}

}  // namespace oink
