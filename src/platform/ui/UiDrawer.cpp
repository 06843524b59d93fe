// UI drawing. Everything is mapped corner by corner through the element's placement, so scaled
// and rotated elements (pressed buttons, spinners) come out right without special cases.
#include "platform/ui/UiDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiParticleSystem.h"

namespace oink {

namespace {

// Used for a solid image, which has no texture for the draw list's desaturate flag to work on. The
// weights add up to 1, so white and greys keep their brightness.
Color Grey(Color c) {
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {y, y, y, c.a};
}

// A missing or disabled group passes the parent's alpha through. Otherwise the two multiply: a
// group of 0.5 inside a group of 0.5 draws at 0.25.
float CanvasGroupAlpha(const Object& o, float alpha) {
    if (const CanvasGroup* g = o.GetComponent<CanvasGroup>(); g != nullptr && g->Enabled()) return alpha * g->alpha;
    return alpha;
}

// A round dot that fades to its rim, for particles without a sprite.
std::shared_ptr<SpriteImage> MakeParticleDot() {
    // The image starts solid white and the loop rewrites just the alpha byte of each pixel, so a
    // particle's vertex colour tints the dot without darkening its rim.
    constexpr int SIZE = 32;
    auto image = MakeSolidImage(SIZE, SIZE, 0xffffffffu);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            // Pixel centres map to -1..1: x = 0 gives -0.96875 and x = 31 gives 0.96875, which
            // keeps the dot symmetric.
            const float fx = (static_cast<float>(x) + 0.5f) / SIZE * 2.0f - 1.0f;
            const float fy = (static_cast<float>(y) + 0.5f) / SIZE * 2.0f - 1.0f;
            const float edge = std::clamp(1.0f - std::sqrt(fx * fx + fy * fy), 0.0f, 1.0f);
            // A smoothstep over the distance from the rim: 0 at the rim, 0.5 halfway, 1 at the
            // centre, flat at both ends so no hard ring shows. Corner pixels lie beyond radius 1
            // and were clamped to 0.
            image->rgba[static_cast<std::size_t>((y * SIZE + x) * 4 + 3)] = ColorByte(edge * edge * (3.0f - 2.0f * edge));
        }
    return image;
}

// Touching edges count as overlapping, so the test errs towards drawing; the clip rectangle does
// the exact cut.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

}  // namespace

// The dot is built once and held by the drawer, because DrawParticles hands the draw list a raw
// pointer to it.
UiDrawer::UiDrawer() : particleDot(MakeParticleDot()) {}

// Canvas y runs up and screen y runs down, so the rectangle's top edge becomes the screen y. With
// scale 2 and a 1000 pixel high screen, y = 100 and height = 50 give a screen y of 700 and a
// height of 100.
Rect UiDrawer::ScreenBounds(const UiPlacement& placement) const {
    const Rect r = placement.Bounds();
    return {r.x * scale, screenHeight - (r.y + r.height) * scale, r.width * scale, r.height * scale};
}

// Takes a point in the element's own coordinates through the placement to canvas units, then to
// pixels with y flipped. Scale and screenHeight must already be set by DrawCanvas.
Vec2 UiDrawer::ToScreen(const UiPlacement& placement, Vec2 own) const {
    const Vec2 c = placement.Apply(own);
    return {c.x * scale, screenHeight - c.y * scale};
}

