// Drawing helpers shared by the pig pictures: points and polygons in the 256 x 256 view box,
// numbers and colours as SVG text, clipping to the body, and the SVG being written.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "scene/content/PigCatalogueFile.h"

namespace oink::pigart {

constexpr const char* OUTLINE = "#3b2530";
constexpr float PI = 3.14159265f;

struct Pt {
    float x;
    float y;
};
using Poly = std::vector<Pt>;

// Rounds to one decimal and drops a trailing ".0", so 12.0 becomes "12" and 12.34 becomes "12.3".
// A tiny negative such as -0.04 prints as "-0.0", is cut to "-0" and comes back as "0".
inline std::string Num(float v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    std::string s = buf;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s == "-0" ? "0" : s;
}

inline std::string Fine(float v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(v));
    return buf;
}

inline std::string Hex(const Color& c) {
    char buf[8];
    // The clamp keeps each channel within two hex digits, so the text always fits the 8 bytes with
    // its terminator. Adding 0.5 rounds to nearest: 0.5 gives 128, or "80". Alpha is dropped.
    auto ch = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", ch(c.r), ch(c.g), ch(c.b));
    return buf;
}

// t = 0 gives a and t = 1 gives b. The result is opaque whatever the inputs' alpha.
inline Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}
inline Color Lighter(const Color& c, float t) { return Mix(c, Color::White(), t); }
inline Color Darker(const Color& c, float t) { return Mix(c, Color::Black(), t); }
inline float Luma(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

inline std::string PathOf(const Poly& poly) {
    std::string d;
    for (std::size_t i = 0; i < poly.size(); ++i) d += (i == 0 ? "M" : " L") + Num(poly[i].x) + " " + Num(poly[i].y);
    return d + " Z";
}

inline Poly EllipsePoly(float cx, float cy, float rx, float ry, int n = 96) {
    Poly p;
    for (int i = 0; i < n; ++i) {
        // The points start at the right and go clockwise on screen, because y grows downwards. The
        // last point is not a repeat of the first; PathOf and Clip close the shape themselves.
        const float a = 2.0f * PI * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return p;
}

// A closed blob: a circle whose radius wobbles, for patches and clouds of colour.
inline Poly Blob(float cx, float cy, float r, float phase, float wobble = 0.16f) {
    Poly p;
    for (int i = 0; i < 48; ++i) {
        const float a = 2.0f * PI * static_cast<float>(i) / 48.0f;
        // The two waves together move the radius by at most 1.6 * wobble, so the default 0.16
        // keeps it between 0.744 and 1.256 of r. Whole numbers of waves per turn make the ends
        // meet.
        const float k = 1.0f + wobble * std::sin(3.0f * a + phase) + wobble * 0.6f * std::sin(5.0f * a + 2.0f * phase);
        p.push_back({cx + r * k * std::cos(a), cy + r * k * std::sin(a)});
    }
    return p;
}

inline Poly Star(float cx, float cy, float r, float inner, int points, float turn = 0.0f) {
    Poly p;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate, starting with an outer one straight up when turn is
        // 0. Five points give ten corners, 36 degrees apart.
        const float a = -PI / 2.0f + turn + PI * static_cast<float>(i) / static_cast<float>(points);
        const float rr = i % 2 == 0 ? r : r * inner;
        p.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    return p;
}

// A polyline thickened into a polygon that tapers from width w to nothing at its end.
inline Poly Taper(const Poly& line, float w) {
    // Offsets each point to both sides, at right angles to the direction between its neighbours.
    // The line needs at least two points, because the width is divided by size - 1. With three
    // points and w = 10 the half widths are 5, 2.5 and 0.
    Poly left, right;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Pt a = line[i == 0 ? 0 : i - 1], b = line[std::min(i + 1, line.size() - 1)];
        float dx = b.x - a.x, dy = b.y - a.y;
        // The lower limit avoids dividing by zero when neighbouring points coincide.
        const float len = std::max(std::sqrt(dx * dx + dy * dy), 1e-3f);
        dx /= len;
        dy /= len;
        const float half = 0.5f * w * (1.0f - static_cast<float>(i) / static_cast<float>(line.size() - 1));
        left.push_back({line[i].x - dy * half, line[i].y + dx * half});
        right.push_back({line[i].x + dy * half, line[i].y - dx * half});
    }
    // The right side is appended backwards so that the outline runs up one side and down the other
    // without crossing itself.
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

// Sutherland-Hodgman against a convex clip shape: the pig's body is an ellipse, so every pattern
// piece is cut to the body this way (the rasteriser has no clip paths).
inline Poly Clip(const Poly& subject, const Poly& clip) {
    // Twice the signed area, whose sign tells which way round clip runs. side then lets the inside
    // test work for either direction. An empty clip leaves the subject uncut.
    float area = 0.0f;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const Pt a = clip[i], b = clip[(i + 1) % clip.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float side = area > 0.0f ? 1.0f : -1.0f;
    Poly out = subject;
    for (std::size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        const Pt a = clip[i], b = clip[(i + 1) % clip.size()];
        const auto inside = [&](Pt p) { return side * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) >= 0.0f; };
        const auto cross = [&](Pt p, Pt q) {
            const float d1 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            const float d2 = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
            // Only called when p and q are on different sides of the edge, so d1 - d2 is not zero.
            // With d1 = 3 and d2 = -1, t is 0.75, three quarters of the way to q.
            const float t = d1 / (d1 - d2);
            return Pt{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
        };
        Poly in;
        in.swap(out);
        for (std::size_t j = 0; j < in.size(); ++j) {
            const Pt p = in[j], q = in[(j + 1) % in.size()];
            // An inside point is kept, and a crossing is added wherever the outline goes in or
            // out. A piece cut into several parts stays one polygon, joined along the clip's edge.
            if (inside(p)) {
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
    bool round;
    float cx, cy, rx, ry;
    // Has to be filled in before OnBody is used, as PigSvg does.
    Poly clip;
    [[nodiscard]] float Top() const { return cy - ry; }
    [[nodiscard]] float EyeY() const { return cy - ry * (round ? 0.28f : 0.30f); }
    [[nodiscard]] float EyeDx() const { return 34.0f; }
    [[nodiscard]] float SnoutY() const { return cy + ry * 0.17f; }
    // Body-relative position: (0, 0) is the centre and (1, 0) the right edge. Patterns go past 1
    // on purpose to start outside the body.
    [[nodiscard]] Pt At(float nx, float ny) const { return {cx + nx * rx, cy + ny * ry}; }
};

// Collects elements in call order, and later ones cover earlier ones. It escapes nothing and adds
// no header or closing tag.
class Svg {
public:
    void Raw(const std::string& s) { text += s; }
    // The outline is left out when stroke is 0. extra is pasted in before the closing bracket, so
    // it must start with a space.
    void Shape(const std::string& d, const std::string& fill, float stroke = 0.0f, const std::string& extra = "") {
        text += "<path d=\"" + d + "\" fill=\"" + fill + "\"";
        if (stroke > 0.0f)
            text += " stroke=\"" + std::string(OUTLINE) + "\" stroke-width=\"" + Num(stroke) +
                    "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
        text += extra + "/>";
    }
    void Fill(const Poly& p, const Color& c, float stroke = 0.0f) {
        // A piece that Clip has cut away entirely arrives here empty and is skipped.
        if (p.size() >= 3) Shape(PathOf(p), Hex(c), stroke);
    }
    void OnBody(const Body& b, const Poly& p, const Color& c) { Fill(Clip(p, b.clip), c); }
    void Ellipse(float cx, float cy, float rx, float ry, const std::string& fill, float stroke = 0.0f,
                 const std::string& extra = "") {
        text += "<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) +
                "\" fill=\"" + fill + "\"";
        if (stroke > 0.0f) text += " stroke=\"" + std::string(OUTLINE) + "\" stroke-width=\"" + Num(stroke) + "\"";
        text += extra + "/>";
    }
    void Line(const std::string& d, float width, const std::string& colour = OUTLINE) {
        text += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
                "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
    }
    std::string text;
};

inline Color PatternColour(const PigLook& look, std::size_t i) {
    // Wraps round when i is past the end. The empty check also protects the remainder from a zero
    // divisor.
    return look.patternColours.empty() ? look.snout : look.patternColours[i % look.patternColours.size()];
}

// SVG path commands.
inline std::string M(float x, float y) { return "M" + Num(x) + " " + Num(y); }
inline std::string L(float x, float y) { return " L" + Num(x) + " " + Num(y); }
inline std::string Q(float x1, float y1, float x, float y) {
    return " Q" + Num(x1) + " " + Num(y1) + " " + Num(x) + " " + Num(y);
}
inline std::string C(float x1, float y1, float x2, float y2, float x, float y) {
    return " C" + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2) + " " + Num(x) + " " + Num(y);
}

/// The body pattern, cut to the body.
void Pattern(Svg& svg, const Body& b, const PigLook& look);
/// Eyes, snout, blush and smile (and an eyepatch or mask drawn over the face).
void Face(Svg& svg, const Body& b, const PigLook& look);
void Beard(Svg& svg, const Body& b, const Color& c);
void CoinSlot(Svg& svg, const Body& b, const Color& c);
/// The accessory, placed from the top of the head.
void Accessory(Svg& svg, const Body& b, const PigLook& look);
/// How far the accessory rises above the top of the head.
float HatHeight(const std::string& accessory);

}  // namespace oink::pigart
