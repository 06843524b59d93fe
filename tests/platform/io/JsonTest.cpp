// JSON: error positions a person can find, key order kept, compact UTF-8 dumps that never throw.
#include <gtest/gtest.h>

#include <string>

#include "platform/io/Json.h"

namespace oink {
namespace {

TEST(Json, ErrorsCarryTheLineAndColumnOfTheFault) {
    struct Case {
        const char* text;
        int line;
        int column;
    };
    const Case cases[] = {
        {"", 1, 1},                            // nothing at all
        {"{\"a\":1,\n\"b\":tru}", 2, 8},       // bad literal on the second line
        {"[1,2,\n3,]", 2, 3},                  // trailing comma
        {"{\"a\":1}\n\n  x", 3, 3},            // text after the value
        {"{\n  \"a\": 1,\n  \"b\": 2\n", 4, 1},  // input ends inside the object
        {"{\"k\":\"a\nb\"}", 1, 8},            // raw newline in a string: the fault is on line 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonError error;
        EXPECT_FALSE(ParseJson(c.text, &error).has_value());
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(error.column, c.column);
        EXPECT_FALSE(error.message.empty());
        EXPECT_EQ(error.message.find("[json.exception"), std::string::npos) << error.message;
    }
}

TEST(Json, ANumberPastADoublesRangeIsReportedWhereItStands) {
    struct Case {
        std::string text;
        int line;
        int column;
    };
    const Case cases[] = {
        {"{\"a\": 1,\n  \"b\": 1e999}", 2, 8},
        {"[2,\n -1e999]", 2, 2},
        // The same text in a key, a string or at the end of a smaller number is not it.
        {"{\"1e999\": \"1e999\",\n \"c\": 1e999}", 2, 7},
        {"[0." + std::string(700, '0') + "1e999,\n  1e999]", 2, 3},
        // The number ends where JSON's grammar ends it, whatever stands next to it.
        {"[1e999e]", 1, 2},
        {"{\"t\":\n 1e30811.0}", 2, 2},
        {"[-1e999-9]", 1, 2},
        // A whole number too large for any integer is read as a double, and overflows too.
        {"[1,\n1" + std::string(400, '0') + "]", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        JsonError error;
        EXPECT_FALSE(ParseJson(c.text, &error).has_value());
        EXPECT_NE(error.message.find("overflow"), std::string::npos) << error.message;
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(error.column, c.column);
        // The save's lenient parse names the same place.
        JsonError shallow;
        EXPECT_FALSE(ParseJsonShallow(c.text, 8, &shallow).has_value());
        EXPECT_EQ(shallow.line, c.line);
        EXPECT_EQ(shallow.column, c.column);
    }
    EXPECT_TRUE(ParseJson("[1e-999]").has_value()) << "a number too small to tell from 0 is 0";
}

TEST(Json, ParsedKeysKeepTheirOrderAndDumpsAreCompact) {
    const std::string text = "{ \"zeta\": 1,\n  \"alpha\": [true, null, \"caf\xC3\xA9\"],\n  \"mid\": {\"x\": -2.5} }";
    const auto json = ParseJson(text);
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(DumpCompact(*json), "{\"zeta\":1,\"alpha\":[true,null,\"caf\xC3\xA9\"],\"mid\":{\"x\":-2.5}}");
    EXPECT_FALSE(ParseJson("{\"a\":1} // note").has_value()) << "comments are not JSON";
}

TEST(Json, InvalidUtf8IsReplacedWhenDumped) {
    Json json = Json::object();
    json["name"] = std::string("pig\xFF\xFE");
    std::string dumped;
    ASSERT_NO_THROW(dumped = DumpCompact(json));
    EXPECT_EQ(dumped, "{\"name\":\"pig\xEF\xBF\xBD\xEF\xBF\xBD\"}");
}

TEST(Json, NestingDeeperThanAnyRealFileIsRefusedBeforeParsing) {
    struct Case {
        std::string text;
        bool parses;
        int line;    // of the bracket that goes too deep
        int column;
    };
    const std::string deep = "{\"a\":" + std::string(80000, '[') + std::string(80000, ']') + "}";
    const std::string limit = std::string(JSON_MAX_DEPTH, '[') + std::string(JSON_MAX_DEPTH, ']');
    const Case cases[] = {
        {deep, false, 1, 6 + JSON_MAX_DEPTH - 1},
        {limit, true, 0, 0},
        {"[\n" + limit + "]", false, 2, JSON_MAX_DEPTH},
        // Brackets inside strings, escaped quotes included, are text, not nesting.
        {"[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        JsonError error;
        const auto json = ParseJson(c.text, &error);
        EXPECT_EQ(json.has_value(), c.parses) << error.message;
        if (c.parses) continue;
        EXPECT_NE(error.message.find("nested deeper than " + std::to_string(JSON_MAX_DEPTH)), std::string::npos)
            << error.message;
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(error.column, c.column);
    }
}

TEST(Json, AShallowParseReadsAnyDepthAndKeepsOnlyTheTopLevels) {
    struct Case {
        std::string text;
        std::string kept;  // the dump of what is kept, or empty for a refusal
        int line;          // of the fault, for a refusal
    };
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const Case cases[] = {
        {R"({"a":1,"b":{"c":{"d":{"e":2}},"f":[true]}})", R"({"a":1,"b":{"c":{"d":{}},"f":[true]}})", 0},
        {R"({"a":)" + deep + R"(,"b":"kept"})", R"({"a":[[[]]],"b":"kept"})", 0},
        {R"([1,[2,[3,[4]]]])", R"([1,[2,[3,[]]]])", 0},
        {R"({"a":{"b":{"c":{"d":"x"}}},"a":5})", R"({"a":5})", 0},
        {"{\"a\":1,\n\"b\":" + std::string(100000, '[') + "}", "", 2},
        {R"({"a":1} trailing)", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        JsonError error;
        const auto json = ParseJsonShallow(c.text, 3, &error);
        if (c.kept.empty()) {
            EXPECT_FALSE(json.has_value());
            EXPECT_FALSE(error.message.empty());
            EXPECT_EQ(error.line, c.line);
            continue;
        }
        ASSERT_TRUE(json.has_value()) << error.message;
        EXPECT_EQ(DumpCompact(*json), c.kept);
    }
}

}  // namespace
}  // namespace oink
