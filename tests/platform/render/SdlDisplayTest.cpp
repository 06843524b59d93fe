// The SDL drawing path, offscreen: scenes are drawn into a small surface and checked by pixel.
// Runs without a display (the software renderer needs no video driver).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/SdlDisplay.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace oink {
namespace {

// 180 x 390 is 9:19.5; with the camera's half-height of 10 that is 19.5 pixels a unit.
constexpr int W = 180;
constexpr int H = 390;
// Holds only for a W x H surface. Tests that open another size give their pixels as plain numbers,
// worked out from that size.
constexpr float PPU = 19.5f;

struct Rgb {
    int r, g, b;
};

// Rows are stored from the top, four bytes a pixel; alpha is left out. Nothing checks the range,
// so x and y must lie inside the image.
Rgb At(const SpriteImage& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
    return {p[0], p[1], p[2]};
}

// Each channel may be off by the tolerance, which absorbs rounding in blending. Tests that look
// near a colour edge or at filtered texels pass a wider one.
void ExpectColour(const SpriteImage& image, int x, int y, Rgb want, const char* what, int tolerance = 3) {
    const Rgb got = At(image, x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << what << " at " << x << "," << y;
}

// The colour reads 0xRRGGBBAA, so 0xff0000ff is opaque red. The size is in world units and
// independent of the 4 x 4 texels, which are all alike, so filtering cannot change the colour.
SpriteRef SolidSprite(std::uint32_t rgba, Vec2 size = {2, 2}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = size;
    sprite->image = MakeSolidImage(4, 4, rgba);
    return sprite;
}

// Holds one display and one world drawing into it. A test places objects, calls Frame() to step
// and read back the picture, then compares single pixels.
class SdlDisplayTest : public ::testing::Test {
protected:
    void SetUp() override { Open(W, H); }

    // Also called in the middle of a test to start afresh with another size or an empty scene. The
    // old world goes before its display is replaced, because its render backend draws through that
    // display. References to objects of the former world are dead afterwards.
    void Open(int w, int h) {
        world.reset();
        std::string error;
        display = SdlDisplay::CreateOffscreen(w, h, &error);
        ASSERT_NE(display, nullptr) << error;
        Services services;
        services.render = display->MakeRenderBackend();
        world = std::make_unique<World>(WorldConfig{}, std::move(services));
        Object& cam = world->CreateObject("camera");
        camera = &cam.AddComponent<Camera>();
        // Blue marks every spot inside the view where nothing was drawn; the bars outside the view
        // are black, so the two can be told apart.
        camera->background = Color::FromHex(0x0000ff);
    }

    // With a parent, the position is relative to it; without one, it is in world space. The world
    // owns the object, so the returned reference ends with the next Open().
    SpriteRenderer& AddSprite(Vec2 at, SpriteRef sprite, Transform* parent = nullptr) {
        Object& o = world->CreateObject("sprite", parent);
        if (parent != nullptr) {
            o.GetTransform().SetLocalPosition(at);
        } else {
            o.GetTransform().SetPosition(at);
        }
        return o.AddComponent<SpriteRenderer>(std::move(sprite));
    }

    // Advances the world by a sixtieth of a second before reading the picture, so calling it twice
    // also moves time on. CaptureOutput covers the whole surface with its bars, while Capture
    // leaves them out. On failure the result is null, with the failure already recorded.
    std::shared_ptr<SpriteImage> Frame() {
        world->Frame(1.0 / 60);
        std::string error;
        auto image = display->CaptureOutput(&error);
        EXPECT_NE(image, nullptr) << error;
        return image;
    }

    // Screen pixel of a world point for the camera at the origin.
    static int Sx(float x) { return static_cast<int>(std::lround(W / 2.0f + x * PPU)); }
    // World y grows upwards and pixel rows grow downwards, hence the minus: y = 4 lands on row 195
    // - 78 = 117.
    static int Sy(float y) { return static_cast<int>(std::lround(H / 2.0f - y * PPU)); }

    ~SdlDisplayTest() override {
        world.reset();  // the world's backend draws through the display: it goes first
        display.reset();
    }

    std::unique_ptr<SdlDisplay> display;
    std::unique_ptr<World> world;
    // Owned by the world and set anew by each Open(), so it must not be kept across one.
    Camera* camera = nullptr;
};

TEST_F(SdlDisplayTest, ASpriteIsDrawnWhereTheCameraPutsIt) {
    AddSprite({3, 4}, SolidSprite(0xff0000ff));
    auto image = Frame();
    ASSERT_NE(image, nullptr);
    ExpectColour(*image, Sx(3), Sy(4), {255, 0, 0}, "sprite centre");
    // The sprite spans x 2 to 4 and y 3 to 5, so (3.8, 4.8) is just within its corner and y = 5.3
    // just above its top edge.
    ExpectColour(*image, Sx(3.8f), Sy(4.8f), {255, 0, 0}, "inside its 2 x 2 units");
    ExpectColour(*image, Sx(3), Sy(5.3f), {0, 0, 255}, "above it");
    ExpectColour(*image, Sx(-3), Sy(4), {0, 0, 255}, "elsewhere, the camera's background");

    camera->GetTransform().SetPosition({3, 4, -10});
    image = Frame();
    ExpectColour(*image, W / 2, H / 2, {255, 0, 0}, "centred under a camera that moved to it");
}

TEST_F(SdlDisplayTest, RotationScaleFlipAndTintShapeTheSprite) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {4, 1};
    // White on the left half, green on the right (the software renderer wants more than 2 texels).
    auto pixels = MakeSolidImage(16, 1, 0xffffffffu);
    // Clearing red and blue in texels 8 to 15 turns white into green; green and alpha keep their
    // 255.
    for (std::size_t i = 8; i < 16; ++i) pixels->rgba[i * 4] = pixels->rgba[i * 4 + 2] = 0;
    sprite->image = pixels;
    SpriteRenderer& sr = AddSprite({0, 0}, sprite);
    sr.GetTransform().SetRotation(90.0f);  // the long side now points up; the image's right end is on top
    auto image = Frame();
    // The wide tolerance allows for texels blended when a turned image is sampled.
    ExpectColour(*image, Sx(0), Sy(1.5f), {0, 255, 0}, "right end turned to the top", 40);
    ExpectColour(*image, Sx(0), Sy(-1.5f), {255, 255, 255}, "left end at the bottom", 40);
    ExpectColour(*image, Sx(1.5f), Sy(0), {0, 0, 255}, "nothing to the side");

    sr.flipX = true;
    sr.color = Color(1, 0, 0);
    // The tint multiplies the texels: white becomes red, while green times red leaves black. Half
    // the length of 4 puts the ends at y = 1 and -1, so the checks at 0.8 are still on the sprite
    // and the one at 1.5 is past it.
    sr.GetTransform().SetLocalScale({0.5f, 1, 1});  // 2 units long
    image = Frame();
    ExpectColour(*image, Sx(0), Sy(-0.8f), {0, 0, 0}, "flipped: the green end is at the bottom, tinted red", 40);
    ExpectColour(*image, Sx(0), Sy(0.8f), {255, 0, 0}, "the white end tinted red", 40);
    ExpectColour(*image, Sx(0), Sy(1.5f), {0, 0, 255}, "scaled down to 2 units");
}

TEST_F(SdlDisplayTest, MaterialsShadeTheSprite) {
    struct Case {
        Material material;
        Rgb expected;
    };
    // A pure red image over the blue background.
    for (const Case& c : {Case{Material::Normal, {255, 0, 0}}, Case{Material::Desaturated, {76, 76, 76}},
                          Case{Material::Additive, {255, 0, 255}}}) {
        // A new world for each case, so the sprite of the case before does not lie underneath and
        // add to the colour.
        Open(W, H);
        AddSprite({0, 0}, SolidSprite(0xff0000ff)).material = c.material;
        auto image = Frame();
        // Desaturated gives all channels the same grey, here about 0.3 of red's 255. Additive
        // keeps the blue behind and adds the red, which makes magenta.
        ExpectColour(*image, Sx(0), Sy(0), c.expected, "material");
    }
}

TEST_F(SdlDisplayTest, SortingLayerThenOrderThenCreationDecideWhatIsOnTop) {
    // The layer list is set through a static call and belongs to no world, so it is put back at
    // the end for the tests that follow.
    SortingLayers::Set({"Back", "Default", "Front"});
    SpriteRenderer& front = AddSprite({0, 0}, SolidSprite(0xff0000ff));
    front.sortingLayer = "Front";
    // The lowest order of the three, so that it can only win through its layer.
    front.sortingOrder = -5;
    SpriteRenderer& high = AddSprite({0, 0}, SolidSprite(0x00ff00ff));
    high.sortingOrder = 10;
    AddSprite({0, 0}, SolidSprite(0xffffffff));  // later, same layer, lower order
    auto image = Frame();
    ExpectColour(*image, Sx(0), Sy(0), {255, 0, 0}, "the front layer wins");
    front.sortingLayer = "Back";
    image = Frame();
    ExpectColour(*image, Sx(0), Sy(0), {0, 255, 0}, "then the higher order");
    // Now the green and the white sprite share both layer and order 0, and only the order of
    // creation is left to decide.
    high.sortingOrder = 0;
    image = Frame();
    ExpectColour(*image, Sx(0), Sy(0), {255, 255, 255}, "then the later one");
    SortingLayers::Set({"Default", "UI"});
}

TEST_F(SdlDisplayTest, AWiderOutputShowsTheWorldPastThePlayAreaAndTheUiOnlyInIt) {
    Open(400, 300);  // wider than 3:4: the play area is 225 x 300 in the middle, 15 pixels a unit
    EXPECT_EQ(world->GetRender().ScreenWidth(), 225);
    EXPECT_EQ(world->GetRender().ScreenHeight(), 300);
    EXPECT_EQ(world->GetRender().ViewWidth(), 400);
    // At 15 pixels a unit the centre falls on 200 - 11 * 15 = 35 and the sprite covers columns 20
    // to 50, all left of the play area.
    AddSprite({-11, 0}, SolidSprite(0xff0000ff));  // past the play area's left side
    Object& canvas = world->CreateObject("canvas");
    canvas.AddComponent<Canvas>().referenceResolution = {225, 300};
    // A panel reaching past the screen on every side, as a dimming layer does.
    Object& panel = world->CreateObject("panel", &canvas.GetTransform());
    // The anchors stretch the panel over the whole canvas and the extra size of 100 adds 50 units
    // on each side, so only clipping can keep it within the play area.
    panel.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    panel.AddComponent<Image>().color = Color(0, 1, 0);
    auto image = Frame();
    ExpectColour(*image, 35, 150, {255, 0, 0}, "the world past the left side");
    ExpectColour(*image, 10, 40, {0, 0, 255}, "the camera's background past the side");
    ExpectColour(*image, 390, 150, {0, 0, 255}, "and on the right");
    ExpectColour(*image, 200, 150, {0, 255, 0}, "the UI in the play area");
    // The play area is centred: (400 - 225) / 2 puts its left edge at about 87 and its right edge
    // at about 312. Columns 86 and 313 are therefore just outside it, where the stretched panel
    // would show if it were not cut off.
    ExpectColour(*image, 86, 150, {0, 0, 255}, "the UI kept inside the play area");
    ExpectColour(*image, 313, 150, {0, 0, 255}, "on both sides");
    std::string error;
    auto shot = display->Capture(&error);
    ASSERT_NE(shot, nullptr) << error;
    EXPECT_EQ(shot->width, 400) << "a screenshot holds what is drawn";

    // The widest view is 600 x 300, from column 50 to 650. The checks sit 10 pixels to either side
    // of both edges.
    Open(700, 300);  // wider than the widest view (2:1): bars past it
    image = Frame();
    ExpectColour(*image, 40, 150, {0, 0, 0}, "left bar");
    ExpectColour(*image, 660, 150, {0, 0, 0}, "right bar");
    ExpectColour(*image, 60, 150, {0, 0, 255}, "the view");
    ExpectColour(*image, 640, 150, {0, 0, 255}, "the view");

    Open(100, 400);  // taller than 9:19.5: 100 x 217, bars above and below
    image = Frame();
    ExpectColour(*image, 50, 5, {0, 0, 0}, "top bar");
    ExpectColour(*image, 50, 395, {0, 0, 0}, "bottom bar");
    ExpectColour(*image, 50, 200, {0, 0, 255}, "play area");
    // Capture holds the view without its bars: 100 * 19.5 / 9 rounds to 217 rows, not the
    // surface's 400.
    auto play = display->Capture(&error);
    ASSERT_NE(play, nullptr) << error;
    EXPECT_EQ(play->width, 100);
    EXPECT_EQ(play->height, 217);
}

TEST_F(SdlDisplayTest, BodiesAreDrawnBetweenTheirLastTwoSteps) {
    Object& body = world->CreateObject("body");
    auto& rb = body.AddComponent<RigidBody>();
    // Without gravity the body moves along x alone, and a step of 1/60 second at 60 units a second
    // is one unit, which keeps the expected poses simple.
    rb.SetGravityScale(0.0f);
    rb.SetVelocity({60.0f, 0.0f});  // one unit a step
    auto& sr = body.AddComponent<SpriteRenderer>(SolidSprite(0xff0000ff, {1, 1}));
    AddSprite({0, 3}, SolidSprite(0x00ff00ff, {1, 1}), &body.GetTransform());  // a child rides along
    (void)sr;

    world->Frame(1.0 / 60);                    // settles the start
    const float x0 = rb.Position().x;
    // The frame is one and a half steps long: one step runs and the half left over gives an alpha
    // of 0.5, so the body is drawn midway between x0 and x1.
    world->Frame(1.5 / 60);                    // one step, half a step left over
    ASSERT_NEAR(world->InterpolationAlpha(), 0.5f, 1e-3f);
    // Position() gives the pose of the last step, not the one drawn, so the drawn place has to be
    // worked out from x0 and x1 below.
    const float x1 = rb.Position().x;
    ASSERT_NEAR(x1 - x0, 1.0f, 1e-3f);
    std::string error;
    // Frame() would step the world again and change the alpha, so the picture just drawn is read
    // directly.
    auto image = display->CaptureOutput(&error);
    ASSERT_NE(image, nullptr) << error;
    const float drawn = x0 + 0.5f * (x1 - x0);
    // The left edge of the 1-unit square sits at drawn - 0.5: red starts there, not at x1 - 0.5.
    ExpectColour(*image, Sx(drawn - 0.4f), Sy(0), {255, 0, 0}, "body at the in-between pose");
    // Drawn half a unit behind, the body ends at x1. At the step's own pose it would reach x1 +
    // 0.5 and cover this point.
    ExpectColour(*image, Sx(x1 + 0.3f), Sy(0), {0, 0, 255}, "not yet at the step's pose");
    // The child has no body of its own; it must be drawn from its parent's in-between pose, or it
    // would run half a unit ahead of it.
    ExpectColour(*image, Sx(drawn - 0.4f), Sy(3), {0, 255, 0}, "its child follows it");
}

TEST_F(SdlDisplayTest, ParticlesAreDrawnAsSoftDots) {
    Object& o = world->CreateObject("fx");
    o.GetTransform().SetPosition({-2, -2, 0});
    auto& ps = o.AddComponent<ParticleSystem>();
    // One burst particle, no further emission, no speed and the same colour at start and end: a
    // single still dot whose look does not depend on its age within the 10 seconds.
    ps.burstCount = 1;
    ps.rateOverTime = 0.0f;
    ps.startSpeedMin = ps.startSpeedMax = 0.0f;
    ps.startSizeMin = ps.startSizeMax = 2.0f;
    ps.startLifetime = 10.0f;
    ps.startColor = ps.endColor = Color(1, 1, 0);
    ps.Play();
    auto image = Frame();
    ExpectColour(*image, Sx(-2), Sy(-2), {255, 255, 0}, "the dot's centre", 20);
    // The dot has a radius of 1, so this point is 0.9 out from the centre. The background has no
    // red, so a lower red value means the dot is partly transparent there.
    const Rgb rim = At(*image, Sx(-2.9f), Sy(-2));
    EXPECT_LT(rim.r, 200) << "fades out towards its edge";
    ExpectColour(*image, Sx(-2), Sy(0), {0, 0, 255}, "nothing beyond it");
}

// Adds canvas elements to the same fixture. UI positions are given in canvas units from the bottom
// left and turned into pixel rows with Y().
class SdlUiTest : public SdlDisplayTest {
protected:
    // A canvas whose reference is the surface itself: one canvas unit a pixel.
    Object& MakeCanvas() {
        Object& o = world->CreateObject("canvas");
        o.AddComponent<Canvas>().referenceResolution = {W, H};
        return o;
    }
    template <class G>
    G& Add(Object& parent, Rect r) {
        Object& o = world->CreateObject("element", &parent.GetTransform());
        // Anchors and pivot all sit at the bottom left corner, so r.x and r.y are the element's
        // own bottom left corner, measured from the parent's.
        o.AddComponent<RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
        return o.AddComponent<G>();
    }
    // Canvas y counts up from the bottom and rows count down from the top: y = 0 is the last row,
    // 389, and y = 30 is row 359.
    static int Y(float canvasY) { return H - 1 - static_cast<int>(canvasY); }
};

TEST_F(SdlUiTest, ImagesFillTheirRectangleAndGroupsFadeThem) {
    Object& canvas = MakeCanvas();
    Image& solid = Add<Image>(canvas, {10, 10, 40, 40});
    solid.color = Color(1, 1, 1);
    auto image = Frame();
    ExpectColour(*image, 30, Y(30), {255, 255, 255}, "inside");
    ExpectColour(*image, 60, Y(30), {0, 0, 255}, "outside");

    // The group sits on the canvas, not on the image, and is added after a frame was already
    // drawn: its alpha must reach existing children. White at half over blue gives 128, 128 and
    // 127.5 + 127.5 = 255.
    canvas.AddComponent<CanvasGroup>().alpha = 0.5f;
    image = Frame();
    ExpectColour(*image, 30, Y(30), {128, 128, 255}, "half faded over blue");
}

TEST_F(SdlUiTest, FillMethodsShowPartOfTheImage) {
    struct Case {
        Image::FillMethod method;
        float amount;
        Vec2 shown, hidden;  // canvas points in a 100 x 100 image at (40, 100)
    };
    // The image spans x 40 to 140 and y 100 to 200. Horizontal at 0.5 ends at x = 90, vertical at
    // 0.3 ends at y = 130. Radial turns clockwise from the top around (90, 150), so the top left
    // quarter is the last to appear.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0.5f, {60, 150}, {120, 150}},
        {Image::FillMethod::Vertical, 0.3f, {90, 110}, {90, 150}},
        {Image::FillMethod::Radial, 0.25f, {120, 180}, {60, 180}},  // the first quarter is top-right
        {Image::FillMethod::Radial, 0.75f, {60, 120}, {60, 180}},   // everything but top-left
    };
    for (const Case& c : cases) {
        Open(W, H);
        Object& canvas = MakeCanvas();
        Image& img = Add<Image>(canvas, {40, 100, 100, 100});
        img.fillMethod = c.method;
        img.fillAmount = c.amount;
        auto image = Frame();
        // No sprite or colour is set on the image, so the check relies on a plain Image being
        // drawn white.
        ExpectColour(*image, static_cast<int>(c.shown.x), Y(c.shown.y), {255, 255, 255}, "shown part");
        ExpectColour(*image, static_cast<int>(c.hidden.x), Y(c.hidden.y), {0, 0, 255}, "hidden part");
    }
}

