// Loading and sharing the game's vector art; the display rasterises it.
#include "scene/art/ArtLibrary.h"

#include <cstdint>
#include <mutex>

#include "platform/core/BackgroundWorker.h"
#include "platform/render/SvgRasterizer.h"
#include "scene/content/ContentReader.h"
#include "scene/content/ContentText.h"
#include "scene/content/PigCatalogueFile.h"

namespace oink {

// The first failing drawing in the order they were asked for, whichever check ends first.
struct ArtLibrary::Checks {
    std::mutex mutex;
    std::uint64_t posted = 0;
    std::uint64_t failedAt = UINT64_MAX;
    std::string file;
    std::string reason;
};

ArtLibrary::ArtLibrary(std::string contentFolder, bool r)
    : folder(std::move(contentFolder)), rasterize(r), checks(std::make_shared<Checks>()) {
    // One thread of its own: the checks must not queue behind the sounds being made.
    if (rasterize) checker = std::make_unique<BackgroundWorker>(1);
}

ArtLibrary::~ArtLibrary() = default;

void ArtLibrary::Check(std::string file, std::shared_ptr<const std::string> svg) {
    if (checksFinished) {
        // Asked for after the scene was built: nobody waits for a background verdict any more.
        std::string error;
        if (!CheckSvg(*svg, &error)) throw ContentError(file, "drawing", error);
        return;
    }
    const std::uint64_t order = checks->posted++;
    checker->Post([c = checks, order, file = std::move(file), svg = std::move(svg)] {
        std::string error;
        if (CheckSvg(*svg, &error)) return;
        std::lock_guard lock(c->mutex);
        if (order >= c->failedAt) return;
        c->failedAt = order;
        c->file = file;
        c->reason = error;
    });
}

void ArtLibrary::FinishChecks() {
    checksFinished = true;
    if (checker) checker->Drain();
    std::lock_guard lock(checks->mutex);
    if (checks->failedAt != UINT64_MAX) throw ContentError(checks->file, "drawing", checks->reason);
}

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
    // The art folder's check at load has read it within the same limit.
    auto shared = std::make_shared<const std::string>(
        ReadContentText(folder, relative, ContentLimits::SVG_BYTES, "a drawing"));
    // Checked at start-up, drawn later: a picture that cannot be drawn stops start-up, not a frame.
    if (rasterize) Check(relative, shared);
    return files.emplace(name, std::move(shared)).first->second;
}

void ArtLibrary::CheckOnce(const std::string& key, const std::string& svg) {
    if (!rasterize) return;
    if (auto it = checked.find(key); it != checked.end() && it->second == svg) return;
    Check("art/" + key + ".svg", std::make_shared<const std::string>(svg));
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
