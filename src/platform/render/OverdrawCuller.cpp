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

bool OverdrawCuller::Shows(const Box& b) const {
    const Box onArea{std::max(0.0f, b.x0), std::max(0.0f, b.y0), std::min(width, b.x1), std::min(height, b.y1)};
    return onArea.x1 > onArea.x0 && onArea.y1 > onArea.y0 && !Hidden(onArea);
}

void OverdrawCuller::AddOccluder(Box b) {
    // The screen's edges count as covered; inside, only pixels certainly painted, whether a
    // renderer takes pixel centres or rounds the rectangle down to whole pixels: a pixel's inset.
    auto lo = [](float v, float limit) { return v <= limit ? limit : std::ceil(v) + 1.0f; };
    auto hi = [](float v, float limit) { return v >= limit ? limit : std::floor(v) - 1.0f; };
    b = {lo(b.x0, 0.0f), lo(b.y0, 0.0f), hi(b.x1, width), hi(b.y1, height)};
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

bool OverdrawCuller::Quad(int v, const LookOf& lookOf, std::size_t batch, Box& shown, bool& upright) {
    const DrawVertex* q = &list->Vertices()[static_cast<std::size_t>(v)];
    const V2 p0{q[0].x, q[0].y}, e1 = V2{q[1].x, q[1].y} - p0, e2 = V2{q[3].x, q[3].y} - p0;
    const V2 t0{q[0].u, q[0].v}, f1 = V2{q[1].u, q[1].v} - t0, f2 = V2{q[3].u, q[3].v} - t0;
    const Box whole{std::min({q[0].x, q[1].x, q[2].x, q[3].x}), std::min({q[0].y, q[1].y, q[2].y, q[3].y}),
                    std::max({q[0].x, q[1].x, q[2].x, q[3].x}), std::max({q[0].y, q[1].y, q[2].y, q[3].y})};
    const bool parallelogram = Near(V2{q[2].x, q[2].y}, p0 + e1 + e2, PIXEL_EPSILON) &&
                               Near(V2{q[2].u, q[2].v}, t0 + f1 + f2, UV_EPSILON);
    const int ea = Axis(e1, PIXEL_EPSILON), eb = Axis(e2, PIXEL_EPSILON);
    upright = parallelogram && ea >= 0 && eb >= 0 && ea != eb;
    // Off the area or wholly hidden, its texture is not even needed. A turned quad is only left
    // out then.
    if (!Shows(whole)) return false;
    if (!upright) return true;
    const BatchLook& look = Look(lookOf, batch);
    const bool mayOcclude = look.opaque && list->Batches()[batch].blend == DrawBlend::Alpha && q[0].a == 255 &&
                            q[1].a == 255 && q[2].a == 255 && q[3].a == 255;

    // The part worth drawing, in the quad's own (s, u) terms: first the texture's covered part.
    float s0 = 0.0f, s1 = 1.0f, u0 = 0.0f, u1 = 1.0f;
    const int fa = Axis(f1, UV_EPSILON), fb = Axis(f2, UV_EPSILON);
    const Rect& c = look.content;
    const bool fullTexture = c.x <= 0.0f && c.y <= 0.0f && c.x + c.width >= 1.0f && c.y + c.height >= 1.0f;
    if (!fullTexture && fa >= 0 && fb >= 0 && fa != fb) {
        const float lo[2] = {c.x, c.y}, hi[2] = {c.x + c.width, c.y + c.height};
        Narrow(On(t0, fa), On(f1, fa), lo[fa], hi[fa], s0, s1);
        Narrow(On(t0, fb), On(f2, fb), lo[fb], hi[fb], u0, u1);
        if (s0 >= s1 || u0 >= u1) return false;
    }
    const V2 a = p0 + e1 * s0 + e2 * u0, b = p0 + e1 * s1 + e2 * u1;
    // Then what lies on the area (tall backgrounds reach far above and below it).
    Box box{std::max(0.0f, std::min(a.x, b.x)), std::max(0.0f, std::min(a.y, b.y)), std::min(width, std::max(a.x, b.x)),
            std::min(height, std::max(a.y, b.y))};
    if (box.x1 <= box.x0 || box.y1 <= box.y0) return false;
    const Box covers = box;
    // Then less the bands hidden by an occluder that spans the quad across.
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
    if (mayOcclude) AddOccluder(covers);
    // Whole pixels, outwards: every pixel the quad would paint inside the part stays in.
    shown = {std::floor(box.x0), std::floor(box.y0), std::ceil(box.x1), std::ceil(box.y1)};
    return true;
}

const BatchLook& OverdrawCuller::Look(const LookOf& lookOf, std::size_t batch) {
    if (looked[batch] == 0) {
        looks[batch] = lookOf(batch);
        looked[batch] = 1;
    }
    return looks[batch];
}

void OverdrawCuller::Run(const DrawList& drawList, const LookOf& lookOf, int w, int h) {
    list = &drawList;
    width = static_cast<float>(w);
    height = static_cast<float>(h);
    const std::vector<int>& in = drawList.Indices();
    const std::vector<DrawBatch>& source = drawList.Batches();
    const std::vector<DrawVertex>& vertices = drawList.Vertices();
    keep.assign(in.size() / 3, 1);
    batchShown.assign(source.size(), Box{width, height, 0.0f, 0.0f});
    batchClippable.assign(source.size(), 1);
    looks.resize(source.size());
    looked.assign(source.size(), 0);
    occluders.clear();
    coversScreen = false;

    for (std::size_t bi = source.size(); bi-- > 0;) {
        const DrawBatch& batch = source[bi];
        const int* idx = in.data() + batch.firstIndex;
        const int triangles = batch.indexCount / 3;
        Box& union_ = batchShown[bi];
        // Later quads of a batch lie over earlier ones: walk it backwards too.
        for (int k = triangles - 1; k >= 0;) {
            const int i = (k - 1) * 3;
            const bool quad = k >= 1 && idx[i + 1] == idx[i] + 1 && idx[i + 2] == idx[i] + 2 && idx[i + 3] == idx[i] &&
                              idx[i + 4] == idx[i] + 2 && idx[i + 5] == idx[i] + 3;
            const std::size_t tri = static_cast<std::size_t>(batch.firstIndex / 3 + k);
            if (quad) {
                Box shown{};
                bool upright = false;
                if (!Quad(batch.firstVertex + idx[i], lookOf, bi, shown, upright)) {
                    keep[tri] = keep[tri - 1] = 0;
                } else if (upright) {
                    union_ = {std::min(union_.x0, shown.x0), std::min(union_.y0, shown.y0), std::max(union_.x1, shown.x1),
                              std::max(union_.y1, shown.y1)};
                } else {
                    batchClippable[bi] = 0;
                }
                k -= 2;
                continue;
            }
            Box box{width, height, 0.0f, 0.0f};
            for (int j = 0; j < 3; ++j) {
                const DrawVertex& p = vertices[static_cast<std::size_t>(batch.firstVertex + idx[k * 3 + j])];
                box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
            }
            if (!Shows(box)) {
                keep[tri] = 0;
            } else {
                batchClippable[bi] = 0;
            }
            k -= 1;
        }
    }

    indices.clear();
    batches.clear();
    sources.clear();
    opaque.clear();
    clips.clear();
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
        const BatchLook& look = Look(lookOf, bi);
        const Box& u = batchShown[bi];
        const bool clip = batchClippable[bi] != 0 && u.x1 > u.x0 &&
                          (u.x0 > 0.0f || u.y0 > 0.0f || u.x1 < width || u.y1 < height);
        batches.push_back(out);
        sources.push_back(static_cast<int>(bi));
        opaque.push_back(look.opaque && batch.blend == DrawBlend::Alpha && allSolid ? 1 : 0);
        clips.push_back(clip ? Rect{u.x0, u.y0, u.x1 - u.x0, u.y1 - u.y0} : Rect{0.0f, 0.0f, width, height});
    }
}

}  // namespace oink