TEST_F(SdlUiTest, AWrappingTextureRepeatsPastItsEdge) {
    // Left half red, right half green; the texture rectangle starts half way across, so the
    // image shows the green half and then, past the texture's edge, the red half again.
    auto pixels = MakeSolidImage(4, 4, 0xff0000ffu);
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) {
            std::uint8_t* p = &pixels->rgba[static_cast<std::size_t>((y * 4 + x) * 4)];
            // Red to green: blue is already 0 and alpha stays 255.
            p[0] = 0;
            p[1] = 255;
        }
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {4, 4};
    sprite->image = pixels;
    Object& canvas = MakeCanvas();
    Image& img = Add<Image>(canvas, {20, 100, 100, 100});
    img.sprite = sprite;
    // u runs from 0.5 to 1.5 over the 100 pixels, so the texture's edge falls at x = 70. At x = 35
    // u is 0.65, in the green half; at x = 105 it is 1.35, which wraps to 0.35 in the red half.
    // All rows of the texture are alike, so wrapping in v must leave the colours as they are.
    img.uvRect = {0.5f, 0.25f, 1.0f, 1.0f};
    // Needed for this rectangle, which reaches past 1 in both directions.
    img.wrapTexture = true;
    auto image = Frame();
    ExpectColour(*image, 35, Y(150), {0, 255, 0}, "the texture's right half, first", 40);
    ExpectColour(*image, 105, Y(150), {255, 0, 0}, "past the texture's edge, its left half", 40);
    ExpectColour(*image, 105, Y(105), {255, 0, 0}, "and past its top edge", 40);
    ExpectColour(*image, 130, Y(150), {0, 0, 255}, "nothing outside the rectangle");
}

