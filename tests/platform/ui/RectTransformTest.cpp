// Anchor layout, nesting under scaled parents, and canvas scaling on the supported screen shapes.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/World.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace oink {
namespace {

// Checks where anchored elements end up, in canvas units from the bottom left and in pixels from
// the top left, against rectangles worked out by hand. Canvas scaling is checked on several screen
// shapes, since element positions in pixels rest on it. Other tests ask the same object again
// after an edit, a move to another parent or a new screen size, and expect the answer of a fresh
// computation. ExpectRect compares the four numbers one by one, so a failure names the case and
// the side that is off; a tolerance of zero demands equality.
void ExpectRect(const Rect& got, const Rect& want, const char* what, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.width, want.width, tolerance) << what;
    EXPECT_NEAR(got.height, want.height, tolerance) << what;
}

// The null backend stands in for a screen of w x h pixels, so a test can choose the shape without
// opening a display.
World MakeWorld(int w, int h) {
    Services s;
    s.render = std::make_unique<NullRenderBackend>(w, h);
    return World({}, std::move(s));
}

// An element's size is the span between its anchors plus its size offset, and its pivot sits at
// the same fraction of that span, moved by the position. In the last case the anchors span x 270
// to 810, so the width is 540 + 10 = 550 and the left edge 270 + 5 = 275. Its pivot is at the top,
// so the bottom edge is 1170 - 5 - 40 = 1125.
TEST(RectTransformTest, AnchorsPivotAndOffsetPlaceTheElementInItsCanvas) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    // The canvas is 1080 x 2340 units on the default 1080 x 2340 screen.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {490, 1120, 100, 100}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 2270, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {20, 30, 1040, 2280}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {0, 200}, {0, 100, 1080, 200}},
        {"pivot at its right foot", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {200, 100}, {340, 1170, 200, 100}},
        {"stretched, pivot off centre, offset", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 1}, {5, -5}, {10, 40},
         {275, 1125, 550, 40}},
    };
    for (const Case& c : cases) {
        // A new world for every row, so no element or canvas is left over from the row before.
        World world;
        Object& canvasObject = world.CreateObject("canvas");
        canvasObject.AddComponent<Canvas>();
        Object& element = world.CreateObject("element", &canvasObject.GetTransform());
        auto& rt = element.AddComponent<RectTransform>();
        rt.Set(c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        ExpectRect(rt.CanvasRect(), c.expected, c.name);
    }
}

TEST(RectTransformTest, ChildrenFollowTheirParentsRectScaleAndPlainContainers) {
    World world;
    Object& canvasObject = world.CreateObject("canvas");
    canvasObject.AddComponent<Canvas>();
    Object& panel = world.CreateObject("panel", &canvasObject.GetTransform());
    panel.AddComponent<RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300});
    // A plain object between two elements fills its parent.
    Object& group = world.CreateObject("group", &panel.GetTransform());
    Object& child = world.CreateObject("child", &group.GetTransform());
    auto& rt = child.AddComponent<RectTransform>();
    // Pinned to the top-right corner of the group, which takes the panel's rectangle. That corner
    // is (100 + 400, 200 + 300), so a 50 x 50 child starts at (450, 450).
    rt.Set({1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});
    ExpectRect(rt.CanvasRect(), {450, 450, 50, 50}, "top-right of the panel");

    // Scaling the panel about its pivot (its bottom-left corner) carries the child along.
    panel.GetTransform().SetLocalScale({2, 2, 1});
    // The child's corner lies (350, 250) from the panel's pivot. Doubled, that is (700, 500), and
    // added to the pivot at (100, 200) it gives (800, 700); the size doubles too.
    ExpectRect(rt.CanvasRect(), {800, 700, 100, 100}, "under a parent scaled twice");
}

