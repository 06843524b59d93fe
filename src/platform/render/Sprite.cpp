// Image ids, copies of pixel rows, a solid image for content and tests, and pictures drawn on demand.
#include "platform/render/Sprite.h"

#include <atomic>
#include <cstring>

namespace oink {

std::uint64_t NewSpriteImageId() {
    // Atomic only because images may be made by loaders before the game's thread is the only one.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::shared_ptr<SpriteImage> CopyRgbaPixels(int width, int height, int pitch, const void* pixels) {
    auto image = std::make_shared<SpriteImage>();
    image->width = width;
    image->height = height;
    image->id = NewSpriteImageId();
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    image->rgba.resize(row * static_cast<std::size_t>(height));
    // Rows may be padded in the source: copy them one by one.
    for (int y = 0; y < height; ++y)
        std::memcpy(image->rgba.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch, row);
    return image;
}

std::shared_ptr<SpriteImage> MakeSolidImage(int width, int height, std::uint32_t rgba) {
    auto image = std::make_shared<SpriteImage>();
    if (width <= 0 || height <= 0) return image;
    image->width = width;
    image->height = height;
    image->id = NewSpriteImageId();
    image->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < image->rgba.size(); i += 4) {
        image->rgba[i + 0] = static_cast<std::uint8_t>(rgba >> 24);
        image->rgba[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        image->rgba[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        image->rgba[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return image;
}

}  // namespace oink

namespace oink {

const std::string& VectorArt::Svg() const {
    if (make) {
        svg = make();
        make = nullptr;  // what it captured (a pig's look) is no longer needed
    }
    return svg;
}

std::shared_ptr<SpriteImage> MakeVectorImage(std::shared_ptr<const VectorArt> art) {
    auto image = std::make_shared<SpriteImage>();
    image->id = NewSpriteImageId();
    image->art = std::move(art);
    return image;
}

}  // namespace oink
