// Loading and sharing the game's vector art; the display rasterises it.
#include "scene/ArtLibrary.h"

#include "platform/io/Files.h"
#include "platform/render/SvgRasterizer.h"
#include "scene/ContentReader.h"
#include "scene/PigCatalogueFile.h"

namespace oink {

ArtLibrary::ArtLibrary(std::string contentFolder, bool r) : folder(std::move(contentFolder)), rasterize(r) {}

SpriteRef ArtLibrary::Make(const std::string& key, std::function<std::string()> svg, Vec2 size, Vec2 pivot,
                           PictureSpace space) {
    const std::string imageKey =
        key + (space == PictureSpace::Canvas ? "@ui:" : "@") + std::to_string(size.x) + "x" + std::to_string(size.y);
    const std::string spriteKey = imageKey + "/" + std::to_string(pivot.x) + "," + std::to_string(pivot.y);
    if (auto it = sprites.find(spriteKey); it != sprites.end()) return it->second;
    auto sprite = std::make_shared<oink::Sprite>();
    sprite->name = key;
    sprite->size = size;
    sprite->pivot = pivot;
    if (rasterize) {
        // One image per picture and size, whatever the pivots of the sprites showing it.
        auto& image = images[imageKey];
        if (!image) image = MakeVectorImage(std::make_shared<VectorArt>(std::move(svg), size, space));
        sprite->image = image;
    }
    sprites.emplace(spriteKey, sprite);
    return sprite;
}

std::shared_ptr<const std::string> ArtLibrary::File(const std::string& name) {
    if (auto it = files.find(name); it != files.end()) return it->second;
    const std::string relative = "art/" + name + ".svg";
    std::string error;
    auto text = Files::ReadAll(Files::Join(folder, relative), &error);
    if (!text) throw ContentError(relative, "file", "cannot be read (" + error + ")");
    // Checked now, drawn later: a picture that cannot be drawn stops start-up, not a frame.
    if (rasterize && !CheckSvg(*text, &error)) throw ContentError(relative, "drawing", error);
    return files.emplace(name, std::make_shared<const std::string>(std::move(*text))).first->second;
}

void ArtLibrary::CheckOnce(const std::string& key, const std::string& svg) {
    if (!rasterize) return;
    if (auto it = checked.find(key); it != checked.end() && it->second == svg) return;
    std::string error;
    if (!CheckSvg(svg, &error)) throw ContentError("art/" + key + ".svg", "drawing", error);
    checked[key] = svg;
}

SpriteRef ArtLibrary::FromFile(const std::string& name, Vec2 size, Vec2 pivot, PictureSpace space) {
    // Many sprites show one file (every wide button): it is read and checked once.
    std::shared_ptr<const std::string> text = File(name);
    return Make(name, [text] { return *text; }, size, pivot, space);
}

SpriteRef ArtLibrary::Sprite(const std::string& name, Vec2 worldSize, Vec2 pivot) {
    return FromFile(name, worldSize, pivot, PictureSpace::World);
}

SpriteRef ArtLibrary::UiSprite(const std::string& name, Vec2 canvasSize, Vec2 pivot) {
    return FromFile(name, canvasSize, pivot, PictureSpace::Canvas);
}

SpriteRef ArtLibrary::FromSvg(const std::string& key, const std::string& svg, Vec2 worldSize, Vec2 pivot) {
    CheckOnce(key, svg);
    return Make(key, [svg] { return svg; }, worldSize, pivot, PictureSpace::World);
}

SpriteRef ArtLibrary::UiFromSvg(const std::string& key, const std::string& svg, Vec2 canvasSize, Vec2 pivot) {
    CheckOnce(key, svg);
    return Make(key, [svg] { return svg; }, canvasSize, pivot, PictureSpace::Canvas);
}

SpriteRef ArtLibrary::Pig(const std::string& pigId, const PigLook& look, bool round, float worldSize) {
    // The look is copied: the SVG text is made from it only when the pig is first shown.
    return Make("pig-" + pigId, [look, round] { return PigSvg(look, round); }, {worldSize, worldSize},
                {0.5f, 0.5f}, PictureSpace::World);
}

}  // namespace oink
