// What drawing one frame costs offscreen (software renderer): a busy play area of 60 sprites,
// 5 effects of 100 particles and a canvas of 20 images and 10 labels.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontRasterizer.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/SdlDisplay.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace oink {
namespace {

// px sets the image's resolution and size its extent in the scene, independently: the melon has
// 128 pixels across 1.2 units. Callers hand one returned sprite to many objects, so these share a
// single image.
SpriteRef MakeSprite(std::uint32_t rgba, int px, Vec2 size) {
    auto s = std::make_shared<Sprite>();
    s->size = size;
    s->image = MakeSolidImage(px, px, rgba);
    return s;
}

void BuildScene(World& world) {
    World::BuildScope build(world);
    world.CreateObject("camera").AddComponent<Camera>();
    const SpriteRef melon = MakeSprite(0x3fa34dff, 128, {1.2f, 1.2f});
    const SpriteRef crate = MakeSprite(0x9c6b3aff, 128, {1.5f, 1.5f});
    for (int i = 0; i < 60; ++i) {
        Object& o = world.CreateObject("body");
        // Eight bodies to a row, with i / 8 divided as integers before the cast so that a row
        // shares one height. Body 13 has column 5 and row 1 and lands at (1, -6); the eighth row
        // holds only four.
        o.GetTransform().SetPosition({-4.0f + static_cast<float>(i % 8), -8.0f + static_cast<float>(i / 8) * 2.0f, 0});
        o.GetTransform().SetRotation(static_cast<float>(i) * 13.0f);
        auto& sr = o.AddComponent<SpriteRenderer>(i % 2 == 0 ? melon : crate);
        // Sprites alternate by twos and sorting orders cycle by threes, so creation order differs
        // from drawing order and the sort has real work to do.
        sr.sortingOrder = i % 3;
        // Picks bodies 0, 10, 20, 30, 40 and 50; all are even, so only melons use this material.
        if (i % 10 == 0) sr.material = Material::Desaturated;
    }
    for (int i = 0; i < 5; ++i) {
        Object& o = world.CreateObject("fx");
        o.GetTransform().SetPosition({-3.0f + 1.5f * static_cast<float>(i), 0, 0});
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.loop = true;
        ps.maxParticles = 100;
        // The burst equals the cap, so each effect fills up at once: five effects make the 500
        // particles named in the label.
        ps.burstCount = 100;
        ps.startLifetime = 1000.0f;  // stay at 100 live particles
        // Without a starting speed the particles do not fly out of the spawn shape.
        ps.startSpeedMin = ps.startSpeedMax = 0.0f;
        ps.shapeRadius = 1.5f;
        ps.playOnAwake = true;
        // Effects 1 and 3 differ in material from the other three, so the drawer has to handle a
        // change between them.
        if (i % 2 == 1) ps.material = Material::Additive;
    }
    Object& canvasObject = world.CreateObject("canvas");
    canvasObject.AddComponent<Canvas>();
    const SpriteRef icon = MakeSprite(0xffd700ff, 96, {96, 96});
    for (int i = 0; i < 20; ++i) {
        Object& o = world.CreateObject("image", &canvasObject.GetTransform());
        // A grid of five columns and four rows at steps of 200, with images of 160, which leaves
        // gaps of 40. Image 7 goes to (440, 400).
        o.AddComponent<RectTransform>().Set({0, 0}, {0, 0}, {0, 0},
                                            {40.0f + static_cast<float>(i % 5) * 200.0f, 200.0f + static_cast<float>(i / 5) * 200.0f},
                                            {160, 160});
        auto& img = o.AddComponent<Image>();
        img.sprite = icon;
        // Every fourth image, five in all, is a partly filled radial one, which takes different
        // geometry from a plain rectangle.
        if (i % 4 == 0) {
            img.fillMethod = Image::FillMethod::Radial;
            img.fillAmount = 0.6f;
        }
    }
    for (int i = 0; i < 10; ++i) {
        Object& o = world.CreateObject("label", &canvasObject.GetTransform());
        // Labels are 110 high and 120 apart, so they stack downwards without overlapping; the last
        // one sits at -1180.
        o.AddComponent<RectTransform>().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -100.0f - 120.0f * static_cast<float>(i)}, {-80, 110});
        auto& text = o.AddComponent<Text>();
        // The first label carries a size tag to exercise markup, and the others all differ, so no
        // two labels show the same string.
        text.text = i == 0 ? "<size=150%>1234</size> coinks" : "Label number " + std::to_string(i);
        text.fontSize = 72.0f;
        if (i % 3 == 0) text.outline = Color::Black();
    }
}

void BM_RenderFrameOffscreen(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    std::string error;
    auto display = SdlDisplay::CreateOffscreen(width, height, &error);
    // Without an offscreen display the benchmark is reported as skipped with the reason, and the
    // rest of the program carries on.
    if (display == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        // The inner scope destroys the world, which owns the render backend made by the display,
        // before the display itself goes.
        Services services;
        services.render = display->MakeRenderBackend();
        World world({}, std::move(services));
        BuildScene(world);
        world.Frame(1.0 / 60);  // first frame: uploads and text rendering
        world.Frame(1.0 / 60);
        // Only drawing is timed; the world does not advance, so every iteration renders the same
        // scene.
        for (auto _ : state) display->Render(world);
        state.SetLabel(std::to_string(width) + "x" + std::to_string(height) + ", 60 sprites, 500 particles, 20 images, 10 labels");
    }
}
// The engine's own share of a frame: walking, sorting and laying the scene out into triangles,
// the part that stays on the CPU whatever renderer draws them.
void BM_BuildDrawList(benchmark::State& state) {
    std::string error;
    auto font = FontRasterizer::Open(FontRasterizer::FindFontFile({}, &error), &error);
    if (font == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    World world;
    BuildScene(world);
    world.Frame(1.0 / 60);
    SceneDrawer drawer;
    // Drawer and list live outside the loop, so iterations after the first can reuse whatever
    // storage they keep.
    DrawList list;
    for (auto _ : state) {
        // Uses the larger of the two sizes BM_RenderFrameOffscreen runs at, so the two results can
        // be set side by side.
        drawer.Build(world, 1080, 2340, list, font.get());
        font->EndFrame();
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    // Read from the last list built, with three indices to a triangle.
    state.counters["triangles"] = static_cast<double>(list.Indices().size() / 3);
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// The first size is half the second in each direction, so it has a quarter of the pixels;
// comparing them shows how the cost grows with area.
BENCHMARK(BM_RenderFrameOffscreen)->Args({540, 1170})->Args({1080, 2340})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace oink
