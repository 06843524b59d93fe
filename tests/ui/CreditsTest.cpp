// The credits as content: every link a web link or unset, every entry's link a setting that
// exists, the game's own link names present, and the game's own file true to what it is built on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "scene/content/ContentCopy.h"
#include "scene/content/ContentReader.h"
#include "scene/content/CreditsFile.h"

namespace oink {
namespace {

// Gives the reader's message when it refuses the text and an empty string when it accepts it. Only
// ContentError is caught, so an exception of another type still fails the test that called this.
std::string CreditsError(const std::string& text) {
    try {
        (void)ReadCredits(ContentNode::FromText("text/credits.json", text));
        return "";
    } catch (const ContentError& e) {
        return e.what();
    }
}

TEST(CreditsContent, LinksThatCouldLeaveTheBrowserOrNameNothingAreRefused) {
    // A fragment without its outer braces: each case puts its own links object in front. Its entry
    // refers to the link "maker", so that name must be among the links for the file to load.
    const std::string entries = R"("entries":[{"title":"Oink Ahoy","text":"A game.","link":"maker"}])";
    // The first three cases fail on the value of a link, the last on a missing name, though its
    // empty maker is allowed. The javascript case needs the j delimiter, because the )" after
    // alert(1 would end a plain raw string early.
    const struct {
        const char* links;
        const char* reason;
    } cases[] = {
        {R"({"maker":"file:///etc/passwd","privacyPolicy":""})", "links.maker: is not a web link"},
        {R"({"maker":"https://example.org/a b","privacyPolicy":""})", "links.maker: is not a web link"},
        {R"j({"maker":"javascript:alert(1)","privacyPolicy":""})j", "links.maker: is not a web link"},
        {R"({"maker":""})", "needs the link \"privacyPolicy\""},
    };
    for (const auto& c : cases) {
        const std::string error = CreditsError(std::string(R"({"links":)") + c.links + "," + entries + "}");
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.links << " gave: " << error;
    }
    // The entry asks for "web" while only maker and privacyPolicy are defined, so the error names
    // the entry and not the links.
    EXPECT_NE(CreditsError(R"({"links":{"maker":"","privacyPolicy":""},"entries":[{"title":"A","text":"B","link":"web"}]})")
                  .find("entries[0].link: names no link"),
              std::string::npos);
    EXPECT_NE(CreditsError(R"({"links":{"maker":"","privacyPolicy":""},"entries":[{"title":"","text":"B"}]})")
                  .find("entries[0].title: must not be empty"),
              std::string::npos);
    // The same entries with a proper https link and an empty privacy policy load without error,
    // which shows that the refusals above come from the links and not from the rest of the text.
    EXPECT_EQ(CreditsError(R"({"links":{"maker":"https://example.org/","privacyPolicy":""},)" + entries + "}"), "");
}

TEST(CreditsContent, TheGamesCreditsNameEveryLibraryAndTheFontWithTheirLicences) {
    ContentCopy copy;
    const Credits credits = ReadCredits(ContentNode::LoadFile(copy.folder, "text/credits.json"));
    // The titles must match an entry exactly, while the licence is looked for as a part of the
    // entry's text, so "zlib" also matches a longer wording.
    const struct {
        const char* title;
        const char* licence;
    } built[] = {
        {"SDL 2", "zlib"},         {"SDL_image 2", "zlib"}, {"SDL_ttf 2", "zlib"},
        {"Box2D", "MIT"},          {"JSON for Modern C++", "MIT"},
        {"DejaVu Sans", "Bitstream Vera"},
    };
    for (const auto& b : built) {
        const auto it = std::find_if(credits.entries.begin(), credits.entries.end(),
                                     [&](const CreditsEntry& e) { return e.title == b.title; });
        // Has to stop the test, since the lines below dereference the iterator.
        ASSERT_NE(it, credits.entries.end()) << b.title;
        EXPECT_NE(it->licence.find(b.licence), std::string::npos) << b.title;
        // The entry holds only the name of a link; Link turns it into the address, and an empty
        // result would mean an unset one.
        EXPECT_FALSE(credits.Link(it->link).empty()) << b.title << " links to its home";
    }
    EXPECT_EQ(credits.entries.front().title, "Oink Ahoy");
}

}  // namespace
}  // namespace oink
