// A DrawList's bounds: triangles stay inside them whatever clip rectangle comes and goes.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/DrawList.h"

namespace oink {
namespace {

// The box around every vertex an index of the list uses.
Rect Covered(const DrawList& list) {
    // The extremes start inside out, so the first vertex replaces all four. A list without indices
    // would leave them that way and give a width of -2e9, so a caller that may have drawn nothing
    // looks at Indices() first.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const DrawBatch& b : list.Batches())
        for (int i = 0; i < b.indexCount; ++i) {
            // Indices count from their batch's firstVertex, not from the start of the vertex
            // array, so both offsets are needed once a list holds more than one batch.
            const DrawVertex& v =
                list.Vertices()[static_cast<std::size_t>(b.firstVertex + list.Indices()[static_cast<std::size_t>(b.firstIndex + i)])];
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y);
            y1 = std::max(y1, v.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

void Square(DrawList& list, float size) {
    const Vec2 corners[4] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.Quad(corners, uvs, Color::White());
}

TEST(DrawListBounds, TrianglesStayInsideTheBoundsWhateverClipComesAndGoes) {
    struct Step {
        const char* name;
        void (*clip)(DrawList&);
        Rect covered;  // of a 100 x 100 square from the origin
    };
    // The expected boxes are the square cut by bounds and clip together. The clip {20, 10, 200,
    // 30} runs to x = 220 but the bounds stop it at 50, leaving 30 x 30; the one at x = 60 shares
    // nothing with the bounds, so nothing remains.
    const Step steps[] = {
        {"the bounds alone", [](DrawList&) {}, {0, 0, 50, 100}},
        {"a clip reaching past them", [](DrawList& l) { l.SetClipRect({20, 10, 200, 30}); }, {20, 10, 30, 30}},
        {"a clip cleared again", [](DrawList& l) { l.ClearClipRect(); }, {0, 0, 50, 100}},
        {"a clip outside them", [](DrawList& l) { l.SetClipRect({60, 0, 10, 10}); }, {0, 0, 0, 0}},
    };
    for (const Step& step : steps) {
        DrawList list;
        list.SetBounds({0, 0, 50, 100});
        // Each case first sets and clears a clip larger than the bounds, so bounds that a clip
        // replaces or a clear removes would show even in the first case.
        list.SetClipRect({-10, -10, 500, 500});
        list.ClearClipRect();
        step.clip(list);
        Square(list, 100);
        const Rect got = list.Indices().empty() ? Rect{} : Covered(list);
        EXPECT_NEAR(got.x, step.covered.x, 1e-3f) << step.name;
        EXPECT_NEAR(got.y, step.covered.y, 1e-3f) << step.name;
        EXPECT_NEAR(got.width, step.covered.width, 1e-3f) << step.name;
        EXPECT_NEAR(got.height, step.covered.height, 1e-3f) << step.name;
    }
    DrawList list;
    list.SetBounds({0, 0, 50, 100});
    list.ClearBounds();
    Square(list, 100);
    EXPECT_FLOAT_EQ(Covered(list).width, 100.0f) << "no bounds once cleared";
}

}  // namespace
}  // namespace oink
