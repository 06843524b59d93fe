// SVG rasterising and PNG writing through SDL2_image (nanosvg inside: shapes, paths, gradients).
#include "platform/render/SvgRasterizer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace oink {

namespace {
void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

// The drawing's own size, from the view box of its <svg> element (0 x 0 when it has none, or a
// width or height of its own, which the reader would take instead).
void ViewBoxSize(std::string_view svg, float& width, float& height) {
    width = height = 0.0f;
    const auto open = svg.find("<svg");
    const auto close = open == std::string_view::npos ? open : svg.find('>', open);
    if (close == std::string_view::npos) return;
    const std::string tag(svg.substr(open, close - open));
    if (tag.find(" width=") != std::string::npos || tag.find(" height=") != std::string::npos) return;
    const auto at = tag.find("viewBox=\"");
    float x = 0, y = 0, w = 0, h = 0;
    if (at == std::string::npos || std::sscanf(tag.c_str() + at + 9, "%f %f %f %f", &x, &y, &w, &h) != 4) return;
    if (w > 0.0f && h > 0.0f) {
        width = w;
        height = h;
    }
}
}  // namespace

std::shared_ptr<SpriteImage> RasterizeSvg(std::string_view svg, int widthPx, int heightPx, std::string* error) {
    if (widthPx <= 0 || heightPx <= 0) {
        SetError(error, "SVG size must be positive, got " + std::to_string(widthPx) + " x " + std::to_string(heightPx));
        return nullptr;
    }
    // nanosvg parses anything into an empty picture; only text with an <svg> element is art.
    if (svg.find("<svg") == std::string_view::npos) {
        SetError(error, "not SVG: no <svg> element");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (rw == nullptr) {
        SetError(error, std::string("cannot read SVG text: ") + SDL_GetError());
        return nullptr;
    }
    // The reader scales the drawing evenly to fit the size asked for; when rounding to whole
    // pixels made that size a hair off the drawing's shape, it would leave a partly covered last
    // column or row. Drawn up to a pixel larger instead, it covers the whole size and is cropped.
    int drawW = widthPx, drawH = heightPx;
    float viewW = 0.0f, viewH = 0.0f;
    ViewBoxSize(svg, viewW, viewH);
    if (viewW > 0.0f && viewH > 0.0f) {
        const float scale = std::max(static_cast<float>(widthPx) / viewW, static_cast<float>(heightPx) / viewH);
        drawW = std::max(widthPx, static_cast<int>(std::ceil(viewW * scale - 1e-3f)));
        drawH = std::max(heightPx, static_cast<int>(std::ceil(viewH * scale - 1e-3f)));
        // A drawing of another shape altogether keeps the reader's own fit (nothing cropped).
        if (drawW > widthPx + 1 || drawH > heightPx + 1) {
            drawW = widthPx;
            drawH = heightPx;
        }
    }
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, drawW, drawH);
    SDL_RWclose(rw);
    if (raw == nullptr) {
        SetError(error, std::string("cannot parse SVG: ") + IMG_GetError());
        return nullptr;
    }
    // RGBA32 is R, G, B, A in memory whatever the byte order, which is SpriteImage's layout.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (rgba == nullptr) {
        SetError(error, std::string("cannot convert SVG pixels: ") + SDL_GetError());
        return nullptr;
    }
    SDL_LockSurface(rgba);
    auto image = CopyRgbaPixels(std::min(widthPx, rgba->w), std::min(heightPx, rgba->h), rgba->pitch, rgba->pixels);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool CheckSvg(std::string_view svg, std::string* error) {
    constexpr int CHECK_PIXELS = 4;
    return RasterizeSvg(svg, CHECK_PIXELS, CHECK_PIXELS, error) != nullptr;
}

bool SavePng(const SpriteImage& image, const std::string& path, std::string* error) {
    const std::size_t expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        SetError(error, "cannot save " + path + ": the image has no pixels or the wrong number of them");
        return false;
    }
    // SDL only reads from the buffer here, so dropping const for its plain pointer is safe.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                              image.width, image.height, 32, image.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        SetError(error, "cannot save " + path + ": " + SDL_GetError());
        return false;
    }
    const int rc = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) {
        SetError(error, "cannot save " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace oink
