// SVG rasterising and PNG writing through SDL2_image (nanosvg inside: shapes, paths, gradients).
#include "platform/render/SvgRasterizer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace oink {

namespace {
void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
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
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, widthPx, heightPx);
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
    auto image = CopyRgbaPixels(rgba->w, rgba->h, rgba->pitch, rgba->pixels);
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
