// Scene drawing. The item list and the DrawList keep their capacity from frame to frame, so a
// steady frame allocates nothing.
#include "platform/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"

namespace oink {

namespace {

// Turns a world's active sprites, particle systems and canvases into quads in one DrawList. Build
// sets the state the helpers share (list, eye, scale, half sizes, alpha), has Collect gather the
// items, sorts them and draws them in that order. The helpers write through the list pointer,
// which is null outside Build, so they work only during it. Sprites and particles pass through
// ToScreen, while a canvas is laid out from the play area's corner and moved into the view
// afterwards.
constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;
constexpr int SOFT_DOT_SIZE = 32;
// A body whose Transform was moved since the step (a teleport waiting for the next step) is
// drawn where it was put, not between its old poses.
constexpr float TELEPORT_EPSILON = 1e-4f;

Vec2 Rotate(Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Color Grey(Color c) {
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {y, y, y, c.a};
}

std::shared_ptr<SpriteImage> MakeSoftDot() {
    auto image = MakeSolidImage(SOFT_DOT_SIZE, SOFT_DOT_SIZE, 0xffffffffu);
    const float half = 0.5f * SOFT_DOT_SIZE;
    for (int y = 0; y < SOFT_DOT_SIZE; ++y)
        for (int x = 0; x < SOFT_DOT_SIZE; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            // Corner pixels lie about 1.37 from the middle; unclamped, the curve below would rise
            // again there and leave them about half opaque.
            const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            // A smooth fall from 1 at the centre to 0 at the rim, flat at both ends: d = 0.5 gives
            // 1 - 0.25 * 2 = 0.5.
            const float a = 1.0f - d * d * (3.0f - 2.0f * d);
            image->rgba[static_cast<std::size_t>((y * SOFT_DOT_SIZE + x) * 4 + 3)] = ColorByte(a);
        }
    return image;
}

}  // namespace

SceneDrawer::SceneDrawer() : softDot(MakeSoftDot()) {}

// World y points up and screen y down, hence the minus. With the eye at (0, 0), 100 pixels per
// unit and halves of 540 and 1170, world (1, 2) lands on (640, 970).
Vec2 SceneDrawer::ToScreen(Vec2 w) const {
    return {halfWidth + (w.x - eye.x) * pixelsPerUnit, halfHeight - (w.y - eye.y) * pixelsPerUnit};
}

void SceneDrawer::Collect(Object& object) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& c : object.Components()) {
        const Component* component = c.get();
        if (!component->IsActiveAndEnabled()) continue;
        if (const auto* sr = dynamic_cast<const SpriteRenderer*>(component)) {
            // A renderer without a sprite is dropped here, and DrawSprite relies on that when it
            // dereferences the pointer.
            if (sr->sprite != nullptr)
                items.push_back({SortingLayers::IndexOf(sr->sortingLayer), sr->sortingOrder, sequence++, Kind::Sprite, sr});
        } else if (const auto* ps = dynamic_cast<const ParticleSystem*>(component)) {
            if (ps->ParticleCount() > 0)
                items.push_back(
                    {SortingLayers::IndexOf(ps->sortingLayer), ps->sortingOrder, sequence++, Kind::Particles, ps});
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(component)) {
            items.push_back(
                {SortingLayers::IndexOf(canvas->sortingLayer), canvas->sortingOrder, sequence++, Kind::Canvas, canvas});
        }
    }
}

void SceneDrawer::Build(World& w, int width, int height, DrawList& out, TextRasterizer* text) {
    // One rectangle for both view and area makes the inset zero and leaves widened false, so
    // canvases need neither bounds nor a shift.
    const PlayArea whole{0, 0, width, height};
    Build(w, whole, whole, out, text);
}

