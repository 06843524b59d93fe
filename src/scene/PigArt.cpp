// Pig pictures drawn from their looks in a 256 x 256 view box, the pig facing the viewer: legs and
// ears, the shaded body, its pattern, the face, then the accessory on top.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "scene/ArtLibrary.h"
#include "scene/PigCatalogueFile.h"

namespace oink {

namespace {

// Turns a PigLook into the text of an SVG picture. PigSvg is the way in: it sets up a Body
// ellipse, then passes it with one Svg writer to the drawing functions, which append elements to
// the writer's text. Later elements paint over earlier ones, so the order of calls is the stacking
// order. Pattern pieces are mostly built as polygons and cut to Body::clip, while the face and the
// accessories are placed from the body's top, eye and snout heights and may reach past its edge.
constexpr const char* OUTLINE = "#3b2530";
constexpr float PI = 3.14159265f;

struct Pt {
    float x;
    float y;
};
using Poly = std::vector<Pt>;

// Writes one decimal and drops a trailing .0 to keep the text short: 12.0 gives 12 and 12.34 gives
// 12.3. A small negative such as -0.04 prints as -0.0, is cut to -0 and comes back as 0.
std::string Num(float v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    std::string s = buf;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s == "-0" ? "0" : s;
}

// Four decimals for the scale factor, where the single decimal of Num would be far too coarse:
// 0.8435 would become 0.8 and shrink the pig visibly more than intended.
std::string Fine(float v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(v));
    return buf;
}

// Rounds to the nearest step, so 0.5 becomes 128 and prints as 80. The clamp also protects the
// buffer: it holds seven characters and the terminator, and a channel above 1 would need a third
// digit. Alpha is dropped.
std::string Hex(const Color& c) {
    char buf[8];
    auto ch = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", ch(c.r), ch(c.g), ch(c.b));
    return buf;
}

// t runs from 0 for a to 1 for b and is not clamped. The result is opaque whatever the inputs'
// alpha.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}
// Moves each channel the fraction t of the way to white, so 0.2 with t = 0.5 becomes 0.6.
Color Lighter(const Color& c, float t) { return Mix(c, Color::White(), t); }
// Scales each channel by 1 - t, so 0.5 with t = 0.1 becomes 0.45.
Color Darker(const Color& c, float t) { return Mix(c, Color::Black(), t); }
// A weighted brightness from 0 to 1, green counting most as it does for the eye. Face compares it
// with 0.3 to tell a dark pig.
float Luma(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// The closing Z joins the last point to the first, so polygons here do not repeat their first
// point. An empty polygon would give a bare Z, which Svg::Fill prevents by skipping anything under
// three points.
std::string PathOf(const Poly& poly) {
    std::string d;
    for (std::size_t i = 0; i < poly.size(); ++i) d += (i == 0 ? "M" : " L") + Num(poly[i].x) + " " + Num(poly[i].y);
    return d + " Z";
}

// The result is convex, which Clip requires of its clip shape. The default of 96 corners keeps the
// cut edge smooth on the large body; the small dots in Stars get by with 12.
Poly EllipsePoly(float cx, float cy, float rx, float ry, int n = 96) {
    Poly p;
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * PI * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return p;
}

// A closed blob: a circle whose radius wobbles, for patches and clouds of colour.
Poly Blob(float cx, float cy, float r, float phase, float wobble = 0.16f) {
    Poly p;
    for (int i = 0; i < 48; ++i) {
        const float a = 2.0f * PI * static_cast<float>(i) / 48.0f;
        // Whole numbers of waves, 3 and 5 per turn, make the outline meet itself without a step.
        // The two waves add up to at most 1.6 times wobble, so with 0.16 the radius stays within
        // about 0.74 to 1.26 of r.
        const float k = 1.0f + wobble * std::sin(3.0f * a + phase) + wobble * 0.6f * std::sin(5.0f * a + 2.0f * phase);
        p.push_back({cx + r * k * std::cos(a), cy + r * k * std::sin(a)});
    }
    return p;
}

// Corners alternate between r and r * inner, giving two per point. The first sits straight up,
// since y grows downwards and the angle starts at -PI / 2; turn rotates the star in radians.
Poly Star(float cx, float cy, float r, float inner, int points, float turn = 0.0f) {
    Poly p;
    for (int i = 0; i < points * 2; ++i) {
        const float a = -PI / 2.0f + turn + PI * static_cast<float>(i) / static_cast<float>(points);
        const float rr = i % 2 == 0 ? r : r * inner;
        p.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    return p;
}

// A polyline thickened into a polygon that tapers from width w to nothing at its end.
Poly Taper(const Poly& line, float w) {
    Poly left, right;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The direction at a point comes from its two neighbours, which smooths the bends. At the
        // ends the missing neighbour is replaced by the point itself.
        const Pt a = line[i == 0 ? 0 : i - 1], b = line[std::min(i + 1, line.size() - 1)];
        float dx = b.x - a.x, dy = b.y - a.y;
        // The floor on the length avoids dividing by zero when the neighbours coincide.
        const float len = std::max(std::sqrt(dx * dx + dy * dy), 1e-3f);
        dx /= len;
        dy /= len;
        // Needs a line of at least two points, as the divisor is size - 1. With w = 11 and four
        // points the half widths are 5.5, 3.67, 1.83 and 0.
        const float half = 0.5f * w * (1.0f - static_cast<float>(i) / static_cast<float>(line.size() - 1));
        left.push_back({line[i].x - dy * half, line[i].y + dx * half});
        right.push_back({line[i].x + dy * half, line[i].y - dx * half});
    }
    // The right side is added backwards, so the outline goes down one side and returns along the
    // other instead of crossing itself.
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

// Sutherland-Hodgman against a convex clip shape: the pig's body is an ellipse, so every pattern
// piece is cut to the body this way (the rasteriser has no clip paths).
Poly Clip(const Poly& subject, const Poly& clip) {
    // Twice the signed area tells which way the clip polygon winds. The sign goes into side, so
    // the inside test works for either direction.
    float area = 0.0f;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const Pt a = clip[i], b = clip[(i + 1) % clip.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float side = area > 0.0f ? 1.0f : -1.0f;
    Poly out = subject;
    // Each clip edge trims what the previous edge left. Once nothing is left the loop stops, and
    // the empty result is ignored by Svg::Fill.
    for (std::size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        const Pt a = clip[i], b = clip[(i + 1) % clip.size()];
        // The cross product of the edge with the vector to p gives the side p lies on. Points
        // exactly on the edge count as inside.
        const auto inside = [&](Pt p) { return side * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) >= 0.0f; };
        const auto cross = [&](Pt p, Pt q) {
            const float d1 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            const float d2 = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
            // Used just when p and q lie on different sides, so d1 and d2 cannot be equal and the
            // division is sound. With d1 = 3 and d2 = -1, t is 0.75 and the crossing lies three
            // quarters of the way to q.
            const float t = d1 / (d1 - d2);
            return Pt{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
        };
        Poly in;
        // Moves the last round's polygon into in and leaves out empty, ready to be refilled.
        in.swap(out);
        for (std::size_t j = 0; j < in.size(); ++j) {
            const Pt p = in[j], q = in[(j + 1) % in.size()];
            if (inside(p)) {
                // Corners go out in walking order: an inside corner first, then the point where
                // the outline leaves. On the way back in, the crossing is added here and q follows
                // on its own turn. A concave subject that is cut in two stays one polygon, joined
                // along the clip edge.
                out.push_back(p);
                if (!inside(q)) out.push_back(cross(p, q));
            } else if (inside(q)) {
                out.push_back(cross(p, q));
            }
        }
    }
    return out;
}

// The body the parts are placed on. Every length below is in view-box units.
struct Body {
    // True for the circular body without legs, false for the wide one with legs.
    bool round;
    float cx, cy, rx, ry;
    Poly clip;
    [[nodiscard]] float Top() const { return cy - ry; }
    // 122 on the round body (150 - 28) and 126.8 on the wide one (152 - 25.2).
    [[nodiscard]] float EyeY() const { return cy - ry * (round ? 0.28f : 0.30f); }
    // A fixed distance from the centre line, because the eyes themselves have a fixed size and do
    // not scale with the body.
    [[nodiscard]] float EyeDx() const { return 34.0f; }
    [[nodiscard]] float SnoutY() const { return cy + ry * 0.17f; }
    // Maps body-relative units to the view box: (0, 0) is the centre and 1 reaches the edge along
    // an axis. On the wide body (0.62, -0.62) gives about (198.7, 99.9). Values beyond 1 are used
    // on purpose for pieces that start outside and are cut by Clip.
    [[nodiscard]] Pt At(float nx, float ny) const { return {cx + nx * rx, cy + ny * ry}; }
};

// Builds the picture by appending text. Nothing is escaped or checked, so fills and extra
// attributes must already be valid SVG.
class Svg {
public:
    // Also opens and closes groups, so a caller that writes a g element has to write its end tag
    // too.
    void Raw(const std::string& s) { text += s; }
    // A stroke of 0 leaves out the outline. The extra text lands directly after the last
    // attribute, so it must begin with a space.
    void Shape(const std::string& d, const std::string& fill, float stroke = 0.0f, const std::string& extra = "") {
        text += "<path d=\"" + d + "\" fill=\"" + fill + "\"";
        if (stroke > 0.0f)
            text += " stroke=\"" + std::string(OUTLINE) + "\" stroke-width=\"" + Num(stroke) +
                    "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
        text += extra + "/>";
    }
    // The size check also swallows pattern pieces that Clip removed entirely or reduced to a
    // sliver.
    void Fill(const Poly& p, const Color& c, float stroke = 0.0f) {
        if (p.size() >= 3) Shape(PathOf(p), Hex(c), stroke);
    }
    // Takes no stroke, because an outline here would also run along the cut at the body's edge.
    void OnBody(const Body& b, const Poly& p, const Color& c) { Fill(Clip(p, b.clip), c); }
    // With stroke 0 a caller may supply its own stroke through extra, as Halo and the eye rims do.
    // Giving both would put the attribute in the element twice.
    void Ellipse(float cx, float cy, float rx, float ry, const std::string& fill, float stroke = 0.0f,
                 const std::string& extra = "") {
        text += "<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) +
                "\" fill=\"" + fill + "\"";
        if (stroke > 0.0f) text += " stroke=\"" + std::string(OUTLINE) + "\" stroke-width=\"" + Num(stroke) + "\"";
        text += extra + "/>";
    }
    // The fill is set to none because SVG fills an open path with black by default.
    void Line(const std::string& d, float width, const std::string& colour = OUTLINE) {
        text += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
                "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
    }
    std::string text;
};

// The emptiness test comes first, since the modulo would otherwise divide by zero. Indices past
// the end wrap round to the first colour again.
Color PatternColour(const PigLook& look, std::size_t i) {
    return look.patternColours.empty() ? look.snout : look.patternColours[i % look.patternColours.size()];
}

// Bands across the body whose edges bow down a little, as lines of latitude on a barrel would.
Poly Band(const Body& b, float y0, float y1) {
    Poly p;
    // The sag is 12 percent of the half height, about 10 units on the wide body. It is full at the
    // middle and gone at u = 1, the body's side.
    const float bow = b.ry * 0.12f;
    for (int i = 0; i <= 16; ++i) {
        // Runs a little past both sides, so the band's ends are cut by the body and never show.
        const float u = -1.1f + 2.2f * static_cast<float>(i) / 16.0f;
        p.push_back({b.cx + u * b.rx, y0 + bow * (1.0f - u * u)});
    }
    // Walks the lower edge back from right to left to close the outline.
    for (int i = 16; i >= 0; --i) {
        const float u = -1.1f + 2.2f * static_cast<float>(i) / 16.0f;
        p.push_back({b.cx + u * b.rx, y1 + bow * (1.0f - u * u)});
    }
    return p;
}

// Shares the height out evenly. On the wide body top is 55.4 and height 176.4, so three colours
// meet at 114.2 and 173. A band starts where the one before it ends, and an empty list leaves the
// plain skin.
void FlagStripes(Svg& svg, const Body& b, const std::vector<Color>& colours) {
    if (colours.empty()) return;
    const float top = b.cy - b.ry * 1.15f, height = b.ry * 2.1f;
    const auto n = static_cast<float>(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // The first and last bands are stretched well past the body, so the sagging edges leave no
        // bare skin at the top or bottom.
        const float y0 = i == 0 ? top - 40.0f : top + height * static_cast<float>(i) / n;
        const float y1 = i + 1 == colours.size() ? top + height + 60.0f : top + height * static_cast<float>(i + 1) / n;
        svg.OnBody(b, Band(b, y0, y1), colours[i]);
    }
}

// The progress flag: the first colours are the stripes, the last five the chevron from the
// innermost (at the hoist) outwards; with five colours or fewer all of them are chevron.
void Chevron(Svg& svg, const Body& b, const std::vector<Color>& colours) {
    const std::size_t chevrons = std::min<std::size_t>(5, colours.size());
    // With 11 colours the first six become stripes and the last five chevrons. With five or fewer
    // this list is empty and FlagStripes returns at once.
    const std::vector<Color> stripes(colours.begin(), colours.end() - static_cast<std::ptrdiff_t>(chevrons));
    FlagStripes(svg, b, stripes);
    const float left = b.cx - b.rx - 30.0f, step = b.rx * 0.17f;
    for (std::size_t k = 0; k < chevrons; ++k) {
        // The triangles share their left side and shrink by one step at a time, so the largest
        // must be drawn first and the later ones leave a rim of it showing. On the wide body the
        // tips fall at 118.9, 99.5 and so on.
        const float tip = b.cx - b.rx * 0.08f - step * static_cast<float>(k);
        // The half height equals the width, which gives the arms a slope of 45 degrees.
        const float h = tip - left;
        // The largest triangle takes the last colour in the list, and the index then counts
        // backwards.
        svg.OnBody(b, {{left, b.cy - h}, {tip, b.cy}, {left, b.cy + h}}, colours[colours.size() - 1 - k]);
    }
}

// Positions and sizes are a fixed table, so a look gives the same picture on each call. Spots near
// the rim, such as the one at 0.96, stick out and are cut to the body.
void Spots(Svg& svg, const Body& b, const Color& c) {
    struct S { float x, y, r; };
    static constexpr S SPOTS[] = {{-0.78f, -0.12f, 0.17f}, {0.74f, -0.36f, 0.15f}, {-0.46f, 0.66f, 0.14f},
                                  {0.58f, 0.58f, 0.18f},   {0.12f, -0.82f, 0.12f}, {-0.36f, -0.78f, 0.09f},
                                  {0.96f, 0.18f, 0.11f},   {-0.05f, 0.95f, 0.10f}, {-0.95f, 0.42f, 0.09f},
                                  {0.42f, -0.72f, 0.07f}};
    for (const S& s : SPOTS) {
        const Pt p = b.At(s.x, s.y);
        // The radius is scaled by rx alone, which keeps spots round on the wide body: 0.17 gives
        // about 19 units. The phase follows from x, so the spots differ in outline.
        svg.OnBody(b, Blob(p.x, p.y, s.r * b.rx, s.x * 7.0f, 0.08f), c);
    }
}

// The large patch at the upper left reaches behind an eye: on the wide body its centre is at x =
// 57.3 with a radius of 41, and the eye is at 94. This works because Face draws later.
void Patches(Svg& svg, const Body& b, const Color& c) {
    const Pt p1 = b.At(-0.62f, -0.42f), p2 = b.At(0.62f, 0.46f), p3 = b.At(0.7f, -0.62f), p4 = b.At(-0.55f, 0.78f);
    svg.OnBody(b, Blob(p1.x, p1.y, b.rx * 0.36f, 0.4f), c);
    svg.OnBody(b, Blob(p2.x, p2.y, b.rx * 0.32f, 2.1f), c);
    svg.OnBody(b, Blob(p3.x, p3.y, b.rx * 0.17f, 4.0f), c);
    svg.OnBody(b, Blob(p4.x, p4.y, b.rx * 0.14f, 1.2f), c);
}

// Zebra-like wedges that reach in from the sides and the top and taper before the face.
void Stripes(Svg& svg, const Body& b, const Color& c) {
    // All in body-relative units: height on the side, distance the tip reaches inwards, half
    // thickness at the outer end, and how far the tip drops.
    struct W { float y, reach, thick, bend; };
    static constexpr W SIDE[] = {{-0.62f, 0.48f, 0.11f, -0.1f}, {-0.2f, 0.6f, 0.13f, 0.05f},
                                 {0.22f, 0.56f, 0.12f, 0.1f},   {0.62f, 0.44f, 0.11f, 0.12f}};
    for (float side : {-1.0f, 1.0f})
        for (const W& w : SIDE) {
            // The right side sits slightly lower, so the two sides are not exact mirror images.
            const float y = w.y + (side > 0 ? 0.06f : 0.0f);
            // The outer end lies outside the body and is cut off. A reach of 0.48 puts the tip at
            // 0.52 of the half width.
            const Pt outer = b.At(side * 1.15f, y), tip = b.At(side * (1.0f - w.reach), y + w.bend);
            const Pt mid = b.At(side * (1.05f - w.reach * 0.5f), y + w.bend * 0.3f);
            // The width is measured against the full height of the body: 0.11 gives about 18.5
            // units on the wide one. Taper halves that at the middle point and brings it to
            // nothing at the tip.
            svg.OnBody(b, Taper({outer, mid, tip}, w.thick * b.ry * 2.0f), c);
        }
    // Two wedges from above, ending at -0.58 over the eyes; the next pair comes up from below and
    // stops at 0.72.
    for (float x : {-0.16f, 0.16f}) {
        const Pt outer = b.At(x * 1.4f, -1.15f), tip = b.At(x, -0.58f);
        svg.OnBody(b, Taper({outer, tip}, b.rx * 0.16f), c);
    }
    for (float x : {-0.2f, 0.2f}) {
        const Pt outer = b.At(x * 1.3f, 1.15f), tip = b.At(x, 0.72f);
        svg.OnBody(b, Taper({outer, tip}, b.rx * 0.14f), c);
    }
}

// The table is built once, on the first call, and holds body-relative points that are converted
// for the body at hand.
void Cracks(Svg& svg, const Body& b, const Color& c) {
    // Each crack runs in from the edge of the body; points are in body-relative units.
    static const std::vector<std::vector<Pt>> CRACKS{
        {{-1.1f, -0.1f}, {-0.78f, -0.02f}, {-0.7f, 0.22f}, {-0.48f, 0.3f}},
        {{1.1f, 0.25f}, {0.8f, 0.18f}, {0.7f, 0.42f}, {0.46f, 0.5f}},
        {{-0.3f, -1.1f}, {-0.22f, -0.82f}, {-0.36f, -0.7f}, {-0.3f, -0.55f}},
        {{0.52f, -1.05f}, {0.46f, -0.8f}, {0.62f, -0.64f}, {0.56f, -0.46f}},
        {{-0.1f, 1.1f}, {-0.04f, 0.86f}, {0.12f, 0.8f}, {0.1f, 0.66f}},
        {{-0.8f, 0.75f}, {-0.62f, 0.62f}, {-0.64f, 0.46f}, {-0.5f, 0.42f}},
        {{0.98f, -0.45f}, {0.78f, -0.36f}, {0.8f, -0.18f}},
    };
    const Color core = Lighter(c, 0.6f);
    for (const Poly& crack : CRACKS) {
        Poly line;
        for (const Pt& p : crack) line.push_back(b.At(p.x, p.y));
        // The same line is drawn twice, 11 wide and then 4.5 wide in a lighter tint, so the crack
        // shows a bright core with a coloured rim. Swapping the two would hide the core.
        svg.OnBody(b, Taper(line, 11.0f), c);
        svg.OnBody(b, Taper(line, 4.5f), core);
    }
}

void Stars(Svg& svg, const Body& b, const Color& c, const Color& body) {
    const Color haze = Lighter(Mix(body, Color::FromHex(0x8a5cff), 0.6f), 0.15f);
    const Pt h1 = b.At(-0.5f, -0.5f), h2 = b.At(0.55f, 0.5f);
    // The opacity belongs to the group, so the two clouds fade as one layer. The group has to be
    // closed before the stars, or they would fade too.
    svg.Raw("<g opacity=\"0.35\">");
    svg.OnBody(b, Blob(h1.x, h1.y, b.rx * 0.42f, 1.0f, 0.2f), haze);
    svg.OnBody(b, Blob(h2.x, h2.y, b.rx * 0.38f, 3.0f, 0.2f), haze);
    svg.Raw("</g>");
    // The radius is in view-box units here, not a fraction of the body as it is in Spots.
    struct S { float x, y, r; };
    static constexpr S STARS[] = {{-0.72f, -0.2f, 15.0f}, {0.7f, -0.45f, 12.0f}, {0.55f, 0.6f, 16.0f},
                                  {-0.5f, 0.68f, 11.0f},  {0.15f, -0.8f, 10.0f}, {-0.3f, -0.72f, 7.0f},
                                  {0.9f, 0.12f, 8.0f},    {-0.9f, 0.35f, 7.0f}};
    for (const S& s : STARS) {
        const Pt p = b.At(s.x, s.y);
        // The table's x doubles as the turn in radians, which tilts the stars by different
        // amounts.
        svg.OnBody(b, Star(p.x, p.y, s.r, 0.42f, 5, s.x), c);
    }
    static constexpr float DOTS[][2] = {{-0.2f, 0.88f}, {0.35f, 0.82f}, {0.42f, -0.68f}, {-0.85f, -0.05f},
                                        {0.82f, -0.12f}, {-0.62f, 0.4f}, {0.7f, 0.3f}};
    for (const auto& d : DOTS) {
        const Pt p = b.At(d[0], d[1]);
        svg.OnBody(b, EllipsePoly(p.x, p.y, 3.0f, 3.0f, 12), c);
    }
}

void Bolts(Svg& svg, const Body& b, const Color& c) {
    for (float nx : {-0.66f, 0.66f}) {
        // Half the body's height at this x, from the ellipse equation. For 0.66 on the wide body
        // that is 84 * 0.751, about 63.
        const float half = b.ry * std::sqrt(1.0f - nx * nx);
        const float x = b.cx + nx * b.rx;
        // The seam overruns the body by 4 units at each end and is trimmed, so it meets the curved
        // edge exactly.
        svg.OnBody(b, {{x - 2.5f, b.cy - half - 4.0f}, {x + 2.5f, b.cy - half - 4.0f}, {x + 2.5f, b.cy + half + 4.0f},
                       {x - 2.5f, b.cy + half + 4.0f}},
                   c);
        for (float ny : {-0.45f, 0.0f, 0.45f}) {
            // Rivets are spaced by the height of the seam, not of the body, which keeps them
            // inside the edge. They are drawn unclipped for that reason.
            const float y = b.cy + ny * half;
            svg.Ellipse(x, y, 8.0f, 8.0f, Hex(Lighter(c, 0.45f)), 4.0f);
            svg.Line("M" + Num(x - 4.0f) + " " + Num(y - 4.0f) + " L" + Num(x + 4.0f) + " " + Num(y + 4.0f), 3.0f);
        }
    }
    // The lower seam ends at half of rx, while the body at this height is about 0.69 of rx wide,
    // so its ends show.
    const float y = b.cy + b.ry * 0.72f;
    svg.OnBody(b, {{b.cx - b.rx * 0.5f, y - 2.5f}, {b.cx + b.rx * 0.5f, y - 2.5f}, {b.cx + b.rx * 0.5f, y + 2.5f},
                   {b.cx - b.rx * 0.5f, y + 2.5f}},
               c);
}

// A band across both eyes that narrows towards the sides: at the centre its upper edge is 26 above
// the eye line, at the ends about 16.
void Mask(Svg& svg, const Body& b, const Color& c) {
    const float y = b.EyeY();
    Poly band;
    for (int i = 0; i <= 16; ++i) {
        const float u = -1.1f + 2.2f * static_cast<float>(i) / 16.0f;
        band.push_back({b.cx + u * b.rx, y - 26.0f + 8.0f * u * u});
    }
    for (int i = 16; i >= 0; --i) {
        const float u = -1.1f + 2.2f * static_cast<float>(i) / 16.0f;
        // The three middle points drop 6 further, to 28 below the eye line. That part ends up
        // behind the snout, which Face draws later.
        band.push_back({b.cx + u * b.rx, y + 22.0f - 6.0f * u * u + (std::fabs(u) < 0.25f ? 6.0f : 0.0f)});
    }
    svg.OnBody(b, band, c);
}

// The strap alone; Face draws the patch itself in the same colour. Both ends lie outside the body
// and are cut. On the wide body the strap crosses x = 94 between about 98 and 116, and so meets
// the patch, whose top is at 109.8.
void EyepatchStrap(Svg& svg, const Body& b, const Color& c) {
    const Pt eye{b.cx - b.EyeDx(), b.EyeY()};
    const Poly strap{{b.cx + b.rx * 0.95f, b.Top() - 20.0f}, {b.cx + b.rx * 1.05f, b.Top() - 6.0f},
                     {eye.x - b.rx * 0.9f, eye.y + 26.0f}, {eye.x - b.rx * 1.0f, eye.y + 12.0f}};
    svg.OnBody(b, strap, c);
}

void Eye(Svg& svg, float x, float y, bool dark) {
    svg.Ellipse(x, y, 13.0f, 15.5f, "#ffffff", dark ? 0.0f : 5.0f);
    // The side is told from x against 128, the body's centre line. The pupils move 2.5 towards the
    // middle, so the pig looks at the viewer.
    svg.Ellipse(x + (x < 128 ? 2.5f : -2.5f), y + 2.5f, 8.0f, 9.5f, OUTLINE);
    // The offsets differ so that both highlights sit 2.5 to the left of their pupil, as one light
    // would place them.
    svg.Ellipse(x + (x < 128 ? 0.0f : -5.0f), y - 2.0f, 3.2f, 3.2f, "#ffffff");
}

// Draws blush, eyes, snout and mouth, in that order, so the snout covers whatever comes close to
// it from above.
void Face(Svg& svg, const Body& b, const PigLook& look) {
    // A gold pig is never dark here, because its body is drawn in gold whatever look.body says.
    const bool darkBody = Luma(look.body) < 0.3f && !look.gold;
    const float ey = b.EyeY(), sy = b.SnoutY();
    // Blush on a flag or a starry sky reads as a stain, so those pigs go without.
    const std::string& k = look.pattern;
    if (k != "flag" && k != "chevron" && k != "stars" && k != "mask") {
        const Color blush = Mix(look.snout, Color::FromHex(0xff5c8a), 0.5f);
        svg.Ellipse(b.cx - b.rx * 0.58f, sy - 4.0f, 15.0f, 8.5f, Hex(blush), 0.0f, " opacity=\"0.55\"");
        svg.Ellipse(b.cx + b.rx * 0.58f, sy - 4.0f, 15.0f, 8.5f, Hex(blush), 0.0f, " opacity=\"0.55\"");
    }
    const bool patch = look.pattern == "eyepatch";
    // With sunglasses neither eyes nor patch are drawn, since Accessory later puts the lenses at
    // the same spots.
    const bool shades = look.accessory == "sunglasses";
    if (!shades) {
        if (patch) {
            svg.Ellipse(b.cx - b.EyeDx(), ey, 19.0f, 17.0f, Hex(PatternColour(look, 0)), 4.0f);
        } else {
            Eye(svg, b.cx - b.EyeDx(), ey, false);
        }
        Eye(svg, b.cx + b.EyeDx(), ey, false);
    }
    // The rim of 15.5 by 18 follows the outer edge of the eye's outline: 13 and 15.5 plus half of
    // its 5-unit stroke.
    if (darkBody && !shades) {
        // A dark face swallows the outline of the eyes; a light rim keeps them readable.
        svg.Ellipse(b.cx + b.EyeDx(), ey, 15.5f, 18.0f, "none", 0.0f, " stroke=\"#ffffff\" stroke-width=\"2\" opacity=\"0.6\"");
        if (!patch)
            svg.Ellipse(b.cx - b.EyeDx(), ey, 15.5f, 18.0f, "none", 0.0f, " stroke=\"#ffffff\" stroke-width=\"2\" opacity=\"0.6\"");
    }
    const std::string snout = Hex(look.snout);
    svg.Ellipse(b.cx, sy, 38.0f, 26.0f, snout, 6.0f);
    svg.Line("M" + Num(b.cx - 22.0f) + " " + Num(sy - 15.0f) + " Q" + Num(b.cx) + " " + Num(sy - 21.0f) + " " +
                 Num(b.cx + 22.0f) + " " + Num(sy - 15.0f),
             3.5f, Hex(Lighter(look.snout, 0.5f)));
    svg.Ellipse(b.cx - 13.0f, sy + 1.0f, 6.0f, 9.5f, OUTLINE);
    svg.Ellipse(b.cx + 13.0f, sy + 1.0f, 6.0f, 9.5f, OUTLINE);
    // The beard would cover the mouth, so it is left out. On a dark body the mouth turns white, as
    // the usual outline colour would vanish.
    if (look.pattern != "beard") {
        const float my = sy + 34.0f;
        svg.Line("M" + Num(b.cx - 13.0f) + " " + Num(my) + " Q" + Num(b.cx) + " " + Num(my + 9.0f) + " " +
                     Num(b.cx + 13.0f) + " " + Num(my),
                 5.0f, darkBody ? "#ffffff" : OUTLINE);
    }
}

void Beard(Svg& svg, const Body& b, const Color& c) {
    const float sy = b.SnoutY();
    Poly p;
    // Scalloped lower edge from cheek to cheek, then a gentle top edge under the snout.
    for (int i = 0; i <= 40; ++i) {
        // t runs from the left cheek to the right while the angle falls from PI to 0. The sine is
        // positive on the way, which is downwards in the view box.
        const float t = static_cast<float>(i) / 40.0f;
        const float a = PI * (1.0f - t);
        // Nine half waves give five bulges with four notches between them. The odd number keeps
        // the two halves symmetrical, and the wave is zero at both cheeks.
        const float r = 1.0f + 0.07f * std::sin(t * PI * 9.0f);
        p.push_back({b.cx + std::cos(a) * b.rx * 0.78f * r, sy - 6.0f + std::sin(a) * (b.ry * 0.95f) * r});
    }
    p.push_back({b.cx + 40.0f, sy + 18.0f});
    p.push_back({b.cx, sy + 24.0f});
    p.push_back({b.cx - 40.0f, sy + 18.0f});
    // Filled without clipping, because the beard hangs past the body: on the wide one it reaches
    // about 246, while the body ends at 236.
    svg.Fill(p, c, 6.0f);
    svg.Line("M" + Num(b.cx - 10.0f) + " " + Num(sy + 50.0f) + " l-4 26 M" + Num(b.cx + 16.0f) + " " + Num(sy + 46.0f) +
                 " l3 24 M" + Num(b.cx - 44.0f) + " " + Num(sy + 36.0f) + " l-8 20 M" + Num(b.cx + 46.0f) + " " +
                 Num(sy + 32.0f) + " l8 20",
             4.0f, Hex(Darker(c, 0.3f)));
    const std::string stache = Hex(Darker(c, 0.08f));
    // One half of the moustache is written out and s mirrors it. It starts 22 below the snout's
    // centre and overlaps the lower edge of the snout, which is 26 below.
    for (float s : {-1.0f, 1.0f})
        svg.Shape("M" + Num(b.cx) + " " + Num(sy + 22.0f) + " C" + Num(b.cx + s * 20.0f) + " " + Num(sy + 16.0f) + " " +
                      Num(b.cx + s * 44.0f) + " " + Num(sy + 18.0f) + " " + Num(b.cx + s * 58.0f) + " " +
                      Num(sy + 6.0f) + " C" + Num(b.cx + s * 56.0f) + " " + Num(sy + 30.0f) + " " +
                      Num(b.cx + s * 26.0f) + " " + Num(sy + 38.0f) + " " + Num(b.cx) + " " + Num(sy + 30.0f) + " Z",
                  stache, 5.0f);
}

// A dark-rimmed slot 68 wide, centred on x, with a light line under it. PigSvg calls it after the
// body's outline, so it is not shaded with the pattern.
void CoinSlot(Svg& svg, const Body& b, const Color& c) {
    const float y = b.Top() + 22.0f;
    svg.Raw("<rect x=\"" + Num(b.cx - 34.0f) + "\" y=\"" + Num(y - 8.0f) + "\" width=\"68\" height=\"16\" rx=\"8\" fill=\"" +
            Hex(c) + "\" stroke=\"" + OUTLINE + "\" stroke-width=\"5\"/>");
    svg.Line("M" + Num(b.cx - 26.0f) + " " + Num(y + 12.0f) + " L" + Num(b.cx + 26.0f) + " " + Num(y + 12.0f), 3.0f,
             "#fff6c8");
}

// ---- accessories, placed from the top of the head (x = cx, y = top) ----

std::string M(float x, float y) { return "M" + Num(x) + " " + Num(y); }
// L, Q and C begin with a space so that they can be appended directly to a started path.
std::string L(float x, float y) { return " L" + Num(x) + " " + Num(y); }
// The control point comes first, then the end point. The curve rises just half as far as the
// control point: from t - 58 with a control at t - 66 it peaks at t - 62.
std::string Q(float x1, float y1, float x, float y) {
    return " Q" + Num(x1) + " " + Num(y1) + " " + Num(x) + " " + Num(y);
}
// Two control points, then the end point. With both controls at the same height the curve reaches
// three quarters of the way to them.
std::string C(float x1, float y1, float x2, float y2, float x, float y) {
    return " C" + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2) + " " + Num(x) + " " + Num(y);
}

// Draws crown, band, shine and then the brim, which hides the foot of the crown. On a gold pig the
// band is gold instead of red.
void TopHat(Svg& svg, const Body& b, const Color& c, bool gold) {
    const float x = b.cx, t = b.Top();
    const std::string hat = Hex(c), shine = Hex(Lighter(c, 0.25f));
    svg.Shape(M(x - 40, t + 12) + L(x - 34, t - 58) + Q(x, t - 66, x + 34, t - 58) + L(x + 40, t + 12) + " Z", hat, 6.0f);
    svg.Shape(M(x - 38, t - 6) + Q(x, t + 2, x + 38, t - 6) + L(x + 39, t + 8) + Q(x, t + 16, x - 39, t + 8) + " Z",
              gold ? "#ffd23f" : "#d8323f", 4.0f);
    svg.Line(M(x - 22, t - 50) + L(x - 25, t - 14), 5.0f, shine);
    svg.Shape(M(x - 66, t + 14) + Q(x, t - 4, x + 66, t + 14) + Q(x + 70, t + 26, x + 54, t + 26) + Q(x, t + 14, x - 54, t + 26) +
                  Q(x - 70, t + 26, x - 66, t + 14) + " Z",
              hat, 6.0f);
}

// The one accessory here with a scale s; it multiplies positions but not stroke widths. The knot
// is drawn last to cover the point where the two loops meet.
void BowTie(Svg& svg, float x, float y, float s, const Color& c) {
    const std::string fill = Hex(c);
    svg.Shape(M(x, y) + C(x - 20 * s, y - 34 * s, x - 52 * s, y - 20 * s, x - 44 * s, y + 2 * s) +
                  C(x - 50 * s, y + 24 * s, x - 20 * s, y + 30 * s, x, y) + " Z",
              fill, 5.0f);
    svg.Shape(M(x, y) + C(x + 20 * s, y - 34 * s, x + 52 * s, y - 20 * s, x + 44 * s, y + 2 * s) +
                  C(x + 50 * s, y + 24 * s, x + 20 * s, y + 30 * s, x, y) + " Z",
              fill, 5.0f);
    svg.Line(M(x - 34 * s, y - 8 * s) + Q(x - 26 * s, y, x - 32 * s, y + 8 * s), 3.5f, Hex(Lighter(c, 0.45f)));
    svg.Line(M(x + 34 * s, y - 8 * s) + Q(x + 26 * s, y, x + 32 * s, y + 8 * s), 3.5f, Hex(Lighter(c, 0.45f)));
    svg.Ellipse(x, y, 11 * s, 13 * s, Hex(Darker(c, 0.12f)), 5.0f);
}

void SailorHat(Svg& svg, const Body& b, const Color& c) {
    const float x = b.cx, t = b.Top();
    // The controls at t - 40 bring the dome to t - 27, or t - 30 with half the outline, which
    // matches the default in HatHeight.
    svg.Shape(M(x - 50, t + 12) + C(x - 50, t - 40, x + 50, t - 40, x + 50, t + 12) + " Z", Hex(c), 6.0f);
    svg.Shape(M(x - 62, t + 4) + Q(x, t - 16, x + 62, t + 4) + L(x + 60, t + 20) + Q(x, t + 4, x - 60, t + 20) + " Z",
              Hex(Lighter(c, 0.1f)), 6.0f);
    svg.Line(M(x - 58, t + 12) + Q(x, t - 6, x + 58, t + 12), 5.0f, "#2f6fd0");
    svg.Line(M(x - 30, t - 14) + Q(x, t - 26, x + 30, t - 14), 3.5f, "#d0dceb");
}

void Flower(Svg& svg, float x, float y, const Color& c) {
    // The leaf goes first so that the petals lie over it.
    svg.Shape(M(x - 6, y + 6) + Q(x - 34, y + 22, x - 44, y + 4) + Q(x - 26, y - 6, x - 6, y + 6) + " Z", "#58b847", 4.0f);
    for (int i = 0; i < 5; ++i) {
        // Five petals 72 degrees apart, the first pointing up. The centre drawn afterwards hides
        // where they overlap.
        const float a = -PI / 2.0f + 2.0f * PI * static_cast<float>(i) / 5.0f;
        svg.Ellipse(x + std::cos(a) * 15.0f, y + std::sin(a) * 15.0f, 12.0f, 12.0f, Hex(c), 4.5f);
    }
    svg.Ellipse(x, y, 9.0f, 9.0f, "#ff8a3d", 4.0f);
    svg.Ellipse(x - 2.5f, y - 2.5f, 3.0f, 3.0f, "#ffd9a0");
}

void PirateHat(Svg& svg, const Body& b, const Color& c) {
    const float x = b.cx, t = b.Top();
    svg.Shape(M(x - 84, t + 16) + C(x - 70, t - 30, x - 40, t - 54, x, t - 54) + C(x + 40, t - 54, x + 70, t - 30, x + 84, t + 16) +
                  C(x + 40, t - 4, x - 40, t - 4, x - 84, t + 16) + " Z",
              Hex(c), 6.0f);
    svg.Line(M(x - 76, t + 8) + C(x - 40, t - 10, x + 40, t - 10, x + 76, t + 8), 4.5f, "#f2c230");
    // A white snout over crossed bones, the crew's mark.
    svg.Line(M(x - 14, t - 38) + L(x + 14, t - 16) + M(x + 14, t - 38) + L(x - 14, t - 16), 5.0f, "#ffffff");
    // The white ellipse hides the crossing of the bones. The nostrils take the hat's colour and so
    // look like holes.
    svg.Ellipse(x, t - 27, 13.0f, 9.5f, "#ffffff");
    svg.Ellipse(x - 4.5f, t - 27, 2.4f, 3.6f, Hex(c));
    svg.Ellipse(x + 4.5f, t - 27, 2.4f, 3.6f, Hex(c));
}

void Sunglasses(Svg& svg, const Body& b, const Color& c) {
    // Uses the same eye height and spacing as Face, so the lenses sit where the eyes would have
    // been.
    const float y = b.EyeY(), d = b.EyeDx();
    svg.Line(M(b.cx - d - 22, y - 6) + L(b.cx - b.rx * 0.92f, y - 14) + M(b.cx + d + 22, y - 6) + L(b.cx + b.rx * 0.92f, y - 14),
             6.0f, Hex(c));
    for (float s : {-1.0f, 1.0f}) {
        const float ex = b.cx + s * d;
        svg.Shape(M(ex - 26, y - 14) + L(ex + 26, y - 14) + Q(ex + 26, y + 20, ex, y + 20) + Q(ex - 26, y + 20, ex - 26, y - 14) + " Z",
                  Hex(c), 5.0f);
        svg.Line(M(ex - 16, y - 6) + L(ex - 6, y - 6), 4.0f, "#9fe6ff");
    }
    svg.Line(M(b.cx - 8, y - 10) + Q(b.cx, y - 16, b.cx + 8, y - 10), 5.0f, Hex(c));
}

void Headphones(Svg& svg, const Body& b, const Color& c) {
    const float t = b.Top(), y = b.EyeY() - 4.0f, w = b.rx * 0.95f;
    // The band is stroked twice along one path, 20 wide in the outline colour and 11 wide in c,
    // leaving a rim of 4.5 on each side. The cups then cover its ends.
    svg.Line(M(b.cx - w + 6, y) + C(b.cx - w + 6, t - 36, b.cx + w - 6, t - 36, b.cx + w - 6, y), 20.0f);
    svg.Line(M(b.cx - w + 6, y) + C(b.cx - w + 6, t - 36, b.cx + w - 6, t - 36, b.cx + w - 6, y), 11.0f, Hex(c));
    for (float s : {-1.0f, 1.0f}) {
        const float x = b.cx + s * w;
        svg.Raw("<rect x=\"" + Num(x - 20) + "\" y=\"" + Num(y - 30) + "\" width=\"40\" height=\"60\" rx=\"16\" fill=\"" +
                Hex(c) + "\" stroke=\"" + OUTLINE + "\" stroke-width=\"6\"/>");
        svg.Raw("<rect x=\"" + Num(x - 9) + "\" y=\"" + Num(y - 18) + "\" width=\"18\" height=\"36\" rx=\"8\" fill=\"#3fd8ff\"/>");
    }
}

void CowHorns(Svg& svg, const Body& b, const Color& c) {
    const float t = b.Top();
    // One horn is described for the right side, and s = -1 mirrors it around its own base at 44
    // from the centre.
    for (float s : {-1.0f, 1.0f}) {
        const float x = b.cx + s * 44.0f;
        svg.Shape(M(x - s * 14, t + 16) + Q(x + s * 30, t + 4, x + s * 44, t - 30) + Q(x + s * 20, t - 14, x + s * 2, t - 8) +
                      Q(x - s * 16, t - 2, x - s * 14, t + 16) + " Z",
                  Hex(c), 5.0f);
    }
}

void Beanie(Svg& svg, const Body& b, const Color& c) {
    const float x = b.cx, t = b.Top();
    // The bobble comes first, so the cap covers its lower part. Its top with outline is at about t
    // - 62, which sets the beanie's entry in HatHeight.
    svg.Ellipse(x, t - 44, 16.0f, 16.0f, "#ffffff", 5.0f);
    svg.Shape(M(x - 62, t + 22) + C(x - 66, t - 46, x + 66, t - 46, x + 62, t + 22) + " Z", Hex(c), 6.0f);
    for (float dx : {-30.0f, 0.0f, 30.0f})
        svg.Line(M(x + dx * 0.8f, t - 24) + Q(x + dx * 1.1f, t - 4, x + dx, t + 6), 3.0f, Hex(Darker(c, 0.2f)));
    svg.Shape(M(x - 70, t + 8) + Q(x, t - 10, x + 70, t + 8) + L(x + 70, t + 34) + Q(x, t + 18, x - 70, t + 34) + " Z",
              Hex(Lighter(c, 0.15f)), 6.0f);
    for (int i = -5; i <= 5; ++i) {
        const float xi = x + static_cast<float>(i) * 11.5f;
        // Lifts the ribs to follow the curved cuff: 10 units at the middle, about 3 at the
        // outermost rib, where i is 5.
        const float arc = 10.0f * (1.0f - static_cast<float>(i * i) / 36.0f);
        svg.Line(M(xi, t + 9 - arc + 6) + L(xi, t + 27 - arc + 6), 3.0f, Hex(Darker(c, 0.15f)));
    }
}

void Crown(Svg& svg, const Body& b, const Color& c) {
    const float x = b.cx, t = b.Top();
    svg.Shape(M(x - 50, t + 16) + L(x - 56, t - 34) + L(x - 28, t - 10) + L(x, t - 46) + L(x + 28, t - 10) + L(x + 56, t - 34) +
                  L(x + 50, t + 16) + Q(x, t + 4, x - 50, t + 16) + " Z",
              Hex(c), 6.0f);
    svg.Line(M(x - 46, t + 2) + Q(x, t - 10, x + 46, t + 2), 4.0f, Hex(Lighter(c, 0.5f)));
    svg.Ellipse(x, t - 2, 8.0f, 8.0f, "#e8364a", 4.0f);
    svg.Ellipse(x - 30, t + 2, 6.0f, 6.0f, "#2f8fd0", 4.0f);
    svg.Ellipse(x + 30, t + 2, 6.0f, 6.0f, "#2fbf71", 4.0f);
    // The balls sit on the three spikes, the middle one higher. With radius and half the outline
    // it tops out at t - 56, the crown's value in HatHeight.
    for (float dx : {-56.0f, 0.0f, 56.0f}) svg.Ellipse(x + dx, t + (dx == 0 ? -48.0f : -36.0f), 6.0f, 6.0f, Hex(c), 4.0f);
}

void Antenna(Svg& svg, const Body& b, const Color& c) {
    const float x = b.cx, t = b.Top();
    svg.Line(M(x, t + 6) + Q(x + 8, t - 22, x + 2, t - 38), 10.0f);
    svg.Line(M(x, t + 6) + Q(x + 8, t - 22, x + 2, t - 38), 4.0f, "#d8dee6");
    // A faint, larger disc without outline makes the glow, and the solid bulb is drawn over it.
    svg.Ellipse(x + 2, t - 46, 22.0f, 22.0f, Hex(c), 0.0f, " opacity=\"0.3\"");
    svg.Ellipse(x + 2, t - 46, 13.0f, 13.0f, Hex(c), 5.0f);
    svg.Ellipse(x - 2, t - 50, 4.0f, 4.0f, "#ffffff");
    svg.Shape(M(x - 22, t + 12) + Q(x - 20, t - 6, x, t - 6) + Q(x + 20, t - 6, x + 22, t + 12) + " Z", "#8a96a3", 5.0f);
}

void Halo(Svg& svg, const Body& b, const Color& c) {
    const float x = b.cx, y = b.Top() - 22.0f;
    svg.Ellipse(x, y, 62.0f, 17.0f, "none", 0.0f, " stroke=\"" + Hex(c) + "\" stroke-width=\"22\" opacity=\"0.3\"");
    // Two closed loops in one path: the outer edge and the hole. The even-odd rule keeps the
    // inside of the second loop empty whichever way it winds.
    svg.Shape(M(x - 58, y) + C(x - 58, y - 21, x + 58, y - 21, x + 58, y) + C(x + 58, y + 21, x - 58, y + 21, x - 58, y) +
                  " Z" + M(x - 40, y) + C(x - 40, y + 10, x + 40, y + 10, x + 40, y) + C(x + 40, y - 10, x - 40, y - 10, x - 40, y) +
                  " Z",
              Hex(c), 5.0f, " fill-rule=\"evenodd\"");
    svg.Line(M(x - 30, y - 13) + Q(x, y - 18, x + 30, y - 13), 3.0f, "#fffbe0");
}

void VikingHelmet(Svg& svg, const Body& b, const Color& c) {
    const float x = b.cx, t = b.Top();
    const std::string horn = "#f3ead2";
    // The horns are drawn before the dome, which hides their roots.
    for (float s : {-1.0f, 1.0f})
        svg.Shape(M(x + s * 54, t + 4) + C(x + s * 84, t - 2, x + s * 96, t - 30, x + s * 88, t - 58) +
                      C(x + s * 80, t - 34, x + s * 66, t - 24, x + s * 48, t - 22) + " Z",
                  horn, 5.0f);
    svg.Shape(M(x - 64, t + 26) + C(x - 66, t - 52, x + 66, t - 52, x + 64, t + 26) + " Z", Hex(c), 6.0f);
    svg.Line(M(x - 34, t - 20) + Q(x - 22, t - 32, x - 4, t - 34), 5.0f, Hex(Lighter(c, 0.45f)));
    svg.Shape(M(x - 70, t + 10) + Q(x, t - 8, x + 70, t + 10) + L(x + 70, t + 30) + Q(x, t + 12, x - 70, t + 30) + " Z",
              "#c9923f", 6.0f);
    for (int i = -2; i <= 2; ++i) {
        const float xi = x + static_cast<float>(i) * 28.0f;
        // Sets the rivets along the curved brow band: the middle one at t + 12, the outer two at
        // about t + 17.
        svg.Ellipse(xi, t + 20 - 8.0f * (1.0f - static_cast<float>(i * i) / 6.0f), 4.0f, 4.0f, "#fff0c0", 2.5f);
    }
    svg.Raw("<rect x=\"" + Num(x - 6) + "\" y=\"" + Num(t - 34) + "\" width=\"12\" height=\"48\" rx=\"4\" fill=\"" +
            Hex(Darker(c, 0.15f)) + "\" stroke=\"" + OUTLINE + "\" stroke-width=\"4\"/>");
}

void Bandana(Svg& svg, const Body& b, const Color& c) {
    const float y = b.EyeY() - 34.0f;
    // Half the body's width at the bandana's height, so the cloth fits either shape: about 81 on
    // the wide body. The max keeps the root from going negative if y ever lies above the body.
    const float half = b.rx * std::sqrt(std::max(0.0f, 1.0f - std::pow((y - b.cy) / b.ry, 2.0f)));
    svg.Shape(M(b.cx - half - 4, y - 2) + Q(b.cx, y - 22, b.cx + half + 4, y - 2) + L(b.cx + half + 2, y + 18) +
                  Q(b.cx, y - 2, b.cx - half - 2, y + 18) + " Z",
              Hex(c), 6.0f);
    // The knot sits just inside the right end. Both tails start there and are drawn first, so the
    // knot covers their joints.
    const float kx = b.cx + half - 6, ky = y + 6;
    svg.Shape(M(kx, ky) + C(kx + 20, ky - 8, kx + 36, ky - 30, kx + 46, ky - 22) + C(kx + 36, ky - 8, kx + 22, ky + 2, kx, ky + 8) +
                  " Z",
              Hex(c), 5.0f);
    svg.Shape(M(kx, ky + 4) + C(kx + 16, ky + 10, kx + 30, ky + 28, kx + 42, ky + 28) + C(kx + 28, ky + 34, kx + 12, ky + 26, kx - 2, ky + 14) +
                  " Z",
              Hex(c), 5.0f);
    svg.Ellipse(kx, ky + 6, 8.0f, 8.0f, Hex(Darker(c, 0.15f)), 4.5f);
}

void ChefHat(Svg& svg, const Body& b, const Color& c) {
    const float x = b.cx, t = b.Top();
    const std::string fill = Hex(c), shade = Hex(Darker(c, 0.1f));
    svg.Shape(M(x - 44, t + 20) + L(x - 46, t - 22) + C(x - 84, t - 26, x - 80, t - 72, x - 40, t - 64) +
                  C(x - 36, t - 92, x + 36, t - 92, x + 40, t - 64) + C(x + 80, t - 72, x + 84, t - 26, x + 46, t - 22) +
                  L(x + 44, t + 20) + " Z",
              fill, 6.0f);
    svg.Line(M(x - 20, t - 26) + Q(x - 24, t - 46, x - 14, t - 58) + M(x + 18, t - 26) + Q(x + 24, t - 46, x + 14, t - 58), 3.5f,
             shade);
    // The band is drawn last, over the lower edge of the puffed top and the ends of its folds.
    svg.Shape(M(x - 48, t - 8) + Q(x, t - 18, x + 48, t - 8) + L(x + 48, t + 20) + Q(x, t + 10, x - 48, t + 20) + " Z", shade,
              6.0f);
}

// Called twice by PigSvg. With front false it draws the outer ears before the body, which then
// hides their bases; with front true it adds the inner ears in the snout colour on top of the
// body's outline.
void Ears(Svg& svg, const Body& b, const PigLook& look, bool front) {
    const std::string outer = Hex(look.gold ? Color::FromHex(0xffcf33) : look.body);
    for (float s : {-1.0f, 1.0f}) {
        // Angles of the two roots on the body's upper half, mirrored left and right: 0.62 and 0.38
        // add up to 1, as do 0.80 and 0.20. The factor 0.97 below pulls the roots just inside the
        // edge.
        const float a0 = PI * (s < 0 ? 0.62f : 0.38f), a1 = PI * (s < 0 ? 0.80f : 0.20f);
        const Pt p0{b.cx + b.rx * std::cos(a0) * 0.97f, b.cy - b.ry * std::sin(a0) * 0.97f};
        const Pt p1{b.cx + b.rx * std::cos(a1) * 0.97f, b.cy - b.ry * std::sin(a1) * 0.97f};
        const Pt tip{b.cx + s * b.rx * 0.92f, b.Top() - (b.round ? 4.0f : 14.0f)};
        if (!front) {
            svg.Shape(M(p0.x, p0.y + 10) + Q(tip.x - s * 6, tip.y + 2, tip.x, tip.y) +
                          Q(tip.x + s * 8, tip.y + 30, p1.x, p1.y + 10) + " Z",
                      outer, 7.0f);
        } else {
            const Pt m{(p0.x + p1.x) / 2.0f, (p0.y + p1.y) / 2.0f + 6.0f};
            svg.Shape(M(m.x - s * 4, m.y) + Q(tip.x - s * 4, tip.y + 12, tip.x - s * 2, tip.y + 12) +
                          Q(m.x + s * 16, m.y - 6, m.x + s * 12, m.y + 4) + " Z",
                      Hex(look.snout));
        }
    }
}

// The back pair stands wider, is a little darker and ends at 244 instead of 250, which reads as
// further away.
void Legs(Svg& svg, const Body& b, const PigLook& look, bool back) {
    const std::string fill = Hex(back ? Darker(look.gold ? Color::FromHex(0xf0b000) : look.body, 0.1f)
                                      : (look.gold ? Color::FromHex(0xffcf33) : look.body));
    const std::string hoof = Hex(Darker(look.snout, 0.35f));
    for (float dx : back ? std::vector<float>{-80.0f, 80.0f} : std::vector<float>{-42.0f, 42.0f}) {
        // The legs begin 40 above the body's lowest point, at 196 on the wide body, so the body
        // drawn afterwards covers their tops.
        const float x = b.cx + dx, top = b.cy + b.ry - 40.0f, bottom = back ? 244.0f : 250.0f;
        svg.Raw("<rect x=\"" + Num(x - 17) + "\" y=\"" + Num(top) + "\" width=\"34\" height=\"" + Num(bottom - top) +
                "\" rx=\"12\" fill=\"" + fill + "\" stroke=\"" + OUTLINE + "\" stroke-width=\"6\"/>");
        svg.Raw("<rect x=\"" + Num(x - 17) + "\" y=\"" + Num(bottom - 13) + "\" width=\"34\" height=\"13\" rx=\"6\" fill=\"" +
                hoof + "\" stroke=\"" + OUTLINE + "\" stroke-width=\"6\"/>");
    }
}

// Defines two gradients and uses just the first. PigSvg lays the one named volume over the
// finished pattern, so this must run before that step. Gradient centres are percentages of the
// filled shape's box, which suits both body shapes.
void BodyFill(Svg& svg, const Body& b, const PigLook& look) {
    const Color base = look.gold ? Color::FromHex(0xffcf33) : look.body;
    const std::string light = look.gold ? "#fffbe0" : Hex(Lighter(base, 0.4f));
    const std::string edge = look.gold ? "#f2a900" : Hex(Darker(base, 0.06f));
    svg.Raw("<defs><radialGradient id=\"skin\" cx=\"40%\" cy=\"32%\" r=\"75%\"><stop offset=\"0\" stop-color=\"" + light +
            "\"/><stop offset=\"0.55\" stop-color=\"" + Hex(base) + "\"/><stop offset=\"1\" stop-color=\"" + edge +
            "\"/></radialGradient><radialGradient id=\"volume\" cx=\"42%\" cy=\"35%\" r=\"70%\">"
            "<stop offset=\"0.72\" stop-color=\"#3b2530\" stop-opacity=\"0\"/>"
            "<stop offset=\"1\" stop-color=\"#3b2530\" stop-opacity=\"0.14\"/></radialGradient></defs>");
    svg.Ellipse(b.cx, b.cy, b.rx, b.ry, "url(#skin)");
}

// A name not listed here draws nothing. That includes coinslot and beard, which PigSvg draws
// itself at a later layer. The two flag patterns get the whole colour list and so skip the
// fallback to the snout colour.
void Pattern(Svg& svg, const Body& b, const PigLook& look) {
    const Color c = PatternColour(look, 0);
    const std::string& k = look.pattern;
    if (k == "spots") Spots(svg, b, c);
    else if (k == "stripes") Stripes(svg, b, c);
    else if (k == "patches") Patches(svg, b, c);
    else if (k == "flag") FlagStripes(svg, b, look.patternColours);
    else if (k == "chevron") Chevron(svg, b, look.patternColours);
    else if (k == "eyepatch") EyepatchStrap(svg, b, c);
    else if (k == "cracks") Cracks(svg, b, c);
    else if (k == "stars") Stars(svg, b, c, look.body);
    else if (k == "bolts") Bolts(svg, b, c);
    else if (k == "mask") Mask(svg, b, c);
}

// A name that is not listed leaves the pig bare. A new tall accessory also needs an entry in
// HatHeight, or its top may leave the picture.
void Accessory(Svg& svg, const Body& b, const PigLook& look) {
    const Color c = look.accessoryColour;
    const std::string& k = look.accessory;
    if (k == "tophat") TopHat(svg, b, c, look.gold);
    else if (k == "bow") BowTie(svg, b.cx + b.rx * 0.42f, b.Top() + 10.0f, 1.0f, c);
    else if (k == "sailorhat") SailorHat(svg, b, c);
    else if (k == "flower") Flower(svg, b.cx - b.rx * 0.5f, b.Top() + 14.0f, c);
    else if (k == "piratehat") PirateHat(svg, b, c);
    else if (k == "sunglasses") Sunglasses(svg, b, c);
    else if (k == "headphones") Headphones(svg, b, c);
    else if (k == "horns") CowHorns(svg, b, c);
    else if (k == "beanie") Beanie(svg, b, c);
    else if (k == "crown") Crown(svg, b, c);
    else if (k == "antenna") Antenna(svg, b, c);
    else if (k == "halo") Halo(svg, b, c);
    else if (k == "vikinghelmet") VikingHelmet(svg, b, c);
    else if (k == "bandana") Bandana(svg, b, c);
    else if (k == "chefhat") ChefHat(svg, b, c);
}

// How far each accessory rises above the top of the head.
float HatHeight(const std::string& accessory) {
    if (accessory == "chefhat") return 92.0f;
    if (accessory == "tophat") return 68.0f;
    if (accessory == "antenna") return 70.0f;
    if (accessory == "beanie") return 62.0f;
    if (accessory == "vikinghelmet") return 62.0f;
    if (accessory == "piratehat" || accessory == "crown") return 56.0f;
    if (accessory == "halo") return 45.0f;
    // Covers low hats, accessories on the face and no accessory at all. Even on the round body,
    // whose top is at 50, 30 units stay clear of the limit of 4, so none of these shrinks the pig.
    return 30.0f;
}

}  // namespace

// Returns a complete SVG document. With round set the pig is a circle of radius 100 without legs,
// otherwise a wide ellipse with four of them.
std::string PigSvg(const PigLook& look, bool round) {
    Body b{round, 128.0f, round ? 150.0f : 152.0f, round ? 100.0f : 114.0f, round ? 100.0f : 84.0f, {}};
    // Slightly inside the body, so the outline drawn last covers the cut edges of the pattern.
    b.clip = EllipsePoly(b.cx, b.cy, b.rx - 1.5f, b.ry - 1.5f);

    Svg svg;
    svg.Raw("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 256 256\">");
    // A tall hat would leave the box: the whole pig shrinks towards its feet until it fits.
    const float hatTop = b.Top() - HatHeight(look.accessory);
    // Maps the hat's top to y = 4 while y = 252 stays put. The round body with a chef hat has
    // hatTop = 50 - 92 = -42, so the scale is 248 / 294, about 0.8435, and 252 - 294 * 0.8435
    // gives 4.
    const float scale = hatTop < 4.0f ? (252.0f - 4.0f) / (252.0f - hatTop) : 1.0f;
    if (scale < 1.0f)
        svg.Raw("<g transform=\"translate(" + Num(128.0f * (1.0f - scale)) + " " + Num(252.0f * (1.0f - scale)) +
                ") scale(" + Fine(scale) + ")\">");
    // Back legs, outer ears and front legs all go before the body, which covers the places where
    // they join it.
    if (!round) Legs(svg, b, look, true);
    Ears(svg, b, look, false);
    if (!round) Legs(svg, b, look, false);
    BodyFill(svg, b, look);
    Pattern(svg, b, look);
    // Shades the rim over the pattern as well, so flat pieces appear to follow the curve. Gold has
    // its own darker edge from BodyFill and goes without.
    if (!look.gold) svg.Ellipse(b.cx, b.cy, b.rx, b.ry, "url(#volume)");
    // A soft highlight at the upper left. The rotation names its own centre, because SVG would
    // otherwise turn the ellipse around the corner of the picture.
    svg.Ellipse(b.cx - b.rx * 0.42f, b.cy - b.ry * 0.6f, b.rx * 0.26f, b.ry * 0.13f, "#ffffff", 0.0f,
                std::string(" opacity=\"") + (look.gold ? "0.75" : "0.35") + "\" transform=\"rotate(-24 " +
                    Num(b.cx - b.rx * 0.42f) + " " + Num(b.cy - b.ry * 0.6f) + ")\"");
    // The stroke is centred on the edge, so 4 of its 8 units lie inside, more than the 1.5 by
    // which the pattern is held back.
    svg.Ellipse(b.cx, b.cy, b.rx, b.ry, "none", 8.0f);
    Ears(svg, b, look, true);
    if (look.pattern == "coinslot") CoinSlot(svg, b, PatternColour(look, 0));
    Face(svg, b, look);
    // Comes after Face, because the moustache lies over the snout.
    if (look.pattern == "beard") Beard(svg, b, PatternColour(look, 0));
    if (look.gold) {
        // A sparkle where the light catches the gold.
        const Pt s = b.At(0.62f, -0.62f);
        // Drawn with Fill and not OnBody, so the rays are not cut at the body's edge.
        svg.Fill(Star(s.x, s.y, 15.0f, 0.25f, 4), Color::FromHex(0xffffff));
        const Pt s2 = b.At(-0.78f, 0.3f);
        svg.Fill(Star(s2.x, s2.y, 8.0f, 0.25f, 4), Color::FromHex(0xfffbe0));
    }
    // Last of the pig's layers, so hats cover the ears and sunglasses cover the place of the eyes.
    Accessory(svg, b, look);
    // Must test the same condition as the opening tag, or the group would be left unbalanced.
    if (scale < 1.0f) svg.Raw("</g>");
    svg.Raw("</svg>");
    return svg.text;
}

}  // namespace oink
