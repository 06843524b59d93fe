// The debug log: lines reach stderr, or the newest capture while one lives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/io/Log.h"

namespace oink {
namespace {

// Each test writes through the static Log::Line and checks where the text landed: on stderr while
// no LogCapture is alive, otherwise in the most recently created one still living. Captures take
// effect by being constructed and end by being destroyed, so the scopes and the order of
// destruction are what the tests exercise.
TEST(Log, LinesGoToStderrWithoutACapture) {
    ::testing::internal::CaptureStderr();
    Log::Line("File not found! Returning new save data.");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "File not found! Returning new save data.\n");
}

TEST(Log, NewestCaptureWinsAndOlderOnesResume) {
    LogCapture outer;
    Log::Line("one");
    {
        LogCapture inner;
        Log::Line("two");
        EXPECT_EQ(inner.Lines(), std::vector<std::string>{"two"});
        EXPECT_TRUE(inner.Contains("tw"));
        EXPECT_FALSE(inner.Contains("one"));
    }
    Log::Line("three");
    EXPECT_EQ(outer.Lines(), (std::vector<std::string>{"one", "three"}));
}

TEST(Log, ACaptureEndingOutOfTurnIsUnlinked) {
    LogCapture base;
    auto middle = std::make_unique<LogCapture>();
    {
        LogCapture top;
        // Ends a capture that is neither newest nor oldest. top must go on receiving, and once it
        // ends too, lines must fall to base.
        middle.reset();
        Log::Line("to top");
        EXPECT_EQ(top.Lines(), std::vector<std::string>{"to top"});
    }
    Log::Line("to base");  // not to the freed middle capture
    EXPECT_EQ(base.Lines(), std::vector<std::string>{"to base"});
}

}  // namespace
}  // namespace oink
