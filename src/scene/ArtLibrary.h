// The game's pictures: vector drawings in data/art (one SVG file per sprite) rasterised at load,
// and the pigs' pictures generated from their looks. Without a display to draw on, sprites keep
// their size and pivot but no pixels, so headless runs skip the rasterising.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"

namespace oink {

struct PigLook;

class ArtLibrary {
public:
    /// contentFolder holds art/; pixelsPerUnit sets the rasterised resolution of world sprites.
    ArtLibrary(std::string contentFolder, bool rasterize, float pixelsPerUnit = 128.0f);

    /// The sprite drawn by art/<name>.svg at worldSize (world or canvas units) with a pivot
    /// (0..1 from the bottom-left). A missing or unreadable file throws ContentError.
    [[nodiscard]] SpriteRef Sprite(const std::string& name, Vec2 worldSize, Vec2 pivot = {0.5f, 0.5f});
    /// A sprite from SVG text made by code (cached under key).
    [[nodiscard]] SpriteRef FromSvg(const std::string& key, const std::string& svg, Vec2 worldSize,
                                    Vec2 pivot = {0.5f, 0.5f});
    /// The picture of a pig with this look, square, worldSize wide.
    [[nodiscard]] SpriteRef Pig(const std::string& pigId, const PigLook& look, bool round, float worldSize);

    [[nodiscard]] bool Rasterizes() const { return rasterize; }
    /// UI sprites are sized in canvas units; they rasterise at this many pixels per unit.
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit = ppu; }
    [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit; }

private:
    std::string folder;
    bool rasterize;
    float pixelsPerUnit;
    std::map<std::string, SpriteRef, std::less<>> cache;
};

/// The SVG text of a pig's picture (a 256 x 256 view box), from its look. Content code.
[[nodiscard]] std::string PigSvg(const PigLook& look, bool round);

}  // namespace oink