TEST(RectTransformTest, ScreenRectIsInPixelsFromTheTopLeft) {
    World world = MakeWorld(540, 1170);  // half the reference: half a pixel per unit
    Object& canvasObject = world.CreateObject("canvas");
    canvasObject.AddComponent<Canvas>();
    Object& element = world.CreateObject("element", &canvasObject.GetTransform());
    auto& rt = element.AddComponent<RectTransform>();
    // The top-left corner lies 100 units in and 40 down from the canvas's top left. Half a pixel
    // per unit makes that (50, 20), and 200 x 80 units become 100 x 40 pixels.
    rt.Set({0, 1}, {0, 1}, {0, 1}, {100, -40}, {200, 80});
    ExpectRect(rt.ScreenRect(540, 1170), {50, 20, 100, 40}, "top-left element");
}

// A RectChain keeps what it learnt between calls, while the static RectTransform functions serve
// as the reference that starts anew. The test changes one input after another and demands
// identical results from both, so a value the chain fails to compare shows up as a stale
// rectangle.
TEST(RectTransformTest, AKeptChainMeasuresExactlyAsAFreshWalkAndFollowsMovesAndEdits) {
    World world = MakeWorld(720, 1600);
    Object& canvasObject = world.CreateObject("canvas");
    canvasObject.AddComponent<Canvas>();
    Object& panel = world.CreateObject("panel", &canvasObject.GetTransform());
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.Set({0.1f, 0.2f}, {0.9f, 0.7f}, {0.3f, 0.6f}, {13, -7}, {-20, 40});
    Object& other = world.CreateObject("other", &canvasObject.GetTransform());
    other.AddComponent<RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, {300, 500}, {250, 170});
    Object& plain = world.CreateObject("plain", &panel.GetTransform());
    Object& element = world.CreateObject("element", &plain.GetTransform());
    auto& rt = element.AddComponent<RectTransform>();
    rt.Set({0.25f, 0}, {0.75f, 1}, {1, 0}, {3, 9}, {-11, -33});
    element.GetTransform().SetLocalRotation(17.0f);

    // One chain serves the whole test. A new one for every step would have nothing kept, and stale
    // answers could not show.
    RectChain chain;
    int screenW = 720, screenH = 1600;
    // Captures by reference, so it sees later changes to screenW and screenH. It compares the
    // local rectangle, the placement's bounds and the screen rectangle, since one of them could be
    // stale while the others are right.
    auto expectSame = [&](const char* what) {
        // Exactly equal: the same numbers through the same arithmetic.
        ExpectRect(chain.LocalRectOf(element.GetTransform(), screenW, screenH),
                   RectTransform::LocalRectOf(element.GetTransform(), screenW, screenH), what, 0.0f);
        ExpectRect(chain.PlacementOf(element.GetTransform(), screenW, screenH).Bounds(),
                   RectTransform::PlacementOf(element.GetTransform(), screenW, screenH).Bounds(), what, 0.0f);
        ExpectRect(chain.ScreenRect(rt, screenW, screenH), rt.ScreenRect(screenW, screenH), what, 0.0f);
    };
    expectSame("first measure");
    panelRect.sizeDelta = {60, -15};  // numbers are read afresh every time
    panel.GetTransform().SetLocalScale({1.5f, 0.5f, 1});
    expectSame("after the parent's size and scale changed");
    // Moves the container, not the element. The element's own parent stays the same, so the chain
    // has to notice a change further up.
    plain.GetTransform().SetParent(&other.GetTransform(), false);
    expectSame("moved under another parent");
    plain.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 5}, {-50, -10});
    expectSame("a plain container became an element");

    // The chain keeps its last answer while nothing it reads has changed: each edit, at any
    // level and with no change to the hierarchy, must show at once, in the placement and on screen.
    auto& plainRect = *plain.GetComponent<RectTransform>();
    auto& canvas = *canvasObject.GetComponent<Canvas>();
    // Rows run in order on the same objects and their effects add up. Each lambda has its own
    // type, and std::function lets them share one array.
    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"the element's anchors", [&] { rt.anchorMin = {0.1f, 0.3f}; rt.anchorMax = {0.6f, 0.9f}; }},
        {"the element's pivot", [&] { rt.pivot = {0.2f, 0.7f}; }},
        {"the element's position", [&] { rt.anchoredPosition = {-4, 21}; }},
        {"the element's size", [&] { rt.sizeDelta = {8, -2}; }},
        {"the element's scale", [&] { element.GetTransform().SetLocalScale({0.8f, 1.25f, 1}); }},
        {"the element's rotation", [&] { element.GetTransform().SetLocalRotation(-40.0f); }},
        {"the container's position", [&] { plainRect.anchoredPosition = {-9, 2}; }},
        {"the container's rotation", [&] { plain.GetTransform().SetLocalRotation(90.0f); }},
        // One coordinate alone, a level up: each is kept and compared on its own.
        {"the container's lower anchor, y alone", [&] { plainRect.anchorMin.y = 0.05f; }},
        {"the container's upper anchor, y alone", [&] { plainRect.anchorMax.y = 0.95f; }},
        {"the container's pivot, y alone", [&] { plainRect.pivot.y = 0.25f; }},
        {"the container's position, y alone", [&] { plainRect.anchoredPosition.y = 17.0f; }},
        {"the container's size, y alone", [&] { plainRect.sizeDelta.y = -3.0f; }},
        {"the container's scale, y alone", [&] { plain.GetTransform().SetLocalScale({1.0f, 0.75f, 1.0f}); }},
        {"the canvas's reference size", [&] { canvas.referenceResolution = {900, 2000}; }},
        {"the screen's width", [&] { screenW = 1536; }},
        {"the screen's height", [&] { screenH = 2048; }},
    };
    for (const auto& e : edits) {
        // The repeat lets the chain answer from what it kept, just before the edit makes that
        // answer out of date.
        expectSame("asked again with nothing changed");
        e.edit();
        expectSame(e.what);
    }
}

