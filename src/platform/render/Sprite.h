// A picture and how it sits in the world: its size in world units and its pivot. The pixels are
// optional: headless runs and tests use sprites with a size but no image.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector.h"

namespace oink {

/// RGBA pixels, rows from the top, 8 bits a channel (0xAABBGGRR in memory order R, G, B, A).
struct SpriteImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t id = 0;  // unique and non-zero per image, for backends' texture caches
};

/// A fresh image id (never 0, never repeated in this process).
[[nodiscard]] std::uint64_t NewSpriteImageId();
/// A new image (with a fresh id) from RGBA8 rows `pitch` bytes apart, top row first.
[[nodiscard]] std::shared_ptr<SpriteImage> CopyRgbaPixels(int width, int height, int pitch, const void* pixels);
/// An image of width x height pixels of one colour (0xRRGGBBAA), with a fresh id.
[[nodiscard]] std::shared_ptr<SpriteImage> MakeSolidImage(int width, int height, std::uint32_t rgba);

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
