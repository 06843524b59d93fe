// The scroll view: the content follows a drag, glides after a flick, springs back from its ends
// (or stops at them), turns with the wheel, scrolls to a child, and keeps taps on its entries.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/AllocationCount.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTestKit.h"

namespace oink {
namespace {

constexpr int ENTRIES = 20;
constexpr float ENTRY_H = 200.0f;
constexpr float VIEW_H = 1000.0f;
constexpr float RANGE = ENTRIES * ENTRY_H - VIEW_H;  // how far the content can move: 3000

// A viewport 1000 x 1000 with its bottom-left at (40, 400), over a list of 20 entries of 200.
class ScrollViewTest : public ::testing::Test, protected UiTestKit {
protected:
    ScrollViewTest() {
        Object& viewport = MakeElement(canvas, "viewport", {40, 400, 1000, VIEW_H});
        viewport.GetComponent<Image>()->color = Color::Clear();
        viewport.AddComponent<RectMask>();
        scroll = &viewport.AddComponent<ScrollView>();
        Object& c = world.CreateObject("content", &viewport.GetTransform());
        content = &c.AddComponent<RectTransform>();
        content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        c.AddComponent<VerticalLayoutGroup>().controlChildWidth = true;
        c.AddComponent<ContentSizeFitter>();
        for (int i = 0; i < ENTRIES; ++i) {
            Button& b = MakeElement(c, "entry " + std::to_string(i), {0, 0, 0, ENTRY_H}).AddComponent<Button>();
            b.onClick.Subscribe([this, i] { clicked = i; });
        }
        scroll->content = content;
        Frames();
    }
    [[nodiscard]] float Y() const { return content->anchoredPosition.y; }
    Transform& Entry(int i) { return *content->GetTransform().Children()[static_cast<std::size_t>(i)]; }
    void Settle(double seconds = 3.0) { Frames(static_cast<int>(seconds / FRAME)); }

