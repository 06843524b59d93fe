// Batching: consecutive draws with the same image and blend share one batch, which keeps the
// number of backend calls near the number of distinct images per layer.
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace oink {

// Gathers a frame's triangles into shared vertex, index and batch arrays. Use opens a batch by
// recording where the two arrays end, and Vertex and Triangle then extend the last batch, so its
// vertices and indices stay one contiguous run. Indices are relative to the batch's first vertex.
// While a clip is active, Triangle hands over to ClipTriangle, which appends new vertices at the
// cuts. The clip applies when a triangle is added, so changing it later leaves earlier triangles
// as they are.
std::uint8_t ColorByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    background = Color::Black();
    clipping = userClipping = bounded = false;
}

void DrawList::Use(const SpriteImage* image, bool desaturate, DrawBlend blend) {
    if (!batches.empty()) {
        const DrawBatch& last = batches.back();
        if (last.image == image && last.desaturate == desaturate && last.blend == blend) return;
        // A batch that never received a vertex is dropped, so switching images without drawing
        // leaves no empty batch behind. The reference last is dead after this.
        if (last.vertexCount == 0) batches.pop_back();
    }
    DrawBatch batch;
    batch.image = image;
    batch.desaturate = desaturate;
    batch.blend = blend;
    batch.firstVertex = static_cast<int>(vertices.size());
    batch.firstIndex = static_cast<int>(indices.size());
    batches.push_back(batch);
}

// The returned index holds only until Use opens another batch, because counting restarts at 0
// there.
int DrawList::Vertex(Vec2 position, Color color, Vec2 uv) {
    if (batches.empty()) Use(nullptr, false, DrawBlend::Alpha);
    DrawBatch& batch = batches.back();
    vertices.push_back({position.x, position.y, ColorByte(color.r), ColorByte(color.g), ColorByte(color.b),
                        ColorByte(color.a), uv.x, uv.y});
    return batch.vertexCount++;
}

// Needs a batch to exist already, and a, b and c must come from Vertex calls on that batch.
void DrawList::Triangle(int a, int b, int c) {
    if (clipping) {
        ClipTriangle(a, b, c);
        return;
    }
    DrawBatch& batch = batches.back();
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    batch.indexCount += 3;
}

void DrawList::Quad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color) {
    const int a = Vertex(corners[0], color, uvs[0]);
    const int b = Vertex(corners[1], color, uvs[1]);
    const int c = Vertex(corners[2], color, uvs[2]);
    const int d = Vertex(corners[3], color, uvs[3]);
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void DrawList::SetClipRect(const Rect& rect) {
    userClip = rect;
    userClipping = true;
    UpdateClip();
}

void DrawList::ClearClipRect() {
    userClipping = false;
    UpdateClip();
}

void DrawList::SetBounds(const Rect& rect) {
    bounds = rect;
    bounded = true;
    UpdateClip();
}

void DrawList::ClearBounds() {
    bounded = false;
    UpdateClip();
}

// Keeps clip and clipping in step with the two sources, so every setter must end here. When both
// are set the result is their intersection. If they do not overlap, say x 0 to 10 against x 20 to
// 30, x0 is 20 and x1 is 10, and the width is held at 0 rather than going negative.
void DrawList::UpdateClip() {
    clipping = userClipping || bounded;
    if (userClipping && bounded) {
        const float x0 = std::max(userClip.x, bounds.x), y0 = std::max(userClip.y, bounds.y);
        const float x1 = std::min(userClip.x + userClip.width, bounds.x + bounds.width);
        const float y1 = std::min(userClip.y + userClip.height, bounds.y + bounds.height);
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    } else {
        clip = bounded ? bounds : userClip;
    }
}

// Here first counts in the whole vertex array, not within a batch. Indices need no change, since
// only positions move.
void DrawList::Translate(std::size_t first, Vec2 offset) {
    for (std::size_t i = first; i < vertices.size(); ++i) {
        vertices[i].x += offset.x;
        vertices[i].y += offset.y;
    }
}

namespace {

// A vertex with its channels as floats, for interpolation at a clip edge.
struct ClipVertex {
    float x, y, r, g, b, a, u, v;
};

ClipVertex Unpack(const DrawVertex& d) {
    return {d.x, d.y, static_cast<float>(d.r), static_cast<float>(d.g), static_cast<float>(d.b), static_cast<float>(d.a),
            d.u, d.v};
}

ClipVertex Mix(const ClipVertex& p, const ClipVertex& q, float t) {
    auto m = [t](float a, float b) { return a + (b - a) * t; };
    return {m(p.x, q.x), m(p.y, q.y), m(p.r, q.r), m(p.g, q.g), m(p.b, q.b), m(p.a, q.a), m(p.u, q.u), m(p.v, q.v)};
}

// Unpack leaves colours on the 0 to 255 scale, so this only rounds and clamps, where ColorByte
// also scales.
std::uint8_t Channel(float byte) { return static_cast<std::uint8_t>(std::lround(std::clamp(byte, 0.0f, 255.0f))); }

// A triangle cut by four half-planes has at most 3 + 4 corners.
constexpr int MAX_CLIPPED = 8;

// Keeps the part of the polygon where side(vertex) >= 0 (Sutherland-Hodgman, one edge).
template <class Side>
int ClipEdge(const ClipVertex* in, int n, ClipVertex* out, Side side) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ClipVertex& p = in[i];
        const ClipVertex& q = in[(i + 1) % n];
        const float sp = side(p), sq = side(q);
        if (sp >= 0.0f) out[m++] = p;
        // The edge p to q crosses the border, so the crossing point is added. With sp = 6 and sq =
        // -2, t is 6 / 8 = 0.75. The signs differ here, so the divisor is not zero.
        if ((sp >= 0.0f) != (sq >= 0.0f) && m < MAX_CLIPPED) out[m++] = Mix(p, q, sp / (sp - sq));
    }
    return m;
}

}  // namespace

