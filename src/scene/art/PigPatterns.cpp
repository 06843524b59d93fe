// The pigs' patterns and faces: every piece is cut to the body (the rasteriser has no clip paths).
#include "scene/art/PigDrawing.h"

namespace oink::pigart {

namespace {

// Bands across the body whose edges bow down a little, as lines of latitude on a barrel would.
Poly Band(const Body& b, float y0, float y1) {
    // Goes along the upper edge from left to right and back along the lower one. u runs to 1.1 on
    // both sides so that the ends fall outside the body and are cut off. The edges hang lowest at
    // the centre, by 0.12 of ry.
    Poly p;
    const float bow = b.ry * 0.12f;
    for (int i = 0; i <= 16; ++i) {
        const float u = -1.1f + 2.2f * static_cast<float>(i) / 16.0f;
        p.push_back({b.cx + u * b.rx, y0 + bow * (1.0f - u * u)});
    }
    for (int i = 16; i >= 0; --i) {
        const float u = -1.1f + 2.2f * static_cast<float>(i) / 16.0f;
        p.push_back({b.cx + u * b.rx, y1 + bow * (1.0f - u * u)});
    }
    return p;
}

void FlagStripes(Svg& svg, const Body& b, const std::vector<Color>& colours) {
    // Chevron passes an empty list when it has five colours or fewer.
    if (colours.empty()) return;
    const float top = b.cy - b.ry * 1.15f, height = b.ry * 2.1f;
    const auto n = static_cast<float>(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // The first stripe is stretched up by 40 and the last down by 60, so no skin shows at the
        // top or bottom. In between, one stripe's y1 is computed like the next one's y0, so they
        // meet without a gap. Six colours on the wide body give stripes of 176.4 / 6 = 29.4.
        const float y0 = i == 0 ? top - 40.0f : top + height * static_cast<float>(i) / n;
        const float y1 = i + 1 == colours.size() ? top + height + 60.0f : top + height * static_cast<float>(i + 1) / n;
        svg.OnBody(b, Band(b, y0, y1), colours[i]);
    }
}

// The progress flag: the first colours are the stripes, the last five the chevron from the
// innermost (at the hoist) outwards; with five colours or fewer all of them are chevron.
void Chevron(Svg& svg, const Body& b, const std::vector<Color>& colours) {
    // Eleven colours split into six stripes and five chevrons.
    const std::size_t chevrons = std::min<std::size_t>(5, colours.size());
    const std::vector<Color> stripes(colours.begin(), colours.end() - static_cast<std::ptrdiff_t>(chevrons));
    FlagStripes(svg, b, stripes);
    const float left = b.cx - b.rx - 30.0f, step = b.rx * 0.17f;
    for (std::size_t k = 0; k < chevrons; ++k) {
        // k = 0 is the outermost chevron, in the last colour, and has to be drawn first: each
        // later one has its tip one step further left and covers all but a strip of the one
        // before. As h equals tip - left, the sides slope at 45 degrees.
        const float tip = b.cx - b.rx * 0.08f - step * static_cast<float>(k);
        const float h = tip - left;
        svg.OnBody(b, {{left, b.cy - h}, {tip, b.cy}, {left, b.cy + h}}, colours[colours.size() - 1 - k]);
    }
}

void Spots(Svg& svg, const Body& b, const Color& c) {
    struct S { float x, y, r; };
    static constexpr S SPOTS[] = {{-0.78f, -0.12f, 0.17f}, {0.74f, -0.36f, 0.15f}, {-0.46f, 0.66f, 0.14f},
                                  {0.58f, 0.58f, 0.18f},   {0.12f, -0.82f, 0.12f}, {-0.36f, -0.78f, 0.09f},
                                  {0.96f, 0.18f, 0.11f},   {-0.05f, 0.95f, 0.10f}, {-0.95f, 0.42f, 0.09f},
                                  {0.42f, -0.72f, 0.07f}};
    for (const S& s : SPOTS) {
        const Pt p = b.At(s.x, s.y);
        // The phase depends on the position, so the spots differ in outline. Radii use rx alone,
        // which keeps the spots from stretching on the wide body; those near the edge are cut by
        // OnBody.
        svg.OnBody(b, Blob(p.x, p.y, s.r * b.rx, s.x * 7.0f, 0.08f), c);
    }
}

void Patches(Svg& svg, const Body& b, const Color& c) {
    const Pt p1 = b.At(-0.62f, -0.42f), p2 = b.At(0.62f, 0.46f), p3 = b.At(0.7f, -0.62f), p4 = b.At(-0.55f, 0.78f);
    svg.OnBody(b, Blob(p1.x, p1.y, b.rx * 0.36f, 0.4f), c);
    svg.OnBody(b, Blob(p2.x, p2.y, b.rx * 0.32f, 2.1f), c);
    svg.OnBody(b, Blob(p3.x, p3.y, b.rx * 0.17f, 4.0f), c);
    svg.OnBody(b, Blob(p4.x, p4.y, b.rx * 0.14f, 1.2f), c);
}

// Zebra-like wedges that reach in from the sides and the top and taper before the face.
void Stripes(Svg& svg, const Body& b, const Color& c) {
    // All in body-relative units: y is the height, reach how far the wedge comes in from the side,
    // thick half its width at the root in terms of ry, and bend how much lower the tip ends.
    struct W { float y, reach, thick, bend; };
    static constexpr W SIDE[] = {{-0.62f, 0.48f, 0.11f, -0.1f}, {-0.2f, 0.6f, 0.13f, 0.05f},
                                 {0.22f, 0.56f, 0.12f, 0.1f},   {0.62f, 0.44f, 0.11f, 0.12f}};
    for (float side : {-1.0f, 1.0f})
        for (const W& w : SIDE) {
            // Sets the right side slightly lower so that the two sides are not exact mirror
            // images.
            const float y = w.y + (side > 0 ? 0.06f : 0.0f);
            // The root is outside the body at 1.15, so its blunt end is cut away. A reach of 0.48
            // puts the tip at 0.52.
            const Pt outer = b.At(side * 1.15f, y), tip = b.At(side * (1.0f - w.reach), y + w.bend);
            const Pt mid = b.At(side * (1.05f - w.reach * 0.5f), y + w.bend * 0.3f);
            svg.OnBody(b, Taper({outer, mid, tip}, w.thick * b.ry * 2.0f), c);
        }
    for (float x : {-0.16f, 0.16f}) {
        const Pt outer = b.At(x * 1.4f, -1.15f), tip = b.At(x, -0.58f);
        svg.OnBody(b, Taper({outer, tip}, b.rx * 0.16f), c);
    }
    for (float x : {-0.2f, 0.2f}) {
        const Pt outer = b.At(x * 1.3f, 1.15f), tip = b.At(x, 0.72f);
        svg.OnBody(b, Taper({outer, tip}, b.rx * 0.14f), c);
    }
}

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
        // The same line is drawn twice, 11 wide in the crack's colour and then 4.5 wide in a paler
        // one, which leaves a coloured border of 3.25 on each side at the root. Both narrow to
        // nothing at the tip.
        svg.OnBody(b, Taper(line, 11.0f), c);
        svg.OnBody(b, Taper(line, 4.5f), core);
    }
}

