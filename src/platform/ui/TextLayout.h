// Rich-text layout for labels: the <size=N>, <size=N%> and <voffset=N> tags (nested, with their
// closing tags) split a text into runs of one size and vertical offset; runs are wrapped at
// spaces to the label's width, broken at newlines and aligned in its box. Works in pixels,
// through a TextMetrics so it can be tested without a font.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace oink {

/// Font measures at a size in whole pixels.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    /// Height above the baseline, pixels.
    [[nodiscard]] virtual int Ascent(int px) = 0;
    /// Depth below the baseline, pixels, positive.
    [[nodiscard]] virtual int Descent(int px) = 0;
    /// Distance from one baseline to the next.
    [[nodiscard]] virtual int LineSkip(int px) = 0;
    /// Advance width of UTF-8 text on one line.
    [[nodiscard]] virtual int Width(std::string_view utf8, int px) = 0;
};

/// A font that also draws: white glyphs on clear, so a backend can tint them. The image's top
/// is the ascent line. With outlinePx > 0 the image is the glyphs grown by that many pixels (the
/// outline to draw under the text), outlinePx larger on every side. The image stays valid until
/// the end of the frame.
class TextRasterizer : public TextMetrics {
public:
    [[nodiscard]] virtual const SpriteImage* Render(std::string_view utf8, int px, int outlinePx) = 0;
    /// Called once a frame after drawing: caches may drop what was not used lately.
    virtual void EndFrame() {}
};

struct TextRun {
    std::size_t begin = 0;   // into the laid-out text
    std::size_t length = 0;
    int px = 0;              // font size
    float x = 0.0f;          // left edge, pixels from the box's left
    float top = 0.0f;        // ascent line, pixels down from the box's top (vertical offset applied)
    float width = 0.0f;
};

class TextLayout {
public:
    /// Lays out text in a box of boxWidth x boxHeight pixels. basePx is the label's font size in
    /// pixels; unitPx the pixels per canvas unit, for the sizes and offsets in tags. A box width
    /// of 0 or less does not wrap, nor does wrapLines false (the box still aligns the lines).
    void Build(std::string_view text, bool richText, float basePx, float unitPx, float boxWidth, float boxHeight,
               TextAlign align, TextMetrics& metrics, bool wrapLines = true);
    [[nodiscard]] const std::vector<TextRun>& Runs() const { return runs; }

private:
    struct Piece {
        std::size_t begin, length;
        int px;
        float voffset;
        float width;
        bool space;
        bool newline;
    };
    struct Line {
        std::size_t firstRun, runCount;
        float width;
        int ascent, descent, skip;
    };
    void Split(std::string_view text, bool richText, float basePx, float unitPx);
    void Place(std::string_view text, float boxWidth, float boxHeight, TextAlign align, TextMetrics& metrics, int basePx,
               bool wrapLines);

    std::vector<Piece> pieces;
    std::vector<float> runOffsets;  // vertical offset of each run, parallel to runs
    std::vector<Line> lines;
    std::vector<TextRun> runs;
    std::vector<int> sizeStack;
    std::vector<float> offsetStack;
};

}  // namespace oink
