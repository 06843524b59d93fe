// Measures the labels of whatever the world shows, with the game's own font and drawing: each
// label's ink (the glyphs and their outline, as the font draws them), how far it stays from the
// outlines of the pictures behind it and from the screen's edges, whether anything drawn later
// covers it, and how it contrasts with what is behind its glyphs.
//
//   LabelProbe probe(display, font);
//   probe.Shoot(world);                       // draws the frame twice: as it is, and without text
//   for (const LabelReport& l : probe.Labels()) EXPECT_EQ(l.fault, "") << l.path;
//   probe.Try(tipLabel, "another tip");       // the same label with another text, on that frame
//
// The art outlines every shape in one ink; a label whose ink comes within the margin of that
// ink crosses or touches the edge of the picture it sits on (a card, a tab, a bubble, a switch).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Sprite.h"

namespace oink {

class FontRasterizer;
class SdlDisplay;
class Text;
class World;

struct LabelReport {
    const Text* label = nullptr;
    std::string path;  // from the canvas down, e.g. "PiggyBankCanvas/Card/TapPigText"
    std::string text;  // as drawn, line breaks shown as " / "
    Rect ink;          // screen pixels, top-left origin
    /// The label's own units (see MARGIN) from the ink to the nearest outline behind it or to the
    /// screen's edge (capped at LabelProbe::LOOK_AROUND).
    float clearance = 0.0f;
    std::string nearest;  // what that nearest thing is
    float labelGap = 0.0f;  // the same units to the nearest other label's ink (capped the same)
    std::string nearestLabel;
    float margin = 0.0f;  // the clearance it needs, canvas units
    float covered = 0.0f;  // share of the glyphs' pixels that something drawn later hides
    /// The lowest contrast ratio (1 to 21) of the glyphs against what is behind the label (the
    /// frame drawn without text; the label's own outline does not count).
    float contrast = 21.0f;
    std::string fault;  // empty when the label fits
};

class LabelProbe {
public:
    /// What every label keeps clear of the outlines behind it and of the screen's edge: a share
    /// of its font size, from MARGIN to MARGIN_MAX (a heading needs no wider gap). Labels keep
    /// MARGIN from each other. In the label's own units: canvas units while nothing scales it.
    static constexpr float MARGIN_EM = 0.35f;
    static constexpr float MARGIN = 10.0f;
    static constexpr float MARGIN_MAX = 18.0f;
    [[nodiscard]] static float MarginFor(float fontSize);
    /// How far around a label its clearance is looked for, canvas units.
    static constexpr float LOOK_AROUND = 80.0f;

    LabelProbe(SdlDisplay& display, FontRasterizer& font);
    ~LabelProbe();

    /// Draws the world's frame as it stands and again with every label's text clear, then
    /// measures every label on screen: shown, not wholly masked, and not under a screen-filling
    /// backdrop drawn after it.
    void Shoot(World& world);
    [[nodiscard]] const std::vector<LabelReport>& Labels() const { return labels; }
    /// The label whose path ends with this (nullptr if none on screen).
    [[nodiscard]] const LabelReport* Find(std::string_view pathEnd) const;
    /// The label laid out with another text where it stands now, measured against the frame
    /// drawn by the last Shoot (for lists of texts one label shows in turn).
    [[nodiscard]] LabelReport Try(const Text& label, const std::string& text);

private:
    struct Shot;
    SdlDisplay& display;
    FontRasterizer& font;
    std::unique_ptr<Shot> shot;
    std::vector<LabelReport> labels;
};

}  // namespace oink
