// The pigs' accessories, each placed from the top of the head (x = cx, y = top).
#include "scene/art/PigDrawing.h"

namespace oink::pigart {

namespace {

// Draws crown, band, shine and then brim, each over the last. The crown's flat base at t + 12 lies
// inside the brim, so the brim has to come last to cover it. gold is the pig's own flag, not the
// hat's colour: it turns the band yellow instead of red.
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

// x, y is the knot. s scales the lengths but not the stroke widths. The two loops are written out
// as mirror images, so a change to one needs the same change in the other, and the knot goes on
// last to hide where they meet.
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
    svg.Shape(M(x - 50, t + 12) + C(x - 50, t - 40, x + 50, t - 40, x + 50, t + 12) + " Z", Hex(c), 6.0f);
    svg.Shape(M(x - 62, t + 4) + Q(x, t - 16, x + 62, t + 4) + L(x + 60, t + 20) + Q(x, t + 4, x - 60, t + 20) + " Z",
              Hex(Lighter(c, 0.1f)), 6.0f);
    svg.Line(M(x - 58, t + 12) + Q(x, t - 6, x + 58, t + 12), 5.0f, "#2f6fd0");
    svg.Line(M(x - 30, t - 14) + Q(x, t - 26, x + 30, t - 14), 3.5f, "#d0dceb");
}

void Flower(Svg& svg, float x, float y, const Color& c) {
    svg.Shape(M(x - 6, y + 6) + Q(x - 34, y + 22, x - 44, y + 4) + Q(x - 26, y - 6, x - 6, y + 6) + " Z", "#58b847", 4.0f);
    for (int i = 0; i < 5; ++i) {
        // The petals are 72 degrees apart. y grows downwards, so starting at -PI / 2 puts the
        // first one straight up, at y - 15. Their centres are about 17.6 apart and their radius is
        // 12, so neighbours overlap and leave no gap.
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
    // The trim follows the lower edge. A cubic whose two control points are level gets three
    // quarters of the way to them, so the edge peaks at t + 1 (0.25 * 16 - 0.75 * 4) and the trim
    // at t - 5.5.
    svg.Line(M(x - 76, t + 8) + C(x - 40, t - 10, x + 40, t - 10, x + 76, t + 8), 4.5f, "#f2c230");
    // A white snout over crossed bones, the crew's mark.
    svg.Line(M(x - 14, t - 38) + L(x + 14, t - 16) + M(x + 14, t - 38) + L(x - 14, t - 16), 5.0f, "#ffffff");
    svg.Ellipse(x, t - 27, 13.0f, 9.5f, "#ffffff");
    svg.Ellipse(x - 4.5f, t - 27, 2.4f, 3.6f, Hex(c));
    svg.Ellipse(x + 4.5f, t - 27, 2.4f, 3.6f, Hex(c));
}

// Placed from the eyes, not the top of the head. Face leaves the eyes out for this accessory, so
// the lenses have to be opaque. The arms start 4 units inside the lenses, which are drawn
// afterwards and cover those ends.
void Sunglasses(Svg& svg, const Body& b, const Color& c) {
    const float y = b.EyeY(), d = b.EyeDx();
    svg.Line(M(b.cx - d - 22, y - 6) + L(b.cx - b.rx * 0.92f, y - 14) + M(b.cx + d + 22, y - 6) + L(b.cx + b.rx * 0.92f, y - 14),
             6.0f, Hex(c));
    for (float s : {-1.0f, 1.0f}) {
        const float ex = b.cx + s * d;
        svg.Shape(M(ex - 26, y - 14) + L(ex + 26, y - 14) + Q(ex + 26, y + 20, ex, y + 20) + Q(ex - 26, y + 20, ex - 26, y - 14) + " Z",
                  Hex(c), 5.0f);
        svg.Line(M(ex - 16, y - 6) + L(ex - 6, y - 6), 4.0f, "#9fe6ff");
    }
    // The lenses reach 26 to either side of eyes that are 34 from the centre, so their inner edges
    // are at 34 - 26 = 8, where the bridge ends. This 8 has to follow any change to EyeDx.
    svg.Line(M(b.cx - 8, y - 10) + Q(b.cx, y - 16, b.cx + 8, y - 10), 5.0f, Hex(c));
}

void Headphones(Svg& svg, const Body& b, const Color& c) {
    const float t = b.Top(), y = b.EyeY() - 4.0f, w = b.rx * 0.95f;
    // Line paints in a single colour, so the same curve is drawn twice: 20 wide in the outline
    // colour, then 11 wide in c, which leaves a rim of 4.5 on each side. The cups come afterwards
    // and cover both ends.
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
    for (float s : {-1.0f, 1.0f}) {
        // s mirrors the horn: the x offsets are multiplied by it and the y offsets are left alone.
        const float x = b.cx + s * 44.0f;
        svg.Shape(M(x - s * 14, t + 16) + Q(x + s * 30, t + 4, x + s * 44, t - 30) + Q(x + s * 20, t - 14, x + s * 2, t - 8) +
                      Q(x - s * 16, t - 2, x - s * 14, t + 16) + " Z",
                  Hex(c), 5.0f);
    }
}

void Beanie(Svg& svg, const Body& b, const Color& c) {
    const float x = b.cx, t = b.Top();
    // The pompom goes first so that the cap overlaps it: its bottom is at t - 28, and the cap's
    // curve peaks at t - 29.
    svg.Ellipse(x, t - 44, 16.0f, 16.0f, "#ffffff", 5.0f);
    svg.Shape(M(x - 62, t + 22) + C(x - 66, t - 46, x + 66, t - 46, x + 62, t + 22) + " Z", Hex(c), 6.0f);
    for (float dx : {-30.0f, 0.0f, 30.0f})
        svg.Line(M(x + dx * 0.8f, t - 24) + Q(x + dx * 1.1f, t - 4, x + dx, t + 6), 3.0f, Hex(Darker(c, 0.2f)));
    svg.Shape(M(x - 70, t + 8) + Q(x, t - 10, x + 70, t + 8) + L(x + 70, t + 34) + Q(x, t + 18, x - 70, t + 34) + " Z",
              Hex(Lighter(c, 0.15f)), 6.0f);
    for (int i = -5; i <= 5; ++i) {
        const float xi = x + static_cast<float>(i) * 11.5f;
        // Bends the row of ribs with the cuff. arc is 10 in the middle and about 3.1 at i = 5, so
        // the middle rib runs from t + 5 to t + 23 and the outermost from about t + 12 to t + 30.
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
    // Each ball is centred 2 above its point: 48 for the middle point at 46, 36 for the side ones
    // at 34. The middle ball, with its radius of 6 and half its stroke, gives the 56 in HatHeight.
    for (float dx : {-56.0f, 0.0f, 56.0f}) svg.Ellipse(x + dx, t + (dx == 0 ? -48.0f : -36.0f), 6.0f, 6.0f, Hex(c), 4.0f);
}

void Antenna(Svg& svg, const Body& b, const Color& c) {
    const float x = b.cx, t = b.Top();
    svg.Line(M(x, t + 6) + Q(x + 8, t - 22, x + 2, t - 38), 10.0f);
    svg.Line(M(x, t + 6) + Q(x + 8, t - 22, x + 2, t - 38), 4.0f, "#d8dee6");
    svg.Ellipse(x + 2, t - 46, 22.0f, 22.0f, Hex(c), 0.0f, " opacity=\"0.3\"");
    svg.Ellipse(x + 2, t - 46, 13.0f, 13.0f, Hex(c), 5.0f);
    svg.Ellipse(x - 2, t - 50, 4.0f, 4.0f, "#ffffff");
    svg.Shape(M(x - 22, t + 12) + Q(x - 20, t - 6, x, t - 6) + Q(x + 20, t - 6, x + 22, t + 12) + " Z", "#8a96a3", 5.0f);
}

void Halo(Svg& svg, const Body& b, const Color& c) {
    const float x = b.cx, y = b.Top() - 22.0f;
    // A stroke width above zero would be drawn in OUTLINE, so the glow passes 0 and brings its own
    // coloured stroke in the extra attributes.
    svg.Ellipse(x, y, 62.0f, 17.0f, "none", 0.0f, " stroke=\"" + Hex(c) + "\" stroke-width=\"22\" opacity=\"0.3\"");
    // Two closed loops in one path. The even-odd rule leaves the area inside both of them empty,
    // so what lies behind shows through the ring.
    svg.Shape(M(x - 58, y) + C(x - 58, y - 21, x + 58, y - 21, x + 58, y) + C(x + 58, y + 21, x - 58, y + 21, x - 58, y) +
                  " Z" + M(x - 40, y) + C(x - 40, y + 10, x + 40, y + 10, x + 40, y) + C(x + 40, y - 10, x - 40, y - 10, x - 40, y) +
                  " Z",
              Hex(c), 5.0f, " fill-rule=\"evenodd\"");
    svg.Line(M(x - 30, y - 13) + Q(x, y - 18, x + 30, y - 13), 3.0f, "#fffbe0");
}

void VikingHelmet(Svg& svg, const Body& b, const Color& c) {
    const float x = b.cx, t = b.Top();
    const std::string horn = "#f3ead2";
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
        svg.Ellipse(xi, t + 20 - 8.0f * (1.0f - static_cast<float>(i * i) / 6.0f), 4.0f, 4.0f, "#fff0c0", 2.5f);
    }
    svg.Raw("<rect x=\"" + Num(x - 6) + "\" y=\"" + Num(t - 34) + "\" width=\"12\" height=\"48\" rx=\"4\" fill=\"" +
            Hex(Darker(c, 0.15f)) + "\" stroke=\"" + OUTLINE + "\" stroke-width=\"4\"/>");
}

void Bandana(Svg& svg, const Body& b, const Color& c) {
    const float y = b.EyeY() - 34.0f;
    // Half the body's width at height y, from the ellipse equation, so the band reaches both
    // sides. On the round body y is 88, (88 - 150) / 100 = -0.62, and half is about 78.5. The max
    // keeps the square root real if y falls outside the body.
    const float half = b.rx * std::sqrt(std::max(0.0f, 1.0f - std::pow((y - b.cy) / b.ry, 2.0f)));
    svg.Shape(M(b.cx - half - 4, y - 2) + Q(b.cx, y - 22, b.cx + half + 4, y - 2) + L(b.cx + half + 2, y + 18) +
                  Q(b.cx, y - 2, b.cx - half - 2, y + 18) + " Z",
              Hex(c), 6.0f);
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
    svg.Shape(M(x - 48, t - 8) + Q(x, t - 18, x + 48, t - 8) + L(x + 48, t + 20) + Q(x, t + 10, x - 48, t + 20) + " Z", shade,
              6.0f);
}
}  // namespace

// Picks by exact name; an empty or unknown name draws nothing. PigSvg calls this after the face is
// finished. A new accessory that rises more than 30 above the head also needs a line in HatHeight,
// and one that replaces the eyes needs a case in Face.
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
    // PigSvg shrinks the pig by these numbers, so they have to change with the drawings. The
    // outline counts too: the chef hat's path peaks at t - 85, and half of its 6 wide stroke
    // brings it to 88, within the 92 here.
    if (accessory == "chefhat") return 92.0f;
    if (accessory == "tophat") return 68.0f;
    if (accessory == "antenna") return 70.0f;
    if (accessory == "beanie") return 62.0f;
    if (accessory == "vikinghelmet") return 62.0f;
    if (accessory == "piratehat" || accessory == "crown") return 56.0f;
    if (accessory == "halo") return 45.0f;
    // Covers the other names and no accessory. It never causes shrinking: the two bodies have
    // their tops at 50 and 68, which leaves 20 and 38, both above PigSvg's limit of 4.
    return 30.0f;
}

}  // namespace oink::pigart
