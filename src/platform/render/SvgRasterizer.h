// Vector art to pixels: SVG text (shapes, paths, gradients; no text or filters) rasterised at a
// size in pixels. Used by content loading; backends then upload the pixels.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Sprite.h"

namespace oink {

/// nullptr with error filled in when the text cannot be parsed or the size is not positive.
[[nodiscard]] std::shared_ptr<SpriteImage> RasterizeSvg(std::string_view svg, int widthPx, int heightPx,
                                                        std::string* error = nullptr);
/// True if the text is SVG the rasteriser reads (checked by drawing it a few pixels large); false
/// with error filled in otherwise.
[[nodiscard]] bool CheckSvg(std::string_view svg, std::string* error = nullptr);
/// Writes an image as a PNG file; false with error filled in on failure.
[[nodiscard]] bool SavePng(const SpriteImage& image, const std::string& path, std::string* error = nullptr);

}  // namespace oink
