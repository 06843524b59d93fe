// Rich-text runs, wrapping and alignment, measured with a fake monospaced font.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/TextLayout.h"

namespace oink {
namespace {

// Every character is half the size wide; ascent 0.8, descent 0.2, line skip 1.2 of the size.
class MonoMetrics final : public TextMetrics {
public:
    int Ascent(int px) override { return px * 8 / 10; }
    int Descent(int px) override { return px * 2 / 10; }
    int LineSkip(int px) override { return px * 12 / 10; }
    int Width(std::string_view utf8, int px) override { return static_cast<int>(utf8.size()) * px / 2; }
};

struct Laid {
    std::string text;
    int px;
    float x, top;
};

std::vector<Laid> Lay(std::string_view text, float basePx, float unitPx, float w, float h, TextAlign align,
                      bool rich = true, bool wrap = true) {
    MonoMetrics metrics;
    TextLayout layout;
    layout.Build(text, rich, basePx, unitPx, w, h, align, metrics, wrap);
    std::vector<Laid> out;
    for (const TextRun& r : layout.Runs())
        out.push_back({std::string(text.substr(r.begin, r.length)), r.px, r.x, r.top});
    return out;
}

void ExpectRuns(const std::vector<Laid>& got, const std::vector<Laid>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, want[i].text) << what << " run " << i;
        EXPECT_EQ(got[i].px, want[i].px) << what << " run " << i;
        EXPECT_NEAR(got[i].x, want[i].x, 0.01f) << what << " run " << i;
        EXPECT_NEAR(got[i].top, want[i].top, 0.01f) << what << " run " << i;
    }
}

TEST(TextLayoutTest, TagsShapeRunsOfSizeAndOffset) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<Laid> runs;
    };
    // Base size 20 px, 2 px per canvas unit, top-left in a wide box: baseline at the tallest ascent.
    const Case cases[] = {
        {"plain", "score", {{"score", 20, 0, 0}}},
        {"percent size", "x<size=50%>yy</size>z", {{"x", 20, 0, 0}, {"yy", 10, 10, 8}, {"z", 20, 20, 0}}},
        {"absolute size in canvas units", "<size=20>A</size>b", {{"A", 40, 0, 0}, {"b", 20, 20, 16}}},
        {"vertical offset in canvas units", "a<voffset=5>b</voffset>", {{"a", 20, 0, 0}, {"b", 20, 10, -10}}},
        {"nested", "<size=200%>a<voffset=2>b</voffset>c</size>d",
         {{"a", 40, 0, 0}, {"b", 40, 20, -4}, {"c", 40, 40, 0}, {"d", 20, 60, 16}}},
        {"unknown tags stay as text", "<b>hi</b>", {{"<b>hi</b>", 20, 0, 0}}},
        {"a stray closing tag is harmless", "</size>ok", {{"ok", 20, 0, 0}}},
    };
    for (const Case& c : cases) ExpectRuns(Lay(c.text, 20, 2, 1000, 100, TextAlign::TopLeft), c.runs, c.name);
}

TEST(TextLayoutTest, WithoutRichTextTagsAreText) {
    ExpectRuns(Lay("<size=50%>a", 20, 1, 1000, 100, TextAlign::TopLeft, false), {{"<size=50%>a", 20, 0, 0}},
               "plain label");
}

TEST(TextLayoutTest, LinesWrapAtSpacesAndBreakAtNewlines) {
    // 10 px a character: "aaa bbb" is 70 px, so a 75 px box holds two words a line.
    ExpectRuns(Lay("aaa bbb ccc\nd", 20, 1, 75, 200, TextAlign::TopLeft),
               {{"aaa bbb", 20, 0, 0}, {"ccc", 20, 0, 24}, {"d", 20, 0, 48}}, "wrapped");
    ExpectRuns(Lay("longword x", 20, 1, 30, 200, TextAlign::TopLeft), {{"longword", 20, 0, 0}, {"x", 20, 0, 24}},
               "a word longer than the box keeps its own line");
    // Unwrapped, a line too long for its column runs out of the box, still aligned to its edge.
    ExpectRuns(Lay("aaa bbb\nc", 20, 1, 50, 200, TextAlign::TopRight, true, false),
               {{"aaa bbb", 20, -20, 0}, {"c", 20, 40, 24}}, "unwrapped");
}

TEST(TextLayoutTest, AlignmentPlacesTheBlockInItsBox) {
    // "ab" is 20 px wide and one line is 20 px tall (ascent 16 + descent 4) in a 100 x 50 box.
    struct Case {
        TextAlign align;
        float x, top;
    };
    for (const Case& c : {Case{TextAlign::TopLeft, 0, 0}, Case{TextAlign::Center, 40, 15},
                          Case{TextAlign::BottomRight, 80, 30}, Case{TextAlign::Top, 40, 0},
                          Case{TextAlign::Left, 0, 15}}) {
        ExpectRuns(Lay("ab", 20, 1, 100, 50, c.align), {{"ab", 20, c.x, c.top}}, "alignment");
    }
    // Each line of a centred block is centred on its own.
    ExpectRuns(Lay("abcd\nab", 20, 1, 100, 100, TextAlign::Top), {{"abcd", 20, 30, 0}, {"ab", 20, 40, 24}},
               "centred lines");
}

}  // namespace
}  // namespace oink