void DrawList::ClipTriangle(int a, int b, int c) {
    DrawBatch& batch = batches.back();
    const auto base = static_cast<std::size_t>(batch.firstVertex);
    const DrawVertex* tri[3] = {&vertices[base + static_cast<std::size_t>(a)], &vertices[base + static_cast<std::size_t>(b)],
                                &vertices[base + static_cast<std::size_t>(c)]};
    const float x0 = clip.x, x1 = clip.x + clip.width, y0 = clip.y, y1 = clip.y + clip.height;
    int inside = 0, left = 0, right = 0, above = 0, below = 0;
    for (const DrawVertex* v : tri) {
        left += v->x < x0;
        right += v->x > x1;
        above += v->y < y0;
        below += v->y > y1;
        inside += v->x >= x0 && v->x <= x1 && v->y >= y0 && v->y <= y1;
    }
    if (inside == 3) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
        batch.indexCount += 3;
        return;
    }
    // All three corners lie beyond the same side, so nothing can show. A triangle with no corner
    // inside may still cross the rectangle and goes on to the cut.
    if (left == 3 || right == 3 || above == 3 || below == 3) return;

    ClipVertex bufferA[MAX_CLIPPED], bufferB[MAX_CLIPPED];
    // Copied out before anything is appended: the push_back below may reallocate vertices and
    // leave the tri pointers dangling.
    for (int i = 0; i < 3; ++i) bufferA[i] = Unpack(*tri[i]);
    int n = ClipEdge(bufferA, 3, bufferB, [x0](const ClipVertex& p) { return p.x - x0; });
    n = ClipEdge(bufferB, n, bufferA, [x1](const ClipVertex& p) { return x1 - p.x; });
    n = ClipEdge(bufferA, n, bufferB, [y0](const ClipVertex& p) { return p.y - y0; });
    // The passes swap buffers, so after the fourth the result is back in bufferA.
    n = ClipEdge(bufferB, n, bufferA, [y1](const ClipVertex& p) { return y1 - p.y; });
    if (n < 3) return;
    // The cut polygon is convex: a fan from its first corner. The original corners stay in the
    // vertex array unused.
    const int first = batch.vertexCount;
    for (int i = 0; i < n; ++i) {
        const ClipVertex& p = bufferA[i];
        vertices.push_back({p.x, p.y, Channel(p.r), Channel(p.g), Channel(p.b), Channel(p.a), p.u, p.v});
    }
    batch.vertexCount += n;
    // Five corners give three triangles: 0 1 2, 0 2 3 and 0 3 4, each offset by first.
    for (int i = 1; i + 1 < n; ++i) {
        indices.push_back(first);
        indices.push_back(first + i);
        indices.push_back(first + i + 1);
        batch.indexCount += 3;
    }
}

}  // namespace oink