// Sets the members that the other methods read (list, rasterizer, scale, screenHeight, clip), so
// they work only during this call.
void UiDrawer::DrawCanvas(const Canvas& canvas, int width, int height, DrawList& out, TextRasterizer* text) {
    list = &out;
    rasterizer = text;
    scale = canvas.ScaleFactor(width, height);
    screenHeight = static_cast<float>(height);
    const Object& root = canvas.GetObject();
    const UiPlacement placement = RectTransform::RootPlacement(canvas, width, height);
    const float alpha = CanvasGroupAlpha(root, 1.0f);
    // The root is drawn before its own mask takes effect: a mask cuts what lies below its object,
    // not the object's own graphics. Walk keeps to the same order.
    clipped = false;
    DrawObject(root, placement, alpha);
    if (const RectMask* mask = root.GetComponent<RectMask>(); mask != nullptr && mask->Enabled()) {
        clip = ScreenBounds(placement);
        clipped = true;
    }
    Walk(root, placement, alpha);
    // Leaves no clip behind, so whatever is appended to the list next is not cut by this canvas's
    // last mask.
    clipped = false;
    out.ClearClipRect();
    list = nullptr;
}

// Depth first, parent before children and siblings in order, so later elements paint over earlier
// ones.
void UiDrawer::Walk(const Object& object, const UiPlacement& placement, float alpha) {
    for (const Transform* child : object.GetTransform().Children()) {
        const Object& o = child->GetObject();
        // Skipping a child skips its whole subtree. Testing ActiveSelf is enough for the levels in
        // between, since the walk does not descend through an inactive child.
        if (!o.ActiveSelf() || o.IsDestroyed() || o.GetComponent<Canvas>() != nullptr) continue;
        const float a = CanvasGroupAlpha(o, alpha);
        const UiPlacement p = RectTransform::PlaceChild(placement, *child);
        // Drawn while clip still holds the mask from above; the object's own mask is set up
        // further down.
        DrawObject(o, p, a);
        if (o.GetTransform().Children().empty()) continue;
        const RectMask* mask = o.GetComponent<RectMask>();
        if (mask == nullptr || !mask->Enabled()) {
            Walk(o, p, a);
            continue;
        }
        // Saved on the call stack, so masks can nest to any depth with a single clip member.
        const Rect outer = clip;
        const bool wasClipped = clipped;
        const Rect own = ScreenBounds(p);
        // Without an outer mask, clip holds no meaningful rectangle and must not be intersected.
        // With one, a child mask can shrink the visible area but not widen it.
        clip = clipped ? IntersectRects(outer, own) : own;
        clipped = true;
        // Nothing below an empty mask can show.
        if (clip.width > 0.0f && clip.height > 0.0f) Walk(o, p, a);
        // Restored even when the subtree was skipped, so the next sibling is cut by the parent's
        // mask alone.
        clip = outer;
        clipped = wasClipped;
    }
}

void UiDrawer::DrawObject(const Object& object, const UiPlacement& placement, float alpha) {
    // The product of the groups above is zero, so no graphic here could show, whatever its own
    // colour.
    if (alpha <= 0.0f) return;
    // The clip is sent again for each object, because Walk changes the members on its way down and
    // back up without telling the list.
    if (clipped) {
        list->SetClipRect(clip);
    } else {
        list->ClearClipRect();
    }
    // An element wholly outside its mask (a list entry scrolled away) costs no text layout.
    const bool outside = clipped && !Overlaps(clip, ScreenBounds(placement));
    // Several graphics on one object draw in component order. Other component types match none of
    // the casts and are passed over.
    for (const auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(c.get())) {
            if (!outside) DrawImage(*image, placement, alpha);
        } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
            if (!outside) DrawText(*text, placement, alpha);
        } else if (const auto* particles = dynamic_cast<const UiParticleSystem*>(c.get())) {
            // Particles fly beyond their element's rectangle: only the mask's cut applies.
            DrawParticles(*particles, placement, alpha);
        }
    }
}

