// The art library reads each drawing once however many sprites show it and checks it for the
// rasteriser in the background; what it has checked is never taken for something else (a
// different drawing under a known key), and the first bad drawing asked for is the one named.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness/GameHarness.h"
#include "platform/io/Files.h"
#include "scene/art/ArtLibrary.h"
#include "scene/content/ContentReader.h"

namespace oink {
namespace {

constexpr const char* GOOD = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8"/></svg>)";
constexpr const char* BAD = "<html><p>not a drawing</p></html>";

// What FinishChecks stops start-up with; empty when every drawing passed.
std::string CheckFailure(ArtLibrary& art) {
    // Only ContentError becomes text. Any other exception leaves the function and fails the test
    // that called it.
    try {
        art.FinishChecks();
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

// Gives each test its own temporary folder with an empty art/ inside. The libraries are locals of
// the test bodies, so they are gone before the destructor removes the folder.
class ArtLibraryTest : public ::testing::Test {
protected:
    ArtLibraryTest() : folder(MakeTempFolder("oink-art-test")) {
        std::filesystem::create_directories(std::filesystem::path(folder) / "art");
    }
    ~ArtLibraryTest() override { RemoveFolder(folder); }
    void Write(const std::string& name, const std::string& text) {
        // A failed assertion here marks the test as failed but returns only from Write, so the
        // test body goes on.
        ASSERT_TRUE(Files::WriteAll(Files::Join(folder, "art/" + name + ".svg"), text));
    }
    std::string folder;
};

TEST_F(ArtLibraryTest, OneFileAtTwoSizesIsTwoPicturesOfTheSameDrawing) {
    Write("box", GOOD);
    ArtLibrary art(folder, true);
    const SpriteRef small = art.UiSprite("box", {10.0f, 10.0f});
    const SpriteRef large = art.UiSprite("box", {200.0f, 100.0f}, {0.0f, 0.0f});
    ASSERT_TRUE(small->image && small->image->art && large->image && large->image->art);
    // The size belongs to the picture and the text to the drawing: the two images differ while
    // both give back the same SVG. The last check then shows that an equal request yields the very
    // same sprite.
    EXPECT_NE(small->image, large->image);
    EXPECT_EQ(small->image->art->Svg(), GOOD);
    EXPECT_EQ(large->image->art->Svg(), GOOD);
    EXPECT_EQ(art.UiSprite("box", {10.0f, 10.0f}), small) << "asked again, the same sprite";
}

TEST_F(ArtLibraryTest, AFileThatFailedIsTriedAgainAndStillFails) {
    ArtLibrary art(folder, true);
    // A missing file throws from the request itself, without waiting for FinishChecks.
    EXPECT_THROW((void)art.Sprite("absent", {1.0f, 1.0f}), ContentError);
    EXPECT_THROW((void)art.Sprite("absent", {2.0f, 2.0f}), ContentError) << "a missing file is not remembered as read";
    Write("absent", GOOD);
    EXPECT_NO_THROW((void)art.Sprite("absent", {2.0f, 2.0f})) << "once it is there it is read";
}

// All three requests share the key "made" but differ in width, so none is a plain repeat of an
// earlier sprite. The second brings the text already seen; the third brings other text, and a
// check remembered by key alone would let it pass.
TEST_F(ArtLibraryTest, ADifferentDrawingUnderACheckedKeyIsCheckedItself) {
    ArtLibrary art(folder, true);
    (void)art.UiFromSvg("made", GOOD, {10.0f, 10.0f});
    (void)art.UiFromSvg("made", GOOD, {20.0f, 10.0f});
    (void)art.UiFromSvg("made", BAD, {30.0f, 10.0f});
    const std::string error = CheckFailure(art);
    EXPECT_NE(error.find("art/made.svg"), std::string::npos) << "the bad drawing must stop start-up: " << error;
}

TEST_F(ArtLibraryTest, OfSeveralBadDrawingsTheFirstAskedForIsNamed) {
    // Checked in the background, the failures are reported in the order the scene asked.
    Write("good", GOOD);
    // The three files hold the same bad text, so only the name in the message can tell which one
    // was reported.
    for (const char* name : {"first", "second", "third"}) Write(name, BAD);
    // Background checks may finish in a different order from run to run, so one round could name
    // the right drawing by luck. Each round starts with a new library, which has nothing checked
    // yet.
    for (int round = 0; round < 20; ++round) {
        ArtLibrary art(folder, true);
        for (const char* name : {"good", "first", "second", "third"}) (void)art.Sprite(name, {1.0f, 1.0f});
        const std::string error = CheckFailure(art);
        ASSERT_NE(error.find("art/first.svg"), std::string::npos) << "round " << round << ": " << error;
    }
}

TEST_F(ArtLibraryTest, ADrawingAskedForAfterTheSceneIsBuiltIsCheckedThereAndThen) {
    Write("good", GOOD);
    Write("late", BAD);
    ArtLibrary art(folder, true);
    (void)art.Sprite("good", {1.0f, 1.0f});
    // This call ends the background checks of the scene. From here on a request has to report a
    // bad drawing itself, since no later FinishChecks is made to collect it.
    ASSERT_EQ(CheckFailure(art), "");
    try {
        (void)art.Sprite("late", {1.0f, 1.0f});
        ADD_FAILURE() << "a bad drawing asked for late was let through";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("art/late.svg"), std::string::npos) << e.what();
    }
}

TEST_F(ArtLibraryTest, WithoutRasterisingNothingIsCheckedForTheRasteriser) {
    Write("bad", BAD);
    // With false as the second argument the sprite comes back without an image, and the bad text
    // stops neither the request nor FinishChecks.
    ArtLibrary art(folder, false);
    const SpriteRef sprite = art.Sprite("bad", {1.0f, 1.0f});
    EXPECT_EQ(sprite->image, nullptr);
    EXPECT_NO_THROW(art.FinishChecks());
}

}  // namespace
}  // namespace oink
