// Pointer routing: the front-most control gets the press, overlays and groups block or pass it,
// and the up goes back to the control that took the down.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEventSystem.h"

namespace oink {
namespace {

// Each test builds canvases and buttons in a World, queues pointer events in screen pixels and
// runs a frame, in which UiEventSystem::Route, installed by SetUp, decides which control receives
// them. The buttons report back through Counts objects that their handlers increment, so a test
// reads the outcome as totals after the frame. Those totals are never reset within a test, so an
// expected value includes the earlier taps.
constexpr float SCREEN_H = 2340.0f;  // the default screen is 1080 x 2340, one pixel per unit

struct Counts {
    int downs = 0;
    int ups = 0;
    int clicks = 0;
};

class UiEventSystemTest : public ::testing::Test {
protected:
    // The world is a fixture member, so each test starts with a fresh one and needs the router
    // installed again before its first event.
    void SetUp() override { world.SetPointerRouter(UiEventSystem::Route); }

    Object& MakeCanvas(const std::string& name, int order = 0, std::string layer = "UI") {
        Object& o = world.CreateObject(name);
        auto& canvas = o.AddComponent<Canvas>();
        canvas.sortingOrder = order;
        canvas.sortingLayer = std::move(layer);
        return o;
    }

    // An element with its bottom-left corner at (x, y) in canvas units.
    Object& MakeElement(Object& parent, const std::string& name, Rect r) {
        Object& o = world.CreateObject(name, &parent.GetTransform());
        // Anchors and pivot are all zero, so the position counts from the parent's bottom-left
        // corner and the size is taken as given, whatever the parent's size.
        o.AddComponent<RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
        o.AddComponent<Image>();
        return o;
    }

    // The handlers capture counts by reference, so it must outlive every frame that can still
    // deliver events to the button. The tests keep it as a local and run their frames while it is
    // in scope.
    Button& MakeButton(Object& parent, const std::string& name, Rect r, Counts& counts) {
        Button& b = MakeElement(parent, name, r).AddComponent<Button>();
        b.onPointerDown.Subscribe([&counts] { ++counts.downs; });
        b.onPointerUp.Subscribe([&counts] { ++counts.ups; });
        b.onClick.Subscribe([&counts] { ++counts.clicks; });
        return b;
    }

    // Canvas units to screen pixels (y down).
    static Vec2 Screen(float x, float y) { return {x, SCREEN_H - y}; }

    void Down(Vec2 at, std::int64_t pointer = 0) {
        world.GetInput().PushPointer({PointerEvent::Type::Down, at, pointer});
    }
    void Up(Vec2 at, std::int64_t pointer = 0) { world.GetInput().PushPointer({PointerEvent::Type::Up, at, pointer}); }
    void Tap(float x, float y) {
        // Both events go into the same frame, so a press and release that arrive together must
        // still make a click. Tap(150, 150) lands on pixel (150, 2190), since y is flipped against
        // the height of 2340.
        Down(Screen(x, y));
        Up(Screen(x, y));
        world.Frame(1.0 / 60);
    }

