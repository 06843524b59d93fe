// Touch counting across the frame sample, and pointer events paired by pointer.
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace oink {
namespace {

TEST(InputTest, EveryKindOfPressCountsAndATapBetweenSamplesIsKept) {
    Input input;
    input.TouchDown(1);
    input.TouchDown(1);  // repeated down of the same finger
    input.SetMouseHeld(true);
    input.SetKeyHeld(true);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 3);

    input.TouchUp(1);
    input.SetMouseHeld(false);
    input.SetKeyHeld(false);
    input.TouchDown(2);
    input.TouchUp(2);  // a tap that began and ended before the sample
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 1);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTest, ReleaseAllLetsGoOfEveryPressAndEveryPointer) {
    Input input;
    input.TouchDown(4);
    input.PushPointer({PointerEvent::Type::Down, {10, 10}, 4});
    input.SetMouseHeld(true);
    input.PushPointer({PointerEvent::Type::Down, {20, 20}, PointerEvent::MOUSE});
    input.PushPointer({PointerEvent::Type::Down, {30, 30}, 9});
    input.PushPointer({PointerEvent::Type::Up, {30, 30}, 9});
    input.BeginFrame();
    ASSERT_EQ(input.PointerEvents().size(), 4u);

    input.ReleaseAll();
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    const auto& events = input.PointerEvents();
    ASSERT_EQ(events.size(), 2u) << "one up for each pointer still down, none for pointer 9";
    for (const PointerEvent& e : events) {
        EXPECT_EQ(e.type, PointerEvent::Type::Up);
        EXPECT_TRUE(e.pointer == 4 || e.pointer == PointerEvent::MOUSE);
        EXPECT_LT(e.screen.x, -1000.0f) << "far outside, so nothing is clicked";
    }
    input.BeginFrame();
    EXPECT_TRUE(input.PointerEvents().empty());
}

}  // namespace
}  // namespace oink
