// Turns a world into one frame's DrawList: every SpriteRenderer, ParticleSystem and Canvas,
// sorted by (sorting layer, sorting order, creation), through the main camera. Bodies (and the
// children of bodies) are drawn at the pose interpolated between the last two physics steps.
// Sprites and particles fill the whole view; canvases are laid out for the play area and kept
// inside it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/PlayArea.h"
#include "platform/ui/UiDrawer.h"

namespace oink {

class World;
class Component;
class Camera;
class SpriteRenderer;
class ParticleSystem;

class SceneDrawer {
public:
    SceneDrawer();
    /// Clears list and fills it for a play area of width x height pixels. Text needs a rasterizer.
    void Build(World& world, int width, int height, DrawList& list, TextRasterizer* text);
    /// The same for a view around the play area (both in output pixels, the area inside the
    /// view and as high): the list is in the view's pixels, from its top-left.
    void Build(World& world, const PlayArea& view, const PlayArea& area, DrawList& list, TextRasterizer* text);
    /// Screen pixels per world unit through the camera, and per canvas unit on the largest
    /// canvas, in the last frame built: the sizes at which its pictures are shown.
    [[nodiscard]] float WorldPixelsPerUnit() const { return pixelsPerUnit; }
    [[nodiscard]] float CanvasScale() const { return canvasScale; }

private:
    enum class Kind : std::uint8_t { Sprite, Particles, Canvas };
    struct Item {
        int layer;
        int order;
        std::uint32_t sequence;
        Kind kind;
        const Component* component;
    };
    void Collect(Object& object);
    void DrawSprite(const SpriteRenderer& sprite);
    void DrawParticles(const ParticleSystem& particles);
    [[nodiscard]] Vec2 ToScreen(Vec2 world) const;

    std::vector<Item> items;
    std::shared_ptr<SpriteImage> softDot;
    UiDrawer ui;
    DrawList* list = nullptr;
    World* world = nullptr;
    std::uint32_t sequence = 0;
    Vec2 eye{};
    float pixelsPerUnit = 1.0f;
    float canvasScale = 1.0f;
    float halfWidth = 0.0f;   // the camera's centre in the list's pixels
    float halfHeight = 0.0f;
    float alpha = 0.0f;
};

}  // namespace oink
