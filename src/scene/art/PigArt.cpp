// Pig pictures drawn from their looks in a 256 x 256 view box, the pig facing the viewer: legs and
// ears, the shaded body, its pattern, the face, then the accessory on top.
#include <string>
#include <vector>

#include "scene/art/ArtLibrary.h"
#include "scene/content/PigCatalogueFile.h"
#include "scene/art/PigDrawing.h"

namespace oink {

namespace {

using namespace pigart;

// Called twice. With front false it draws the outer ears before the body, with their roots 10
// units lower so that the body hides them. With front true it draws only the inner ears, after the
// body and its pattern, which would otherwise cover them.
void Ears(Svg& svg, const Body& b, const PigLook& look, bool front) {
    const std::string outer = Hex(look.gold ? Color::FromHex(0xffcf33) : look.body);
    for (float s : {-1.0f, 1.0f}) {
        // Angles of the two roots on the body's ellipse, measured upwards from the right because
        // the sine is subtracted. The left ear's 0.62 and 0.80 of PI mirror the right ear's 0.38
        // and 0.20.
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

// The back pair is darker, stands wider and ends 6 units higher, which sets it behind the front
// pair. Both start 40 units above the lowest point of the body, so they must be drawn before
// BodyFill to have their tops hidden.
void Legs(Svg& svg, const Body& b, const PigLook& look, bool back) {
    const std::string fill = Hex(back ? Darker(look.gold ? Color::FromHex(0xf0b000) : look.body, 0.1f)
                                      : (look.gold ? Color::FromHex(0xffcf33) : look.body));
    const std::string hoof = Hex(Darker(look.snout, 0.35f));
    for (float dx : back ? std::vector<float>{-80.0f, 80.0f} : std::vector<float>{-42.0f, 42.0f}) {
        const float x = b.cx + dx, top = b.cy + b.ry - 40.0f, bottom = back ? 244.0f : 250.0f;
        svg.Raw("<rect x=\"" + Num(x - 17) + "\" y=\"" + Num(top) + "\" width=\"34\" height=\"" + Num(bottom - top) +
                "\" rx=\"12\" fill=\"" + fill + "\" stroke=\"" + OUTLINE + "\" stroke-width=\"6\"/>");
        svg.Raw("<rect x=\"" + Num(x - 17) + "\" y=\"" + Num(bottom - 13) + "\" width=\"34\" height=\"13\" rx=\"6\" fill=\"" +
                hoof + "\" stroke=\"" + OUTLINE + "\" stroke-width=\"6\"/>");
    }
}

void BodyFill(Svg& svg, const Body& b, const PigLook& look) {
    const Color base = look.gold ? Color::FromHex(0xffcf33) : look.body;
    const std::string light = look.gold ? "#fffbe0" : Hex(Lighter(base, 0.4f));
    const std::string edge = look.gold ? "#f2a900" : Hex(Darker(base, 0.06f));
    // Defines both gradients, though only skin is used here. PigSvg refers to volume by its id
    // after the pattern is drawn, so this has to run first.
    svg.Raw("<defs><radialGradient id=\"skin\" cx=\"40%\" cy=\"32%\" r=\"75%\"><stop offset=\"0\" stop-color=\"" + light +
            "\"/><stop offset=\"0.55\" stop-color=\"" + Hex(base) + "\"/><stop offset=\"1\" stop-color=\"" + edge +
            "\"/></radialGradient><radialGradient id=\"volume\" cx=\"42%\" cy=\"35%\" r=\"70%\">"
            "<stop offset=\"0.72\" stop-color=\"#3b2530\" stop-opacity=\"0\"/>"
            "<stop offset=\"1\" stop-color=\"#3b2530\" stop-opacity=\"0.14\"/></radialGradient></defs>");
    svg.Ellipse(b.cx, b.cy, b.rx, b.ry, "url(#skin)");
}

}  // namespace

std::string PigSvg(const PigLook& look, bool round) {
    Body b{round, 128.0f, round ? 150.0f : 152.0f, round ? 100.0f : 114.0f, round ? 100.0f : 84.0f, {}};
    // Slightly inside the body, so the outline drawn last covers the cut edges of the pattern.
    b.clip = EllipsePoly(b.cx, b.cy, b.rx - 1.5f, b.ry - 1.5f);

    Svg svg;
    svg.Raw("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 256 256\">");
    // A tall hat would leave the box: the whole pig shrinks towards its feet until it fits.
    const float hatTop = b.Top() - HatHeight(look.accessory);
    // Fits the span from the feet line at 252 up to hatTop into 248 units. A top hat on the round
    // body has hatTop = 50 - 68 = -18, so scale is 248 / 270, about 0.9185, and the hat ends at y
    // = 4.
    const float scale = hatTop < 4.0f ? (252.0f - 4.0f) / (252.0f - hatTop) : 1.0f;
    // The translation keeps the point (128, 252) in place while everything else shrinks towards
    // it. Fine is needed for the factor, since Num would round 0.9185 to 0.9.
    if (scale < 1.0f)
        svg.Raw("<g transform=\"translate(" + Num(128.0f * (1.0f - scale)) + " " + Num(252.0f * (1.0f - scale)) +
                ") scale(" + Fine(scale) + ")\">");
    if (!round) Legs(svg, b, look, true);
    Ears(svg, b, look, false);
    if (!round) Legs(svg, b, look, false);
    BodyFill(svg, b, look);
    Pattern(svg, b, look);
    // Laid over the pattern, so the pattern is shaded along with the skin.
    if (!look.gold) svg.Ellipse(b.cx, b.cy, b.rx, b.ry, "url(#volume)");
    svg.Ellipse(b.cx - b.rx * 0.42f, b.cy - b.ry * 0.6f, b.rx * 0.26f, b.ry * 0.13f, "#ffffff", 0.0f,
                std::string(" opacity=\"") + (look.gold ? "0.75" : "0.35") + "\" transform=\"rotate(-24 " +
                    Num(b.cx - b.rx * 0.42f) + " " + Num(b.cy - b.ry * 0.6f) + ")\"");
    svg.Ellipse(b.cx, b.cy, b.rx, b.ry, "none", 8.0f);
    Ears(svg, b, look, true);
    // The slot and the beard are patterns that Pattern does not draw. The slot waits until the
    // outline is done, and the beard until after Face, so that it lies over the snout's
    // surroundings.
    if (look.pattern == "coinslot") CoinSlot(svg, b, PatternColour(look, 0));
    Face(svg, b, look);
    if (look.pattern == "beard") Beard(svg, b, PatternColour(look, 0));
    if (look.gold) {
        // A sparkle where the light catches the gold.
        const Pt s = b.At(0.62f, -0.62f);
        svg.Fill(Star(s.x, s.y, 15.0f, 0.25f, 4), Color::FromHex(0xffffff));
        const Pt s2 = b.At(-0.78f, 0.3f);
        svg.Fill(Star(s2.x, s2.y, 8.0f, 0.25f, 4), Color::FromHex(0xfffbe0));
    }
    Accessory(svg, b, look);
    if (scale < 1.0f) svg.Raw("</g>");
    svg.Raw("</svg>");
    return svg.text;
}

}  // namespace oink