void Stars(Svg& svg, const Body& b, const Color& c, const Color& body) {
    const Color haze = Lighter(Mix(body, Color::FromHex(0x8a5cff), 0.6f), 0.15f);
    const Pt h1 = b.At(-0.5f, -0.5f), h2 = b.At(0.55f, 0.5f);
    // The opacity is set on the group, so the haze is faint while the stars drawn after it stay
    // solid.
    svg.Raw("<g opacity=\"0.35\">");
    svg.OnBody(b, Blob(h1.x, h1.y, b.rx * 0.42f, 1.0f, 0.2f), haze);
    svg.OnBody(b, Blob(h2.x, h2.y, b.rx * 0.38f, 3.0f, 0.2f), haze);
    svg.Raw("</g>");
    struct S { float x, y, r; };
    static constexpr S STARS[] = {{-0.72f, -0.2f, 15.0f}, {0.7f, -0.45f, 12.0f}, {0.55f, 0.6f, 16.0f},
                                  {-0.5f, 0.68f, 11.0f},  {0.15f, -0.8f, 10.0f}, {-0.3f, -0.72f, 7.0f},
                                  {0.9f, 0.12f, 8.0f},    {-0.9f, 0.35f, 7.0f}};
    for (const S& s : STARS) {
        const Pt p = b.At(s.x, s.y);
        // The x position doubles as the tilt in radians, so the stars do not all point the same
        // way.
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
        // Half the body's height at this x, from the ellipse equation: about 63 on the wide body
        // and 75 on the round one. The seam goes 4 units past each end and is then cut to the
        // body, while the bolts use fractions of half to stay inside.
        const float half = b.ry * std::sqrt(1.0f - nx * nx);
        const float x = b.cx + nx * b.rx;
        svg.OnBody(b, {{x - 2.5f, b.cy - half - 4.0f}, {x + 2.5f, b.cy - half - 4.0f}, {x + 2.5f, b.cy + half + 4.0f},
                       {x - 2.5f, b.cy + half + 4.0f}},
                   c);
        for (float ny : {-0.45f, 0.0f, 0.45f}) {
            const float y = b.cy + ny * half;
            // Drawn directly rather than through OnBody, because the bolts need an outline and lie
            // within the body.
            svg.Ellipse(x, y, 8.0f, 8.0f, Hex(Lighter(c, 0.45f)), 4.0f);
            svg.Line("M" + Num(x - 4.0f) + " " + Num(y - 4.0f) + " L" + Num(x + 4.0f) + " " + Num(y + 4.0f), 3.0f);
        }
    }
    const float y = b.cy + b.ry * 0.72f;
    svg.OnBody(b, {{b.cx - b.rx * 0.5f, y - 2.5f}, {b.cx + b.rx * 0.5f, y - 2.5f}, {b.cx + b.rx * 0.5f, y + 2.5f},
                   {b.cx - b.rx * 0.5f, y + 2.5f}},
               c);
}

