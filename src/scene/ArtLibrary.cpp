// Rasterising and caching of the game's vector art.
#include "scene/ArtLibrary.h"

#include <algorithm>
#include <cmath>

#include "platform/io/Files.h"
#include "platform/render/SvgRasterizer.h"
#include "scene/ContentReader.h"
#include "scene/PigCatalogueFile.h"

namespace oink {

namespace {
// Big pictures (backgrounds, borders) are capped: beyond this a texture only costs memory.
constexpr int MAX_PIXELS = 2048;

int PixelsFor(float units, float ppu) {
    return std::clamp(static_cast<int>(std::lround(units * ppu)), 1, MAX_PIXELS);
}
}  // namespace

ArtLibrary::ArtLibrary(std::string contentFolder, bool r, float ppu)
    : folder(std::move(contentFolder)), rasterize(r), pixelsPerUnit(ppu) {}

SpriteRef ArtLibrary::FromSvg(const std::string& key, const std::string& svg, Vec2 worldSize, Vec2 pivot) {
    const std::string cacheKey = key + "@" + std::to_string(worldSize.x) + "x" + std::to_string(worldSize.y) + "/" +
                                 std::to_string(pixelsPerUnit);
    if (auto it = cache.find(cacheKey); it != cache.end()) return it->second;
    auto sprite = std::make_shared<oink::Sprite>();
    sprite->name = key;
    sprite->size = worldSize;
    sprite->pivot = pivot;
    if (rasterize) {
        std::string error;
        auto image = RasterizeSvg(svg, PixelsFor(worldSize.x, pixelsPerUnit), PixelsFor(worldSize.y, pixelsPerUnit), &error);
        if (!image) throw ContentError("art/" + key + ".svg", "drawing", error.empty() ? "cannot be rasterised" : error);
        sprite->image = std::move(image);
    }
    cache.emplace(cacheKey, sprite);
    return sprite;
}

SpriteRef ArtLibrary::Sprite(const std::string& name, Vec2 worldSize, Vec2 pivot) {
    const std::string relative = "art/" + name + ".svg";
    std::string error;
    auto text = Files::ReadAll(Files::Join(folder, relative), &error);
    if (!text) throw ContentError(relative, "file", "cannot be read (" + error + ")");
    return FromSvg(name, *text, worldSize, pivot);
}

SpriteRef ArtLibrary::Pig(const std::string& pigId, const PigLook& look, bool round, float worldSize) {
    return FromSvg("pig-" + pigId, PigSvg(look, round), {worldSize, worldSize});
}

}  // namespace oink
