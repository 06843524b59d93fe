// Walks the frame back to front. A quad (four vertices of its own, as DrawList::Quad makes them)
// is a parallelogram in both screen and texture space, so any part of it is again a quad:
// trimming and cutting move its corners along its edges and keep what it shows pixel for pixel.
#include "platform/render/OverdrawCuller.h"

#include <algorithm>
#include <cmath>

namespace oink {

namespace {

constexpr float PIXEL_EPSILON = 0.01f;
constexpr float UV_EPSILON = 1e-5f;

struct V2 {
    float x, y;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(V2 a, float s) { return {a.x * s, a.y * s}; }
bool Near(V2 a, V2 b, float eps) { return std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps; }
// Along one axis only: 0 for x, 1 for y, -1 for neither.
int Axis(V2 d, float eps) {
    if (std::abs(d.y) <= eps && std::abs(d.x) > eps) return 0;
    if (std::abs(d.x) <= eps && std::abs(d.y) > eps) return 1;
    return -1;
}
float On(V2 p, int axis) { return axis == 0 ? p.x : p.y; }

// The parameter range [lo, hi] in which origin + step * s lies within [a, b] on one axis.
void Narrow(float origin, float step, float a, float b, float& lo, float& hi) {
    float s0 = (a - origin) / step;
    float s1 = (b - origin) / step;
    if (s0 > s1) std::swap(s0, s1);
    lo = std::max(lo, s0);
    hi = std::min(hi, s1);
}

}  // namespace

bool OverdrawCuller::Hidden(const Box& b) const {
    for (const Box& o : occluders)
        if (o.x0 <= b.x0 && o.x1 >= b.x1 && o.y0 <= b.y0 && o.y1 >= b.y1) return true;
    return false;
}

void OverdrawCuller::AddOccluder(Box b) {
    // Only pixels whose centres are certainly covered: the edges are snapped inwards.
    b = {std::max(0.0f, std::ceil(b.x0)), std::max(0.0f, std::ceil(b.y0)), std::min(width, std::floor(b.x1)),
         std::min(height, std::floor(b.y1))};
    if (b.x1 <= b.x0 || b.y1 <= b.y0) return;
    if (b.x0 <= 0.0f && b.y0 <= 0.0f && b.x1 >= width && b.y1 >= height) coversScreen = true;
    if (occluders.size() < MAX_OCCLUDERS) {
        occluders.push_back(b);
        return;
    }
    auto smallest = std::min_element(occluders.begin(), occluders.end(),
                                     [](const Box& x, const Box& y) { return x.Area() < y.Area(); });
    if (smallest->Area() < b.Area()) *smallest = b;
}

bool OverdrawCuller::Quad(int v, const BatchLook& look, bool mayOcclude) {
    DrawVertex* q = &vertices[static_cast<std::size_t>(v)];
    const V2 p0{q[0].x, q[0].y}, e1 = V2{q[1].x, q[1].y} - p0, e2 = V2{q[3].x, q[3].y} - p0;
    const V2 t0{q[0].u, q[0].v}, f1 = V2{q[1].u, q[1].v} - t0, f2 = V2{q[3].u, q[3].v} - t0;
    const bool parallelogram = Near(V2{q[2].x, q[2].y}, p0 + e1 + e2, PIXEL_EPSILON) &&
                               Near(V2{q[2].u, q[2].v}, t0 + f1 + f2, UV_EPSILON);
    if (!parallelogram) {
        const Box box{std::min({q[0].x, q[1].x, q[2].x, q[3].x}), std::min({q[0].y, q[1].y, q[2].y, q[3].y}),
                      std::max({q[0].x, q[1].x, q[2].x, q[3].x}), std::max({q[0].y, q[1].y, q[2].y, q[3].y})};
        return !Hidden(box);
    }
    float s0 = 0.0f, s1 = 1.0f, u0 = 0.0f, u1 = 1.0f;  // the part kept, in the quad's own (s, u) terms

    // Transparent margins: keep only the texture's covered part.
    const int fa = Axis(f1, UV_EPSILON), fb = Axis(f2, UV_EPSILON);
    const Rect& c = look.content;
    const bool fullTexture = c.x <= 0.0f && c.y <= 0.0f && c.x + c.width >= 1.0f && c.y + c.height >= 1.0f;
    if (!fullTexture && fa >= 0 && fb >= 0 && fa != fb) {
        const float lo[2] = {c.x, c.y}, hi[2] = {c.x + c.width, c.y + c.height};
        Narrow(On(t0, fa), On(f1, fa), lo[fa], hi[fa], s0, s1);
        Narrow(On(t0, fb), On(f2, fb), lo[fb], hi[fb], u0, u1);
        if (s0 >= s1 || u0 >= u1) return false;
    }

    auto at = [&](float s, float u) { return p0 + e1 * s + e2 * u; };
    const int ea = Axis(e1, PIXEL_EPSILON), eb = Axis(e2, PIXEL_EPSILON);
    if (ea < 0 || eb < 0 || ea == eb) {
        // Turned on screen: only dropped when wholly hidden.
        const V2 k[4] = {at(s0, u0), at(s1, u0), at(s1, u1), at(s0, u1)};
        const Box box{std::min({k[0].x, k[1].x, k[2].x, k[3].x}), std::min({k[0].y, k[1].y, k[2].y, k[3].y}),
                      std::max({k[0].x, k[1].x, k[2].x, k[3].x}), std::max({k[0].y, k[1].y, k[2].y, k[3].y})};
        if (Hidden(box)) return false;
    } else {
        const V2 a = at(s0, u0), b = at(s1, u1);
        Box box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        // Cut off bands hidden by an occluder that spans the quad across.
        for (const Box& o : occluders) {
            if (o.x0 <= box.x0 && o.x1 >= box.x1 && o.y0 < box.y1 && o.y1 > box.y0) {
                if (o.y0 <= box.y0) box.y0 = std::max(box.y0, o.y1);
                else if (o.y1 >= box.y1) box.y1 = std::min(box.y1, o.y0);
            }
            if (o.y0 <= box.y0 && o.y1 >= box.y1 && o.x0 < box.x1 && o.x1 > box.x0) {
                if (o.x0 <= box.x0) box.x0 = std::max(box.x0, o.x1);
                else if (o.x1 >= box.x1) box.x1 = std::min(box.x1, o.x0);
            }
            if (box.x1 <= box.x0 || box.y1 <= box.y0) return false;
        }
        if (Hidden(box)) return false;
        const float boxLo[2] = {box.x0, box.y0}, boxHi[2] = {box.x1, box.y1};
        Narrow(On(p0, ea), On(e1, ea), boxLo[ea], boxHi[ea], s0, s1);
        Narrow(On(p0, eb), On(e2, eb), boxLo[eb], boxHi[eb], u0, u1);
        if (s0 >= s1 || u0 >= u1) return false;
        if (mayOcclude) AddOccluder(box);
    }

    if (s0 <= 0.0f && s1 >= 1.0f && u0 <= 0.0f && u1 >= 1.0f) return true;  // untouched, to the bit
    const float ss[4] = {s0, s1, s1, s0}, us[4] = {u0, u0, u1, u1};
    for (int i = 0; i < 4; ++i) {
        const V2 p = at(ss[i], us[i]);
        const V2 t = t0 + f1 * ss[i] + f2 * us[i];
        q[i].x = p.x;
        q[i].y = p.y;
        q[i].u = t.x;
        q[i].v = t.y;
    }
    return true;
}

void OverdrawCuller::Run(const DrawList& list, const std::vector<BatchLook>& looks, int w, int h) {
    width = static_cast<float>(w);
    height = static_cast<float>(h);
    vertices = list.Vertices();
    const std::vector<int>& in = list.Indices();
    const std::vector<DrawBatch>& source = list.Batches();
    keep.assign(in.size() / 3, 1);
    occluders.clear();
    coversScreen = false;
    static const BatchLook NO_LOOK{};

    for (std::size_t bi = source.size(); bi-- > 0;) {
        const DrawBatch& batch = source[bi];
        const BatchLook& look = bi < looks.size() ? looks[bi] : NO_LOOK;
        const int* idx = in.data() + batch.firstIndex;
        const int triangles = batch.indexCount / 3;
        // Later quads of a batch lie over earlier ones: walk it backwards too.
        for (int k = triangles - 1; k >= 0;) {
            const int i = (k - 1) * 3;
            const bool quad = k >= 1 && idx[i + 1] == idx[i] + 1 && idx[i + 2] == idx[i] + 2 && idx[i + 3] == idx[i] &&
                              idx[i + 4] == idx[i] + 2 && idx[i + 5] == idx[i] + 3;
            const std::size_t tri = static_cast<std::size_t>(batch.firstIndex / 3 + k);
            if (quad) {
                const int v = batch.firstVertex + idx[i];
                const DrawVertex* q = &vertices[static_cast<std::size_t>(v)];
                const bool solid = look.opaque && batch.blend == DrawBlend::Alpha && q[0].a == 255 && q[1].a == 255 &&
                                   q[2].a == 255 && q[3].a == 255;
                if (!Quad(v, look, solid)) keep[tri] = keep[tri - 1] = 0;
                k -= 2;
                continue;
            }
            Box box{width, height, 0.0f, 0.0f};
            for (int j = 0; j < 3; ++j) {
                const DrawVertex& p = vertices[static_cast<std::size_t>(batch.firstVertex + idx[k * 3 + j])];
                box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
            }
            if (Hidden(box)) keep[tri] = 0;
            k -= 1;
        }
    }

    indices.clear();
    batches.clear();
    sources.clear();
    opaque.clear();
    for (std::size_t bi = 0; bi < source.size(); ++bi) {
        const DrawBatch& batch = source[bi];
        DrawBatch out = batch;
        out.firstIndex = static_cast<int>(indices.size());
        out.indexCount = 0;
        bool allSolid = true;
        for (int k = 0; k < batch.indexCount / 3; ++k) {
            if (keep[static_cast<std::size_t>(batch.firstIndex / 3 + k)] == 0) continue;
            for (int j = 0; j < 3; ++j) {
                const int index = in[static_cast<std::size_t>(batch.firstIndex + k * 3 + j)];
                indices.push_back(index);
                allSolid = allSolid && vertices[static_cast<std::size_t>(batch.firstVertex + index)].a == 255;
            }
            out.indexCount += 3;
        }
        if (out.indexCount == 0) continue;
        const BatchLook& look = bi < looks.size() ? looks[bi] : NO_LOOK;
        batches.push_back(out);
        sources.push_back(static_cast<int>(bi));
        opaque.push_back(look.opaque && batch.blend == DrawBlend::Alpha && allSolid ? 1 : 0);
    }
}

}  // namespace oink