TEST_F(SdlUiTest, TextIsDrawnInsideItsRectangle) {
    Object& canvas = MakeCanvas();
    Text& label = Add<Text>(canvas, {20, 250, 140, 60});
    label.text = "OINK";
    label.fontSize = 40.0f;
    label.color = Color(1, 1, 0);
    auto image = Frame();
    int inside = 0, outside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Rgb p = At(*image, x, y);
            // The yellow glyphs have full red and the background none, so red alone tells them
            // apart; faint edge pixels below 100 are not counted.
            if (p.r < 100) continue;  // background blue
            // The label covers canvas y 250 to 310, which is rows 79 to 139. The larger canvas y
            // is the smaller row, so Y(310) is the upper limit.
            const bool in = x >= 20 && x < 160 && y >= Y(310) && y <= Y(250);
            (in ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 200) << "glyphs drawn";
    EXPECT_EQ(outside, 0) << "nothing outside the label's rectangle";

    label.outline = Color(0, 0, 0);
    // The tag is markup and sets the glyphs at half the font size, 20 instead of 40. The outline
    // must still show at that size.
    label.text = "<size=50%>oink</size>";
    image = Frame();
    int dark = 0;
    for (int y = Y(310); y <= Y(250); ++y)
        for (int x = 20; x < 160; ++x) {
            const Rgb p = At(*image, x, y);
            // Neither the blue background nor the yellow glyphs have all three channels below 40,
            // so only the black outline counts.
            dark += p.r < 40 && p.g < 40 && p.b < 40 ? 1 : 0;
        }
    EXPECT_GT(dark, 20) << "the outline";
}