    Object& canvas = MakeCanvas();
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicked = -1;
};

TEST_F(ScrollViewTest, TheContentFollowsTheFingerAndATapOnAnEntryStillClicks) {
    Down({500, 900});
    Frames();
    for (int i = 1; i <= 20; ++i) {
        Move({500, 900.0f + 30.0f * static_cast<float>(i)});
        Frames();
    }
    // The drag began at the first move past the threshold, 30 units up.
    EXPECT_NEAR(Y(), 600.0f - 30.0f, 0.01f);
    EXPECT_TRUE(scroll->IsDragging());
    Up({500, 1500});
    Frames();
    EXPECT_EQ(clicked, -1) << "a drag is not a click";

    Settle(5.0);
    const float rest = Y();
    // The second entry whose top is in view; its middle shows this far below the viewport's top.
    const int k = static_cast<int>(rest / ENTRY_H) + 2;
    const float middle = 1400.0f - (static_cast<float>(k) * ENTRY_H + ENTRY_H / 2 - rest);
    Down({500, middle});
    Up({500, middle});
    Frames();
    EXPECT_EQ(clicked, k);
    EXPECT_EQ(Y(), rest) << "a tap does not move the list";
}

TEST_F(ScrollViewTest, AFlickGlidesSlowsAndStops) {
    Drag({500, 700}, {500, 1000}, 3);  // 100 units a frame
    const float atRelease = Y();
    EXPECT_GT(scroll->Velocity().y, 1000.0f);
    Frames(10);
    EXPECT_GT(Y(), atRelease + 100.0f) << "it glides on after the finger has gone";
    Settle(5.0);
    EXPECT_EQ(scroll->Velocity(), (Vec2{})) << "and comes to rest";
    const float rest = Y();
    Frames(30);
    EXPECT_EQ(Y(), rest);
    EXPECT_GT(rest, 0.0f);
    EXPECT_LT(rest, RANGE);

    // A tap on a gliding list stops it and chooses nothing.
    scroll->SetNormalizedPosition({0.0f, 1.0f});
    Drag({500, 700}, {500, 1000}, 3);
    Frames(5);
    Down({500, 1000});
    Up({500, 1000});
    Frames();
    const float caught = Y();
    Frames(10);
    EXPECT_EQ(Y(), caught) << "held still by the tap";
    EXPECT_EQ(clicked, -1) << "the tap only caught the list";
}

TEST_F(ScrollViewTest, PulledPastAnEndItGivesLessThanTheFingerAndSpringsBack) {
    Drag({500, 1300}, {500, 900}, 10, false);  // pulled down at the top: 400 units
    EXPECT_LT(Y(), 0.0f);
    EXPECT_GT(Y(), -(400.0f - 40.0f) * 0.8f) << "the rubber band gives ground slowly";
    Up({500, 900});
    Frames();
    Settle(1.0);
    EXPECT_NEAR(Y(), 0.0f, 1e-3f) << "back at the top";

    // A hard flick up runs into the bottom end and settles on it.
    Drag({500, 500}, {500, 1800}, 2);
    Settle();
    EXPECT_NEAR(Y(), RANGE, 0.02f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.0f, 1e-5f);

    scroll->movement = ScrollView::Movement::Clamped;
    scroll->SetNormalizedPosition({0.0f, 1.0f});
    EXPECT_EQ(Y(), 0.0f);
    Drag({500, 1300}, {500, 900}, 10, false);
    EXPECT_EQ(Y(), 0.0f) << "clamped: it does not leave the end";
}

TEST_F(ScrollViewTest, TheWheelStepsAndStopsAtTheEnds) {
    Wheel({500, 900}, -2.0f);  // towards the player: further down the list
    Frames();
    EXPECT_EQ(Y(), 2.0f * scroll->wheelStep);
    Wheel({500, 900}, 5.0f);
    Frames();
    EXPECT_EQ(Y(), 0.0f) << "the wheel never pulls past the top";
    Wheel({500, 200}, -1.0f);  // below the viewport
    Frames();
    EXPECT_EQ(Y(), 0.0f);
}

TEST_F(ScrollViewTest, ScrollIntoViewMovesTheLeastThatShowsAChildWhole) {
    // The window shows 1000 units of content from Y() down: entry i spans [200 i, 200 i + 200).
    const struct {
        const char* name;
        float from;  // Y() before
        int entry;
        float to;    // Y() after
    } cases[] = {
        {"already in view: nothing moves", 300.0f, 3, 300.0f},
        {"below the window: its bottom edge comes to the window's", 0.0f, 7, 600.0f},
        {"cut off at the bottom", 0.0f, 4, 0.0f},
        {"half cut off at the bottom", 100.0f, 5, 200.0f},
        {"above the window: its top edge comes to the window's", 1500.0f, 2, 400.0f},
        {"half cut off at the top", 1500.0f, 7, 1400.0f},
        {"the last entry: as far as the end allows", 0.0f, 19, RANGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        content->anchoredPosition.y = c.from;
        ASSERT_TRUE(scroll->ScrollIntoView(Entry(c.entry)));
        EXPECT_NEAR(Y(), c.to, 0.01f);
        EXPECT_TRUE(scroll->InView(Entry(c.entry)));
    }
    EXPECT_FALSE(scroll->InView(Entry(0))) << "scrolled to the end, the first entry is out of the window";
    EXPECT_FALSE(scroll->ScrollIntoView(canvas.GetTransform())) << "not in the list";

    // A child taller than the window shows its top.
    content->anchoredPosition.y = 0.0f;
    Object& tall = MakeElement(content->GetObject(), "tall", {0, 0, 0, 1500});
    ASSERT_TRUE(scroll->ScrollIntoView(tall.GetTransform()));
    EXPECT_NEAR(Y(), ENTRIES * ENTRY_H, 0.01f);

    // Animated, it eases there; a second call for a child already in view leaves it going.
    content->anchoredPosition.y = 0.0f;
    ASSERT_TRUE(scroll->ScrollIntoView(Entry(9), true));
    Frames();
    EXPECT_GT(Y(), 0.0f);
    EXPECT_LT(Y(), 1000.0f);
    ASSERT_TRUE(scroll->ScrollIntoView(Entry(2), true));
    Frames(static_cast<int>(scroll->scrollToTime / FRAME) + 1);
    EXPECT_NEAR(Y(), 1000.0f, 0.01f);
}

TEST_F(ScrollViewTest, ScrollToCentresAChildWithinTheEnds) {
    ASSERT_TRUE(scroll->ScrollTo(Entry(10)));
    // Entry 10's middle is 2100 below the content's top; the viewport's middle 500 below its own.
    EXPECT_NEAR(Y(), 2100.0f - 500.0f, 0.01f);
    ASSERT_TRUE(scroll->ScrollTo(Entry(19)));
    EXPECT_NEAR(Y(), RANGE, 0.01f) << "the last entry: as far as the end allows";
    ASSERT_TRUE(scroll->ScrollTo(Entry(0), true));
    Frames();
    EXPECT_GT(Y(), 0.0f) << "an animated scroll takes a moment";
    Frames(static_cast<int>(scroll->scrollToTime / FRAME));
    EXPECT_EQ(Y(), 0.0f) << "there after scrollToTime";
    EXPECT_FALSE(scroll->ScrollTo(canvas.GetTransform())) << "not in the list: nothing moves";
    EXPECT_EQ(scroll->ConfigurationError(), "");
    EXPECT_EQ(Y(), 0.0f);

    // Content moved under another element no longer scrolls, and says so.
    Object& holder = MakeElement(canvas, "holder", {0, 0, 10, 10}, false);
    content->GetTransform().SetParent(&holder.GetTransform(), false);
    EXPECT_EQ(scroll->ConfigurationError(), "content is not a child of the scroll view");
    EXPECT_FALSE(scroll->ScrollTo(Entry(3)));
    content->GetTransform().SetParent(&scroll->GetTransform(), false);

    // An entry added this frame is measured at once.
    Object& late = MakeElement(content->GetObject(), "late", {0, 0, 0, ENTRY_H});
    ASSERT_TRUE(scroll->ScrollTo(late.GetTransform()));
    EXPECT_NEAR(Y(), RANGE + ENTRY_H, 0.01f);
}

TEST_F(ScrollViewTest, ContentThatFitsRestsAtTheTopAndAtRestNothingIsAllocated) {
    for (int i = ENTRIES - 1; i >= 3; --i) Entry(i).GetObject().SetActive(false);
    Frames();
    Drag({500, 900}, {500, 1200}, 5);
    Settle(1.0);
    EXPECT_NEAR(Y(), 0.0f, 1e-3f);
    EXPECT_EQ(scroll->NormalizedPosition(), (Vec2{0.0f, 1.0f}));

    if (!AllocationCount::Works()) GTEST_SKIP() << "another allocation hook replaced the counting one";
    AllocationCount count;
    Frames(60);
    EXPECT_EQ(count.Count(), 0) << "a scroll view at rest, its layout and its mask allocate nothing";
}

}  // namespace
}  // namespace oink
