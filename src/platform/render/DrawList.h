// One frame's drawing as textured, coloured triangles in screen pixels, grouped in batches that
// share an image and a blend. Built by SceneDrawer without any graphics library; a backend
// uploads the images and draws the batches in order. Cleared each frame; capacity is kept.
// A clip rectangle (UI masks) cuts the triangles added while it is set, so every backend draws
// clipped output without a clip state of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"

namespace oink {

/// Laid out like SDL's vertex (position, RGBA bytes, texture coordinates) so a backend can hand
/// the array over as it is.
struct DrawVertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

enum class DrawBlend : std::uint8_t { Alpha, Additive };

struct DrawBatch {
    const SpriteImage* image = nullptr;  // nullptr: untextured (solid colour)
    bool desaturate = false;             // draw a grey copy of the image
    DrawBlend blend = DrawBlend::Alpha;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;  // indices count from the batch's first vertex
};

class DrawList {
public:
    void Clear();

    /// Colour of the play area behind everything.
    Color background = Color::Black();

    /// Starts (or continues, when it matches the last batch) a batch.
    void Use(const SpriteImage* image, bool desaturate, DrawBlend blend);
    /// Appends a vertex to the current batch; returns its index within the batch.
    int Vertex(Vec2 position, Color color, Vec2 uv);
    void Triangle(int a, int b, int c);
    /// Corners in order around the quad (top-left, top-right, bottom-right, bottom-left or any
    /// consistent winding), with their texture coordinates.
    void Quad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color);

    /// Triangles added from now on are cut to this rectangle in screen pixels (x, y of its
    /// top-left); what lies outside is dropped, colours and texture coordinates are interpolated
    /// at the cut. Clear() and ClearClipRect() end it.
    void SetClipRect(const Rect& rect);
    void ClearClipRect();
    [[nodiscard]] bool HasClipRect() const { return clipping; }
    /// The rectangle triangles are cut to now: the clip rectangle within the bounds.
    [[nodiscard]] const Rect& ClipRect() const { return clip; }
    /// Until ClearBounds (or Clear), every triangle is cut to this rectangle too, whatever clip
    /// rectangle is set or cleared meanwhile: a UI kept inside its play area.
    void SetBounds(const Rect& rect);
    void ClearBounds();
    /// Moves the vertices from index first on by offset: a part laid out for a play area, put
    /// where that area is in a wider picture.
    void Translate(std::size_t first, Vec2 offset);

    [[nodiscard]] const std::vector<DrawVertex>& Vertices() const { return vertices; }
    [[nodiscard]] const std::vector<int>& Indices() const { return indices; }
    [[nodiscard]] const std::vector<DrawBatch>& Batches() const { return batches; }

private:
    void ClipTriangle(int a, int b, int c);
    void UpdateClip();

    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawBatch> batches;
    Rect clip;  // what is cut to: userClip, bounds or both
    Rect userClip;
    Rect bounds;
    bool clipping = false;
    bool userClipping = false;
    bool bounded = false;
};

/// A colour channel in [0, 1] to a byte.
[[nodiscard]] std::uint8_t ColorByte(float channel);

}  // namespace oink
