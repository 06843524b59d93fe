// Label measuring. The frame is drawn by the display exactly as the game draws it; only the
// placement of each label and its glyphs is worked out here, the way UiDrawer lays them out.
#include "scene/screens/LabelProbe.h"

#include "scene/screens/ProbePixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/FontRasterizer.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/SdlDisplay.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

namespace oink {

namespace {

constexpr int GLYPH_SOLID = 220;  // glyph alpha of a pixel wholly inside a letter
constexpr int INK_EDGE = 128;     // alpha from which a glyph's or outline's pixel is ink
constexpr float FULL_SCREEN_ALPHA = 0.5f;
constexpr float HIDDEN_SHARE = 0.9f;     // a label this much covered is under another screen's window
constexpr float COVERED_SHARE = 0.03f;  // a glyph pixel or two off at a small size is no covering

float Distance(const Rect& a, const Rect& b) {
    const float dx = std::max({0.0f, b.x - (a.x + a.width), a.x - (b.x + b.width)});
    const float dy = std::max({0.0f, b.y - (a.y + a.height), a.y - (b.y + b.height)});
    return std::sqrt(dx * dx + dy * dy);
}

Rect Grow(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2.0f * by, r.height + 2.0f * by}; }

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

std::string PathOf(const Object& object) {
    std::string path = object.Name();
    for (const Transform* t = object.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        path = t->GetObject().Name() + "/" + path;
        if (t->GetObject().GetComponent<Canvas>() != nullptr) break;
    }
    return path;
}

std::string Shown(std::string text) {
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, " / ");
    while (!text.empty() && (text.back() == ' ' || text.back() == '/')) text.pop_back();
    return text;
}

}  // namespace


struct LabelProbe::Shot {
    struct Drawn {
        const Text* text = nullptr;
        const Image* image = nullptr;
        UiPlacement placement;
        float scale = 1.0f;
        float alpha = 1.0f;
        bool clipped = false;
        Rect clip;
    };
    // A label as laid out: its ink boxes (one a run), its solid glyph pixels and those deep inside
    // a letter, in screen pixels.
    struct Ink {
        std::vector<Rect> boxes;
        std::vector<Vec2> pixels;  // every pixel of the glyphs and their outline
        std::vector<Vec2> glyphs;
        std::vector<Vec2> deep;
        Rect bounds;
    };

    int width = 0, height = 0;
    std::shared_ptr<SpriteImage> bare;    // drawn without any text: what is behind the labels
    std::shared_ptr<SpriteImage> ui;      // also without the world's sprites: the screens' own pictures
    std::shared_ptr<SpriteImage> marked;  // every label in a colour of its own, without outline
    std::vector<const Text*> markOrder;   // label i is drawn in MarkColour(i)
    std::vector<Drawn> drawn;  // in drawing order
    std::size_t firstShown = 0;  // nothing drawn before this index shows: a backdrop covers it
    std::vector<std::pair<const Text*, Rect>> shownInk;  // every measured label's ink bounds

    [[nodiscard]] Rect ScreenBounds(const UiPlacement& p, float scale) const {
        const Rect r = p.Bounds();
        return {r.x * scale, static_cast<float>(height) - (r.y + r.height) * scale, r.width * scale, r.height * scale};
    }
    [[nodiscard]] Vec2 ToScreen(const UiPlacement& p, float scale, Vec2 own) const {
        const Vec2 c = p.Apply(own);
        return {c.x * scale, static_cast<float>(height) - c.y * scale};
    }

    void Walk(const Object& object, const UiPlacement& placement, float scale, float alpha, bool clipped, Rect clip) {
        for (const Transform* child : object.GetTransform().Children()) {
            const Object& o = child->GetObject();
            if (!o.ActiveSelf() || o.IsDestroyed() || o.GetComponent<Canvas>() != nullptr) continue;
            float a = alpha;
            if (const CanvasGroup* g = o.GetComponent<CanvasGroup>(); g != nullptr && g->Enabled()) a *= g->alpha;
            const UiPlacement p = RectTransform::PlaceChild(placement, *child);
            Add(o, p, scale, a, clipped, clip);
            if (const RectMask* mask = o.GetComponent<RectMask>(); mask != nullptr && mask->Enabled()) {
                const Rect own = ScreenBounds(p, scale);
                Walk(o, p, scale, a, true, clipped ? IntersectRects(clip, own) : own);
            } else {
                Walk(o, p, scale, a, clipped, clip);
            }
        }
    }

