// Textures by image id. Drawn art keeps no pixels of its own once uploaded: the renderer's copy
// is the only one, and a grey copy asked for later is rasterised again.
#include "platform/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/io/Log.h"
#include "platform/render/SvgRasterizer.h"

namespace oink {

namespace {

// Textures not drawn for this many frames are dropped (text that changed, screens long closed);
// the sweep runs every SWEEP_EVERY frames.
constexpr std::uint64_t TEXTURE_IDLE_FRAMES = 600;
// Sweeps fall only on multiples of this, so an unused texture outlives the idle limit by up to 60
// frames: last drawn in frame 10, it survives the sweep at 600 (10 + 600 >= 600) and goes at 660.
constexpr std::uint64_t SWEEP_EVERY = 60;

// The byte count must match exactly, because LookOf and Upload index the buffer by width and
// height without further checks.
bool HasPixels(const SpriteImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

int WantedPixels(float units, float scale, int limit) {
    const long px = std::lround(static_cast<double>(units) * static_cast<double>(scale));
    return static_cast<int>(std::clamp<long>(px, 1, limit));
}

// The tolerance is a fraction of the present size: at 0.1, a picture 200 pixels wide stays for a
// wanted 215 and differs at 225.
bool Differs(int wanted, int have, float tolerance) {
    return std::abs(wanted - have) > tolerance * static_cast<float>(have);
}

}  // namespace

// Scans the alpha channel once for two answers: whether every texel is solid, and which part of
// the picture holds anything visible, as fractions of its size. In an 8 x 8 image with visible
// texels at x 2..4 and y 3..5, the margin widens the box to 1..5 and 2..6, giving {1/8, 2/8, 5/8,
// 5/8}.
BatchLook LookOf(const SpriteImage& pixels) {
    BatchLook look;
    if (!HasPixels(pixels)) return look;
    // The box starts inside out, so the first visible row sets it; x1 still at -1 afterwards means
    // nothing was visible.
    int x0 = pixels.width, y0 = pixels.height, x1 = -1, y1 = -1;
    bool opaque = true;
    const std::uint8_t* p = pixels.rgba.data();
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* row = p + static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width) * 4;
        int first = -1, last = -1;
        for (int x = 0; x < pixels.width; ++x) {
            const std::uint8_t a = row[x * 4 + 3];
            if (a != 255) opaque = false;
            if (a != 0) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first < 0) continue;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    look.opaque = opaque;
    if (x1 < 0) {
        look.content = {0.0f, 0.0f, 0.0f, 0.0f};
        return look;
    }
    // A ring of transparent texels stays, so filtering at the trimmed edge is as before.
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(pixels.width - 1, x1 + 1);
    y1 = std::min(pixels.height - 1, y1 + 1);
    const auto w = static_cast<float>(pixels.width), h = static_cast<float>(pixels.height);
    // The bounds are inclusive, hence the + 1 in both extents.
    look.content = {static_cast<float>(x0) / w, static_cast<float>(y0) / h, static_cast<float>(x1 + 1 - x0) / w,
                    static_cast<float>(y1 + 1 - y0) / h};
    return look;
}

// A failed query or a reported limit of 0 leaves maxTexture at its initial value.
TextureCache::TextureCache(SDL_Renderer* r) : renderer(r) {
    SDL_RendererInfo info;
    if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0)
        maxTexture = std::min({MAX_ART_PIXELS, info.max_texture_width, info.max_texture_height});
}

// Must run while the renderer still exists, as SDL destroys a renderer's textures along with it.
TextureCache::~TextureCache() {
    for (auto& [id, e] : textures) Release(e);
    for (SDL_Texture* t : frameTextures) SDL_DestroyTexture(t);
}

void TextureCache::Release(Entry& e) {
    if (e.normal != nullptr) SDL_DestroyTexture(e.normal);
    if (e.grey != nullptr) SDL_DestroyTexture(e.grey);
    e.normal = e.grey = nullptr;
}

// Call before the frame's first Get: the counter stamps each entry used, and the two scales decide
// the size of drawn art.
void TextureCache::BeginFrame(float worldPixelsPerUnit, float canvas) {
    ++frame;
    worldScale = worldPixelsPerUnit;
    canvasScale = canvas;
}

