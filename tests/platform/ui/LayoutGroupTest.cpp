// Layout groups: where each child lands with padding, spacing and alignment, how big a fitter
// makes the group, inactive children left out, grids, nested groups right in one frame, and a
// list at rest that still follows each later change.
#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiTestKit.h"

namespace oink {
namespace {

class LayoutGroupTest : public ::testing::Test, protected UiTestKit {
protected:
    // A container stretched across the canvas's width, its top at y = 2000.
    Object& MakeContent(Object& parent) {
        Object& o = world.CreateObject("content", &parent.GetTransform());
        o.AddComponent<RectTransform>().Set({0, 0}, {1, 0}, {0.5f, 1}, {0, 2000}, {-80, 100});  // 1000 wide
        return o;
    }
    Object& Child(Object& parent, Vec2 size) {
        Object& o = MakeElement(parent, "child", {0, 0, size.x, size.y}, false);
        o.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};  // where the pivot is must not matter
        return o;
    }
    static Rect RectOf(const Object& o) { return o.GetComponent<RectTransform>()->CanvasRect(); }

    Object& canvas = MakeCanvas();
};

TEST_F(LayoutGroupTest, AColumnStacksItsShownChildrenAndTheFitterTakesTheirHeight) {
    Object& content = MakeContent(canvas);  // x from 40 to 1040
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.padding = {20, 30, 40, 50};
    column.spacing = 10;
    content.AddComponent<ContentSizeFitter>();
    Object& a = Child(content, {300, 100});
    Object& hidden = Child(content, {500, 200});
    hidden.SetActive(false);
    Object& b = Child(content, {400, 150});
    Frames();

    ExpectRect(RectOf(a), {60, 2000 - 40 - 100, 300, 100}, "first child: padding left and top");
    ExpectRect(RectOf(b), {60, 2000 - 40 - 100 - 10 - 150, 400, 150}, "second: below the first, the hidden one skipped");
    ExpectRect(RectOf(content), {40, 2000 - 350, 1000, 350}, "height fitted, stretched width kept");
    EXPECT_EQ(column.PreferredSize(), (Vec2{20 + 400 + 30, 40 + 100 + 10 + 150 + 50}));

    hidden.SetActive(true);
    column.controlChildWidth = true;
    LayoutGroup::Rebuild(content);
    ExpectRect(RectOf(hidden), {60, 2000 - 40 - 100 - 10 - 200, 950, 200}, "shown again: placed, and as wide as the column");
    EXPECT_NEAR(RectOf(content).height, 40 + 100 + 10 + 200 + 10 + 150 + 50, 0.01f);
}

TEST_F(LayoutGroupTest, ARowAlignsItsChildrenAndAGridFillsRowsOfCells) {
    Object& row = MakeContent(canvas);  // 1000 x 100
    auto& h = row.AddComponent<HorizontalLayoutGroup>();
    h.spacing = 20;
    h.childAlignment = LayoutAlign::MiddleRight;
    Object& small = Child(row, {100, 40});
    Object& tall = Child(row, {200, 100});
    Frames();
    // The block of 320 sits at the right; each child is centred in the row's height.
    ExpectRect(RectOf(small), {1040 - 320, 1900 + 30, 100, 40}, "small");
    ExpectRect(RectOf(tall), {1040 - 200, 1900, 200, 100}, "tall");

    Object& grid = MakeContent(canvas);
    auto& g = grid.AddComponent<GridLayoutGroup>();
    g.cellSize = {300, 200};
    g.spacing = {20, 10};
    grid.AddComponent<ContentSizeFitter>();
    for (int i = 0; i < 7; ++i) Child(grid, {50, 50});
    Frames();
    // (1000 + 20) / 320: three cells a row, so seven make three rows.
    const auto& cells = grid.GetTransform().Children();
    ExpectRect(RectOf(cells[0]->GetObject()), {40, 1800, 300, 200}, "first cell");
    ExpectRect(RectOf(cells[2]->GetObject()), {40 + 640, 1800, 300, 200}, "end of the first row");
    ExpectRect(RectOf(cells[3]->GetObject()), {40, 1800 - 210, 300, 200}, "start of the second row");
    EXPECT_NEAR(RectOf(grid).height, 3 * 200 + 2 * 10, 0.01f);
    g.columns = 2;
    Frames();
    EXPECT_NEAR(RectOf(grid).height, 4 * 200 + 3 * 10, 0.01f) << "a set column count";
}

TEST_F(LayoutGroupTest, NestedGroupsAreRightAfterOneFrame) {
    // A list whose entries are groups that size themselves: the list must measure them after
    // they have grown, within the same pass.
    Object& list = MakeContent(canvas);
    list.AddComponent<VerticalLayoutGroup>().spacing = 10;
    list.AddComponent<ContentSizeFitter>();
    Object& header = Child(list, {1000, 80});
    Object& entry = Child(list, {1000, 0});
    entry.AddComponent<VerticalLayoutGroup>();
    entry.AddComponent<ContentSizeFitter>();
    Child(entry, {500, 120});
    Child(entry, {500, 130});
    Object& footer = Child(list, {1000, 60});
    Frames();
    EXPECT_NEAR(RectOf(entry).height, 250, 0.01f);
    ExpectRect(RectOf(footer), {40, 2000 - 80 - 10 - 250 - 10 - 60, 1000, 60}, "the footer is below the grown entry");
    EXPECT_NEAR(RectOf(list).height, 80 + 10 + 250 + 10 + 60, 0.01f);
    ExpectRect(RectOf(header), {40, 2000 - 80, 1000, 80}, "header");
}

TEST_F(LayoutGroupTest, AListAtRestFollowsEveryLaterChangeInTheNextFrame) {
    // A settled list is not laid out again until something it reads changes; each change below
    // comes after several quiet frames and must show in the very next one.
    struct Case {
        const char* change;
        void (*apply)(Object& list, Object& first, Object& second, Object& outer);
        float lastTop;  // the top of the list's last child (canvas y)
        float listHeight;
        float secondWidth;
    };
    const Case cases[] = {
        {"the first child grows", [](Object&, Object& a, Object&, Object&) { a.GetComponent<RectTransform>()->sizeDelta.y = 200; },
         2000 - 200 - 10, 200 + 10 + 150, 1000},
        {"the second child is moved by hand",
         [](Object&, Object&, Object& b, Object&) { b.GetComponent<RectTransform>()->anchoredPosition = {5, 5}; },
         2000 - 100 - 10, 100 + 10 + 150, 1000},
        {"the first child is hidden", [](Object&, Object& a, Object&, Object&) { a.SetActive(false); }, 2000, 150, 1000},
        {"the spacing changes", [](Object& l, Object&, Object&, Object&) { l.GetComponent<VerticalLayoutGroup>()->spacing = 30; },
         2000 - 100 - 30, 100 + 30 + 150, 1000},
        {"a child is added",
         [](Object& l, Object&, Object&, Object&) {
             l.GetWorld().CreateObject("new", &l.GetTransform()).AddComponent<RectTransform>().sizeDelta = {100, 40};
         },
         2000 - 100 - 10 - 150 - 10, 100 + 10 + 150 + 10 + 40, 1000},
        {"the list's parent narrows",
         [](Object&, Object&, Object&, Object& outer) { outer.GetComponent<RectTransform>()->sizeDelta.x = -480; },
         2000 - 100 - 10, 100 + 10 + 150, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Object& outer = MakeContent(canvas);  // 1000 wide, 2000 tall, its top at y = 2000
        outer.GetComponent<RectTransform>()->sizeDelta.y = 2000;
        Object& list = world.CreateObject("list", &outer.GetTransform());
        list.AddComponent<RectTransform>().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        auto& column = list.AddComponent<VerticalLayoutGroup>();
        column.spacing = 10;
        column.controlChildWidth = true;
        list.AddComponent<ContentSizeFitter>();
        Object& first = Child(list, {300, 100});
        Object& second = Child(list, {400, 150});
        Frames(6);
        c.apply(list, first, second, outer);
        Frames(1);
        const Rect last = RectOf(list.GetTransform().Children().back()->GetObject());
        EXPECT_NEAR(last.y + last.height, c.lastTop, 0.01f);
        EXPECT_NEAR(RectOf(list).height, c.listHeight, 0.01f);
        EXPECT_NEAR(RectOf(second).width, c.secondWidth, 0.01f);
        world.DestroyImmediate(outer);
    }
}

}  // namespace
}  // namespace oink
