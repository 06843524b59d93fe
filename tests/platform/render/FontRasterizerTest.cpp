// Finding the font, rendering strings and keeping the text cache bounded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/render/FontRasterizer.h"

namespace oink {
namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value clears the variable. The old value is copied into a string first, because
    // setenv may invalidate the pointer that getenv returned.
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) saved = old, had = true;
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    // The flag tells a variable that was unset from one that was set but empty, so each goes back
    // as it was.
    ~ScopedEnv() { had ? setenv(name, saved.c_str(), 1) : unsetenv(name); }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* name;
    std::string saved;
    bool had = false;
};

// A fatal assertion cannot be used in a function that returns a value, so failures are only
// recorded here and callers assert that the font is not null.
std::unique_ptr<FontRasterizer> OpenDefault() {
    std::string error;
    const std::string path = FontRasterizer::FindFontFile({}, &error);
    EXPECT_FALSE(path.empty()) << error;
    auto font = FontRasterizer::Open(path, &error);
    EXPECT_NE(font, nullptr) << error;
    return font;
}

TEST(FontRasterizerTest, TheFontComesFromTheSettingThenTheSystem) {
    std::string error;
    {
        ScopedEnv env("OINKAHOY_FONT", nullptr);
        const std::string found = FontRasterizer::FindFontFile({}, &error);
        ASSERT_FALSE(found.empty()) << error;
        // Nested inside the first guard: it is destroyed first and clears the variable again, then
        // the outer one restores the value from before the test.
        ScopedEnv chosen("OINKAHOY_FONT", found.c_str());
        EXPECT_EQ(FontRasterizer::FindFontFile({}, &error), found);
    }
    {
        ScopedEnv env("OINKAHOY_FONT", "/no/such/font.ttf");
        EXPECT_TRUE(FontRasterizer::FindFontFile({}, &error).empty()) << "a wrong setting is not skipped";
        EXPECT_NE(error.find("OINKAHOY_FONT"), std::string::npos) << error;
    }
    EXPECT_EQ(FontRasterizer::Open("/no/such/font.ttf", &error), nullptr);
    EXPECT_EQ(FontRasterizer::Open("/etc/hostname", &error), nullptr) << "not a font";
    EXPECT_NE(error.find("/etc/hostname"), std::string::npos) << error;
}

TEST(FontRasterizerTest, StringsRenderOnceAndComeFromTheCacheAfterwards) {
    auto font = OpenDefault();
    ASSERT_NE(font, nullptr);
    const SpriteImage* a = font->Render("42", 30, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->height, font->Ascent(30) + font->Descent(30));
    EXPECT_NEAR(a->width, font->Width("42", 30), 2);
    // The same address, not just an equal picture, shows that the string was not rendered twice.
    EXPECT_EQ(font->Render("42", 30, 0), a);
    const SpriteImage* outlined = font->Render("42", 30, 3);
    ASSERT_NE(outlined, nullptr);
    EXPECT_EQ(outlined->width, a->width + 6) << "the outline grows the image on both sides";
    EXPECT_GT(font->Width("42", 60), font->Width("42", 30));
    EXPECT_EQ(font->Render("   ", 30, 0), nullptr) << "nothing to draw";
}

TEST(FontRasterizerTest, TheTextCacheStaysBounded) {
    auto font = OpenDefault();
    ASSERT_NE(font, nullptr);
    const SpriteImage* kept = nullptr;
    // Two strings are asked for in each frame, one constant and one never seen before, so 1000
    // frames bring far more texts than may be kept.
    for (int i = 0; i < 1000; ++i) {
        kept = font->Render("kept", 20, 0);  // used every frame
        (void)font->Render(std::to_string(i), 20, 0);  // a counter that changes every frame
        font->EndFrame();
        // The two extra places match the two strings rendered per frame.
        ASSERT_LE(font->CachedTexts(), FontRasterizer::MAX_CACHED_TEXTS + 2);
    }
    // The pointer from the last pass must still be valid after EndFrame.
    EXPECT_EQ(font->Render("kept", 20, 0), kept) << "what is in use is never dropped";
}

}  // namespace
}  // namespace oink