    void Add(const Object& o, const UiPlacement& p, float scale, float alpha, bool clipped, Rect clip) {
        if (alpha <= 0.0f) return;
        for (const auto& c : o.Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            Drawn d{nullptr, nullptr, p, scale, alpha, clipped, clip};
            if (const auto* image = dynamic_cast<const Image*>(c.get())) {
                d.image = image;
            } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
                d.text = text;
            } else {
                continue;
            }
            drawn.push_back(d);
        }
    }

    void Collect(World& world) {
        struct Entry {
            int layer, order;
            std::size_t sequence;
            const Canvas* canvas;
        };
        std::vector<Entry> canvases;
        world.ForEachObject([&](Object& o) {
            if (!o.ActiveInHierarchy()) return;
            if (const Canvas* c = o.GetComponent<Canvas>(); c != nullptr && c->IsActiveAndEnabled())
                canvases.push_back({SortingLayers::IndexOf(c->sortingLayer), c->sortingOrder, canvases.size(), c});
        });
        std::sort(canvases.begin(), canvases.end(), [](const Entry& a, const Entry& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            return a.sequence < b.sequence;
        });
        drawn.clear();
        for (const Entry& e : canvases) {
            const Object& root = e.canvas->GetObject();
            const float scale = e.canvas->ScaleFactor(width, height);
            const UiPlacement placement = RectTransform::RootPlacement(*e.canvas, width, height);
            float alpha = 1.0f;
            if (const CanvasGroup* g = root.GetComponent<CanvasGroup>(); g != nullptr && g->Enabled()) alpha = g->alpha;
            Add(root, placement, scale, alpha, false, {});
            const RectMask* mask = root.GetComponent<RectMask>();
            const bool clipped = mask != nullptr && mask->Enabled();
            Walk(root, placement, scale, alpha, clipped, clipped ? ScreenBounds(placement, scale) : Rect{});
        }
        firstShown = 0;
        const Rect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const Drawn& d = drawn[i];
            if (d.image == nullptr || d.clipped) continue;
            if (d.image->color.a * d.alpha >= FULL_SCREEN_ALPHA && Inside(screen, ScreenBounds(d.placement, d.scale)))
                firstShown = i + 1;
        }
    }

    [[nodiscard]] bool Visible(const Drawn& d) const {
        if (d.text == nullptr || d.text->text.empty() || d.text->color.a * d.alpha <= 0.05f) return false;
        if (!d.clipped) return true;
        const Rect b = ScreenBounds(d.placement, d.scale);
        const Rect overlap = IntersectRects(d.clip, b);
        return overlap.width > 0.0f && overlap.height > 0.0f;
    }

    [[nodiscard]] Ink Lay(const Text& t, const std::string& text, const UiPlacement& placement, float scale,
                          FontRasterizer& font) const {
        TextLayout layout;
        const Rect& r = placement.local;
        layout.Build(text, t.richText, t.fontSize * scale, scale, r.width * scale, r.height * scale, t.alignment, font,
                     t.wrap);
        Ink ink;
        auto own = [&](float px, float py) { return Vec2{r.x + px / scale, r.y + r.height - py / scale}; };
        auto toScreen = [&](float px, float py) { return ToScreen(placement, scale, own(px, py)); };
        bool any = false;
        for (const TextRun& run : layout.Runs()) {
            const std::string_view part = std::string_view(text).substr(run.begin, run.length);
            // The glyphs' and the outline's tight box, in the run's pixels.
            float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
            auto box = [&](const SpriteImage& img, int offset) {
                for (int y = 0; y < img.height; ++y)
                    for (int x = 0; x < img.width; ++x)
                        if (img.rgba[static_cast<std::size_t>((y * img.width + x) * 4 + 3)] >= INK_EDGE) {
                            ink.pixels.push_back(toScreen(run.x + static_cast<float>(x - offset) + 0.5f,
                                                          run.top + static_cast<float>(y - offset) + 0.5f));
                            x0 = std::min(x0, static_cast<float>(x - offset));
                            y0 = std::min(y0, static_cast<float>(y - offset));
                            x1 = std::max(x1, static_cast<float>(x + 1 - offset));
                            y1 = std::max(y1, static_cast<float>(y + 1 - offset));
                        }
            };
            if (t.outline.a > 0.0f) {
                const int outlinePx = std::max(1, static_cast<int>(std::lround(static_cast<float>(run.px) * 0.07f)));
                if (const SpriteImage* img = font.Render(part, run.px, outlinePx)) box(*img, outlinePx);
            }
            if (const SpriteImage* img = font.Render(part, run.px, 0)) {
                box(*img, 0);
                // Pixels deep inside a letter: a pixel's worth of placement cannot move them off it.
                auto solid = [&](int x, int y) {
                    return x >= 0 && y >= 0 && x < img->width && y < img->height &&
                           img->rgba[static_cast<std::size_t>((y * img->width + x) * 4 + 3)] >= GLYPH_SOLID;
                };
                for (int y = 0; y < img->height; ++y)
                    for (int x = 0; x < img->width; ++x) {
                        if (!solid(x, y)) continue;
                        const Vec2 at = toScreen(run.x + static_cast<float>(x) + 0.5f, run.top + static_cast<float>(y) + 0.5f);
                        ink.glyphs.push_back(at);
                        if (solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1) &&
                            solid(x - 1, y - 1) && solid(x + 1, y - 1) && solid(x - 1, y + 1) && solid(x + 1, y + 1))
                            ink.deep.push_back(at);
                    }
            }
            if (x1 < x0) continue;  // a run of spaces
            const Vec2 corners[4] = {toScreen(run.x + x0, run.top + y0), toScreen(run.x + x1, run.top + y0),
                                     toScreen(run.x + x1, run.top + y1), toScreen(run.x + x0, run.top + y1)};
            float bx0 = corners[0].x, by0 = corners[0].y, bx1 = bx0, by1 = by0;
            for (const Vec2& c : corners) {
                bx0 = std::min(bx0, c.x);
                by0 = std::min(by0, c.y);
                bx1 = std::max(bx1, c.x);
                by1 = std::max(by1, c.y);
            }
            const Rect b{bx0, by0, bx1 - bx0, by1 - by0};
            ink.boxes.push_back(b);
            if (!any) {
                ink.bounds = b;
                any = true;
            } else {
                const float ux0 = std::min(ink.bounds.x, b.x), uy0 = std::min(ink.bounds.y, b.y);
                const float ux1 = std::max(ink.bounds.x + ink.bounds.width, b.x + b.width);
                const float uy1 = std::max(ink.bounds.y + ink.bounds.height, b.y + b.height);
                ink.bounds = {ux0, uy0, ux1 - ux0, uy1 - uy0};
            }
        }
        return ink;
    }

    // Clearance of a laid-out label in its own units (canvas units at rest; a label its parents
    // grow or shrink keeps a margin that grows or shrinks with it), and what is nearest.
    void Clearance(const Drawn& d, const Ink& ink, LabelReport& out) const {
        const UiPlacement& p = d.placement;
        const float units = d.scale * std::max(1e-3f, std::sqrt(std::abs(p.m00 * p.m11 - p.m01 * p.m10)));
        const float look = LOOK_AROUND * units;
        float best = look;
        std::string nearest = "nothing within reach";
        const Rect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        for (const Rect& box : ink.boxes) {
            const float edge = std::min({box.x, box.y, screen.width - (box.x + box.width),
                                         screen.height - (box.y + box.height)});
            if (edge < best) {
                best = edge;
                nearest = "the screen's edge";
            }
        }
        // Outlines behind the label: pixels of ink in the screens' own pictures (scenery passing
        // behind a label over the sea is no edge of anything it sits on). The gap is measured from
        // the glyphs themselves, so a round letter may come closer to an arched edge than its box.
        const Rect around = IntersectRects(Grow(ink.bounds, look), screen);
        const int x0 = std::max(0, static_cast<int>(around.x)), y0 = std::max(0, static_cast<int>(around.y));
        const int x1 = std::min(width, static_cast<int>(std::ceil(around.x + around.width)));
        const int y1 = std::min(height, static_cast<int>(std::ceil(around.y + around.height)));
        const int w = x1 - x0, h = y1 - y0;
        if (w > 0 && h > 0) {
            const std::vector<float> dist = DistanceToInk(*ui, x0, y0, w, h);
            auto at = [&](int x, int y) { return dist[static_cast<std::size_t>(y * w + x)]; };
            for (const Vec2& p : ink.pixels) {
                const int x = static_cast<int>(p.x) - x0, y = static_cast<int>(p.y) - y0;
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                // From the pixel's centre to the outline pixel's nearest edge.
                const float gap = std::max(0.0f, at(x, y) - 0.5f);
                if (gap < best) {
                    best = gap;
                    nearest = "an outline behind it";
                }
            }
        }
        out.clearance = best / units;
        out.nearest = nearest;
        // Other labels: they need only keep apart (lines of one column sit close by design).
        float gap = look;
        for (const auto& [other, bounds] : shownInk) {
            if (other == d.text) continue;
            for (const Rect& box : ink.boxes) {
                const float dist = Distance(box, bounds);
                if (dist < gap) {
                    gap = dist;
                    out.nearestLabel = PathOf(other->GetObject());
                }
            }
        }
        out.labelGap = gap / units;
    }

    void Contrast(const Drawn& d, const Ink& ink, bool asDrawn, LabelReport& out) const {
        const Text& t = *d.text;
        std::vector<float> ratios;
        int shown = 0, hidden = 0;
        const auto mark = std::find(markOrder.begin(), markOrder.end(), d.text);
        const bool marked = asDrawn && this->marked != nullptr && mark != markOrder.end();
        const Rgb own = marked ? MarkColour(static_cast<std::size_t>(mark - markOrder.begin())) : Rgb{};
        auto onScreen = [&](const Vec2& g) {
            const int x = static_cast<int>(g.x), y = static_cast<int>(g.y);
            return x >= 0 && y >= 0 && x < width && y < height && (!d.clipped || Inside({g.x, g.y, 0.0f, 0.0f}, d.clip));
        };
        for (const Vec2& g : ink.glyphs) {
            if (!onScreen(g)) continue;
            // Against what is behind the label: a thin outline does not carry a letter's shape.
            const Color behind = ToColor(Pixel(*bare, static_cast<int>(g.x), static_cast<int>(g.y)));
            ratios.push_back(ContrastRatio(Over(t.color, t.color.a * d.alpha, behind), behind));
        }
        // Where the frame with every label in its own colour shows another colour, something drawn
        // later lies over the glyph. Only pixels deep in a letter count: a pixel's worth of
        // placement cannot move them off it.
        for (const Vec2& g : ink.deep) {
            if (!marked || !onScreen(g)) continue;
            const int x = static_cast<int>(g.x), y = static_cast<int>(g.y);
            const Rgb behind = Pixel(*bare, x, y);
            ++shown;
            // A label faded by its group shows its colour over what is behind it.
            const Rgb want = ToRgb(Over(ToColor(own), d.alpha, ToColor(behind)));
            if (!ShowsNear(*this->marked, x, y, want, behind)) ++hidden;
        }
        if (!ratios.empty()) {
            // The lowest but for a stray pixel or two: at least 98% of the glyph contrasts this well.
            const std::size_t at = ratios.size() / 50;
            std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(at), ratios.end());
            out.contrast = ratios[at];
        }
        out.covered = shown > 0 ? static_cast<float>(hidden) / static_cast<float>(shown) : 0.0f;
    }

    // asDrawn: the label shows this text in the frames shot (else only its layout is new).
    [[nodiscard]] LabelReport Measure(const Drawn& d, const std::string& text, FontRasterizer& font,
                                      bool asDrawn = true) const {
        LabelReport out;
        out.label = d.text;
        out.path = PathOf(d.text->GetObject());
        out.text = Shown(text);
        const Ink ink = Lay(*d.text, text, d.placement, d.scale, font);
        out.ink = ink.bounds;
        if (ink.boxes.empty()) return out;
        Clearance(d, ink, out);
        Contrast(d, ink, asDrawn, out);
        // A label its list's mask cuts is being scrolled past: it is drawn only in part, by design.
        const bool cut = d.clipped && !Inside(ink.bounds, d.clip);
        if (cut) {
            out.nearest += " (cut by its list's mask)";
            return out;
        }
        out.margin = LabelProbe::MarginFor(d.text->fontSize);
        auto units = [](float v) { return std::to_string(static_cast<int>(std::floor(v))); };
        if (out.clearance < out.margin)
            out.fault = "its ink is " + units(out.clearance) + " units from " + out.nearest + ", under its margin of " +
                        std::to_string(static_cast<int>(std::ceil(out.margin)));
        if (out.labelGap < MARGIN)
            out.fault += std::string(out.fault.empty() ? "" : "; ") + "its ink is " + units(out.labelGap) +
                         " units from the label " + out.nearestLabel + ", under " + units(MARGIN);
        if (out.covered > COVERED_SHARE)
            out.fault += std::string(out.fault.empty() ? "" : "; ") + std::to_string(static_cast<int>(out.covered * 100)) +
                         "% of its glyphs are covered by something drawn over them";
        return out;
    }
};