void SceneDrawer::Build(World& w, const PlayArea& view, const PlayArea& area, DrawList& out, TextRasterizer* text) {
    const int width = area.width, height = area.height;
    // Where the play area sits in the view; the camera looks at its middle.
    const Vec2 inset{static_cast<float>(area.x - view.x), static_cast<float>(area.y - view.y)};
    const bool widened = !(view == area);
    out.Clear();
    list = &out;
    world = &w;
    const Camera* camera = Camera::Main(w);
    out.background = camera != nullptr ? camera->background : Color::Black();
    // Without a camera the last eye and scale stay in place; sprites and particles are then
    // skipped below, and only canvases are drawn.
    if (camera != nullptr) {
        eye = camera->GetTransform().Position().XY();
        pixelsPerUnit = camera->PixelsPerUnit(height);
    }
    halfWidth = inset.x + 0.5f * static_cast<float>(width);
    halfHeight = inset.y + 0.5f * static_cast<float>(height);
    alpha = w.InterpolationAlpha();

    items.clear();
    sequence = 0;
    SceneDrawer* self = this;  // one pointer keeps the callback inside std::function's small buffer
    w.ForEachObject([self](Object& o) { self->Collect(o); });
    // std::sort may reorder equal items; the sequence, unique within a frame, settles ties, so
    // items of the same layer and order are drawn as collected.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });

    bool anyCanvas = false;
    for (const Item& item : items) {
        if (item.kind == Kind::Canvas) {
            const float scale = static_cast<const Canvas*>(item.component)->ScaleFactor(width, height);
            // The first canvas replaces last frame's scale and later ones can raise it; a frame
            // without canvases keeps the old value.
            canvasScale = anyCanvas ? std::max(canvasScale, scale) : scale;
            anyCanvas = true;
        }
        switch (item.kind) {
            case Kind::Sprite:
                if (camera != nullptr) DrawSprite(*static_cast<const SpriteRenderer*>(item.component));
                break;
            case Kind::Particles:
                if (camera != nullptr) DrawParticles(*static_cast<const ParticleSystem*>(item.component));
                break;
            case Kind::Canvas: {
                // Taken before drawing, so the shift below moves this canvas's vertices and not
                // those already in the list.
                const std::size_t first = out.Vertices().size();
                if (widened) out.SetBounds({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
                ui.DrawCanvas(*static_cast<const Canvas*>(item.component), width, height, out, text);
                if (widened) {
                    out.ClearBounds();
                    out.Translate(first, inset);
                }
                break;
            }
        }
    }
    list = nullptr;
}

void SceneDrawer::DrawSprite(const SpriteRenderer& sr) {
    const Sprite& sprite = *sr.sprite;
    const Transform& t = sr.GetTransform();
    Vec2 position = t.Position().XY();
    float rotation = t.Rotation();
    if (const RigidBody* body = sr.GetObject().GetComponentInParent<RigidBody>(); body != nullptr && body->IsActiveAndEnabled()) {
        const Transform& bt = body->GetTransform();
        const Vec2 bodyAt = bt.Position().XY();
        if ((body->Position() - bodyAt).SqrLength() < TELEPORT_EPSILON * TELEPORT_EPSILON) {
            const float turn = body->InterpolatedRotation(alpha) - bt.Rotation();
            // The sprite's offset from the body is turned by the same extra angle: an offset of
            // (1, 0) and a turn of 90 degrees put it at (0, 1) from the body, so a child moves
            // rigidly with its parent.
            position = body->InterpolatedPosition(alpha) + Rotate(position - bodyAt, turn * DEG_TO_RAD);
            rotation += turn;
        }
    }
    const Vec3 scale = t.LossyScale();
    // A pivot of (0.5, 0) on a 2 x 4 sprite gives x from -1 to 1 and y from 0 to 4, so the
    // transform's position falls on the bottom middle.
    const float x0 = -sprite.pivot.x * sprite.size.x, x1 = (1.0f - sprite.pivot.x) * sprite.size.x;
    const float y0 = -sprite.pivot.y * sprite.size.y, y1 = (1.0f - sprite.pivot.y) * sprite.size.y;
    const float radians = rotation * DEG_TO_RAD;
    auto corner = [&](float x, float y) { return ToScreen(position + Rotate({x * scale.x, y * scale.y}, radians)); };
    const Vec2 corners[4] = {corner(x0, y1), corner(x1, y1), corner(x1, y0), corner(x0, y0)};
    // Flipping swaps texture coordinates and not corners, so the picture mirrors in place whatever
    // its pivot.
    const float uL = sr.flipX ? 1.0f : 0.0f, uR = 1.0f - uL;
    const float vT = sr.flipY ? 1.0f : 0.0f, vB = 1.0f - vT;
    const Vec2 uvs[4] = {{uL, vT}, {uR, vT}, {uR, vB}, {uL, vB}};

    const SpriteImage* image = sprite.image.get();
    const bool grey = sr.material == Material::Desaturated;
    Color color = sr.color;
    // With an image, the greying is asked for through Use; a plain quad has just its tint to grey.
    if (grey && image == nullptr) color = Grey(color);
    list->Use(image, grey && image != nullptr, sr.material == Material::Additive ? DrawBlend::Additive : DrawBlend::Alpha);
    list->Quad(corners, uvs, color);
}

void SceneDrawer::DrawParticles(const ParticleSystem& ps) {
    // softDot is a member, so the raw pointer put in the list stays good after Build returns.
    const SpriteImage* image = ps.sprite != nullptr && ps.sprite->image != nullptr ? ps.sprite->image.get() : softDot.get();
    const bool grey = ps.material == Material::Desaturated;
    list->Use(image, grey, ps.material == Material::Additive ? DrawBlend::Additive : DrawBlend::Alpha);
    static constexpr Vec2 UVS[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Particle* particles = ps.Particles();
    for (int i = 0; i < ps.ParticleCount(); ++i) {
        const Particle& p = particles[i];
        const float h = 0.5f * p.size;
        const float radians = p.rotation * DEG_TO_RAD;
        const Vec2 at = p.position.XY();
        auto corner = [&](float x, float y) { return ToScreen(at + Rotate({x, y}, radians)); };
        const Vec2 corners[4] = {corner(-h, h), corner(h, h), corner(h, -h), corner(-h, -h)};
        list->Quad(corners, UVS, ps.ParticleColor(p));
    }
}

}  // namespace oink
