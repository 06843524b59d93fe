// A picture and how it sits in the world: its size in world units and its pivot. The pixels are
// optional: headless runs and tests use sprites with a size but no image.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector.h"

namespace oink {

/// What a picture drawn on demand is measured in: world units (drawn through the camera) or
/// canvas units (drawn on a canvas).
enum class PictureSpace : std::uint8_t { World, Canvas };

/// Vector art that a display rasterises when the picture is first shown, at the pixel size it
/// takes there: its size times the camera's pixels per unit or the canvas's scale. It is drawn
/// again only when a change of window changes that size noticeably. The SVG text is made on
/// first use, so pictures never shown cost nothing.
class VectorArt {
public:
    VectorArt(std::function<std::string()> makeSvg, Vec2 size, PictureSpace space)
        : make(std::move(makeSvg)), size(size), space(space) {}
    /// The SVG text (made now if it was not yet).
    [[nodiscard]] const std::string& Svg() const;
    [[nodiscard]] Vec2 Size() const { return size; }
    [[nodiscard]] PictureSpace Space() const { return space; }

private:
    mutable std::function<std::string()> make;
    mutable std::string svg;
    Vec2 size;
    PictureSpace space;
};

/// RGBA pixels, rows from the top, 8 bits a channel (0xAABBGGRR in memory order R, G, B, A).
struct SpriteImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t id = 0;  // unique and non-zero per image, for backends' texture caches
    /// Set for a picture drawn on demand: the display rasterises it and the pixels above stay
    /// empty. Users of the same picture share this image, so it is drawn once for all of them.
    std::shared_ptr<const VectorArt> art;
};

/// A fresh image id (never 0, never repeated in this process).
[[nodiscard]] std::uint64_t NewSpriteImageId();
/// A new image (with a fresh id) from RGBA8 rows `pitch` bytes apart, top row first.
[[nodiscard]] std::shared_ptr<SpriteImage> CopyRgbaPixels(int width, int height, int pitch, const void* pixels);
/// An image of width x height pixels of one colour (0xRRGGBBAA), with a fresh id.
[[nodiscard]] std::shared_ptr<SpriteImage> MakeSolidImage(int width, int height, std::uint32_t rgba);
/// An image (with a fresh id) whose pixels a display draws from the art when it is shown.
[[nodiscard]] std::shared_ptr<SpriteImage> MakeVectorImage(std::shared_ptr<const VectorArt> art);

struct Sprite {
    std::string name;
    Vec2 size{1.0f, 1.0f};      // world units at scale 1
    Vec2 pivot{0.5f, 0.5f};     // 0..1 from the bottom-left
    std::shared_ptr<const SpriteImage> image;  // may be empty
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// How a sprite or image is shaded. Shared: every icon of a pig copies the pig's material.
enum class Material { Normal, Desaturated, Additive };

}  // namespace oink
