// Drags and the wheel through the UI router: a tap inside a draggable list is still a tap, a
// drag past the threshold is never a click, deltas add up to the finger's path in canvas units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTestKit.h"

namespace oink {
namespace {

// Drives presses, moves and wheel turns through the UI router and compares the order of the
// callbacks they cause. The fixture puts a button inside a draggable list, and both write into one
// Journal, so a single sequence shows how press and drag hand over to each other. Input is queued
// first and takes effect when Frames runs, so expectations come after it. Positions given to the
// kit's helpers are in canvas units with y upwards.
struct Journal {
    std::vector<std::string> calls;
    Vec2 travelled{};
    Vec2 lastPosition{};
    Vec2 pressPosition{};
};

// The list covers y 0 to 1500 and the entry x 100 to 900, y 500 to 700, so the usual press at
// (500, 600) hits the entry's centre with the list behind it.
class PointerDragTest : public ::testing::Test, protected UiTestKit {
protected:
    PointerDragTest() {
        list = &MakeElement(canvas, "list", {0, 0, 1080, 1500});
        auto& drag = list->AddComponent<DragListener>();
        // Beginning a drag adds nothing to travelled, so the sum holds only what the later drag
        // calls report.
        drag.onBeginDrag = [this](const PointerDrag& d) {
            journal.calls.push_back("begin");
            journal.pressPosition = d.pressPosition;
            journal.lastPosition = d.position;
        };
        drag.onDrag = [this](const PointerDrag& d) {
            journal.calls.push_back("drag");
            journal.travelled += d.delta;
            journal.lastPosition = d.position;
        };
        drag.onEndDrag = [this](const PointerDrag& d) {
            journal.calls.push_back("end");
            journal.lastPosition = d.position;
        };
        Button& b = MakeElement(*list, "entry", {100, 500, 800, 200}).AddComponent<Button>();
        b.onPointerDown.Subscribe([this] { journal.calls.push_back("down"); });
        b.onPointerUp.Subscribe([this] { journal.calls.push_back("up"); });
        b.onClick.Subscribe([this] { journal.calls.push_back("click"); });
        entry = &b;
    }

