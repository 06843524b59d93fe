// Batching: consecutive draws with the same image and blend share one batch, which keeps the
// number of backend calls near the number of distinct images per layer.
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace oink {

std::uint8_t ColorByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    background = Color::Black();
}

void DrawList::Use(const SpriteImage* image, bool desaturate, DrawBlend blend) {
    if (!batches.empty()) {
        const DrawBatch& last = batches.back();
        if (last.image == image && last.desaturate == desaturate && last.blend == blend) return;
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

int DrawList::Vertex(Vec2 position, Color color, Vec2 uv) {
    if (batches.empty()) Use(nullptr, false, DrawBlend::Alpha);
    DrawBatch& batch = batches.back();
    vertices.push_back({position.x, position.y, ColorByte(color.r), ColorByte(color.g), ColorByte(color.b),
                        ColorByte(color.a), uv.x, uv.y});
    return batch.vertexCount++;
}

void DrawList::Triangle(int a, int b, int c) {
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

}  // namespace oink
