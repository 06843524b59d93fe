// Triangle areas clipped to the screen rectangle (Sutherland-Hodgman against its four edges).
#include "platform/render/DrawStats.h"

#include <cmath>

namespace oink {

namespace {

struct P {
    float x, y;
};

// Keeps the part of the polygon where (axis coordinate) * sign <= limit * sign.
int ClipEdge(const P* in, int n, P* out, bool xAxis, float limit, float sign) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const P a = in[i];
        const P b = in[(i + 1) % n];
        const float da = ((xAxis ? a.x : a.y) - limit) * sign;
        const float db = ((xAxis ? b.x : b.y) - limit) * sign;
        if (da <= 0.0f) out[m++] = a;
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) {
            const float t = da / (da - db);
            out[m++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
    }
    return m;
}

double ClippedArea(P a, P b, P c, float w, float h) {
    P buf1[8] = {a, b, c};
    P buf2[8];
    int n = 3;
    n = ClipEdge(buf1, n, buf2, true, 0.0f, -1.0f);
    n = ClipEdge(buf2, n, buf1, true, w, 1.0f);
    n = ClipEdge(buf1, n, buf2, false, 0.0f, -1.0f);
    n = ClipEdge(buf2, n, buf1, false, h, 1.0f);
    double area = 0.0;
    for (int i = 0; i < n; ++i) {
        const P p = buf1[i];
        const P q = buf1[(i + 1) % n];
        area += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(area) * 0.5;
}

}  // namespace

DrawStats MeasureDrawing(const std::vector<DrawVertex>& vertices, const std::vector<int>& indices,
                         const std::vector<DrawBatch>& batches, int width, int height) {
    DrawStats stats;
    if (width <= 0 || height <= 0) return stats;
    double painted = 0.0;
    for (const DrawBatch& batch : batches) {
        if (batch.indexCount == 0) continue;
        ++stats.batches;
        for (int i = 0; i + 2 < batch.indexCount; i += 3) {
            auto at = [&](int k) {
                const DrawVertex& v = vertices[static_cast<std::size_t>(
                    batch.firstVertex + indices[static_cast<std::size_t>(batch.firstIndex + i + k)])];
                return P{v.x, v.y};
            };
            painted += ClippedArea(at(0), at(1), at(2), static_cast<float>(width), static_cast<float>(height));
            ++stats.triangles;
        }
    }
    stats.screens = painted / (static_cast<double>(width) * static_cast<double>(height));
    return stats;
}

}  // namespace oink