    // Default member initialisers run after the UiTestKit base is built and before the
    // constructor's body, so the body can already hang the list on this canvas.
    Object& canvas = MakeCanvas();
    Object* list = nullptr;
    Button* entry = nullptr;
    Journal journal;
};

using Calls = std::vector<std::string>;

TEST_F(PointerDragTest, AWobbleBelowTheThresholdIsStillATap) {
    Down({500, 600});
    Move({500 + UiEventSystem::DRAG_THRESHOLD - 4, 600 + 2});
    Frames();
    // This is more than a threshold away from the previous position but only about 7 units from
    // the press. It stays a tap because the distance counts from the press, not along the path.
    Move({500 - 5, 600 - 5});
    Up({500 - 5, 600 - 5});
    Frames();
    EXPECT_EQ(journal.calls, (Calls{"down", "up", "click"}));
}

TEST_F(PointerDragTest, PastTheThresholdTheDragTakesOverAndTheButtonLetsGoWithoutAClick) {
    Down({500, 600});
    Frames();
    Move({500, 640});  // 40 units: past the threshold
    Frames();
    EXPECT_EQ(journal.calls, (Calls{"down", "up", "begin"})) << "the press is released before the drag begins";
    EXPECT_FALSE(entry->IsPressed());
    EXPECT_EQ(journal.pressPosition, (Vec2{500, 600}));
    Move({520, 700});
    Frames();
    Move({530, 900});
    Frames();
    Up({530, 900});  // released over the entry: still no click
    Frames();
    EXPECT_EQ(journal.calls, (Calls{"down", "up", "begin", "drag", "drag", "end"}));
    // The drag began at (500, 640), and the two moves add (20, 60) and (10, 200). The first 40
    // units, spent on reaching the threshold, are not in the sum.
    EXPECT_NEAR(journal.travelled.x, 30.0f, 1e-3f) << "deltas run from where the drag began";
    EXPECT_NEAR(journal.travelled.y, 260.0f, 1e-3f) << "y grows upwards, in canvas units";
    EXPECT_EQ(journal.lastPosition, (Vec2{530, 900}));
}

TEST_F(PointerDragTest, OnAScaledCanvasDeltasAndTheThresholdAreInCanvasUnits) {
    // Half the pixels: a 540 x 1170 screen shows the same 1080 x 2340 canvas.
    static_cast<NullRenderBackend&>(world.GetRender()).Resize(540, 1170);
    // Halves the units and turns y over, as pixels count from the top: canvas (500, 600) becomes
    // pixel (250, 870).
    auto pixels = [](Vec2 canvas) { return Vec2{canvas.x * 0.5f, 1170.0f - canvas.y * 0.5f}; };
    world.GetInput().PushPointer({PointerEvent::Type::Down, pixels({500, 600}), 0});
    world.GetInput().PushPointer({PointerEvent::Type::Move, pixels({500, 632}), 0});  // 16 px, 32 units
    Frames();
    EXPECT_EQ(journal.calls, (Calls{"down", "up", "begin"})) << "32 units is past the threshold, 16 pixels would not be";
    // Pointer 1 did not start this drag, so its move must cause no drag call; the expected list
    // has just the one from pointer 0.
    world.GetInput().PushPointer({PointerEvent::Type::Move, pixels({500, 900}), 1});  // another pointer
    world.GetInput().PushPointer({PointerEvent::Type::Move, pixels({500, 700}), 0});
    Frames();
    EXPECT_EQ(journal.calls, (Calls{"down", "up", "begin", "drag"}));
    // From 632, where the drag began, to 700 is 68 units, though only 34 pixels.
    EXPECT_NEAR(journal.travelled.y, 68.0f, 1e-3f);
}

TEST_F(PointerDragTest, WithoutADragHandlerAPressStaysAPressAndLosingFocusEndsADragInPlace) {
    list->GetComponent<DragListener>()->SetEnabled(false);
    Down({500, 600});
    // This leaves the entry, whose top is at 700. With no enabled drag listener nothing takes the
    // press away, so coming back to 620 before the release still clicks.
    Move({500, 900});
    Frames();
    Move({500, 620});
    Up({500, 620});
    Frames();
    EXPECT_EQ(journal.calls, (Calls{"down", "up", "click"})) << "back over the button: it clicks";

    // Emptied so that the calls of the first half do not count in the second.
    journal = {};
    list->GetComponent<DragListener>()->SetEnabled(true);
    world.GetInput().TouchDown(0);
    Down({500, 600});
    Move({500, 800});
    Frames();
    world.GetInput().ReleaseAll();
    Frames();
    EXPECT_EQ(journal.calls, (Calls{"down", "up", "begin", "end"}));
    // The press and the move share one frame, so begin already reports (500, 800). No drag call
    // follows, and end must report the same place.
    EXPECT_EQ(journal.lastPosition, (Vec2{500, 800})) << "the up far outside the screen moves nothing";
}

TEST_F(PointerDragTest, TheWheelGoesToTheNearestScrollHandlerUnderTheMouse) {
    // A handler is a component that also implements ScrollHandler. Inside this test the struct's
    // name hides the kit's Wheel method, which is why the calls below are qualified.
    struct Wheel : Component, ScrollHandler {
        void OnScroll(const PointerScroll& s) override { total += s.wheel.y; }
        float total = 0.0f;
    };
    Wheel& wheel = list->AddComponent<Wheel>();
    Wheel& inner = entry->GetObject().AddComponent<Wheel>();
    UiTestKit::Wheel({500, 600}, 1.0f);   // over the entry, which handles it itself
    UiTestKit::Wheel({500, 1200}, -2.0f);  // over the list only
    UiTestKit::Wheel({500, 2000}, 5.0f);  // over nothing
    Frames();
    EXPECT_EQ(inner.total, 1.0f);
    // Had the entry's wheel turn been passed on to the list as well, this would be -1.
    EXPECT_EQ(wheel.total, -2.0f);
    EXPECT_TRUE(journal.calls.empty()) << "the wheel presses nothing";
}

}  // namespace
}  // namespace oink