void Mask(Svg& svg, const Body& b, const Color& c) {
    const float y = b.EyeY();
    Poly band;
    for (int i = 0; i <= 16; ++i) {
        const float u = -1.1f + 2.2f * static_cast<float>(i) / 16.0f;
        band.push_back({b.cx + u * b.rx, y - 26.0f + 8.0f * u * u});
    }
    for (int i = 16; i >= 0; --i) {
        const float u = -1.1f + 2.2f * static_cast<float>(i) / 16.0f;
        // The lower edge dips by 6 near the middle, where |u| is below 0.25. With 17 points that
        // means u = -0.1375, 0 and 0.1375. The eyes are not holes in the band: Face draws them
        // over it later.
        band.push_back({b.cx + u * b.rx, y + 22.0f - 6.0f * u * u + (std::fabs(u) < 0.25f ? 6.0f : 0.0f)});
    }
    svg.OnBody(b, band, c);
}

// Draws only the strap. Face puts the patch itself over the same eye, the one on the viewer's
// left, after the body is finished.
void EyepatchStrap(Svg& svg, const Body& b, const Color& c) {
    const Pt eye{b.cx - b.EyeDx(), b.EyeY()};
    const Poly strap{{b.cx + b.rx * 0.95f, b.Top() - 20.0f}, {b.cx + b.rx * 1.05f, b.Top() - 6.0f},
                     {eye.x - b.rx * 0.9f, eye.y + 26.0f}, {eye.x - b.rx * 1.0f, eye.y + 12.0f}};
    svg.OnBody(b, strap, c);
}


void Eye(Svg& svg, float x, float y, bool dark) {
    svg.Ellipse(x, y, 13.0f, 15.5f, "#ffffff", dark ? 0.0f : 5.0f);
    // Which side the eye is on is judged against 128, the centre of the bodies PigSvg makes. The
    // pupil shifts 2.5 towards the middle, and the glint ends up 2.5 to the left of the pupil in
    // both eyes, as if lit from one side.
    svg.Ellipse(x + (x < 128 ? 2.5f : -2.5f), y + 2.5f, 8.0f, 9.5f, OUTLINE);
    svg.Ellipse(x + (x < 128 ? 0.0f : -5.0f), y - 2.0f, 3.2f, 3.2f, "#ffffff");
}


}  // namespace

