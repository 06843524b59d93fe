// Only web links leave the game; anything else could start a program or open a local file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/LinkOpener.h"
#include "platform/io/Log.h"

namespace oink {
namespace {

// Checks the filter that decides which links may be opened, first through IsWebLink alone and then
// through the desktop and recording openers. A link needs an http or https scheme, in either case,
// and something after the slashes; spaces, quotes, backslashes and control characters rule it out.
// The desktop opener is handed only links it must refuse, so the test opens nothing on the
// machine.
TEST(LinkOpener, OnlyPlainWebLinksAreAccepted) {
    struct Case {
        std::string url;
        bool web;
    };
    // The last case gives its length, 22, to keep the NUL and the x behind it; without the length
    // the string would end after 20 characters and be an acceptable link.
    const Case cases[] = {
        {"https://example.com/credits", true},
        {"HTTP://Example.com", true},
        {"http://example.com/a?b=c&d=%20", true},
        {"https://", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\"quoted\"", false},
        {"https://example.com\\share", false},
        {"https://example.com/\n--flag", false},
        {"https://example.com/\x7F", false},
        {std::string("https://example.com/\0x", 22), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsWebLink(c.url), c.web) << c.url;
}

TEST(LinkOpener, RefusedLinksNeverReachTheDesktop) {
    DesktopLinkOpener desktop;
    LogCapture log;
    EXPECT_FALSE(desktop.Open("file:///etc/passwd"));
    EXPECT_FALSE(desktop.Open("javascript:alert(1)\nsecond line"));
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("refused"));
    EXPECT_EQ(log.Lines()[1].find('\n'), std::string::npos) << "a link cannot split the log line";

    RecordingLinkOpener recorder;
    EXPECT_FALSE(recorder.Open("file:///etc/passwd"));
    EXPECT_TRUE(recorder.Open("https://example.com"));
    EXPECT_EQ(recorder.Opened(), std::vector<std::string>{"https://example.com"});
}

}  // namespace
}  // namespace oink
