// The web build reads and writes floating point without std::from_chars and std::to_chars: its
// forms must agree with the standard ones on every text and value.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "platform/math/CharConv.h"

namespace oink {
namespace {

// Runs the fallback reader and writer beside std::from_chars and std::to_chars on the same inputs
// and demands equal results, for float and double, in general and fixed form. The standard
// functions supply the reference, so the two tables hold inputs and no expected values. A last
// test covers ParseWhole, which accepts a text only when the number takes up all of it.
TEST(CharConv, ReadingAgreesWithFromChars) {
    const std::string_view texts[] = {
        "0",    "1.5",   "-12.25", ".5",   "2e3",   "1E-2",    "1e",     "1.5x",  "7 ",    "",      "+1",
        " 1",   "0x10",  "-0x1p3", "--1",  "1e400", "1e-400",  "abc",    "-",     ".",     "inf",   "-Infinity",
        "nan",  "1e39",  "3.4e38", "5e-324", "0.1",  "123456789012345678901234567890", "-0", "00012.500e+1",
        "2.5e1", "-.75", "1.", "3.25s",
    };
    for (std::string_view text : texts) {
        const char* first = text.data();
        const char* last = text.data() + text.size();
        for (int asFloat = 0; asFloat < 2; ++asFloat) {
            for (int fixed = 0; fixed < 2; ++fixed) {
                // Both outputs start from the same value, so for a refused text the comparison
                // below also shows whether the fallback left its output as the standard function
                // did.
                double dStd = -7.0, dOurs = -7.0;
                float fStd = -7.0f, fOurs = -7.0f;
                const auto format = fixed ? std::chars_format::fixed : std::chars_format::general;
                const auto expected =
                    asFloat ? std::from_chars(first, last, fStd, format) : std::from_chars(first, last, dStd, format);
                const auto got = asFloat ? fallback::FromChars(first, last, fOurs, fixed != 0)
                                         : fallback::FromChars(first, last, dOurs, fixed != 0);
                SCOPED_TRACE(std::string(asFloat ? "float " : "double ") + (fixed ? "fixed " : "") + '"' +
                             std::string(text) + '"');
                EXPECT_EQ(got.ec, expected.ec);
                // The end position matters once a number was recognised, even one that cannot be
                // stored: in general form "1.5x" stops after 3 characters, and "1e400" is read to
                // its end, 5, although it is out of range.
                if (expected.ec == std::errc() || expected.ec == std::errc::result_out_of_range) {
                    EXPECT_EQ(got.ptr - first, expected.ptr - first);
                }
                if (asFloat) {
                    // NaN never equals itself, so a pair of NaNs needs its own test to count as
                    // agreement.
                    EXPECT_TRUE(fOurs == fStd || (std::isnan(fOurs) && std::isnan(fStd))) << fOurs << " vs " << fStd;
                } else {
                    EXPECT_TRUE(dOurs == dStd || (std::isnan(dOurs) && std::isnan(dStd))) << dOurs << " vs " << dStd;
                }
            }
        }
    }
}

TEST(CharConv, WritingAgreesWithToChars) {
    const double values[] = {0.0,    -0.0,   0.05,  100000.0, 1e7,   1.5e-5, 3.14159, -2.5, 1e30,
                             0.1,    1e-4,   123456789.0, 2.0 / 3.0, 5e-324, std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (double d : values) {
        for (int fixed = 0; fixed < 2; ++fixed) {
            const auto f = static_cast<float>(d);
            // Fixed form spells out every digit: the largest double has 309 of them before the
            // point, and 5e-324 has its first nonzero digit 324 places after it.
            char a[1200], b[1200];
            const auto std1 = fixed ? std::to_chars(a, a + sizeof a, f, std::chars_format::fixed) : std::to_chars(a, a + sizeof a, f);
            const auto ours1 = fallback::ToChars(b, b + sizeof b, f, fixed != 0);
            // Neither writer adds a terminator, so the text ends at the returned pointer.
            // Comparing text also tells -0 from 0, which == on the values would not.
            EXPECT_EQ(std::string(b, ours1.ptr), std::string(a, std1.ptr)) << "float " << d << (fixed ? " fixed" : "");
            const auto std2 = fixed ? std::to_chars(a, a + sizeof a, d, std::chars_format::fixed) : std::to_chars(a, a + sizeof a, d);
            const auto ours2 = fallback::ToChars(b, b + sizeof b, d, fixed != 0);
            EXPECT_EQ(std::string(b, ours2.ptr), std::string(a, std2.ptr)) << "double " << d << (fixed ? " fixed" : "");
        }
    }
    // 1234.5 needs six characters in fixed form and only three are there, so the writer has to
    // report the shortage.
    char tiny[3];
    EXPECT_EQ(fallback::ToChars(tiny, tiny + sizeof tiny, 1234.5f, true).ec, std::errc::value_too_large);
}

TEST(CharConv, WholeTextsOnly) {
    int n = 3;
    EXPECT_TRUE(ParseWhole("-42", n));
    EXPECT_EQ(n, -42);
    // One more than the largest 32-bit int, 2147483647.
    EXPECT_FALSE(ParseWhole("2147483648", n));
    // The 4 alone would read as an int; the ".5" left over is what refuses the text.
    EXPECT_FALSE(ParseWhole("4.5", n));
    EXPECT_EQ(n, -42) << "a refused text leaves the value alone";
    float f = 0.0f;
    EXPECT_TRUE(ParseWhole("3.25", f));
    EXPECT_FLOAT_EQ(f, 3.25f);
    EXPECT_FALSE(ParseWhole("3.25 ", f));
}

}  // namespace
}  // namespace oink
