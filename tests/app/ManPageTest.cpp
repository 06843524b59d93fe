// The manual page's options come from the --help text: its layout is read strictly, so a line
// the page would lose or garble stops the build instead.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/ManPage.h"
#include "app/Options.h"

namespace oink {
namespace {

// The expected string is the whole output, so a lost line, a wrong join or a stray blank fails
// here. The "usage:" line above the first option leaves no trace in it.
TEST(ManPage, OptionsBecomeTaggedParagraphsWithTheirArgumentsAndLists) {
    // The sample holds one of each layout: an option without an argument, one with, a description
    // that wraps, and a list whose second item wraps too. Indentation tells them apart: 2 spaces
    // start an option, 22 go on with its description, 24 start a list item and 26 go on with that
    // item. The last option is so long that its description starts at column 24 instead of 22,
    // with the two spaces before it as the divider.
    const std::string usage =
        "usage: oinkahoy [options]\n"
        "  --headless          no window; fixed 1/60 s frames\n"
        "  --data-dir DIR      where the save lives (else $OINKAHOY_DATA_DIR,\n"
        "                      else the user's folder)\n"
        "  --show NAME         open a screen, one of:\n"
        "                        pig-select: the pig list\n"
        "                        tutorial-2: the how-to-play window,\n"
        "                          second page\n"
        "  --report-first-frame  print \"first frame\"\n";
    std::string error;
    const std::optional<std::string> roff = ManPageOptions(usage, error);
    ASSERT_TRUE(roff) << error;
    // Wrapped lines are joined with one space. Hyphens are escaped in the bold names but stay
    // plain in prose, as in "how-to-play". The list sits between .RS and .RE, which must close
    // before the next option or that option would be indented with the list.
    EXPECT_EQ(*roff,
              ".TP\n\\fB\\-\\-headless\\fR\nno window; fixed 1/60 s frames\n"
              ".TP\n\\fB\\-\\-data\\-dir\\fR \\fIDIR\\fR\nwhere the save lives (else $OINKAHOY_DATA_DIR, else the user's folder)\n"
              ".TP\n\\fB\\-\\-show\\fR \\fINAME\\fR\nopen a screen, one of:\n"
              ".RS\n.TP\n\\fBpig\\-select\\fR\nthe pig list\n.TP\n\\fBtutorial\\-2\\fR\nthe how-to-play window, second page\n.RE\n"
              ".TP\n\\fB\\-\\-report\\-first\\-frame\\fR\nprint \"first frame\"\n");
}

TEST(ManPage, TextCannotBecomeARoffRequestOrEscape) {
    // Roff takes a line that starts with a dot or an apostrophe for a request. The zero-width \&
    // in front makes it ordinary text.
    EXPECT_EQ(RoffText(".so /etc/passwd"), "\\&.so /etc/passwd");
    EXPECT_EQ(RoffText("'br"), "\\&'br");
    // The guard is needed at the start of each line inside the text, not just at the start of the
    // string.
    EXPECT_EQ(RoffText("a\n.TH x"), "a\n\\&.TH x");
    // A bare \fB would switch to bold and vanish from the page; \e prints the backslash itself.
    EXPECT_EQ(RoffText("C:\\fBold"), "C:\\efBold");
    // A dot or an apostrophe inside a line is harmless and stays as it is.
    EXPECT_EQ(RoffText("1.5 s, it's"), "1.5 s, it's");
}

TEST(ManPage, ALineOfAnotherShapeIsRefusedWithItsNumber) {
    struct Case {
        const char* name;
        std::string usage;
        std::string mentions;
    };
    const std::vector<Case> cases = {
        {"an option without a description", "  --headless\n", "line 1: an option without a description"},
        {"a continuation first", "                      more text\n  --x  y\n", "line 1: a continuation before"},
        {"a line at the left edge", "  --x  y\nstray\n", "line 2: neither an option"},
        {"a single-dash option at the option indent", "  --x  y\n  -h  help\n", "line 2: neither an option"},
        {"no option at all", "usage: oinkahoy\n\n", "no option"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a message left by the case before cannot satisfy the
        // search below.
        std::string error;
        EXPECT_FALSE(ManPageOptions(c.usage, error)) << c.name;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.name << ": " << error;
    }
}

TEST(ManPage, TheTemplateGetsTheVersionAndTheOptionsAndMustHaveBoth) {
    std::string error;
    const std::optional<std::string> page =
        ManPage(".TH OINKAHOY 6 \"\" \"oinkahoy @VERSION@\"\n.SH OPTIONS\n@OPTIONS@.SH FILES\n", "  --a  says @VERSION@\n",
                "1.2.0-3-gabc", error);
    ASSERT_TRUE(page) << error;
    // The @VERSION@ in the option's description survives: only the template's own placeholder is
    // filled in, not text that arrives with the options.
    EXPECT_EQ(*page, ".TH OINKAHOY 6 \"\" \"oinkahoy 1.2.0-3-gabc\"\n.SH OPTIONS\n.TP\n\\fB\\-\\-a\\fR\nsays @VERSION@\n.SH FILES\n");
    EXPECT_FALSE(ManPage(".SH OPTIONS\n", "  --a  b\n", "1", error));
    EXPECT_NE(error.find("@VERSION@"), std::string::npos) << error;
    EXPECT_FALSE(ManPage("@VERSION@\n", "  --a  b\n", "1", error));
    EXPECT_NE(error.find("@OPTIONS@"), std::string::npos) << error;
}

// The game's own --help reads whole, and every option the page lists is one the parser takes.
TEST(ManPage, EveryOptionOfTheGamesHelpIsOnThePageAndIsAccepted) {
    std::string error;
    const std::optional<std::string> roff = ManPageOptions(UsageText(), error);
    ASSERT_TRUE(roff) << error;
    // One acceptable value for each argument name used in the help. An option with a new argument
    // name stops at the ASSERT below until a sample is added here.
    const std::map<std::string, std::string> samples = {
        {"N", "1"}, {"S", "1"}, {"X", "0.5"}, {"DIR", "/tmp"}, {"FILE", "x.png"}, {"WxH", "400x800"}, {"NAME", "credits"}};
    int options = 0;
    // The two escaped dashes in the search text skip the list items, such as \fBpig\-select, which
    // are tagged paragraphs too but not options.
    for (std::size_t at = roff->find(".TP\n\\fB\\-\\-"); at != std::string::npos; at = roff->find(".TP\n\\fB\\-\\-", at + 1)) {
        const std::size_t start = at + std::string(".TP\n\\fB").size();
        const std::string line = roff->substr(start, roff->find('\n', start) - start);
        std::string flag = line.substr(0, line.find("\\fR"));
        // Turns the roff name back into what a user types: \-\-data\-dir becomes --data-dir. Each
        // pass removes one backslash, so the loop ends.
        for (std::size_t dash; (dash = flag.find("\\-")) != std::string::npos;) flag.replace(dash, 2, "-");
        // --headless goes first because some flags, such as --no-save, are refused without it.
        // When the flag under test is --headless itself, the parser gets it twice and must accept
        // that.
        std::vector<std::string> args = {"--headless", flag};
        // The argument stands between \fI and the next \fR, and the 3 is the length of \fI: from
        // "\fIDIR\fR" this cuts "DIR".
        if (const std::size_t arg = line.find("\\fI"); arg != std::string::npos) {
            const std::string name = line.substr(arg + 3, line.find("\\fR", arg) - arg - 3);
            ASSERT_TRUE(samples.count(name)) << flag << " takes " << name;
            args.push_back(samples.at(name));
        }
        Options parsed;
        EXPECT_TRUE(ParseOptions(args, parsed, error)) << flag << ": " << error;
        ++options;
    }
    // Without a minimum, a change in the roff format that made the search find nothing would let
    // the test pass with no option tried.
    EXPECT_GE(options, 15);
}

}  // namespace
}  // namespace oink
