// UI particle effects: drawn in the canvas's order between the elements around them, in canvas
// units at their element, faded by groups and cut by masks above them.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/DrawList.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiDrawer.h"
#include "platform/ui/UiParticleSystem.h"
#include "platform/ui/UiTestKit.h"

namespace oink {
namespace {

// Builds a small canvas and checks the batches, vertices and indices that drawing it leaves in the
// draw list. The constructor makes a panel, a particle emitter and a popup in that order, so the
// emitter's particles should be drawn between the two. Each test adjusts the emitter, calls Play,
// then Draw, which refills the shared list, and finds batches again with BatchWhere. Batch indexes
// and vertices from before a Draw are stale after it. The two elements are told apart by their red
// value and the particles by their batch having an image.
class UiParticleSystemTest : public ::testing::Test, protected UiTestKit {
protected:
    UiParticleSystemTest() {
        below = &MakeElement(canvas, "panel", {0, 0, 1080, 1080});
        // Red 10/255 arrives in the vertices as the byte 10; the popup uses 30, so the tests can
        // look for v.r == 10 and v.r == 30.
        below->GetComponent<Image>()->color = Color(10.0f / 255.0f, 0, 0, 1);
        Object& fx = MakeElement(canvas, "confetti", {540, 540, 0, 0}, false);
        fx.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
        burst = &fx.AddComponent<UiParticleSystem>();
        burst->burstCount = 5;
        burst->startLifetime = 100.0f;
        // No speed, one size and a long life keep each quad centred on the emitter, so its edges
        // can be worked out by hand. The equal end colour keeps ageing from changing the alpha.
        burst->startSpeedMin = burst->startSpeedMax = 0.0f;
        burst->startSizeMin = burst->startSizeMax = 40.0f;
        burst->endColor = burst->startColor;
        above = &MakeElement(canvas, "popup", {0, 0, 100, 100});
        above->GetComponent<Image>()->color = Color(30.0f / 255.0f, 0, 0, 1);
    }
    // The index of the first batch that draws a triangle matching the test.
    template <class Test>
    int BatchWhere(Test test) const {
        for (std::size_t i = 0; i < list.Batches().size(); ++i) {
            const DrawBatch& b = list.Batches()[i];
            // Only the batch's first vertex is handed to the test, and an empty batch is passed
            // over before its vertex is read.
            if (b.indexCount > 0 && test(b, list.Vertices()[static_cast<std::size_t>(b.firstVertex)])) return static_cast<int>(i);
        }
        return -1;
    }
    void Draw(int width = 1080, int height = 2340) {
        list.Clear();
        drawer.DrawCanvas(*canvas.GetComponent<Canvas>(), width, height, list, nullptr);
    }

    Object& canvas = MakeCanvas();
    Object* below = nullptr;
    Object* above = nullptr;
    UiParticleSystem* burst = nullptr;
    UiDrawer drawer;
    DrawList list;
};

TEST_F(UiParticleSystemTest, ParticlesDrawBetweenTheElementsAroundThemAtTheirElement) {
    Draw();
    EXPECT_EQ(BatchWhere([](const DrawBatch& b, const DrawVertex&) { return b.image != nullptr; }), -1)
        << "nothing before it plays";
    burst->Play();
    Draw(540, 1170);  // half the pixels: canvas units scale with the canvas
    // Batches are drawn in list order, so comparing their indexes compares what lies over what.
    const int panel = BatchWhere([](const DrawBatch& b, const DrawVertex& v) { return b.image == nullptr && v.r == 10; });
    const int particles = BatchWhere([](const DrawBatch& b, const DrawVertex&) { return b.image != nullptr; });
    const int popup = BatchWhere([](const DrawBatch& b, const DrawVertex& v) { return b.image == nullptr && v.r == 30; });
    ASSERT_GE(panel, 0);
    EXPECT_GT(particles, panel) << "over the element before it";
    EXPECT_GT(popup, particles) << "under the element after it";

    const DrawBatch& b = list.Batches()[static_cast<std::size_t>(particles)];
    EXPECT_EQ(b.indexCount, 5 * 6) << "one quad a particle";
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < b.vertexCount; ++i) {
        const DrawVertex& v = list.Vertices()[static_cast<std::size_t>(b.firstVertex + i)];
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    // Canvas (540, 540) is pixel (270, 1170 - 270); 40 units across is 20 pixels.
    EXPECT_NEAR(minX, 260.0f, 0.01f);
    EXPECT_NEAR(maxX, 280.0f, 0.01f);
    EXPECT_NEAR(minY, 890.0f, 0.01f);
    EXPECT_NEAR(maxY, 910.0f, 0.01f);
}

TEST_F(UiParticleSystemTest, GroupsFadeAndMasksCutParticles) {
    // Far larger than the 100-unit window used below, so the mask has something to cut on each
    // side.
    burst->startSizeMin = burst->startSizeMax = 400.0f;
    Object& fx = burst->GetObject();
    fx.AddComponent<CanvasGroup>().alpha = 0.5f;
    burst->Play();
    Draw();
    const int particles = BatchWhere([](const DrawBatch& b, const DrawVertex&) { return b.image != nullptr; });
    ASSERT_GE(particles, 0);
    // Half of 255 is 127.5, stored as 128.
    EXPECT_EQ(list.Vertices()[static_cast<std::size_t>(list.Batches()[static_cast<std::size_t>(particles)].firstVertex)].a, 128);

    // Under a 100 x 100 mask around their origin, 400-unit particles show only inside it.
    Object& window = MakeElement(canvas, "window", {490, 490, 100, 100}, false);
    window.AddComponent<RectMask>();
    fx.GetTransform().SetParent(&window.GetTransform(), false);
    // The window starts at 490, so 50 inside it puts the emitter back at 540, the window's centre.
    fx.GetComponent<RectTransform>()->anchoredPosition = {50, 50};
    Draw();
    for (const DrawBatch& b : list.Batches()) {
        if (b.image == nullptr) continue;
        for (int i = 0; i < b.indexCount; ++i) {
            // Indices count from the batch's first vertex, so firstVertex has to be added to reach
            // the shared vertex array.
            const DrawVertex& v = list.Vertices()[static_cast<std::size_t>(b.firstVertex + list.Indices()[static_cast<std::size_t>(b.firstIndex + i)])];
            EXPECT_GE(v.x, 490.0f - 0.01f);
            EXPECT_LE(v.x, 590.0f + 0.01f);
            // Canvas y runs up and pixel y runs down: at this size 490 to 590 becomes 1750 to
            // 1850.
            EXPECT_GE(v.y, 2340.0f - 590.0f - 0.01f);
            EXPECT_LE(v.y, 2340.0f - 490.0f + 0.01f);
        }
    }
}

}  // namespace
}  // namespace oink