// An element belongs to the nearest canvas above it, and a remembered answer has to give way when
// the hierarchy changes. Here the group between canvas and element is what moves and later gains a
// canvas, while the element itself is not touched.
TEST(RectTransformTest, TheCanvasOfAnElementFollowsMovesAndNewCanvases) {
    World world = MakeWorld(1080, 2340);
    Object& first = world.CreateObject("first");
    Canvas& firstCanvas = first.AddComponent<Canvas>();
    Object& second = world.CreateObject("second");
    Canvas& secondCanvas = second.AddComponent<Canvas>();
    Object& group = world.CreateObject("group", &first.GetTransform());
    Object& element = world.CreateObject("element", &group.GetTransform());
    const RectTransform& rt = element.AddComponent<RectTransform>();
    EXPECT_EQ(rt.GetCanvas(), &firstCanvas);
    EXPECT_EQ(rt.GetCanvas(), &firstCanvas) << "asked again";
    group.GetTransform().SetParent(&second.GetTransform());
    EXPECT_EQ(rt.GetCanvas(), &secondCanvas) << "moved to another canvas";
    Canvas& nested = group.AddComponent<Canvas>();
    EXPECT_EQ(rt.GetCanvas(), &nested) << "a canvas added in between is the nearest";
    // The element and the nested canvas go with the group, so rt and nested must not be used below
    // this line.
    world.DestroyImmediate(group);
    Object& loose = world.CreateObject("loose");
    const RectTransform& alone = loose.AddComponent<RectTransform>();
    EXPECT_EQ(alone.GetCanvas(), nullptr);
}

