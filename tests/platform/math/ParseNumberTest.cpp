// The web build parses floats without from_chars: both ways must read the same texts the same.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/math/ParseNumber.h"

namespace oink {
namespace {

// Reads each text with both ParseWhole and ParseFloatByStrtold and expects the same verdict and
// the same number from each. The table pairs a text with an optional result, so acceptance and
// value are checked from one entry. A second test holds ParseWhole to the range and form of an
// int.
struct Case {
    std::string_view text;
    std::optional<double> value;  // nullopt: refused
};

TEST(ParseNumber, FloatsReadAlikeWithAndWithoutFromChars) {
    // strtold itself would take "+1", " 1" and "0x10", so ParseFloatByStrtold has to refuse those
    // forms on its own.
    const Case cases[] = {
        {"0", 0.0},     {"1.5", 1.5},      {"-12.25", -12.25}, {".5", 0.5},    {"2e3", 2000.0}, {"1E-2", 0.01},
        {"", {}},       {"+1", {}},        {" 1", {}},         {"1 ", {}},     {"1.5x", {}},    {"0x10", {}},
        {"-0x1p3", {}}, {"--1", {}},       {"1e400", {}},      {"abc", {}},    {"-", {}},       {".", {}},
    };
    for (const Case& c : cases) {
        // No text in the table reads as -7, so finding it after a refusal means nothing was
        // written.
        double viaLibrary = -7.0, viaStrtold = -7.0;
        const bool library = ParseWhole(c.text, viaLibrary);
        const bool strtold = ParseFloatByStrtold(c.text, viaStrtold);
        EXPECT_EQ(library, c.value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(strtold, c.value.has_value()) << '"' << c.text << '"';
        if (c.value) {
            EXPECT_DOUBLE_EQ(viaLibrary, *c.value) << c.text;
            EXPECT_DOUBLE_EQ(viaStrtold, *c.value) << c.text;
        } else {
            EXPECT_EQ(viaStrtold, -7.0) << "a refused text leaves the value alone: " << c.text;
        }
    }
    float f = 0.0f;
    // A double could hold 1e39, but float ends near 3.4e38: the range that counts is that of the
    // output's type.
    EXPECT_FALSE(ParseFloatByStrtold("1e39", f)) << "beyond float's range";
    EXPECT_TRUE(ParseFloatByStrtold("3.25", f));
    EXPECT_FLOAT_EQ(f, 3.25f);
}

TEST(ParseNumber, IntegersRefuseWhatDoesNotFit) {
    int n = 3;
    EXPECT_TRUE(ParseWhole("-42", n));
    EXPECT_EQ(n, -42);
    // Just past the largest 32-bit int; the -42 read earlier must survive this and the next
    // refusal.
    EXPECT_FALSE(ParseWhole("2147483648", n));
    EXPECT_FALSE(ParseWhole("4.5", n));
    EXPECT_EQ(n, -42);
}

}  // namespace
}  // namespace oink