void Face(Svg& svg, const Body& b, const PigLook& look) {
    // A gold pig is painted gold whatever look.body says, so its body colour must not count as
    // dark.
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
    // The sunglasses are drawn later with opaque lenses, so the eyes, the patch and the light rims
    // are all skipped.
    const bool shades = look.accessory == "sunglasses";
    if (!shades) {
        if (patch) {
            svg.Ellipse(b.cx - b.EyeDx(), ey, 19.0f, 17.0f, Hex(PatternColour(look, 0)), 4.0f);
        } else {
            Eye(svg, b.cx - b.EyeDx(), ey, false);
        }
        Eye(svg, b.cx + b.EyeDx(), ey, false);
    }
    // The rim's radii of 15.5 and 18 are the eye's 13 and 15.5 plus half its outline, so it runs
    // along the outline's outer edge. A patched eye gets no rim.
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
    // The beard is drawn later over this spot, so the mouth is left out.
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
        const float t = static_cast<float>(i) / 40.0f;
        // The angle goes from PI to 0, and the sine is added to a y that grows downwards, so the
        // edge runs from the left cheek under the chin to the right one. The sine in r makes the
        // scallops, moving the edge in and out by up to 7 percent.
        const float a = PI * (1.0f - t);
        const float r = 1.0f + 0.07f * std::sin(t * PI * 9.0f);
        p.push_back({b.cx + std::cos(a) * b.rx * 0.78f * r, sy - 6.0f + std::sin(a) * (b.ry * 0.95f) * r});
    }
    p.push_back({b.cx + 40.0f, sy + 18.0f});
    p.push_back({b.cx, sy + 24.0f});
    p.push_back({b.cx - 40.0f, sy + 18.0f});
    // Filled without clipping, since on the wide body the beard hangs below the belly: its lowest
    // point is near 246 and the body ends at 236.
    svg.Fill(p, c, 6.0f);
    // The strands use relative lines, so only their starting points depend on the body.
    svg.Line("M" + Num(b.cx - 10.0f) + " " + Num(sy + 50.0f) + " l-4 26 M" + Num(b.cx + 16.0f) + " " + Num(sy + 46.0f) +
                 " l3 24 M" + Num(b.cx - 44.0f) + " " + Num(sy + 36.0f) + " l-8 20 M" + Num(b.cx + 46.0f) + " " +
                 Num(sy + 32.0f) + " l8 20",
             4.0f, Hex(Darker(c, 0.3f)));
    const std::string stache = Hex(Darker(c, 0.08f));
    for (float s : {-1.0f, 1.0f})
        svg.Shape("M" + Num(b.cx) + " " + Num(sy + 22.0f) + " C" + Num(b.cx + s * 20.0f) + " " + Num(sy + 16.0f) + " " +
                      Num(b.cx + s * 44.0f) + " " + Num(sy + 18.0f) + " " + Num(b.cx + s * 58.0f) + " " +
                      Num(sy + 6.0f) + " C" + Num(b.cx + s * 56.0f) + " " + Num(sy + 30.0f) + " " +
                      Num(b.cx + s * 26.0f) + " " + Num(sy + 38.0f) + " " + Num(b.cx) + " " + Num(sy + 30.0f) + " Z",
                  stache, 5.0f);
}

void CoinSlot(Svg& svg, const Body& b, const Color& c) {
    const float y = b.Top() + 22.0f;
    svg.Raw("<rect x=\"" + Num(b.cx - 34.0f) + "\" y=\"" + Num(y - 8.0f) + "\" width=\"68\" height=\"16\" rx=\"8\" fill=\"" +
            Hex(c) + "\" stroke=\"" + OUTLINE + "\" stroke-width=\"5\"/>");
    svg.Line("M" + Num(b.cx - 26.0f) + " " + Num(y + 12.0f) + " L" + Num(b.cx + 26.0f) + " " + Num(y + 12.0f), 3.0f,
             "#fff6c8");
}

// Picks by exact name, and an unknown one leaves the skin plain. beard and coinslot have no branch
// because PigSvg draws them later. The flag patterns get the whole colour list; the others use the
// first colour, or the snout's when the list is empty.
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

}  // namespace oink::pigart
