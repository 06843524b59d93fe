// A contact sheet being put together: an RGBA canvas that pictures are laid onto, row by row, or
// at chosen spots for a mock-up of the play scene.
#pragma once

#include <cstdint>

#include "platform/render/Sprite.h"

namespace oink {

class Sheet {
public:
    /// A canvas of width x height pixels filled with one colour (0xRRGGBBAA).
    Sheet(int width, int height, std::uint32_t rgba);

    /// Fills a rectangle with a light checkerboard, so transparent pixels show as such.
    void Checker(int x, int y, int w, int h, int cell = 8);
    void Fill(int x, int y, int w, int h, std::uint32_t rgba);
    /// Lays image over the canvas with its top-left at (x, y), blending by its alpha; the parts
    /// outside the canvas are dropped.
    void Blit(const SpriteImage& image, int x, int y);

    /// Row packing: the top-left spot for a picture of w x h pixels, moving to a new row when the
    /// current one is full. NewRow starts a fresh row below everything placed so far.
    struct Spot { int x; int y; };
    [[nodiscard]] Spot Place(int w, int h);
    void NewRow(int gap = 24);
    /// The lowest pixel row used so far, for cropping.
    [[nodiscard]] int Bottom() const { return rowTop + rowHeight; }

    /// A copy of the top rows [0, height).
    [[nodiscard]] SpriteImage Cropped(int height) const;
    [[nodiscard]] const SpriteImage& Image() const { return image; }

private:
    SpriteImage image;
    int margin = 16;
    int cursorX = 16;
    int rowTop = 16;
    int rowHeight = 0;
};

}  // namespace oink