void UiDrawer::DrawParticles(const UiParticleSystem& ps, const UiPlacement& placement, float alpha) {
    if (ps.ParticleCount() == 0) return;
    // Falls back to the dot both when there is no sprite and when the sprite has no image.
    const SpriteImage* image = ps.sprite != nullptr && ps.sprite->image != nullptr ? ps.sprite->image.get() : particleDot.get();
    // Texture and blend are the same for the whole system, so they are set once ahead of the
    // quads.
    list->Use(image, ps.material == Material::Desaturated,
              ps.material == Material::Additive ? DrawBlend::Additive : DrawBlend::Alpha);
    static constexpr Vec2 UVS[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Particle* particles = ps.Particles();
    for (int i = 0; i < ps.ParticleCount(); ++i) {
        const Particle& p = particles[i];
        Color color = ps.ParticleColor(p);
        color.a *= alpha;
        if (color.a <= 0.0f) continue;
        // Position and size are in the element's own units, so the particles follow its scale and
        // rotation through ToScreen.
        const float h = 0.5f * p.size;
        const float radians = p.rotation * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(radians), s = std::sin(radians);
        // Turns a corner about the particle's centre, counter-clockwise for positive degrees: at
        // 90 the top right corner (h, h) goes to (-h, h), the top left.
        auto corner = [&](float x, float y) {
            return ToScreen(placement, {p.position.x + x * c - y * s, p.position.y + x * s + y * c});
        };
        // Top left, top right, bottom right, bottom left: the order must match UVS, where v = 0 is
        // the top texture row.
        const Vec2 corners[4] = {corner(-h, h), corner(h, h), corner(h, -h), corner(-h, -h)};
        list->Quad(corners, UVS, color);
    }
}

void UiDrawer::DrawImage(const Image& image, const UiPlacement& placement, float alpha) {
    Color color = image.color;
    color.a *= alpha;
    // Comes before the list's state is touched, so an invisible image adds nothing to it.
    if (color.a <= 0.0f || image.fillAmount <= 0.0f) return;
    // Null pixels mean a plain coloured rectangle.
    const SpriteImage* pixels = image.sprite != nullptr ? image.sprite->image.get() : nullptr;
    const bool grey = image.material == Material::Desaturated;
    if (grey && pixels == nullptr) color = Grey(color);
    list->Use(pixels, grey && pixels != nullptr,
              image.material == Material::Additive ? DrawBlend::Additive : DrawBlend::Alpha);

    Rect r = placement.local;
    // Fits the sprite's shape inside the rectangle and centres it. A square sprite in a 200 x 100
    // rectangle becomes 100 wide and moves right by 50; in 100 x 200 it becomes 100 high and moves
    // up by 50. The height checks keep both divisions away from zero.
    if (image.preserveAspect && image.sprite != nullptr && image.sprite->size.y > 0.0f && r.height > 0.0f) {
        const float aspect = image.sprite->size.x / image.sprite->size.y;
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += 0.5f * (r.width - w);
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += 0.5f * (r.height - h);
            r.height = h;
        }
    }
    // Texture rows run from the top; the UV rectangle's y runs from the bottom.
    const Rect& uv = image.uvRect;
    const float u0 = uv.x, u1 = uv.x + uv.width;
    // A uvRect with y = 0.25 and height = 0.5 gives vBottom = 0.75 and vTop = 0.25.
    const float vBottom = 1.0f - uv.y, vTop = 1.0f - (uv.y + uv.height);
    const float fill = std::min(image.fillAmount, 1.0f);
    // Derives the texture coordinate from the position within the full rectangle, so a partial
    // fill uncovers the picture instead of squeezing it. A rectangle of zero width or height uses
    // the left or bottom coordinate rather than dividing by zero.
    auto uvAt = [&](Vec2 own) {
        const float fx = r.width != 0.0f ? (own.x - r.x) / r.width : 0.0f;
        const float fy = r.height != 0.0f ? (own.y - r.y) / r.height : 0.0f;
        return Vec2{u0 + (u1 - u0) * fx, vBottom + (vTop - vBottom) * fy};
    };
    auto vertex = [&](Vec2 own) { return list->Vertex(ToScreen(placement, own), color, uvAt(own)); };

    if (image.fillMethod == Image::FillMethod::Radial && fill < 1.0f) {
        // A clockwise sweep from twelve o'clock: a fan from the centre through the rectangle's
        // corners that the sweep has passed, ending on the edge at the sweep's angle.
        const Vec2 centre{r.x + 0.5f * r.width, r.y + 0.5f * r.height};
        const float hw = 0.5f * r.width, hh = 0.5f * r.height;
        const float end = fill * 2.0f * std::numbers::pi_v<float>;
        // Sends a ray from the centre at angle a, clockwise from the top, and stops at the nearer
        // side. At a = 0 it runs parallel to the left and right sides, so tx becomes huge and ty
        // picks the middle of the top edge.
        auto edge = [&](float a) {
            const float dx = std::sin(a), dy = std::cos(a);
            const float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
            const float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
            const float t = std::min(tx, ty);
            return Vec2{centre.x + dx * t, centre.y + dy * t};
        };
        // The angle of the top right corner: 45 degrees for a square, about 63 for a rectangle
        // twice as wide as high. The other three follow by symmetry, in clockwise order.
        const float corner = std::atan2(hw, hh);
        const float pi = std::numbers::pi_v<float>;
        const float corners[4] = {corner, pi - corner, pi + corner, 2.0f * pi - corner};
        const int c = vertex(centre);
        int previous = vertex(edge(0.0f));
        for (float a : corners) {
            // With fill = 0.25 on a square the sweep ends at 90 degrees: the corner at 45 is
            // added, the one at 135 stops the loop, and the closing triangle makes two in all.
            if (a >= end) break;
            const int next = vertex(edge(a));
            list->Triangle(c, previous, next);
            previous = next;
        }
        list->Triangle(c, previous, vertex(edge(end)));
        return;
    }

    // DrawWrapped divides by the uv size, hence the checks for a positive one. A filled image
    // takes the single quad below even if wrapTexture is set.
    if (image.wrapTexture && image.fillMethod == Image::FillMethod::None && uv.width > 0.0f && uv.height > 0.0f) {
        DrawWrapped(r, uv, color, placement);
        return;
    }

    float x1 = r.x + r.width, y1 = r.y + r.height;
    // A horizontal fill grows from the left edge and a vertical one from the bottom. With neither,
    // the full rectangle is drawn.
    if (image.fillMethod == Image::FillMethod::Horizontal) x1 = r.x + r.width * fill;
    if (image.fillMethod == Image::FillMethod::Vertical) y1 = r.y + r.height * fill;
    const int a = vertex({r.x, y1});
    const int b = vertex({x1, y1});
    const int c = vertex({x1, r.y});
    const int d = vertex({r.x, r.y});
    list->Triangle(a, b, c);
    list->Triangle(a, c, d);
}

