// Triangle areas clipped to the screen rectangle (Sutherland-Hodgman against its four edges).
#include "platform/render/DrawStats.h"

#include <algorithm>
#include <cmath>

namespace oink {

namespace {

// Adds up the area a frame's triangles paint, as a multiple of the drawing area. MeasureDrawing
// narrows the area by each batch's clip rectangle, reads the triangles through the index list and
// passes them to ClippedArea, which cuts the polygon with ClipEdge once per side and sums what is
// left. Overlapping triangles count again each time, so overdraw raises the result.
struct P {
    float x, y;
};

// Keeps the part of the polygon where (axis coordinate) * sign <= limit * sign.
int ClipEdge(const P* in, int n, P* out, bool xAxis, float limit, float sign) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const P a = in[i];
        const P b = in[(i + 1) % n];
        // Distance past the edge, positive meaning outside: sign -1 keeps coordinates at or above
        // limit, +1 those at or below.
        const float da = ((xAxis ? a.x : a.y) - limit) * sign;
        const float db = ((xAxis ? b.x : b.y) - limit) * sign;
        if (da <= 0.0f) out[m++] = a;
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) {
            // The signs differ here, so the divisor cannot be zero. From x = -10 to 30 with limit
            // 0 and sign -1: da = 10, db = -30, t = 0.25, giving x = 0.
            const float t = da / (da - db);
            out[m++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
    }
    return m;
}

double ClippedArea(P a, P b, P c, float x0, float y0, float x1, float y1) {
    // Each cut adds at most one corner to a convex polygon, so a triangle ends with at most seven.
    P buf1[8] = {a, b, c};
    P buf2[8];
    int n = 3;
    n = ClipEdge(buf1, n, buf2, true, x0, -1.0f);
    n = ClipEdge(buf2, n, buf1, true, x1, 1.0f);
    n = ClipEdge(buf1, n, buf2, false, y0, -1.0f);
    n = ClipEdge(buf2, n, buf1, false, y1, 1.0f);
    double area = 0.0;
    for (int i = 0; i < n; ++i) {
        const P p = buf1[i];
        const P q = buf1[(i + 1) % n];
        // Shoelace sum, twice the signed area; abs below removes the winding's sign.
        area += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(area) * 0.5;
}

}  // namespace

DrawStats MeasureDrawing(const std::vector<DrawVertex>& vertices, const std::vector<int>& indices,
                         const std::vector<DrawBatch>& batches, int width, int height,
                         const std::vector<Rect>* clips) {
    DrawStats stats;
    if (width <= 0 || height <= 0) return stats;
    double painted = 0.0, unclipped = 0.0;
    for (std::size_t bi = 0; bi < batches.size(); ++bi) {
        const DrawBatch& batch = batches[bi];
        if (batch.indexCount == 0) continue;
        float x0 = 0.0f, y0 = 0.0f, x1 = static_cast<float>(width), y1 = static_cast<float>(height);
        if (clips != nullptr && bi < clips->size()) {
            const Rect& r = (*clips)[bi];
            x0 = std::max(x0, r.x);
            y0 = std::max(y0, r.y);
            x1 = std::min(x1, r.x + r.width);
            y1 = std::min(y1, r.y + r.height);
        }
        ++stats.batches;
        for (int i = 0; i + 2 < batch.indexCount; i += 3) {
            auto at = [&](int k) {
                const DrawVertex& v = vertices[static_cast<std::size_t>(
                    batch.firstVertex + indices[static_cast<std::size_t>(batch.firstIndex + i + k)])];
                return P{v.x, v.y};
            };
            const P a = at(0), b = at(1), c = at(2);
            // An empty clip rectangle paints nothing, but its triangles still count in unclipped
            // and the totals.
            if (x1 > x0 && y1 > y0) painted += ClippedArea(a, b, c, x0, y0, x1, y1);
            unclipped += std::abs(static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(c.x - a.x) * (b.y - a.y)) * 0.5;
            ++stats.triangles;
        }
    }
    const double screen = static_cast<double>(width) * static_cast<double>(height);
    stats.screens = painted / screen;
    stats.unclippedScreens = unclipped / screen;
    return stats;
}

}  // namespace oink