// The caller owns the returned texture. Grey is a weighted sum of the channels with alpha kept:
// pure red gives 76.245, stored as 76. The grey buffer is a member, so its memory is reused
// between uploads.
SDL_Texture* TextureCache::Upload(const SpriteImage& image, bool grey) {
    const std::uint8_t* pixels = image.rgba.data();
    if (grey) {
        greyPixels.resize(image.rgba.size());
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            const float y = 0.299f * image.rgba[i] + 0.587f * image.rgba[i + 1] + 0.114f * image.rgba[i + 2];
            const auto v = static_cast<std::uint8_t>(std::min(255.0f, y + 0.5f));
            greyPixels[i] = greyPixels[i + 1] = greyPixels[i + 2] = v;
            greyPixels[i + 3] = image.rgba[i + 3];
        }
        pixels = greyPixels.data();
    }
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (t == nullptr) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels, image.width * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* TextureCache::Art(const SpriteImage& image, bool grey, Entry& e) {
    const VectorArt& art = *image.art;
    const float scale = art.Space() == PictureSpace::World ? worldScale : canvasScale;
    const int w = WantedPixels(art.Size().x, scale, maxTexture);
    const int h = WantedPixels(art.Size().y, scale, maxTexture);
    const bool resized = e.width > 0 && (Differs(w, e.width, RESIZE_TOLERANCE) || Differs(h, e.height, RESIZE_TOLERANCE));
    // Both shades go together, because they share one recorded size and one look.
    if (resized) {
        Release(e);
        e.failed = false;
    }
    // A reference to the pointer, so the assignment after Upload lands in the entry itself.
    SDL_Texture*& slot = grey ? e.grey : e.normal;
    if (slot != nullptr || e.failed) return slot;
    // The first drawing, a new window size, or the grey copy: rasterise at the size wanted now,
    // unless a copy of the other shade already fixed the size.
    const bool keepSize = e.normal != nullptr || e.grey != nullptr;
    const int pw = keepSize ? e.width : w, ph = keepSize ? e.height : h;
    std::string error;
    auto pixels = RasterizeSvg(art.Svg(), pw, ph, &error);
    if (pixels == nullptr) {
        e.failed = true;
        Log::Line("a picture of " + std::to_string(pw) + " x " + std::to_string(ph) + " px cannot be drawn: " + error);
        return nullptr;
    }
    // This records the size asked for, which later calls compare against; the pixels themselves
    // may be smaller when the drawing has another shape.
    e.width = pw;
    e.height = ph;
    e.look = LookOf(*pixels);
    slot = Upload(*pixels, grey);
    return slot;
}

// A null result has two meanings, told apart by look: opaque for a plain colour without an image,
// not opaque for a picture that could not be supplied.
SDL_Texture* TextureCache::Get(const SpriteImage* image, bool grey, BatchLook& look) {
    look = BatchLook{true, {0.0f, 0.0f, 1.0f, 1.0f}};  // untextured: a solid colour
    if (image == nullptr) return nullptr;
    SDL_Texture* t = Find(*image, grey, look);
    if (t == nullptr) look.opaque = false;  // left out: it hides nothing
    return t;
}

SDL_Texture* TextureCache::Find(const SpriteImage& img, bool grey, BatchLook& look) {
    const SpriteImage* image = &img;
    // Art comes before the pixel check, which would reject it for its empty buffer.
    if (image->art != nullptr) {
        Entry& e = textures[image->id];
        e.lastUsed = frame;
        SDL_Texture* t = Art(*image, grey, e);
        look = e.look;
        return t;
    }
    if (!HasPixels(*image)) return nullptr;
    if (image->id == 0) {
        // Without an id the pixels cannot be recognised next frame; draw from a throwaway texture.
        look = LookOf(*image);
        SDL_Texture* t = Upload(*image, grey);
        // Kept until EndFrame, so the texture stays valid while the frame is drawn.
        if (t != nullptr) frameTextures.push_back(t);
        return t;
    }
    Entry& e = textures[image->id];
    e.lastUsed = frame;
    SDL_Texture*& slot = grey ? e.grey : e.normal;
    // Pixels are uploaded once per id and shade, so changed pixels need a new id to show up.
    if (slot == nullptr) {
        slot = Upload(*image, grey);
        e.width = image->width;
        e.height = image->height;
        e.look = LookOf(*image);
    }
    look = e.look;
    return slot;
}

// Call after the frame's drawing is done, since it destroys the throwaway textures.
void TextureCache::EndFrame() {
    for (SDL_Texture* t : frameTextures) SDL_DestroyTexture(t);
    frameTextures.clear();
    if (frame % SWEEP_EVERY != 0) return;
    for (auto it = textures.begin(); it != textures.end();) {
        // Written as a sum because frame - 600 would wrap round in the first 600 frames.
        if (it->second.lastUsed + TEXTURE_IDLE_FRAMES >= frame) {
            ++it;
            continue;
        }
        Release(it->second);
        // The recorded size goes too, so art shown again later is rasterised at the scale of that
        // moment.
        it = textures.erase(it);
    }
}

// Also 0 x 0 once the sweep has dropped the picture.
void TextureCache::DrawnSize(const SpriteImage& image, int& width, int& height) const {
    width = height = 0;
    if (auto it = textures.find(image.id); it != textures.end() && (it->second.normal || it->second.grey)) {
        width = it->second.width;
        height = it->second.height;
    }
}

}  // namespace oink