void UiDrawer::DrawWrapped(const Rect& r, const Rect& uv, Color color, const UiPlacement& placement) {
    // One quad per whole repeat of the texture the rectangle covers, each with coordinates inside
    // 0..1: the backends clamp, so the wrap is cut at the texture's seams instead.
    constexpr int MAX_REPEATS = 32;  // per axis; a rectangle tiled more finely is cut off there
    const float uEnd = uv.x + uv.width, vEnd = uv.y + uv.height;
    int columns = 0;
    // With uv.x = 0.5 and width 2 the columns cover 0.5..1, 1..2 and 2..2.5, taking a quarter, a
    // half and a quarter of the rectangle.
    for (float u = uv.x; u < uEnd && columns < MAX_REPEATS; ++columns) {
        // Floor also works left of zero: u = -0.25 lies in cell -1 and samples from 0.75.
        const float cell = std::floor(u);
        const float uNext = std::min(uEnd, cell + 1.0f);
        const float x0 = r.x + r.width * (u - uv.x) / uv.width, x1 = r.x + r.width * (uNext - uv.x) / uv.width;
        int rows = 0;
        for (float v = uv.y; v < vEnd && rows < MAX_REPEATS; ++rows) {
            const float vCell = std::floor(v);
            const float vNext = std::min(vEnd, vCell + 1.0f);
            const float y0 = r.y + r.height * (v - uv.y) / uv.height;
            const float y1 = r.y + r.height * (vNext - uv.y) / uv.height;
            // Texture rows run from the top; the rectangle's v runs from the bottom.
            const float tu0 = u - cell, tu1 = uNext - cell;
            // Subtracting the cell's start leaves 1 at the far edge of a full cell. Taking the
            // fraction there would give 0 and collapse the quad's texture range.
            const float tvBottom = 1.0f - (v - vCell), tvTop = 1.0f - (vNext - vCell);
            const int a = list->Vertex(ToScreen(placement, {x0, y1}), color, {tu0, tvTop});
            const int b = list->Vertex(ToScreen(placement, {x1, y1}), color, {tu1, tvTop});
            const int c = list->Vertex(ToScreen(placement, {x1, y0}), color, {tu1, tvBottom});
            const int d = list->Vertex(ToScreen(placement, {x0, y0}), color, {tu0, tvBottom});
            list->Triangle(a, b, c);
            list->Triangle(a, c, d);
            v = vNext;
        }
        u = uNext;
    }
}

