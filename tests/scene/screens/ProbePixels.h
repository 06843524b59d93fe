// Pixel arithmetic for the label probe: colours read from a drawn frame, the art's outline ink,
// contrast as WCAG defines it, and how far each pixel lies from the nearest outline.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

namespace oink {

struct Rgb {
    int r, g, b;
};

/// The pixel's colour (0 to 255 a channel); x and y must lie on the image.
[[nodiscard]] Rgb Pixel(const SpriteImage& image, int x, int y);
/// Sum of the channels' differences.
[[nodiscard]] int Difference(Rgb a, Rgb b);
[[nodiscard]] Color ToColor(Rgb c);
[[nodiscard]] Rgb ToRgb(Color c);
/// top with this opacity over below.
[[nodiscard]] Color Over(Color top, float alpha, Color below);

/// Whether a pixel is the one ink every outline of the art is drawn in (or near it).
[[nodiscard]] bool IsInk(Rgb c);
/// For each pixel of the w x h rectangle at (x0, y0) of the image, row by row: its distance in
/// pixels to the nearest ink pixel in that rectangle (a large value where there is none).
[[nodiscard]] std::vector<float> DistanceToInk(const SpriteImage& image, int x0, int y0, int w, int h);

/// A colour of its own for label i, unlike the art's colours and every other label's.
[[nodiscard]] Rgb MarkColour(std::size_t i);
/// Whether the frame shows the colour at the pixel or right beside it, at least half over what is
/// behind it: the display places a glyph to within a pixel of its layout, and a thin stroke drawn
/// between pixels shows only blended.
[[nodiscard]] bool ShowsNear(const SpriteImage& frame, int x, int y, Rgb colour, Rgb behind);

/// The WCAG contrast ratio of two colours, 1 to 21 (their alpha is ignored).
[[nodiscard]] float ContrastRatio(Color a, Color b);

}  // namespace oink