TEST_F(SdlDisplayTest, ScreenshotsArePngFiles) {
    AddSprite({0, 0}, SolidSprite(0xff0000ff));
    // Only the drawing matters here, so the returned image is dropped: there must be a frame
    // before there is a picture to save.
    Frame();
    const std::string path = (std::filesystem::temp_directory_path() / "oink_screenshot_test.png").string();
    std::string error;
    ASSERT_TRUE(display->SaveScreenshot(path, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    // A PNG file starts with a byte that is not text, followed by the letters PNG, so the
    // comparison begins at the second byte.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::remove(path.c_str());
    // The folder does not exist, so the file cannot be opened; the call has to return false with a
    // message.
    EXPECT_FALSE(display->SaveScreenshot("/nonexistent-folder/shot.png", &error));
    EXPECT_FALSE(error.empty());
}

TEST(SdlDisplayCreationTest, NothingDrawnAndBadSizesAreReported) {
    std::string error;
    EXPECT_EQ(SdlDisplay::CreateOffscreen(0, 10, &error), nullptr);
    EXPECT_FALSE(error.empty());
    auto display = SdlDisplay::CreateOffscreen(90, 195, &error);
    ASSERT_NE(display, nullptr) << error;
    EXPECT_EQ(display->Capture(&error), nullptr) << "no frame yet";
    EXPECT_FALSE(error.empty());
    // A font path that cannot be loaded makes the whole creation fail, and the message names the
    // path so that the caller can see which file was meant.
    EXPECT_EQ(SdlDisplay::CreateOffscreen(90, 195, &error, "/no/such/font.ttf"), nullptr);
    EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos) << error;
}

TEST(SdlDisplayCreationTest, AWindowOpensWithTheDummyDriver) {
    DisplayOptions options;
    options.width = 90;
    options.height = 195;
    options.vsync = false;
    std::string error;
    auto display = SdlDisplay::CreateWindow(options, &error);
    // Opening a window depends on the machine, so a missing video driver skips the test instead of
    // failing it.
    if (display == nullptr) GTEST_SKIP() << "no video driver here: " << error;
    {
        // The inner block ends the world and the backends it was given while the display they came
        // from still exists.
        Services services;
        services.render = display->MakeRenderBackend();
        services.audio = display->MakeAudioBackend();  // no sound card: the null device, never a failure
        World world({}, std::move(services));
        world.CreateObject("camera").AddComponent<Camera>();
        EXPECT_TRUE(display->PumpEvents(world.GetInput()));
        world.Frame(1.0 / 60);
        // Read before Present(), as SDL does not promise what the back buffer holds once it has
        // been presented.
        auto shot = display->Capture(&error);
        ASSERT_NE(shot, nullptr) << error;
        // 90 x 195 is exactly 9:19.5, so the view is no wider than the play area and the shot's
        // width can be compared with ScreenWidth().
        EXPECT_EQ(shot->width, world.GetRender().ScreenWidth());
        display->Present();
    }
}

// Whatever the video driver here does with a fullscreen request, leaving it gives back the window
// and the play area it had (under X without a window manager, SDL kept the desktop's size).
TEST(SdlDisplayCreationTest, LeavingFullscreenGivesBackTheWindowAndItsPlayArea) {
    DisplayOptions options;
    options.width = 200;
    options.height = 400;
    options.vsync = false;
    std::string error;
    auto display = SdlDisplay::CreateWindow(options, &error);
    if (display == nullptr) GTEST_SKIP() << "no video driver here: " << error;
    Input input;
    // A window system answers size and fullscreen requests later, through events, so one pump may
    // come too early to see the result.
    auto settle = [&] {
        for (int i = 0; i < 20; ++i) display->PumpEvents(input);
    };
    settle();
    // Measured after the first settling and not taken from the options, since the driver may grant
    // a window of another size.
    const int width = display->OutputWidth(), height = display->OutputHeight();
    const PlayArea area = display->Area();
    // The second round starts from what the first one left, so a size or place that is remembered
    // wrongly on leaving shows up there too.
    for (int round = 0; round < 2; ++round) {
        display->ToggleFullscreen();
        settle();
        display->ToggleFullscreen();
        settle();
        EXPECT_EQ(display->OutputWidth(), width) << "round " << round;
        EXPECT_EQ(display->OutputHeight(), height) << "round " << round;
        EXPECT_EQ(display->Area(), area) << "round " << round;
    }
}

}  // namespace
}  // namespace oink
