// Touch counting across the frame sample, and pointer events paired by pointer.
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace oink {
namespace {

// Feeds presses, pointer events and keys into Input and reads them back after BeginFrame, which
// takes the frame's sample. The touch count covers what is held plus taps that came and went since
// the last sample, while the event lists hold what arrived since then. ReleaseAll and TakeKeyHold
// cut holds short, and the tests run further samples to see that nothing lingers.
TEST(InputTest, EveryKindOfPressCountsAndATapBetweenSamplesIsKept) {
    Input input;
    input.TouchDown(1);
    input.TouchDown(1);  // repeated down of the same finger
    input.SetMouseHeld(true);
    input.SetKeyHeld(true);
    input.BeginFrame();
    // Finger 1 counts once despite its two downs, so finger, mouse and key make 3.
    EXPECT_EQ(input.TouchCount(), 3);

    input.TouchUp(1);
    input.SetMouseHeld(false);
    input.SetKeyHeld(false);
    input.TouchDown(2);
    input.TouchUp(2);  // a tap that began and ended before the sample
    input.BeginFrame();
    // All earlier presses are up; the 1 is finger 2, counted for this single sample though it has
    // already lifted.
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
    // Three downs and one up. TouchDown and SetMouseHeld feed the count only and queue no pointer
    // event.
    ASSERT_EQ(input.PointerEvents().size(), 4u);

    // The ups it makes are delivered with the next sample, not added to the list already handed
    // out.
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

TEST(InputTest, MovesOfOnePointerMergeAndWheelsNeverHoldAPointerDown) {
    Input input;
    input.PushPointer({PointerEvent::Type::Down, {10, 10}, 1});
    input.PushPointer({PointerEvent::Type::Move, {12, 10}, 1});
    input.PushPointer({PointerEvent::Type::Move, {15, 11}, 1});
    input.PushPointer({PointerEvent::Type::Move, {40, 40}, 2});  // another pointer: kept apart
    input.PushPointer({PointerEvent::Type::Move, {20, 12}, 1});
    input.PushPointer({PointerEvent::Type::Wheel, {5, 5}, PointerEvent::MOUSE, {0.0f, -2.0f}});
    input.PushPointer({PointerEvent::Type::Up, {20, 12}, 1});
    input.BeginFrame();
    const auto& events = input.PointerEvents();
    // Seven pushes give six events, as only the second move of pointer 1 directly follows another
    // move of the same pointer.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[1].type, PointerEvent::Type::Move);
    EXPECT_EQ(events[1].screen, (Vec2{15, 11})) << "two moves in a row became the later one";
    EXPECT_EQ(events[2].pointer, 2);
    EXPECT_EQ(events[3].screen, (Vec2{20, 12})) << "a move after another pointer's is its own event";
    EXPECT_EQ(events[4].wheel, (Vec2{0.0f, -2.0f}));

    // Pointer 1 has had its up, pointer 2 only moved and the mouse only wheeled, so no up is owed.
    input.ReleaseAll();
    input.BeginFrame();
    EXPECT_TRUE(input.PointerEvents().empty()) << "neither the wheel nor the moves left a pointer down";
}

TEST(InputTest, AKeyHoldTheUiTookStopsCountingAtOnceAndItsReleaseIsNotATouchsRelease) {
    Input input;
    input.TouchDown(1);
    input.SetKeyHeld(true);
    input.PushKey({KeyEvent::Key::Space});
    input.BeginFrame();
    ASSERT_EQ(input.KeyEvents().size(), 1u);
    EXPECT_EQ(input.TouchCount(), 2);
    input.TakeKeyHold();
    EXPECT_EQ(input.TouchCount(), 1) << "taken out of this frame's sample";
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 1) << "and out of the next while the key stays down";
    EXPECT_TRUE(input.KeyEvents().empty());
    // If this release lowered the count once more, finger 1 would be lost and the count would read
    // 0.
    input.SetKeyHeld(false);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 1) << "its release let go of nothing else";
    input.SetKeyHeld(true);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 2) << "the next press counts again";

    // A tap of the key between two samples, taken by the UI, leaves nothing behind either.
    Input tap;
    // Down and up before the sample, so the 1 comes from the kept tap and not from a hold;
    // TakeKeyHold has to drop that too.
    tap.SetKeyHeld(true);
    tap.SetKeyHeld(false);
    tap.BeginFrame();
    EXPECT_EQ(tap.TouchCount(), 1);
    tap.TakeKeyHold();
    EXPECT_EQ(tap.TouchCount(), 0);
}

TEST(InputTest, APressNoStepHasFeltCountsOnUntilOneHasAndNoLonger) {
    // Frames that run no step (a slow-down, a fast display) report it; a paused frame does not.
    Input input;
    input.TouchDown(1);
    input.TouchUp(1);
    for (int frame = 0; frame < 3; ++frame) {
        input.BeginFrame();
        EXPECT_EQ(input.TouchCount(), 1) << "unfelt frame " << frame;
        input.SampleNotFelt();
    }
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 1) << "the frame whose step feels it";
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0) << "felt once, gone";

    // A held press a step has felt is not kept once let go, even after a frame without a step.
    input.SetMouseHeld(true);
    input.BeginFrame();
    input.BeginFrame();
    input.SampleNotFelt();
    input.SetMouseHeld(false);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);

    // Only the unfelt press of two lingers: one finger felt and let go, one pressed and let go.
    input.TouchDown(2);
    input.BeginFrame();
    input.TouchDown(3);
    input.BeginFrame();
    input.SampleNotFelt();
    input.TouchUp(2);
    input.TouchUp(3);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 1);

    // A key tap the UI took while it lingered does not come back in a later sample.
    Input key;
    key.SetKeyHeld(true);
    key.SetKeyHeld(false);
    key.TouchDown(4);
    key.TouchUp(4);
    key.BeginFrame();
    ASSERT_EQ(key.TouchCount(), 2);
    key.TakeKeyHold();
    EXPECT_EQ(key.TouchCount(), 1);
    key.SampleNotFelt();
    key.BeginFrame();
    EXPECT_EQ(key.TouchCount(), 1) << "the finger's tap lingers, the key's does not";
    key.BeginFrame();
    EXPECT_EQ(key.TouchCount(), 0);
}

}  // namespace
}  // namespace oink
