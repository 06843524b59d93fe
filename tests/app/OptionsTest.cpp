// The command line: every flag the game knows, and a clear refusal of everything else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace oink {
namespace {

TEST(Options, NoArgumentsGiveTheDefaults) {
    Options o;
    std::string error;
    ASSERT_TRUE(ParseOptions({}, o, error)) << error;
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.autoplay);
    // These three are optionals, so "not given" stays distinct from every value a user could pass.
    EXPECT_FALSE(o.runs.has_value());
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_FALSE(o.dataDir.has_value());
    EXPECT_FLOAT_EQ(o.pilotSkill, 0.8f);
}

TEST(Options, GoodFlagsAreAllTaken) {
    Options o;
    std::string error;
    // The seed is the largest unsigned 64-bit number, 2^64 - 1, which a detour through a signed or
    // floating type would spoil. The folder has a space in it and must arrive in one piece.
    const std::vector<std::string> args{"--headless", "--autoplay", "--seed",     "18446744073709551615",
                                        "--runs",     "2",          "--data-dir", "/tmp/oink data",
                                        "--seconds",  "2.5",        "--pilot-skill", "1",
                                        "--content-dir", "content", "--screenshot", "shot.png",
                                        "--at", "0.25", "--offline", "--size", "1440x1920",
                                        "--show", "pause", "--report-first-frame"};
    ASSERT_TRUE(ParseOptions(args, o, error)) << error;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    // Comparing an optional with a plain value is false when it is empty, so these lines also
    // check that the flag was stored.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.runs, 2);
    EXPECT_EQ(o.dataDir, "/tmp/oink data");
    // 2.5, like the 0.25 below, is exact in binary, so plain equality is enough.
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_FLOAT_EQ(o.pilotSkill, 1.0f);
    EXPECT_EQ(o.contentDir, "content");
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.screenshotAt, 0.25);
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.width, 1440);
    EXPECT_EQ(o.height, 1920);
    EXPECT_EQ(o.show, "pause");
    EXPECT_TRUE(o.reportFirstFrame);
}

TEST(Options, HelpListsEveryScreenThatShowOpens) {
    const std::string help = UsageText();
    for (const char* name :
         {"pig-select", "showcase", "rank", "options", "credits", "tutorial", "tutorial-2", "leaderboard", "pause"}) {
        // The two spaces before the name and the colon after it make this match a list entry of
        // its own: "tutorial" is not satisfied by the line for "tutorial-2".
        EXPECT_NE(help.find(std::string("  ") + name + ": "), std::string::npos) << name;
        Options o;
        std::string error;
        EXPECT_TRUE(ParseOptions({"--show", name}, o, error)) << error;
        EXPECT_EQ(o.show, name);
    }
}

// One refused command line. Each of the mentioned parts must appear in the message, in whatever
// order.
struct BadArgs {
    std::vector<std::string> args;
    std::vector<std::string> mentions;  // parts of the message
};

const BadArgs BAD[] = {
    {{"--bogus"}, {"--bogus", "unknown option"}},
    {{"-x"}, {"-x"}},
    {{"--headless", "--runs"}, {"--runs", "needs a value"}},
    {{"--seed"}, {"--seed", "needs a value"}},
    {{"--data-dir"}, {"--data-dir", "needs a value"}},
    {{"--data-dir", ""}, {"--data-dir"}},
    {{"--runs", "0"}, {"--runs", "\"0\""}},
    {{"--runs", "1.5"}, {"--runs", "\"1.5\""}},
    {{"--runs", "two"}, {"--runs", "\"two\""}},
    {{"--seed", "-1"}, {"--seed", "\"-1\""}},
    {{"--seed", "12abc"}, {"--seed", "\"12abc\""}},
    {{"--seed", "18446744073709551616"}, {"--seed"}},
    {{"--seconds", "-1"}, {"--seconds", "\"-1\""}},
    {{"--seconds", "inf"}, {"--seconds"}},
    {{"--at", "nan"}, {"--at"}},
    // A screenshot that long in coming would never be taken, and the game would never exit.
    {{"--at", "1e99"}, {"--at", "\"1e99\"", "from 0 to 1000000"}},
    {{"--at", "1000000.5"}, {"--at"}},
    {{"--seconds", "1e99"}, {"--seconds", "from 0 to 1000000"}},
    {{"--pilot-skill", "1.01"}, {"--pilot-skill", "0 to 1"}},
    {{"--pilot-skill", "-0.1"}, {"--pilot-skill"}},
    {{"--pilot-skill", "nan"}, {"--pilot-skill"}},
    {{"--size", "1080"}, {"--size", "\"1080\""}},
    {{"--size", "100x200"}, {"--size", "180x320"}},
    {{"--size", "1080x-5"}, {"--size"}},
    {{"--size", "900x1200x3"}, {"--size"}},
    {{"--show", "settings"}, {"--show", "\"settings\"", "pig-select, showcase, rank, options, credits"}},
    {{"--show"}, {"--show", "needs a value"}},
};

TEST(Options, ABadArgumentIsRefusedByName) {
    for (const BadArgs& c : BAD) {
        std::string joined;
        // The brackets make an empty argument visible in the trace: [--data-dir][].
        for (const std::string& a : c.args) joined += "[" + a + "]";
        SCOPED_TRACE(joined);
        // New for every row, so neither a value nor a message carries over from the row before.
        Options o;
        std::string error;
        EXPECT_FALSE(ParseOptions(c.args, o, error));
        for (const std::string& part : c.mentions) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

// Both ends belong to the range. Together with the refused -1 and 1000000.5 in the table above,
// this pins the limits from both sides.
TEST(Options, GameTimesTakeTheirWholeRange) {
    for (const char* flag : {"--seconds", "--at"}) {
        for (const char* seconds : {"0", "1000000"}) {
            SCOPED_TRACE(std::string(flag) + " " + seconds);
            Options o;
            std::string error;
            EXPECT_TRUE(ParseOptions({flag, seconds}, o, error)) << error;
        }
    }
}

TEST(Options, NoSaveIsAHeadlessFlag) {
    Options o;
    std::string error;
    // --no-save comes before --headless here, so the parser can judge the pair only after it has
    // read all the arguments.
    ASSERT_TRUE(ParseOptions({"--no-save", "--headless", "--autoplay"}, o, error)) << error;
    EXPECT_TRUE(o.noSave);
    // A second object, because the first already has headless set and could hide the refusal.
    Options windowed;
    EXPECT_FALSE(ParseOptions({"--no-save"}, windowed, error));
    EXPECT_NE(error.find("--no-save"), std::string::npos) << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

}  // namespace
}  // namespace oink
