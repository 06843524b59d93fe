// Rectangle masks: triangles are cut to the mask in drawing, masks inside masks cut to their
// overlap, and a pointer outside a mask reaches none of its children.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/DrawList.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDrawer.h"
#include "platform/ui/UiTestKit.h"

namespace oink {
namespace {

struct Drawn {
    Rect bounds;          // screen pixels covered by the triangles of one colour
    float area = 0.0f;    // their total area
    int triangles = 0;
};

// What the list drew in one colour (the test gives every image its own red value).
Drawn DrawnIn(const DrawList& list, std::uint8_t red) {
    Drawn d;
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const DrawBatch& b : list.Batches())
        for (int i = 0; i < b.indexCount; i += 3) {
            const DrawVertex* v[3];
            for (int k = 0; k < 3; ++k)
                v[k] = &list.Vertices()[static_cast<std::size_t>(b.firstVertex + list.Indices()[static_cast<std::size_t>(b.firstIndex + i + k)])];
            if (v[0]->r != red) continue;
            ++d.triangles;
            d.area += 0.5f * std::fabs((v[1]->x - v[0]->x) * (v[2]->y - v[0]->y) - (v[2]->x - v[0]->x) * (v[1]->y - v[0]->y));
            for (const DrawVertex* p : v) {
                x0 = std::min(x0, p->x);
                x1 = std::max(x1, p->x);
                y0 = std::min(y0, p->y);
                y1 = std::max(y1, p->y);
            }
        }
    if (d.triangles > 0) d.bounds = {x0, y0, x1 - x0, y1 - y0};
    return d;
}

TEST(DrawListClipTest, TrianglesAreCutToTheRectangleWithTheirColoursAndTextureCoordinates) {
    DrawList list;
    list.SetClipRect({10, 10, 20, 20});
    list.Use(nullptr, false, DrawBlend::Alpha);
    // A 40 x 40 quad from the origin, its u and v running 0 to 1 across it, red fading along x.
    const Vec2 corners[4] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.Quad(corners, uvs, Color(1, 0, 0, 1));
    const Drawn cut = DrawnIn(list, 255);
    ExpectRect(cut.bounds, {10, 10, 20, 20}, "only the clip rectangle is covered");
    EXPECT_NEAR(cut.area, 400.0f, 0.01f);
    for (const DrawVertex& v : list.Vertices()) {
        if (v.x < 10.0f || v.x > 30.0f) continue;  // the uncut corners stay unused in the array
        EXPECT_NEAR(v.u, v.x / 40.0f, 1e-5f) << "texture coordinates follow the cut";
        EXPECT_NEAR(v.v, v.y / 40.0f, 1e-5f);
    }

    // Inside: drawn as given; outside: nothing.
    const std::size_t indicesBefore = list.Indices().size();
    const Vec2 inside[4] = {{12, 12}, {20, 12}, {20, 20}, {12, 20}};
    const Vec2 outside[4] = {{50, 50}, {60, 50}, {60, 60}, {50, 60}};
    const std::size_t verticesBefore = list.Vertices().size();
    list.Quad(inside, uvs, Color(0, 1, 0, 1));
    EXPECT_EQ(list.Vertices().size(), verticesBefore + 4) << "a quad inside needs no new corners";
    list.Quad(outside, uvs, Color(0, 0, 1, 1));
    EXPECT_EQ(list.Indices().size(), indicesBefore + 6) << "a quad outside adds no triangles";

    list.ClearClipRect();
    list.Quad(outside, uvs, Color(0, 0, 1, 1));
    EXPECT_EQ(list.Indices().size(), indicesBefore + 12);
}

class RectMaskTest : public ::testing::Test, protected UiTestKit {
protected:
    // An element whose image has its own red value, so its triangles can be found.
    Object& Colored(Object& parent, const char* name, Rect r, std::uint8_t red) {
        Object& o = MakeElement(parent, name, r);
        o.GetComponent<Image>()->color = Color(static_cast<float>(red) / 255.0f, 0, 0, 1);
        return o;
    }
    const DrawList& Draw() {
        list.Clear();
        drawer.DrawCanvas(*canvas->GetComponent<Canvas>(), 1080, 2340, list, nullptr);
        return list;
    }
    // Canvas units (bottom-left origin) to a screen rectangle (top-left origin).
    static Rect OnScreen(Rect r) { return {r.x, SCREEN_H - (r.y + r.height), r.width, r.height}; }