    World world;
};

TEST_F(UiEventSystemTest, TheFrontMostButtonTakesThePress) {
    Object& canvas = MakeCanvas("canvas");
    Counts back, front;
    MakeButton(canvas, "back", {100, 100, 200, 200}, back);
    MakeButton(canvas, "front", {200, 200, 200, 200}, front);  // a later sibling draws in front

    // The buttons cover 100 to 300 and 200 to 400 on both axes, so (250, 250) lies in both and
    // (150, 150) only in the back one.
    Tap(250, 250);
    EXPECT_EQ(front.clicks, 1);
    EXPECT_EQ(back.clicks, 0);
    Tap(150, 150);
    EXPECT_EQ(back.clicks, 1);
    EXPECT_EQ(back.downs, 1);
    EXPECT_EQ(back.ups, 1);
    Tap(700, 700);
    EXPECT_EQ(back.clicks + front.clicks, 2) << "a tap on empty canvas reaches nothing";
}

TEST_F(UiEventSystemTest, CanvasesStackBySortingLayerThenOrder) {
    Counts highOrder, lowOrder, frontLayer;
    // The canvas with the higher order is created first, so creation order alone would put the
    // other one in front.
    Object& high = MakeCanvas("high order", 5);
    MakeButton(high, "a", {0, 0, 300, 300}, highOrder);
    Object& low = MakeCanvas("low order, later", 0);
    MakeButton(low, "b", {0, 0, 300, 300}, lowOrder);
    Tap(50, 50);
    EXPECT_EQ(highOrder.clicks, 1) << "a higher order wins over later creation";
    EXPECT_EQ(lowOrder.clicks, 0);

    // Layers are listed from back to front. The popup's order of -10 is below both other canvases,
    // so only its layer can bring it forward.
    SortingLayers::Set({"Default", "UI", "Popup"});
    Object& popup = MakeCanvas("popup", -10, "Popup");
    MakeButton(popup, "c", {0, 0, 300, 300}, frontLayer);
    Tap(50, 50);
    EXPECT_EQ(frontLayer.clicks, 1) << "a later layer wins over any order";
    EXPECT_EQ(highOrder.clicks, 1);
    // The layer list is set by a static call and does not belong to the world, so it is put back
    // for tests that run later in the same process. The checks above are EXPECTs, which let the
    // test reach this line even when one fails.
    SortingLayers::Set({"Default", "UI"});
}

TEST_F(UiEventSystemTest, AnOverlayGraphicBlocksUnlessItLetsThePointerThrough) {
    Object& canvas = MakeCanvas("canvas");
    Counts button;
    MakeButton(canvas, "button", {100, 100, 200, 200}, button);
    // Created after the button and as large as the screen, the overlay lies in front of it at
    // every tapped point.
    Object& overlay = MakeElement(canvas, "overlay", {0, 0, 1080, 2340});

    Tap(150, 150);
    EXPECT_EQ(button.downs, 0) << "a plain graphic in front catches the pointer";

    overlay.GetComponent<Image>()->raycastTarget = false;
    Tap(150, 150);
    EXPECT_EQ(button.clicks, 1) << "a graphic that is not a raycast target does not";

    // The graphic becomes a target again, so that only the group can be what lets the next tap
    // through.
    overlay.GetComponent<Image>()->raycastTarget = true;
    overlay.AddComponent<CanvasGroup>().blocksRaycasts = false;
    Tap(150, 150);
    EXPECT_EQ(button.clicks, 2) << "a group that does not block raycasts lets it through";

    overlay.SetActive(false);
    // The group blocks again, which leaves the inactive object as the only reason for the tap to
    // pass.
    overlay.GetComponent<CanvasGroup>()->blocksRaycasts = true;
    Tap(150, 150);
    EXPECT_EQ(button.clicks, 3) << "a hidden overlay catches nothing";
}

TEST_F(UiEventSystemTest, ButtonsThatAreNotInteractableDoNothingButStillCover) {
    Object& canvas = MakeCanvas("canvas");
    Counts back, front;
    MakeButton(canvas, "back", {100, 100, 200, 200}, back);
    Button& frontButton = MakeButton(canvas, "front", {100, 100, 200, 200}, front);

    frontButton.interactable = false;
    EXPECT_FALSE(frontButton.IsInteractable());
    Tap(150, 150);
    EXPECT_EQ(front.downs + front.clicks, 0);
    EXPECT_EQ(back.downs, 0) << "a disabled control still covers what is behind it";

    // The button's own flag is restored first, so the refusal that follows can only come from the
    // group on the canvas above it.
    frontButton.interactable = true;
    auto& group = canvas.AddComponent<CanvasGroup>();
    group.interactable = false;
    EXPECT_FALSE(frontButton.IsInteractable()) << "a group above switches interaction off";
    Tap(150, 150);
    EXPECT_EQ(front.downs, 0);

    // The group's interactable flag stays false here; disabling the component is what removes its
    // effect.
    group.SetEnabled(false);
    EXPECT_TRUE(frontButton.IsInteractable()) << "a disabled group has no say";
    frontButton.SetEnabled(false);
    EXPECT_FALSE(frontButton.IsInteractable());
    Tap(150, 150);
    EXPECT_EQ(front.downs, 0);
}

TEST_F(UiEventSystemTest, TheUpGoesToThePressedButtonAndClicksOnlyInside) {
    Object& canvas = MakeCanvas("canvas");
    Counts a, b;
    Button& buttonA = MakeButton(canvas, "a", {100, 100, 200, 200}, a);
    MakeButton(canvas, "b", {500, 100, 200, 200}, b);

    // Down and up fall in separate frames so that the held state can be checked between them. The
    // frame without events shows that the press carries over until the up arrives.
    Down(Screen(150, 150));
    world.Frame(1.0 / 60);
    EXPECT_TRUE(buttonA.IsPressed());
    world.Frame(1.0 / 60);
    Up(Screen(600, 150));  // released over the other button
    world.Frame(1.0 / 60);
    EXPECT_FALSE(buttonA.IsPressed());
    EXPECT_EQ(a.ups, 1);
    EXPECT_EQ(a.clicks, 0);
    EXPECT_EQ(b.downs + b.ups + b.clicks, 0) << "an up never reaches a control that had no down";

    Down(Screen(150, 150));
    world.Frame(1.0 / 60);
    Up(Screen(250, 250));  // moved, but still over it
    world.Frame(1.0 / 60);
    EXPECT_EQ(a.clicks, 1);
}

TEST_F(UiEventSystemTest, TwoPointersPressTwoButtonsIndependently) {
    Object& canvas = MakeCanvas("canvas");
    Counts a, b;
    MakeButton(canvas, "a", {100, 100, 200, 200}, a);
    MakeButton(canvas, "b", {500, 100, 200, 200}, b);
    // Three events of two pointers share one frame. If the router remembered a single pressed
    // control, the second down would displace the first and the up of pointer 1 would not click
    // the left button.
    Down(Screen(150, 150), 1);
    Down(Screen(550, 150), 2);
    Up(Screen(150, 150), 1);
    world.Frame(1.0 / 60);
    EXPECT_EQ(a.clicks, 1);
    EXPECT_EQ(b.downs, 1);
    EXPECT_EQ(b.ups, 0);
    Up(Screen(550, 150), 2);
    world.Frame(1.0 / 60);
    EXPECT_EQ(b.clicks, 1);
}

TEST_F(UiEventSystemTest, LosingFocusReleasesAHeldButtonWithoutAClick) {
    Object& canvas = MakeCanvas("canvas");
    Counts a;
    Button& button = MakeButton(canvas, "a", {100, 100, 200, 200}, a);
    // The touch has the same id, 7, as the pointer event that presses the button.
    world.GetInput().TouchDown(7);
    Down(Screen(150, 150), 7);
    world.Frame(1.0 / 60);
    ASSERT_TRUE(button.IsPressed());
    // The test pushes no up itself: the release comes from ReleaseAll. The pointer is still over
    // the button, where an ordinary up would have clicked.
    world.GetInput().ReleaseAll();
    world.Frame(1.0 / 60);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(a.ups, 1);
    EXPECT_EQ(a.clicks, 0);
}

TEST_F(UiEventSystemTest, ATapFlipsAToggleAndAChildGraphicCountsAsItsArea) {
    Object& canvas = MakeCanvas("canvas");
    Object& toggleObject = world.CreateObject("toggle", &canvas.GetTransform());
    toggleObject.AddComponent<RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200});
    Toggle& toggle = toggleObject.AddComponent<Toggle>();
    int changes = 0;
    toggle.onValueChanged.Subscribe([&changes] { ++changes; });
    // The toggle's object draws nothing itself; its checkbox child is what the finger hits.
    MakeElement(toggleObject, "box", {0, 0, 50, 50});

