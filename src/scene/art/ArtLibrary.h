// The game's pictures: vector drawings in data/art (one SVG file per sprite) and the pigs'
// pictures generated from their looks. A picture is rasterised by the display when it is first
// shown, at the size it takes on screen; pictures asked for twice at one size are one picture.
// Without a display to draw on, sprites keep their size and pivot but no image.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"

namespace oink {

class BackgroundWorker;
struct PigLook;

class ArtLibrary {
public:
    /// contentFolder holds art/; with rasterize false (nothing draws) sprites get no image.
    ArtLibrary(std::string contentFolder, bool rasterize);

    /// The sprite drawn by art/<name>.svg at worldSize world units with a pivot (0..1 from the
    /// bottom-left). A missing file or one that is not drawable SVG throws ContentError.
    [[nodiscard]] SpriteRef Sprite(const std::string& name, Vec2 worldSize, Vec2 pivot = {0.5f, 0.5f});
    /// The same for a picture on a canvas, sized in canvas units.
    [[nodiscard]] SpriteRef UiSprite(const std::string& name, Vec2 canvasSize, Vec2 pivot = {0.5f, 0.5f});
    /// A world sprite from SVG text made by code (shared under key).
    [[nodiscard]] SpriteRef FromSvg(const std::string& key, const std::string& svg, Vec2 worldSize,
                                    Vec2 pivot = {0.5f, 0.5f});
    /// The same for a picture on a canvas, sized in canvas units.
    [[nodiscard]] SpriteRef UiFromSvg(const std::string& key, const std::string& svg, Vec2 canvasSize,
                                      Vec2 pivot = {0.5f, 0.5f});
    /// The picture of a pig with this look, square, worldSize wide; drawn when first shown.
    [[nodiscard]] SpriteRef Pig(const std::string& pigId, const PigLook& look, bool round, float worldSize);

    [[nodiscard]] bool Rasterizes() const { return rasterize; }

    /// Drawings are checked for the rasteriser in the background as they are asked for: this
    /// waits for those checks, and throws ContentError naming the first one asked for that
    /// cannot be drawn. The scene builder calls it before it returns; a drawing asked for after
    /// it is checked there and then.
    void FinishChecks();

    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;
    ~ArtLibrary();

private:
    struct Checks;
    SpriteRef Make(const std::string& key, std::function<std::string()> svg, Vec2 size, Vec2 pivot,
                   PictureSpace space);
    SpriteRef FromFile(const std::string& name, Vec2 size, Vec2 pivot, PictureSpace space);
    /// The text of art/<name>.svg, read and (when rasterising) checked the first time it is asked for.
    std::shared_ptr<const std::string> File(const std::string& name);
    /// Checks SVG text made by code, once per key and text.
    void CheckOnce(const std::string& key, const std::string& svg);
    /// Queues the rasteriser's check of a drawing; file names it in a failure.
    void Check(std::string file, std::shared_ptr<const std::string> svg);

    std::string folder;
    bool rasterize;
    std::map<std::string, SpriteRef, std::less<>> sprites;
    std::map<std::string, std::shared_ptr<const SpriteImage>, std::less<>> images;
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> files;
    std::map<std::string, std::string, std::less<>> checked;
    std::shared_ptr<Checks> checks;             // what the checks found, shared with their jobs
    bool checksFinished = false;
    std::unique_ptr<BackgroundWorker> checker;  // last: joined before the rest goes
};

/// The SVG text of a pig's picture (a 256 x 256 view box), from its look. Content code.
[[nodiscard]] std::string PigSvg(const PigLook& look, bool round);

}  // namespace oink
