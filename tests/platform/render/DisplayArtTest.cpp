// The display's own savings, offscreen: vector pictures drawn at the size they take on screen
// and shared, and the overdraw pass, which must leave the frame exactly as a plain replay of
// every triangle draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SdlDisplay.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace oink {
namespace {

// 180 x 390 is 9:19.5; with the camera's half-height of 10 that is 19.5 pixels a unit, and the
// 1080 x 2340 canvas is scaled by 1/6.
constexpr int W = 180;
constexpr int H = 390;

// A picture with transparent margins around an opaque middle, and one opaque all over.
const std::string FRAMED_SVG =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
    "<rect x=\"25\" y=\"20\" width=\"50\" height=\"60\" fill=\"#e03020\"/>"
    "<circle cx=\"50\" cy=\"50\" r=\"12\" fill=\"#20c040\"/></svg>";
const std::string OPAQUE_SVG =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
    "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"#3060f0\"/>"
    "<rect x=\"0\" y=\"50\" width=\"100\" height=\"50\" fill=\"#f0d020\"/></svg>";

SpriteRef VectorSprite(const std::string& svg, Vec2 size, PictureSpace space = PictureSpace::World) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = size;
    sprite->image = MakeVectorImage(std::make_shared<VectorArt>([svg] { return svg; }, size, space));
    return sprite;
}

class DisplayArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        display = SdlDisplay::CreateOffscreen(W, H, &error);
        ASSERT_NE(display, nullptr) << error;
        Services services;
        services.render = display->MakeRenderBackend();
        world = std::make_unique<World>(WorldConfig{}, std::move(services));
        camera = &world->CreateObject("camera").AddComponent<Camera>();
        camera->background = Color::FromHex(0x102030);
    }
    ~DisplayArtTest() override {
        world.reset();
        display.reset();
    }

    SpriteRenderer& Add(Vec2 at, SpriteRef sprite, int order = 0, float rotation = 0.0f) {
        Object& o = world->CreateObject("sprite");
        o.GetTransform().SetPosition(at);
        o.GetTransform().SetRotation(rotation);
        auto& sr = o.AddComponent<SpriteRenderer>(std::move(sprite));
        sr.sortingOrder = order;
        return sr;
    }

    struct Comparison {
        int differing = 0;  // pixels not as the plain replay draws them
        int shifted = 0;    // of those, pixels not between their neighbours in the replay either
        int gaps = 0;       // pixels left at the clear colour: every scene here covers the screen
    };
    // The frame against a plain replay of every triangle it laid out.
    Comparison CompareWithReplay() {
        world->Frame(1.0 / 60);
        std::string error;
        auto drawn = display->CaptureOutput(&error);
        display->ReplayLastFrame();
        auto replay = display->CaptureOutput(&error);
        EXPECT_TRUE(drawn && replay) << error;
        Comparison result;
        if (!drawn || !replay) return result;
        auto same = [&](int x, int y) {
            const std::uint8_t* a = &drawn->rgba[static_cast<std::size_t>((y * W + x) * 4)];
            const std::uint8_t* b = &replay->rgba[static_cast<std::size_t>((y * W + x) * 4)];
            return std::abs(a[0] - b[0]) <= 2 && std::abs(a[1] - b[1]) <= 2 && std::abs(a[2] - b[2]) <= 2;
        };
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::uint8_t* p = &drawn->rgba[static_cast<std::size_t>((y * W + x) * 4)];
                if (p[0] == 0 && p[1] == 0 && p[2] == 0) ++result.gaps;
                if (same(x, y)) continue;
                ++result.differing;
                // Sampled a fraction of a texel over, a pixel lies between its neighbours.
                bool near = true;
                for (int ch = 0; ch < 3; ++ch) {
                    int lo = 255, hi = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int rx = std::clamp(x + dx, 0, W - 1), ry = std::clamp(y + dy, 0, H - 1);
                            const int v = replay->rgba[static_cast<std::size_t>((ry * W + rx) * 4 + ch)];
                            lo = std::min(lo, v);
                            hi = std::max(hi, v);
                        }
                    near = near && p[ch] + 3 >= lo && p[ch] <= hi + 3;
                }
                if (!near) ++result.shifted;
            }
        return result;
    }

    std::unique_ptr<SdlDisplay> display;
    std::unique_ptr<World> world;
    Camera* camera = nullptr;
};

