// What the menu's scrolling list costs each frame: drawing a masked list of 30 entries (most of
// them scrolled out of view) against the same list unmasked, and a frame of the list at rest
// (layout pass and scroll view update), so the clip and the per-frame layout show their price.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontRasterizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiDrawer.h"

namespace oink {
namespace {

// Both benchmarks share one object tree: a canvas, a viewport, a content column and the entries in
// it. Each runs one World frame before its timed loop, so the list is already laid out when timing
// starts. The drawing benchmark then redraws that fixed layout with no further World frame and
// needs a font. The other times further World frames and draws nothing.
constexpr int ENTRIES = 30;

// A 1000 x 1000 viewport over 30 entries of 220 units: a plank, an icon and a name each.
Canvas& BuildList(World& world, bool masked) {
    // The scope stays open until the function returns, so it covers the whole tree, down to the
    // last entry.
    World::BuildScope build(world);
    Object& canvasObject = world.CreateObject("canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    Object& viewport = world.CreateObject("viewport", &canvasObject.GetTransform());
    viewport.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1000});
    viewport.AddComponent<Image>().color = Color::Clear();
    if (masked) viewport.AddComponent<RectMask>();
    auto& scroll = viewport.AddComponent<ScrollView>();
    Object& content = world.CreateObject("content", &viewport.GetTransform());
    auto& contentRect = content.AddComponent<RectTransform>();
    // Stretched across the viewport's width and hung from its top edge. The height starts at 0,
    // and no line here gives it a fixed one.
    contentRect.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    // An entry is 200 high, so the pitch is 220: entries start at 0, 220, 440, 660 and 880, and
    // the fifth is cut by the viewport's edge at 1000.
    column.spacing = 20;
    column.controlChildWidth = true;
    content.AddComponent<ContentSizeFitter>();
    scroll.content = &contentRect;
    for (int i = 0; i < ENTRIES; ++i) {
        Object& entry = world.CreateObject("entry", &content.GetTransform());
        entry.AddComponent<RectTransform>().sizeDelta = {0, 200};
        entry.AddComponent<Image>().color = Color::FromHex(0xc98b4f);
        Object& icon = world.CreateObject("icon", &entry.GetTransform());
        icon.AddComponent<RectTransform>().Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {160, 160});
        icon.AddComponent<Image>().color = Color::FromHex(0xf4a6b8);
        Object& name = world.CreateObject("name", &entry.GetTransform());
        // Stretched to the entry less 220 units: in an entry 1000 wide the name runs from 200 to
        // 980, clear of the icon, which ends at 180.
        name.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {0, 0.5f}, {200, 0}, {-220, 0});
        auto& text = name.AddComponent<Text>();
        text.text = "Pig number " + std::to_string(i);
        text.fontSize = 72;
        text.alignment = TextAlign::Left;
    }
    return canvas;
}

void BM_DrawScrollList(benchmark::State& state) {
    std::string error;
    auto font = FontRasterizer::Open(FontRasterizer::FindFontFile({}, &error), &error);
    if (font == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    const bool masked = state.range(0) != 0;
    World world;
    const Canvas& canvas = BuildList(world, masked);
    world.Frame(1.0 / 60);
    UiDrawer drawer;
    DrawList list;
    for (auto _ : state) {
        // Without this the list would grow with each iteration, and the triangle count below would
        // cover more than one draw.
        list.Clear();
        drawer.DrawCanvas(canvas, 1080, 2340, list, font.get());
        font->EndFrame();
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["triangles"] = static_cast<double>(list.Indices().size() / 3);
    state.SetLabel(masked ? "masked: 5 of 30 entries in view" : "unmasked: all 30 drawn");
}
BENCHMARK(BM_DrawScrollList)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_FrameScrollListAtRest(benchmark::State& state) {
    World world;
    BuildList(world, true);
    // The first frame over the new tree is kept out of the timing, so the loop measures a settled
    // list.
    world.Frame(1.0 / 60);
    for (auto _ : state) world.Frame(1.0 / 60);
    state.SetLabel("layout of 30 entries and the scroll view's update, nothing moving");
}
BENCHMARK(BM_FrameScrollListAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace oink
