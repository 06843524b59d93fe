// Canvas operations for the contact sheet: plain loops over RGBA bytes.
#include "Sheet.h"

#include <algorithm>

namespace oink {

namespace {
// Paints into one flat buffer of four bytes per pixel, stored row by row from the top, so pixel
// (x, y) starts at (y * width + x) * 4. Filling and blitting clip to the canvas before they write.
// Placing touches no pixels: it only moves a cursor and returns the spot, and the caller draws
// there.
std::uint8_t Channel(std::uint32_t rgba, int shift) { return static_cast<std::uint8_t>((rgba >> shift) & 0xFF); }
}  // namespace

Sheet::Sheet(int width, int height, std::uint32_t rgba) {
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    Fill(0, 0, width, height, rgba);
}

void Sheet::Fill(int x, int y, int w, int h, std::uint32_t rgba) {
    // Clipping to the canvas: x = -5 with w = 20 fills columns 0 to 14, and a rectangle wholly
    // outside leaves the loops empty.
    const int x0 = std::max(x, 0), x1 = std::min(x + w, image.width);
    const int y0 = std::max(y, 0), y1 = std::min(y + h, image.height);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4];
            p[0] = Channel(rgba, 24);
            p[1] = Channel(rgba, 16);
            p[2] = Channel(rgba, 8);
            p[3] = Channel(rgba, 0);
        }
}

void Sheet::Checker(int x, int y, int w, int h, int cell) {
    for (int cy = 0; cy < h; cy += cell)
        for (int cx = 0; cx < w; cx += cell) {
            const bool dark = ((cx / cell) + (cy / cell)) % 2 == 1;
            // Cells at the right and bottom edges are cut to fit: w = 20 with cells of 8 gives
            // widths 8, 8 and 4.
            Fill(x + cx, y + cy, std::min(cell, w - cx), std::min(cell, h - cy), dark ? 0xc8ccd2ffu : 0xe6e9edffu);
        }
}

void Sheet::Blit(const SpriteImage& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= image.height) continue;
        for (int sx = 0; sx < src.width; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= image.width) continue;
            const std::uint8_t* s = &src.rgba[(static_cast<std::size_t>(sy) * src.width + sx) * 4];
            std::uint8_t* d = &image.rgba[(static_cast<std::size_t>(dy) * image.width + dx) * 4];
            // nanosvg hands back straight (not premultiplied) alpha; the canvas stays opaque.
            const int a = s[3];
            // Adding 127 rounds to the nearest value: 200 at alpha 128 over 100 gives 38427 / 255
            // = 150.
            for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] * a + d[c] * (255 - a) + 127) / 255);
            d[3] = static_cast<std::uint8_t>(std::max<int>(d[3], a));
        }
    }
}

Sheet::Spot Sheet::Place(int w, int h) {
    // A picture too wide for any row stays on an empty one, since wrapping would not help.
    if (cursorX > margin && cursorX + w > image.width - margin) NewRow(margin);
    const Spot spot{cursorX, rowTop};
    cursorX += w + margin;
    rowHeight = std::max(rowHeight, h);
    return spot;
}

void Sheet::NewRow(int gap) {
    rowTop += rowHeight + gap;
    rowHeight = 0;
    cursorX = margin;
}

SpriteImage Sheet::Cropped(int height) const {
    SpriteImage out;
    out.width = image.width;
    // At least one row is kept, even for a height of zero or less.
    out.height = std::clamp(height, 1, image.height);
    out.rgba.assign(image.rgba.begin(),
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(out.width) * out.height * 4);
    return out;
}

}  // namespace oink
