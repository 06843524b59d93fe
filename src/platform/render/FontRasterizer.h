// Text to pixels with one TrueType font (SDL_ttf inside). Keeps one font object per pixel size
// and a bounded cache of rendered strings, so a label that does not change costs a lookup.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/TextLayout.h"

namespace oink {

class FontRasterizer final : public TextRasterizer {
public:
    /// Rendered strings kept between frames; the least recently used go first.
    static constexpr std::size_t MAX_CACHED_TEXTS = 256;

    /// The font file to use: fontPath if given, else $OINKAHOY_FONT, else fontconfig's match for
    /// "DejaVu Sans:bold", else Debian's fonts-dejavu-core paths. Empty with error filled in when
    /// none exists (a given path or $OINKAHOY_FONT that does not exist is an error, not skipped).
    [[nodiscard]] static std::string FindFontFile(const std::string& fontPath, std::string* error);
    /// Loads the font file; nullptr with error filled in when it cannot be read or is not a font.
    [[nodiscard]] static std::unique_ptr<FontRasterizer> Open(const std::string& path, std::string* error);

    ~FontRasterizer() override;
    FontRasterizer(const FontRasterizer&) = delete;
    FontRasterizer& operator=(const FontRasterizer&) = delete;

    int Ascent(int px) override;
    int Descent(int px) override;
    int LineSkip(int px) override;
    int Width(std::string_view utf8, int px) override;
    const SpriteImage* Render(std::string_view utf8, int px, int outlinePx) override;
    void EndFrame() override;

    [[nodiscard]] std::size_t CachedTexts() const;
    [[nodiscard]] const std::string& Path() const;

private:
    struct Impl;
    explicit FontRasterizer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

}  // namespace oink