    Object* canvas = &MakeCanvas();
    UiDrawer drawer;
    DrawList list;
};

TEST_F(RectMaskTest, AMaskCutsItsChildrenAndNestedMasksCutToTheirOverlap) {
    Object& panel = Colored(*canvas, "panel", {100, 100, 400, 400}, 10);
    auto& mask = panel.AddComponent<RectMask>();
    Colored(panel, "wide child", {-50, 100, 600, 100}, 20);  // sticks out left and right
    Object& inner = Colored(panel, "inner", {200, 200, 400, 400}, 30);
    inner.AddComponent<RectMask>();
    Colored(inner, "grandchild", {-300, -300, 1000, 1000}, 40);
    Colored(*canvas, "after", {0, 0, 1000, 50}, 50);

    Draw();
    ExpectRect(DrawnIn(list, 10).bounds, OnScreen({100, 100, 400, 400}), "the masked element itself is whole");
    ExpectRect(DrawnIn(list, 20).bounds, OnScreen({100, 200, 400, 100}), "a child is cut to the mask");
    ExpectRect(DrawnIn(list, 30).bounds, OnScreen({300, 300, 200, 200}), "the inner mask is cut by the outer");
    ExpectRect(DrawnIn(list, 40).bounds, OnScreen({300, 300, 200, 200}), "below both: cut to their overlap");
    ExpectRect(DrawnIn(list, 50).bounds, OnScreen({0, 0, 1000, 50}), "the clip ends with the masked subtree");

    mask.SetEnabled(false);
    Draw();
    ExpectRect(DrawnIn(list, 20).bounds, OnScreen({50, 200, 600, 100}), "a switched-off mask clips nothing");
    ExpectRect(DrawnIn(list, 40).bounds, OnScreen({300, 300, 400, 400}), "the inner mask still clips");
}

TEST_F(RectMaskTest, ChildrenScrolledOutOfTheMaskAreNotDrawnAtAll) {
    Object& viewport = Colored(*canvas, "viewport", {100, 100, 400, 400}, 10);
    viewport.AddComponent<RectMask>();
    Colored(viewport, "far below", {0, -900, 400, 100}, 20);
    Object& offside = Colored(viewport, "off to the side", {500, 0, 100, 100}, 30);
    Draw();
    EXPECT_EQ(DrawnIn(list, 20).triangles, 0);
    EXPECT_EQ(DrawnIn(list, 30).triangles, 0);
    offside.GetComponent<RectTransform>()->anchoredPosition = {350, 0};  // half in
    Draw();
    ExpectRect(DrawnIn(list, 30).bounds, OnScreen({450, 100, 50, 100}), "half in: the inner half shows");
}

TEST_F(RectMaskTest, APointerOutsideAMaskReachesNoneOfItsChildren) {
    int behind = 0, masked = 0, nested = 0;
    MakeElement(*canvas, "back", {0, 0, 1080, 1080}).AddComponent<Button>().onClick.Subscribe([&] { ++behind; });
    Object& viewport = MakeElement(*canvas, "viewport", {100, 100, 400, 400}, false);
    viewport.AddComponent<RectMask>();
    // A button that reaches out of the viewport, as a list entry scrolled half away does.
    MakeElement(viewport, "entry", {0, 300, 400, 300}).AddComponent<Button>().onClick.Subscribe([&] { ++masked; });
    Object& inner = MakeElement(viewport, "inner", {0, 0, 200, 200}, false);
    inner.AddComponent<RectMask>();
    MakeElement(inner, "small", {100, 0, 200, 100}).AddComponent<Button>().onClick.Subscribe([&] { ++nested; });

    struct Case {
        Vec2 at;
        int behind, masked, nested;
        const char* what;
    };
    const Case cases[] = {
        {{300, 450}, 0, 1, 0, "inside the mask the entry is hit"},
        {{300, 650}, 1, 0, 0, "above the mask the entry is not there: what is behind gets the tap"},
        {{250, 150}, 0, 0, 1, "inside both masks"},
        {{350, 150}, 1, 0, 0, "inside the outer mask, outside the inner one"},
    };
    for (const Case& c : cases) {
        behind = masked = nested = 0;
        Down(c.at);
        Up(c.at);
        Frames();
        EXPECT_EQ(behind, c.behind) << c.what;
        EXPECT_EQ(masked, c.masked) << c.what;
        EXPECT_EQ(nested, c.nested) << c.what;
    }
}

}  // namespace
}  // namespace oink