// The scale is the smaller of the two ratios of screen to reference, so the reference fits whole
// and the other direction gains units. On 1080 x 1920 the ratios are 1 and about 0.82; the height
// decides, and the canvas becomes 1316.25 x 2340 units.
TEST(CanvasTest, ExpandScalingKeepsTheWholeReferenceOnEveryScreenShape) {
    struct Case {
        const char* name;
        int width, height;
        float scale;
        float canvasWidth, canvasHeight;
    };
    const Case cases[] = {
        {"9:19.5 at the reference", 1080, 2340, 1.0f, 1080.0f, 2340.0f},
        {"9:19.5 at half size", 540, 1170, 0.5f, 1080.0f, 2340.0f},
        {"9:16", 1080, 1920, 1920.0f / 2340.0f, 1080.0f * 2340.0f / 1920.0f, 2340.0f},
        {"3:4", 1536, 2048, 2048.0f / 2340.0f, 1536.0f * 2340.0f / 2048.0f, 2340.0f},
    };
    World shared = MakeWorld(1080, 2340);
    // Its own world has a 1080 x 2340 screen, but the size passed in must decide. Asking one
    // canvas about changing sizes would reveal an answer kept from the previous size.
    Canvas& reused = shared.CreateObject("reused").AddComponent<Canvas>();
    for (const Case& c : cases) {
        World world = MakeWorld(c.width, c.height);
        Object& o = world.CreateObject("canvas");
        const Canvas& canvas = o.AddComponent<Canvas>();
        EXPECT_NEAR(canvas.ScaleFactor(c.width, c.height), c.scale, 1e-5f) << c.name;
        // One canvas asked about each screen in turn answers for the screen asked about.
        EXPECT_EQ(reused.ScaleFactor(c.width, c.height), canvas.ScaleFactor(c.width, c.height)) << c.name;
        EXPECT_EQ(reused.CanvasRect(c.width, c.height), canvas.CanvasRect(c.width, c.height)) << c.name;
        const Rect r = canvas.CanvasRect(c.width, c.height);
        EXPECT_NEAR(r.width, c.canvasWidth, 1e-2f) << c.name;
        EXPECT_NEAR(r.height, c.canvasHeight, 1e-2f) << c.name;
        // The canvas may be larger than the reference but not smaller. The small allowance covers
        // float rounding where the two are equal.
        EXPECT_GE(r.width + 1e-3f, canvas.referenceResolution.x) << c.name;
        EXPECT_GE(r.height + 1e-3f, canvas.referenceResolution.y) << c.name;
    }
    // The same screen after the canvas's reference size changed.
    reused.referenceResolution = {540.0f, 1170.0f};
    // The same screen size was asked about before with the old reference and gave 1. Now 1080 /
    // 540 and 2340 / 1170 both give 2, so the reference must be part of what is compared.
    EXPECT_EQ(reused.ScaleFactor(1080, 2340), 2.0f);
    EXPECT_EQ(reused.CanvasRect(1080, 2340), (Rect{0.0f, 0.0f, 540.0f, 1170.0f}));
    // A zero width alone is enough to fall back to 1, although the height would still give a ratio
    // of 2.
    reused.referenceResolution = {0.0f, 1170.0f};
    EXPECT_EQ(reused.ScaleFactor(1080, 2340), 1.0f) << "no reference size: one pixel per unit";
}

TEST(CanvasTest, AStretchedElementCoversTheScreenOnA916Screen) {
    World world = MakeWorld(1080, 1920);
    Object& canvasObject = world.CreateObject("canvas");
    canvasObject.AddComponent<Canvas>();
    Object& element = world.CreateObject("full", &canvasObject.GetTransform());
    auto& rt = element.AddComponent<RectTransform>();
    // With full anchors and no offsets the element takes the canvas's 1316.25 x 2340 units, not
    // the 1080 of the reference width. Scaled by 1920 / 2340, that is the full 1080 x 1920 pixels,
    // with no strip left at the sides.
    rt.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    ExpectRect(rt.ScreenRect(1080, 1920), {0, 0, 1080, 1920}, "full screen");
}

}  // namespace
}  // namespace oink
