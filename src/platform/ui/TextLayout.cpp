// Rich-text layout. Tags that are not understood stay in the text as written, so a typo shows on
// screen instead of silently eating a word.
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/math/CharConv.h"

namespace oink {

namespace {

// Parses a number with an optional unit suffix ("50", "-12.5", "80%", "0.5em").
bool ParseValue(std::string_view s, float& value, std::string_view& unit) {
    // The number is the longest leading run of digits, dots and signs, and the rest is the unit:
    // "-12.5em" gives -12.5 and "em". The scan does not check the order of characters, so a run
    // such as "1-2" goes to ParseWhole to judge.
    std::size_t end = 0;
    while (end < s.size() && (std::isdigit(static_cast<unsigned char>(s[end])) != 0 || s[end] == '.' || s[end] == '-' ||
                              s[end] == '+'))
        ++end;
    if (end == 0) return false;
    std::string_view number = s.substr(0, end);
    if (number.front() == '+') number.remove_prefix(1);
    if (!ParseWhole(number, value)) return false;
    unit = s.substr(end);
    return unit.empty() || unit == "%" || unit == "em" || unit == "px";
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

// Cuts the text into words, runs of spaces and newlines, each with the size and offset in force
// where it stands. Pieces hold positions in the text, not copies, and their widths stay 0 until
// Place measures them.
void TextLayout::Split(std::string_view text, bool richText, float basePx, float unitPx) {
    pieces.clear();
    sizeStack.clear();
    offsetStack.clear();
    const int base = std::max(1, static_cast<int>(std::lround(basePx)));
    int px = base;
    float voffset = 0.0f;
    std::size_t i = 0;
    // Reads px and voffset by reference, so a call uses the style of that moment.
    auto addText = [&](std::size_t from, std::size_t to) {
        // Words and runs of spaces become separate pieces so that lines can break between them.
        std::size_t j = from;
        while (j < to) {
            if (text[j] == '\n') {
                pieces.push_back({j, 1, px, voffset, 0.0f, false, true});
                ++j;
                continue;
            }
            const bool space = text[j] == ' ';
            std::size_t k = j;
            while (k < to && text[k] != '\n' && (text[k] == ' ') == space) ++k;
            pieces.push_back({j, k - j, px, voffset, 0.0f, space, false});
            j = k;
        }
    };
    // Start of the text not yet turned into pieces. Only an understood tag moves it on, which is
    // how an unknown tag stays visible.
    std::size_t textStart = 0;
    while (i < text.size()) {
        if (!richText || text[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i);
        // With no '>' left there can be no more tags, and the rest is added as plain text after
        // the loop.
        if (close == std::string_view::npos) break;
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        float value = 0.0f;
        std::string_view unit;
        enum class Tag { None, CloseSize, CloseOffset, Size, Offset } kind = Tag::None;
        if (tag == "/size") {
            kind = Tag::CloseSize;
        } else if (tag == "/voffset") {
            kind = Tag::CloseOffset;
        } else if (StartsWith(tag, "size=") && ParseValue(tag.substr(5), value, unit)) {
            kind = Tag::Size;
        } else if (StartsWith(tag, "voffset=") && ParseValue(tag.substr(8), value, unit) && unit != "%") {
            kind = Tag::Offset;
        }
        // This has to run before the switch below, which changes the style for the text after the
        // tag.
        if (kind != Tag::None) {
            // The text before the tag keeps the style it was written in.
            addText(textStart, i);
            textStart = close + 1;
        }
        switch (kind) {
            case Tag::CloseSize:
                // A closing tag with nothing open still disappears from the text but changes no
                // style.
                if (!sizeStack.empty()) {
                    px = sizeStack.back();
                    sizeStack.pop_back();
                }
                break;
            case Tag::CloseOffset:
                if (!offsetStack.empty()) {
                    voffset = offsetStack.back();
                    offsetStack.pop_back();
                }
                break;
            case Tag::Size: {
                // Sizes nest. With a base of 40 and unitPx 2, "50%" gives 20, "2em" inside it
                // gives 40, and a plain "30" gives 60. A percentage refers to the base size, em to
                // the size around the tag.
                sizeStack.push_back(px);
                float next = value * unitPx;
                if (unit == "%") next = static_cast<float>(base) * value / 100.0f;
                if (unit == "em") next = static_cast<float>(px) * value;
                px = std::max(1, static_cast<int>(std::lround(next)));
                break;
            }
            case Tag::Offset:
                offsetStack.push_back(voffset);
                voffset = unit == "em" ? static_cast<float>(px) * value : value * unitPx;
                break;
            case Tag::None:
                break;
        }
        i = close + 1;
    }
    addText(textStart, text.size());
}

// Measures the pieces, breaks them into lines, measures the joined runs again, then aligns. The
// text must be the one Split was given, since pieces index into it.
void TextLayout::Place(std::string_view text, float boxWidth, float boxHeight, TextAlign align, TextMetrics& metrics,
                       int basePx, bool wrapLines) {
    for (Piece& p : pieces)
        if (!p.newline) p.width = static_cast<float>(metrics.Width(text.substr(p.begin, p.length), p.px));

    runs.clear();
    runOffsets.clear();
    lines.clear();
    const bool wrap = wrapLines && boxWidth > 0.0f;
    Line line{0, 0, 0.0f, 0, 0, 0};
    float pendingSpace = 0.0f;  // spaces are placed only once a word follows them on the line
    std::size_t pendingFrom = 0, pendingCount = 0;

    auto append = [&](const Piece& p) {
        // Pieces join only if they touch in the text and share a style, so a removed tag always
        // separates runs. The runCount test keeps a new line from extending the last run of the
        // line before.
        if (!runs.empty() && line.runCount > 0) {
            TextRun& last = runs.back();
            if (last.px == p.px && runOffsets.back() == p.voffset && last.begin + last.length == p.begin) {
                last.length += p.length;
                last.width += p.width;
                line.width += p.width;
                return;
            }
        }
        runs.push_back({p.begin, p.length, p.px, line.width, 0.0f, p.width});
        // runOffsets runs parallel to runs: both grow together, and the last step reads them by
        // the same index.
        runOffsets.push_back(p.voffset);
        ++line.runCount;
        line.width += p.width;
    };
    auto finishLine = [&](int emptyPx) {
        line.ascent = line.descent = line.skip = 0;
        for (std::size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
            line.ascent = std::max(line.ascent, metrics.Ascent(runs[r].px));
            line.descent = std::max(line.descent, metrics.Descent(runs[r].px));
            line.skip = std::max(line.skip, metrics.LineSkip(runs[r].px));
        }
        // A blank line has no runs to take its height from, so it gets that of the size passed in.
        if (line.runCount == 0) {
            line.ascent = metrics.Ascent(emptyPx);
            line.descent = metrics.Descent(emptyPx);
            line.skip = metrics.LineSkip(emptyPx);
        }
        lines.push_back(line);
        line = {runs.size(), 0, 0.0f, 0, 0, 0};
        pendingSpace = 0.0f;
        pendingCount = 0;
    };

    int lastPx = basePx;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        lastPx = p.px;
        if (p.newline) {
            finishLine(p.px);
            continue;
        }
        if (p.space) {
            if (pendingCount == 0) pendingFrom = i;
            ++pendingCount;
            pendingSpace += p.width;
            continue;
        }
        // A word wider than the box stays whole on its own line, because an empty line never
        // breaks. With a box of 100, a line of 60 and a space of 5, a word of 35 fits and one of
        // 36 wraps; the half pixel absorbs rounding.
        if (wrap && line.runCount > 0 && line.width + pendingSpace + p.width > boxWidth + 0.5f) {
            finishLine(p.px);  // the spaces before the word vanish at the break
        }
        for (std::size_t s = pendingFrom; s < pendingFrom + pendingCount; ++s) append(pieces[s]);
        pendingSpace = 0.0f;
        pendingCount = 0;
        append(p);
    }
    // Closes the last line even for empty text, so there is at least one. Spaces still pending are
    // dropped and do not shift centred or right-aligned text.
    finishLine(lastPx);

    // Runs were measured piece by piece; a joined run is measured whole (kerning across pieces).
    for (Line& l : lines) {
        // Only positions and widths change here; the line breaks chosen from the piece widths
        // stand.
        l.width = 0.0f;
        for (std::size_t r = l.firstRun; r < l.firstRun + l.runCount; ++r) {
            TextRun& run = runs[r];
            run.x = l.width;
            run.width = static_cast<float>(metrics.Width(text.substr(run.begin, run.length), run.px));
            l.width += run.width;
        }
    }

    // The last line counts without its line gap. Two lines with skip 24, ascent 16 and descent 4
    // total 24 + 20 = 44, so in a box 100 high the middle row starts at 28.
    float total = 0.0f;
    for (std::size_t n = 0; n < lines.size(); ++n)
        total += n + 1 < lines.size() ? static_cast<float>(lines[n].skip)
                                      : static_cast<float>(lines[n].ascent + lines[n].descent);
    // The alignment's value counts row by row, three to a row: 5 is column 2, row 1, the middle
    // right.
    const int column = static_cast<int>(align) % 3;  // left, centre, right
    const int row = static_cast<int>(align) / 3;     // top, middle, bottom
    // Text taller than the box makes y negative for middle and bottom, so it sticks out at the
    // top.
    float y = row == 0 ? 0.0f : row == 1 ? 0.5f * (boxHeight - total) : boxHeight - total;
    for (const Line& l : lines) {
        const float x = column == 0 ? 0.0f : column == 1 ? 0.5f * (boxWidth - l.width) : boxWidth - l.width;
        const float baseline = y + static_cast<float>(l.ascent);
        for (std::size_t r = l.firstRun; r < l.firstRun + l.runCount; ++r) {
            runs[r].x += x;
            // Runs of a line share its baseline. With a line ascent of 30, a run of ascent 20
            // starts 10 below the line's top, and a positive offset raises it.
            runs[r].top = baseline - static_cast<float>(metrics.Ascent(runs[r].px)) - runOffsets[r];
        }
        y += static_cast<float>(l.skip);
    }
}

void TextLayout::Build(std::string_view text, bool richText, float basePx, float unitPx, float boxWidth,
                       float boxHeight, TextAlign align, TextMetrics& metrics, bool wrapLines) {
    // Split must come first, as Place works on its pieces. The base size passed on is rounded just
    // as Split rounds it, so empty text gets the same height as unstyled text.
    Split(text, richText, basePx, unitPx);
    Place(text, boxWidth, boxHeight, align, metrics, std::max(1, static_cast<int>(std::lround(basePx))), wrapLines);
}

}  // namespace oink
