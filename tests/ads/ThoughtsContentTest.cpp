// The pig thoughts are content: checked when the game loads.
#include <gtest/gtest.h>

#include "scene/content/ContentCopy.h"

namespace oink {
namespace {

// Comments and blank lines are not thoughts, so a file holding nothing else fails like an empty
// one. An overlong thought is reported by its line.
TEST(ThoughtsContent, AnEmptyOrOverlongListOfThoughtsStopsStartUpNamingTheFile) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"", "text/thoughts.txt: whole file: needs at least 1 entry, has 0"},
        {"# only a comment\n\n", "text/thoughts.txt: whole file: needs at least 1 entry, has 0"},
        {"Oink.\nThis thought goes on and on and will never fit in its small bubble\n", "text/thoughts.txt: line 2"},
    };
    for (const Case& c : cases) {
        // Each case spoils its own copy of the content.
        ContentCopy content;
        content.Write("text/thoughts.txt", c.text);
        EXPECT_NE(content.Load().find(c.expected), std::string::npos) << content.Load();
    }
    // The untouched copy loads without an error, so the failures above come from the text written.
    ContentCopy good;
    EXPECT_EQ(good.Load(), "");
}

}  // namespace
}  // namespace oink
