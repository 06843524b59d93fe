// The bands are one generated SVG: each colour a wavy strip, the strips stacked.
#include "scene/screens/ShowcaseTrail.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiParticleSystem.h"
#include "scene/art/ArtLibrary.h"
#include "scene/SceneParts.h"
#include "scene/screens/MenuKit.h"

namespace oink {

namespace {
// The trail's picture, canvas units: it starts under the pig's middle and streams to the left.
constexpr float LENGTH = 430.0f;
constexpr float THICKNESS = 210.0f;
constexpr float START_X = 40.0f;  // how far it reaches under the picture
constexpr float WAVE = 9.0f;      // height of a wave, view-box units
constexpr float WAVELENGTH = 155.0f;
// The strip's edges are straight segments between STEPS + 1 points. At 430 units that is one point
// every 10.75 units, about 14 to a wave, so the bends look smooth; fewer steps would show corners.
constexpr int STEPS = 40;

// Clamping each channel to 0..1 keeps it to two hex digits, so "#" plus six digits and the
// terminator exactly fill the eight chars. A channel of 0.5 becomes 127.5, rounds to 128 and
// prints as 80. Alpha is dropped.
std::string Hex(const Color& c) {
    char text[8];
    auto channel = [](float v) { return static_cast<int>(std::lround(std::fmax(0.0f, std::fmin(1.0f, v)) * 255.0f)); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

// Needs at least one colour, since the thickness is divided by their count; the caller checks for
// that. Three colours give bands 70 high with tops at 9, 79 and 149. The sine swings each edge by
// WAVE either way, so the first strip starts one WAVE down and its crests just touch the top of
// the view box.
std::string BandsSvg(const std::vector<Color>& colours) {
    const float band = THICKNESS / static_cast<float>(colours.size());
    auto y = [&](float edge, float x) { return edge + WAVE * std::sin(x / WAVELENGTH * 6.2831853f); };
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(LENGTH) + " " +
                      std::to_string(THICKNESS + 2.0f * WAVE) + "\">";
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const float top = WAVE + band * static_cast<float>(i);
        std::string path = "M";
        for (int s = 0; s <= STEPS; ++s) {
            const float x = LENGTH * static_cast<float>(s) / STEPS;
            // Ends in "L" even at the last point, which joins the top edge to the first point of
            // the bottom edge below.
            path += std::to_string(x) + " " + std::to_string(y(top, x)) + " L";
        }
        // The bottom edge runs right to left, so the outline goes round the strip without crossing
        // itself and Z closes it at the left end.
        for (int s = STEPS; s >= 0; --s) {
            const float x = LENGTH * static_cast<float>(s) / STEPS;
            // The extra 0.6 tucks each strip's lower edge under the next one, painted later, so no
            // gap shows between two colours.
            path += std::to_string(x) + " " + std::to_string(y(top + band + 0.6f, x)) + (s > 0 ? " L" : " Z");
        }
        svg += "<path d=\"" + path + "\" fill=\"" + Hex(colours[i]) + "\"/>";
    }
    svg += "</svg>";
    return svg;
}
}  // namespace

// The sprites and the glow are made here, once; the lambda holds them by value because it runs for
// each copy, when the colours reference may no longer be valid.
Prefab ShowcaseTrailPrefab(ArtLibrary& art, const std::string& pigId, const std::vector<Color>& colours) {
    // No colours means no picture, which also keeps BandsSvg from dividing by zero. The pig's id
    // in the name keeps one pig's bands apart from another's.
    const SpriteRef bands = colours.empty() ? nullptr
                                            : art.UiFromSvg("showcase-trail-" + pigId, BandsSvg(colours),
                                                            {LENGTH, THICKNESS + 2.0f * WAVE});
    const SpriteRef sparkle = art.UiSprite("particle_star", {40.0f, 40.0f});
    const Color glow = colours.empty() ? Color::White() : colours.front();
    return Prefab{"ShowcaseTrail", [bands, sparkle, glow](Object& root) {
                      World& w = root.GetWorld();
                      // The pivot is the middle of the right edge, so the bands end 40 units right
                      // of the parent's centre and reach 390 to the left of it.
                      root.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {1.0f, 0.5f}, {START_X, 0.0f},
                                                             {LENGTH, THICKNESS + 2.0f * WAVE});
                      AddImage(root, bands).raycastTarget = false;
                      Object& tip = MakeUi(w, root, "Sparkles", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f},
                                           {LENGTH * 0.25f, 0.0f}, {10.0f, 10.0f});
                      // The radius is half the trail's thickness, so sparkles start across the
                      // full height of the bands. They fade to the first colour at zero alpha, not
                      // to plain transparent, which keeps their tint to the end.
                      AddUiParticles(tip,
                                     {.loop = true,
                                      .playOnAwake = true,
                                      .duration = 1.0f,
                                      .rate = 10.0f,
                                      .lifetime = 1.2f,
                                      .speedMin = 30.0f,
                                      .speedMax = 90.0f,
                                      .sizeMin = 18.0f,
                                      .sizeMax = 34.0f,
                                      .spread = 70.0f,
                                      .direction = {-1.0f, 0.0f},
                                      .radius = THICKNESS * 0.5f,
                                      .end = glow.WithAlpha(0.0f)},
                                     sparkle);
                  }};
}

}  // namespace oink
