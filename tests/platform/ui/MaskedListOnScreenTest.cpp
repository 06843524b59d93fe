// A masked scroll list drawn by the SDL path offscreen: nothing of the list shows outside its
// viewport, on any screen shape, and a wheel turn moves what shows inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/SdlDisplay.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTestKit.h"

namespace oink {
namespace {

// Builds a small world with a camera, a canvas and a clipped list of red and green entries,
// renders it into an offscreen SDL display and reads single pixels back. Build makes the scene,
// Frame lays it out and draws it, and Capture returns the picture that At and Near then probe.
// Pixels just outside the window must have the sky colour, and one wheel event followed by a
// second Frame must change the colour at a fixed point inside.
constexpr Color SKY = Color::FromHex(0x3060c0);
constexpr Color RED = Color::FromHex(0xe02020);
constexpr Color GREEN = Color::FromHex(0x20c040);

struct Rgb {
    int r, g, b;
};

// Rows run from the top, four bytes to a pixel, and the fourth byte is dropped. There is no bounds
// check, so x and y must lie inside the image.
Rgb At(const SpriteImage& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
    return {p[0], p[1], p[2]};
}

// Scales a 0 to 1 channel to a rounded byte, so 0x30 / 255 becomes 48 again, and lets the drawn
// value differ by up to 3.
bool Near(Rgb got, Color want) {
    auto close = [](int a, float b) { return std::abs(a - static_cast<int>(b * 255.0f + 0.5f)) <= 3; };
    return close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b);
}

void Build(World& world, ScrollView*& scroll) {
    World::BuildScope build(world);
    world.CreateObject("camera").AddComponent<Camera>().background = SKY;
    Object& canvas = world.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    // A 600 x 600 window in the middle of the 1080 x 2340 canvas, over 12 entries of 200.
    Object& viewport = world.CreateObject("viewport", &canvas.GetTransform());
    viewport.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600});
    viewport.AddComponent<Image>().color = Color::Clear();
    viewport.AddComponent<RectMask>();
    scroll = &viewport.AddComponent<ScrollView>();
    Object& content = world.CreateObject("content", &viewport.GetTransform());
    auto& rect = content.AddComponent<RectTransform>();
    // Stretched along the viewport's top edge with the pivot at the top, so the height the fitter
    // gives it extends downwards and entry 0 starts at the window's top.
    rect.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    content.AddComponent<VerticalLayoutGroup>().controlChildWidth = true;
    content.AddComponent<ContentSizeFitter>();
    scroll->content = &rect;
    for (int i = 0; i < 12; ++i) {
        Object& entry = world.CreateObject("entry", &content.GetTransform());
        // Wider than the window: only the mask keeps it in.
        entry.AddComponent<RectTransform>().sizeDelta = {0, 200};
        Object& plank = world.CreateObject("plank", &entry.GetTransform());
        // Stretched over its entry plus 400 units of width: 1000 across a 600 window, so 200 units
        // would show on either side without the mask.
        plank.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {400, 0});
        plank.AddComponent<Image>().color = i % 2 == 0 ? RED : GREEN;
        Object& label = world.CreateObject("label", &entry.GetTransform());
        label.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& text = label.AddComponent<Text>();
        text.text = "Entry " + std::to_string(i);
        text.color = Color::White();
    }
}

TEST(MaskedListOnScreenTest, NothingShowsOutsideTheViewportAndTheWheelMovesWhatIsInside) {
    for (const Vec2 size : {Vec2{540, 1170}, Vec2{600, 800}}) {
        std::string error;
        auto display = SdlDisplay::CreateOffscreen(static_cast<int>(size.x), static_cast<int>(size.y), &error);
        ASSERT_NE(display, nullptr) << error;
        Services services;
        services.render = display->MakeRenderBackend();
        // The display is declared before the world and so is destroyed after it, which keeps it
        // alive for as long as the world holds its render backend.
        World world({}, std::move(services));
        world.SetPointerRouter(UiEventSystem::Route);
        ScrollView* scroll = nullptr;
        Build(world, scroll);
        world.Frame(1.0 / 60);
        auto frame = display->Capture(&error);
        ASSERT_NE(frame, nullptr) << error;

        // The window in pixels on this screen.
        const int w = frame->width, h = frame->height;
        // The smaller ratio wins, as in the canvas's own scaling. At 540 x 1170 it is 0.5, giving
        // a window from 120 to 420 across and 435 to 735 down; at 600 x 800 the height decides,
        // about 0.342.
        const float scale = std::min(static_cast<float>(w) / 1080.0f, static_cast<float>(h) / 2340.0f);
        const int left = static_cast<int>(w / 2 - 300 * scale), right = static_cast<int>(w / 2 + 300 * scale);
        const int top = static_cast<int>(h / 2 - 300 * scale), bottom = static_cast<int>(h / 2 + 300 * scale);
        const std::string shape = std::to_string(w) + "x" + std::to_string(h);
        EXPECT_TRUE(Near(At(*frame, left + 6, top + 2), RED)) << shape << ": the first entry at the window's top";
        // Half way down is 300 units into the list, inside entry 1. Either colour passes, since
        // this check is about the width being filled, not about which entry is there.
        EXPECT_TRUE(Near(At(*frame, left + 3, (top + bottom) / 2), GREEN) || Near(At(*frame, left + 3, (top + bottom) / 2), RED))
            << shape << ": entries fill the window's width";
        EXPECT_TRUE(Near(At(*frame, left - 3, (top + bottom) / 2), SKY)) << shape << ": left of the window";
        EXPECT_TRUE(Near(At(*frame, right + 3, (top + bottom) / 2), SKY)) << shape << ": right of the window";
        EXPECT_TRUE(Near(At(*frame, w / 2, bottom + 3), SKY)) << shape << ": below the window, where entry 3 would be";
        EXPECT_TRUE(Near(At(*frame, w / 2, top - 3), SKY)) << shape << ": above it";

        // One notch down moves the list up by 120 units: the second entry reaches this line.
        // (Probed beside the labels, near the window's left edge.)
        const int probeX = left + 6, probeY = top + static_cast<int>(90 * scale);
        // The probe lies 90 units down, inside entry 0. Seeing red before the wheel turns makes
        // the later green proof of movement: 90 + 120 = 210 falls in entry 1, which starts at 200.
        EXPECT_TRUE(Near(At(*frame, probeX, probeY), RED));
        const Vec2 centre{static_cast<float>(w) / 2, static_cast<float>(h) / 2};
        // The event is only queued here, and the next Frame delivers it. It is aimed at the
        // screen's centre because the window lies there.
        world.GetInput().PushPointer({PointerEvent::Type::Wheel, centre, PointerEvent::MOUSE, {0.0f, -1.0f}});
        world.Frame(1.0 / 60);
        frame = display->Capture(&error);
        ASSERT_NE(frame, nullptr) << error;
        EXPECT_TRUE(Near(At(*frame, probeX, probeY), GREEN)) << shape << ": the second entry moved up into view";
        // After the scroll 120 units of entry 0 lie above the window, so this pixel would be red
        // if the mask let them through.
        EXPECT_TRUE(Near(At(*frame, w / 2, top - 3), SKY)) << shape << ": and nothing moved out above the window";
    }
}

}  // namespace
}  // namespace oink