    // The box covers 100 to 150 in canvas units, because its position is relative to the toggle's
    // corner at (100, 100). The point (250, 250) is inside the toggle's own rectangle of 100 to
    // 300 but outside the box.
    Tap(120, 120);
    EXPECT_TRUE(toggle.IsOn());
    Tap(250, 250);
    EXPECT_TRUE(toggle.IsOn()) << "outside the child graphic there is nothing to hit";
    toggle.interactable = false;
    Tap(120, 120);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(changes, 1);
}

TEST_F(UiEventSystemTest, ARotatedAndScaledButtonIsHitWhereItIsDrawn) {
    Object& canvas = MakeCanvas("canvas");
    Counts a;
    Button& button = MakeButton(canvas, "a", {0, 0, 200, 100}, a);
    auto* rt = button.GetComponent<RectTransform>();
    rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});  // centred at (540, 1170)
    button.GetTransform().SetLocalRotation(90.0f);  // now 100 wide and 200 tall

    // The pivot is the centre, so turning and scaling leave (540, 1170) in place. After the turn
    // the button reaches 100 units up and 50 sideways, so 90 up hits and 90 sideways misses,
    // though the unrotated rectangle would have reached it.
    Tap(540, 1170 + 90);
    EXPECT_EQ(a.clicks, 1);
    Tap(540 + 90, 1170);
    EXPECT_EQ(a.clicks, 1) << "the unrotated rectangle's end is empty now";
    button.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    Tap(540, 1170 + 90);
    EXPECT_EQ(a.clicks, 1) << "shrunk to half, it reaches only 50 units up";
    // At half scale the reach upwards is 50, so 40 is inside.
    Tap(540, 1170 + 40);
    EXPECT_EQ(a.clicks, 2);
}

}  // namespace
}  // namespace oink
