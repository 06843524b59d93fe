// Draws a canvas and its UI tree into a DrawList: images (sprite or solid, colour, material, UV
// rectangle, preserved aspect, horizontal / vertical / radial fill) and text labels (rich-text
// runs, alignment, outline) and UI particle effects, in tree order, with CanvasGroup opacity
// multiplied down the tree and RectMask clips intersected down it.
#pragma once

#include <memory>

#include "platform/render/DrawList.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/RectTransform.h"

namespace oink {

class Canvas;
class Image;
class Text;
class Object;
class UiParticleSystem;

class UiDrawer {
public:
    UiDrawer();
    /// Appends the canvas's tree for a screen of width x height pixels. Without a rasterizer,
    /// text is skipped. Canvases below this one are not drawn here: they are drawables of their own.
    void DrawCanvas(const Canvas& canvas, int width, int height, DrawList& list, TextRasterizer* text);

private:
    void DrawObject(const Object& object, const UiPlacement& placement, float alpha);
    void Walk(const Object& object, const UiPlacement& placement, float alpha);
    void DrawImage(const Image& image, const UiPlacement& placement, float alpha);
    /// An image whose texture repeats over the rectangle (uvRect of positive size).
    void DrawWrapped(const Rect& r, const Rect& uv, Color color, const UiPlacement& placement);
    void DrawText(const Text& text, const UiPlacement& placement, float alpha);
    void DrawParticles(const UiParticleSystem& particles, const UiPlacement& placement, float alpha);
    [[nodiscard]] Vec2 ToScreen(const UiPlacement& placement, Vec2 own) const;
    [[nodiscard]] Rect ScreenBounds(const UiPlacement& placement) const;

    TextLayout layout;
    std::shared_ptr<SpriteImage> particleDot;  // the look of a particle without a sprite
    DrawList* list = nullptr;
    TextRasterizer* rasterizer = nullptr;
    float scale = 1.0f;  // screen pixels per canvas unit
    float screenHeight = 0.0f;
    Rect clip;  // screen pixels, while clipped
    bool clipped = false;
};

}  // namespace oink