TEST_F(DisplayArtTest, PicturesAreDrawnAtTheSizeTheyTakeAndSharedByTheirUsers) {
    const SpriteRef world2x1 = VectorSprite(OPAQUE_SVG, {2.0f, 1.0f});
    Add({-2, 0}, world2x1);
    Add({2, 0}, world2x1);
    Object& canvasObject = world->CreateObject("canvas");
    canvasObject.AddComponent<Canvas>();
    Object& ui = world->CreateObject("image", &canvasObject.GetTransform());
    ui.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {540, 1170});
    const SpriteRef panel = VectorSprite(FRAMED_SVG, {540, 1170}, PictureSpace::Canvas);
    ui.AddComponent<Image>().sprite = panel;
    const SpriteRef unseen = VectorSprite(FRAMED_SVG, {3.0f, 3.0f});
    world->Frame(1.0 / 60);

    int w = 0, h = 0;
    display->DrawnSize(*world2x1->image, w, h);
    EXPECT_EQ(w, 39) << "2 units at 19.5 px a unit";
    EXPECT_EQ(h, 20);
    display->DrawnSize(*panel->image, w, h);
    EXPECT_EQ(w, 90) << "540 canvas units at a sixth";
    EXPECT_EQ(h, 195);
    display->DrawnSize(*unseen->image, w, h);
    EXPECT_EQ(w, 0) << "a picture never shown is never drawn";
    EXPECT_EQ(display->CachedTextures(), 2u) << "two users of one picture share its texture";

    struct Step {
        float orthographicSize;
        int width;
        const char* why;
    };
    const Step steps[] = {
        {9.5f, 39, "5% larger on screen: drawn as it was"},
        {5.0f, 78, "twice as large: drawn again, sharp"},
        {10.0f, 39, "back to the first size: drawn again, small"},
    };
    for (const Step& s : steps) {
        camera->orthographicSize = s.orthographicSize;
        world->Frame(1.0 / 60);
        display->DrawnSize(*world2x1->image, w, h);
        EXPECT_EQ(w, s.width) << s.why;
    }
}

// Opaque backgrounds covered by an opaque band, a hidden picture, a translucent and a turned
// one in front: what is hidden is clipped away or left out, and the frame is the plain replay's.
TEST_F(DisplayArtTest, CuttingWhatIsHiddenLeavesTheFrameAsAPlainReplayDrawsIt) {
    Add({0, 0}, VectorSprite(OPAQUE_SVG, {12.0f, 24.0f}), 0);   // beyond the screen all round
    Add({0, -6}, VectorSprite(OPAQUE_SVG, {12.0f, 10.0f}), 1);  // the lower part: hides the first's
    Add({1, -7}, VectorSprite(FRAMED_SVG, {3.0f, 3.0f}), 0);    // behind the band: hidden
    Add({2, 4}, VectorSprite(OPAQUE_SVG, {3.0f, 3.0f}), 3, 30.0f);
    Add({1, 2}, VectorSprite(OPAQUE_SVG, {3.0f, 3.0f}), 4).color = Color(1, 1, 1, 0.5f);
    Add({-1, -1}, VectorSprite(OPAQUE_SVG, {4.0f, 2.0f}), 5);  // in front of the band's edge

    const Comparison first = CompareWithReplay();
    EXPECT_EQ(first.differing, 0);
    EXPECT_EQ(first.gaps, 0);
    const DrawStats laidOut = display->LaidOutStats();
    const DrawStats drawn = display->DrawnStats();
    EXPECT_LT(drawn.triangles, laidOut.triangles) << "the picture behind the band is left out";
    EXPECT_LT(drawn.screens, laidOut.screens - 0.4) << "the hidden half of the background is clipped away";

    // Moving the camera moves every cut with it.
    camera->GetTransform().SetPosition({0.7f, -1.3f, -10.0f});
    const Comparison moved = CompareWithReplay();
    EXPECT_EQ(moved.differing, 0);
    EXPECT_EQ(moved.gaps, 0);
}

// Pictures with transparent margins are drawn over their covered part only. A renderer that
// resamples a clipped picture may sample it a fraction of a texel over, never more.
TEST_F(DisplayArtTest, TrimmedMarginsShowTheSamePictureWithinATexel) {
    Add({0, 0}, VectorSprite(OPAQUE_SVG, {12.0f, 24.0f}), 0);
    Add({-2, 3}, VectorSprite(FRAMED_SVG, {4.0f, 4.0f}), 2);
    Add({2.33f, -3.71f}, VectorSprite(FRAMED_SVG, {3.0f, 5.0f}), 2);
    Add({2, 4}, VectorSprite(FRAMED_SVG, {3.0f, 3.0f}), 3, 30.0f);  // turned: kept whole
    const Comparison c = CompareWithReplay();
    EXPECT_EQ(c.shifted, 0);
    EXPECT_EQ(c.gaps, 0);
    EXPECT_LT(c.differing, 60 * 100) << "differences only inside the resampled picture";
    EXPECT_LT(display->DrawnStats().screens, display->LaidOutStats().screens - 0.1);
}

}  // namespace
}  // namespace oink