float LabelProbe::MarginFor(float fontSize) { return std::clamp(MARGIN_EM * fontSize, MARGIN, MARGIN_MAX); }

LabelProbe::LabelProbe(SdlDisplay& display, FontRasterizer& font) : display(display), font(font) {}
LabelProbe::~LabelProbe() = default;

void LabelProbe::Shoot(World& world) {
    shot = std::make_unique<Shot>();
    shot->width = world.GetRender().ScreenWidth();
    shot->height = world.GetRender().ScreenHeight();
    std::string error;
    auto capture = [&] {
        display.Render(world);
        std::shared_ptr<SpriteImage> image = display.Capture(&error);
        if (image == nullptr) throw std::runtime_error("cannot capture the frame: " + error);
        if (image->width != shot->width || image->height != shot->height)
            throw std::runtime_error("the display draws at another size than the world's screen");
        return image;
    };
    std::vector<Text*> texts;
    std::vector<SpriteRenderer*> sprites;
    std::vector<ParticleEmitter*> effects;
    world.ForEachObject([&](Object& o) {
        for (const auto& c : o.Components())
            if (auto* t = dynamic_cast<Text*>(c.get())) {
                texts.push_back(t);
            } else if (auto* sr = dynamic_cast<SpriteRenderer*>(c.get())) {
                sprites.push_back(sr);
            } else if (auto* fx = dynamic_cast<ParticleEmitter*>(c.get())) {
                effects.push_back(fx);
            }
    });
    std::vector<std::pair<Color, Color>> looks;
    for (Text* t : texts) looks.push_back({t->color, t->outline});
    for (Text* t : texts) {
        t->color.a = 0.0f;
        t->outline.a = 0.0f;
    }
    shot->bare = capture();
    // The screens' own pictures: no world behind them, and no particle passing by.
    std::vector<float> spriteAlpha;
    for (SpriteRenderer* sr : sprites) {
        spriteAlpha.push_back(sr->color.a);
        sr->color.a = 0.0f;
    }
    std::vector<std::pair<float, float>> effectAlpha;
    for (ParticleEmitter* fx : effects) {
        effectAlpha.push_back({fx->startColor.a, fx->endColor.a});
        fx->startColor.a = fx->endColor.a = 0.0f;
    }
    shot->ui = capture();
    for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i]->color.a = spriteAlpha[i];
    for (std::size_t i = 0; i < effects.size(); ++i) {
        effects[i]->startColor.a = effectAlpha[i].first;
        effects[i]->endColor.a = effectAlpha[i].second;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Rgb mark = MarkColour(i);
        texts[i]->color = {mark.r / 255.0f, mark.g / 255.0f, mark.b / 255.0f, looks[i].first.a > 0.0f ? 1.0f : 0.0f};
        shot->markOrder.push_back(texts[i]);
    }
    shot->marked = capture();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i]->color = looks[i].first;
        texts[i]->outline = looks[i].second;
    }
    shot->Collect(world);
    labels.clear();
    shot->shownInk.clear();
    const Rect screen{0.0f, 0.0f, static_cast<float>(shot->width), static_cast<float>(shot->height)};
    std::vector<const Shot::Drawn*> onScreen;
    for (std::size_t i = shot->firstShown; i < shot->drawn.size(); ++i) {
        const Shot::Drawn& d = shot->drawn[i];
        if (!shot->Visible(d)) continue;
        const Shot::Ink ink = shot->Lay(*d.text, d.text->text, d.placement, d.scale, font);
        if (ink.boxes.empty()) continue;
        // Wholly off the screen (a panel lowered out of view), or wholly cut by its mask.
        Rect seen = IntersectRects(ink.bounds, screen);
        if (d.clipped) seen = IntersectRects(seen, d.clip);
        if (seen.width <= 0.0f || seen.height <= 0.0f) continue;
        // Under another screen's window: not part of what is shown.
        if (shot->Measure(d, d.text->text, font).covered > HIDDEN_SHARE) continue;
        shot->shownInk.push_back({d.text, seen});
        onScreen.push_back(&d);
    }
    for (const Shot::Drawn* d : onScreen) labels.push_back(shot->Measure(*d, d->text->text, font));
}

const LabelReport* LabelProbe::Find(std::string_view pathEnd) const {
    for (const LabelReport& l : labels)
        if (l.path.size() >= pathEnd.size() && std::string_view(l.path).substr(l.path.size() - pathEnd.size()) == pathEnd)
            return &l;
    return nullptr;
}

LabelReport LabelProbe::Try(const Text& label, const std::string& text) {
    if (shot == nullptr) throw std::logic_error("Try before Shoot");
    for (const Shot::Drawn& d : shot->drawn)
        if (d.text == &label) {
            Shot::Drawn now = d;
            // Where the label stands now: its parents may have moved or grown since the shot.
            now.placement = RectTransform::PlacementOf(label.GetTransform(), shot->width, shot->height);
            return shot->Measure(now, text, font, false);
        }
    throw std::logic_error("that label was not drawn in the last shot");
}

}  // namespace oink
