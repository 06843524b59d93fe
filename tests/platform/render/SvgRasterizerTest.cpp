// Vector art to pixels and pixels to PNG files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/SvgRasterizer.h"

namespace oink {
namespace {

// Two rectangles share a 20 by 10 view box, opaque red on the left and half-transparent blue on
// the right, so sampled pixels reveal position, channel order and alpha. The tests rasterize this
// picture at twice its size, pass bad text and sizes through the same call, and write a solid
// image to disk. A failure is expected as a null image or a false result, with text in the error
// string where that is checked.
const char* const HALF_RED = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">
  <rect x="0" y="0" width="10" height="10" fill="#ff0000"/>
  <rect x="10" y="0" width="10" height="10" fill="#0000ff" fill-opacity="0.5"/>
</svg>)";

// Packs red into the top byte and alpha into the lowest, so a result compares directly with an
// 0xRRGGBBAA literal. At (5, 10) in a 40-wide image the offset is (10 * 40 + 5) * 4 = 1620. The
// point must lie inside the image, as nothing here checks it.
std::uint32_t PixelAt(const SpriteImage& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

TEST(SvgRasterizerTest, ShapesLandAtTheirPlaceScaledToTheAskedSize) {
    std::string error;
    auto image = RasterizeSvg(HALF_RED, 40, 20, &error);
    ASSERT_NE(image, nullptr) << error;
    EXPECT_EQ(image->width, 40);
    EXPECT_EQ(image->height, 20);
    EXPECT_EQ(image->rgba.size(), 40u * 20u * 4u);
    EXPECT_EQ(PixelAt(*image, 5, 10), 0xff0000ffu);
    const std::uint32_t blue = PixelAt(*image, 35, 10);
    // Blue stays at full strength beside an alpha near 128, so the colour bytes are not multiplied
    // by alpha.
    EXPECT_EQ(blue >> 8, 0x0000ffu);
    EXPECT_NEAR(static_cast<int>(blue & 0xff), 128, 2) << "half opacity";

    auto again = RasterizeSvg(HALF_RED, 40, 20);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->id, 0u);
    EXPECT_NE(again->id, image->id) << "every image gets its own id";
}

TEST(SvgRasterizerTest, BadTextAndBadSizesAreReported) {
    struct Case {
        const char* what;
        const char* svg;
        int w, h;
    };
    for (const Case& c : {Case{"not svg", "hello", 10, 10}, Case{"zero width", HALF_RED, 0, 10},
                          Case{"negative height", HALF_RED, 10, -1}, Case{"empty", "", 10, 10}}) {
        std::string error;
        EXPECT_EQ(RasterizeSvg(c.svg, c.w, c.h, &error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(SvgRasterizerTest, SavePngWritesAPngFileOrSaysWhyNot) {
    auto image = MakeSolidImage(4, 3, 0x11223344u);
    const std::string path = (std::filesystem::temp_directory_path() / "oink_svg_test.png").string();
    std::string error;
    ASSERT_TRUE(SavePng(*image, path, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // A PNG signature has one non-letter byte before its name, hence the offset of 1.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::remove(path.c_str());

    EXPECT_FALSE(SavePng(*image, "/nonexistent-folder/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;
    SpriteImage empty;
    EXPECT_FALSE(SavePng(empty, path, &error));
}

}  // namespace
}  // namespace oink
