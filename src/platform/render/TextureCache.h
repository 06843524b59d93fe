// The display's textures: images uploaded once and kept by id (a grey copy made on demand for the
// desaturated material), vector art rasterised at the size it is drawn at this frame, and what is
// known of each texture for the overdraw pass (fully opaque, the part with any cover).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/OverdrawCuller.h"
#include "platform/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace oink {

class TextureCache {
public:
    /// Drawn art is re-rasterised when the size it is wanted at differs by more than this share.
    static constexpr float RESIZE_TOLERANCE = 0.15f;
    /// No picture is rasterised larger than this on a side.
    static constexpr int MAX_ART_PIXELS = 8192;

    explicit TextureCache(SDL_Renderer* renderer);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Starts a frame in which world art is drawn at worldPixelsPerUnit and canvas art at canvasScale.
    void BeginFrame(float worldPixelsPerUnit, float canvasScale);
    /// The texture of an image (nullptr when there is none or it cannot be made), and what is
    /// known of it in look.
    SDL_Texture* Get(const SpriteImage* image, bool grey, BatchLook& look);
    /// Frees this frame's throwaway textures and, now and then, those unused for a while.
    void EndFrame();
    [[nodiscard]] std::size_t Size() const { return textures.size(); }
    /// The size a picture of drawn art has now (0 x 0 before it was drawn), for tests.
    void DrawnSize(const SpriteImage& image, int& width, int& height) const;

private:
    struct Entry {
        SDL_Texture* normal = nullptr;
        SDL_Texture* grey = nullptr;
        std::uint64_t lastUsed = 0;
        int width = 0;  // pixels of the textures
        int height = 0;
        BatchLook look;
        bool failed = false;  // art that cannot be drawn: left out, told once
    };
    SDL_Texture* Find(const SpriteImage& image, bool grey, BatchLook& look);
    SDL_Texture* Upload(const SpriteImage& pixels, bool grey);
    SDL_Texture* Art(const SpriteImage& image, bool grey, Entry& entry);
    static void Release(Entry& entry);

    SDL_Renderer* renderer;
    std::unordered_map<std::uint64_t, Entry> textures;
    std::vector<SDL_Texture*> frameTextures;  // for images without an id: freed after the frame
    std::vector<std::uint8_t> greyPixels;
    std::uint64_t frame = 0;
    float worldScale = 1.0f;
    float canvasScale = 1.0f;
    int maxTexture = MAX_ART_PIXELS;
};

/// Whether every pixel is fully covered, and the texture coordinates holding all pixels with
/// any cover (an empty rectangle for a wholly transparent image).
[[nodiscard]] BatchLook LookOf(const SpriteImage& pixels);

}  // namespace oink