void UiDrawer::DrawText(const Text& text, const UiPlacement& placement, float alpha) {
    if (rasterizer == nullptr || text.text.empty()) return;
    const Rect& r = placement.local;
    const float basePx = text.fontSize * scale;
    // Layout works in screen pixels, so glyphs are rasterized at their final size for the canvas
    // scale. The runs belong to the shared layout member and are replaced by the next label.
    layout.Build(text.text, text.richText, basePx, scale, r.width * scale, r.height * scale, text.alignment,
                 *rasterizer, text.wrap);
    const std::string_view all = text.text;
    // A rectangle in layout pixels (y down from the box's top-left) to screen corners.
    auto quad = [&](const SpriteImage& img, float x, float top, Color color) {
        // Undoes the layout's scaling and its downward y, giving the element's own coordinates, so
        // rotated labels go through ToScreen like everything else.
        auto own = [&](float px, float py) { return Vec2{r.x + px / scale, r.y + r.height - py / scale}; };
        // The quad takes the image's size, not the run's width, since an outline image is larger
        // than its run.
        const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
        const Vec2 corners[4] = {ToScreen(placement, own(x, top)), ToScreen(placement, own(x + w, top)),
                                 ToScreen(placement, own(x + w, top + h)), ToScreen(placement, own(x, top + h))};
        static constexpr Vec2 UVS[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        list->Use(&img, false, DrawBlend::Alpha);
        list->Quad(corners, UVS, color);
    };
    // Outlines first, all of them, so that no run's outline covers a neighbour's glyphs.
    if (text.outline.a > 0.0f) {
        Color oc = text.outline;
        oc.a *= alpha;
        for (const TextRun& run : layout.Runs()) {
            // Seven percent of the font size, at least one pixel: 40 px gives 2.8, rounded to 3,
            // while 5 px gives 0.35 and is raised to 1. The image has that margin on every side,
            // so it is drawn that far up and left to stay centred on the glyphs.
            const int outlinePx = std::max(1, static_cast<int>(std::lround(static_cast<float>(run.px) * 0.07f)));
            if (const SpriteImage* img = rasterizer->Render(all.substr(run.begin, run.length), run.px, outlinePx))
                quad(*img, run.x - static_cast<float>(outlinePx), run.top - static_cast<float>(outlinePx), oc);
        }
    }
    Color color = text.color;
    color.a *= alpha;
    // The second pass puts the glyphs over the finished outlines. A run whose Render returns null
    // is skipped.
    for (const TextRun& run : layout.Runs())
        if (const SpriteImage* img = rasterizer->Render(all.substr(run.begin, run.length), run.px, 0))
            quad(*img, run.x, run.top, color);
}

}  // namespace oink
