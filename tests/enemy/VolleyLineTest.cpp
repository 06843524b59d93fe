// Reading one line of the cannon volley language: which lines wait, which fire at random, and
// which cannon fires what in a positional line.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "enemy/VolleyLine.h"

namespace oink {
namespace {

using S = ShotKind;

struct LineCase {
    const char* line;
    VolleyKind kind;
    double wait;
    int randomCount;
    std::array<ShotKind, 5> shots;
    int lastFiring;
};

const LineCase LINES[] = {
    {"2", VolleyKind::Wait, 2.0, -1, {}, -1},
    {"0.75", VolleyKind::Wait, 0.75, -1, {}, -1},
    {"+1.5", VolleyKind::Wait, 1.5, -1, {}, -1},
    {".5", VolleyKind::Wait, 0.5, -1, {}, -1},
    {"3.", VolleyKind::Wait, 3.0, -1, {}, -1},
    // Not the whole line a number: a volley, whatever the line starts with.
    {"1.O..", VolleyKind::Positional, 0, -1, {S::None, S::None, S::Melon, S::None, S::None}, 2},
    {"2 ", VolleyKind::Positional, 0, -1, {}, -1},
    {" 2", VolleyKind::Positional, 0, -1, {}, -1},
    {"1e3", VolleyKind::Positional, 0, -1, {}, -1},
    {"2,5", VolleyKind::Positional, 0, -1, {}, -1},
    {"0x10", VolleyKind::Positional, 0, -1, {}, -1},
    {"+-1", VolleyKind::Positional, 0, -1, {}, -1},
    // Not finite, not above zero: no waits.
    {"inf", VolleyKind::Positional, 0, -1, {}, -1},
    {"-inf", VolleyKind::Positional, 0, -1, {}, -1},
    {"nan", VolleyKind::Positional, 0, -1, {}, -1},
    {"1e999", VolleyKind::Positional, 0, -1, {}, -1},
    {"0", VolleyKind::Positional, 0, -1, {}, -1},
    {"-2", VolleyKind::Positional, 0, -1, {}, -1},
    {"0.0", VolleyKind::Positional, 0, -1, {}, -1},
    // Random volleys: the digit after "?", anything after it ignored.
    {"?3", VolleyKind::Random, 0, 3, {}, -1},
    {"?0", VolleyKind::Random, 0, 0, {}, -1},
    {"?9", VolleyKind::Random, 0, 9, {}, -1},
    {"?5OOOOO", VolleyKind::Random, 0, 5, {}, -1},
    {"?", VolleyKind::Random, 0, -1, {}, -1},
    {"?x", VolleyKind::Random, 0, -1, {}, -1},
    // Positional volleys.
    {"OOOOO", VolleyKind::Positional, 0, -1, {S::Melon, S::Melon, S::Melon, S::Melon, S::Melon}, 4},
    {".....", VolleyKind::Positional, 0, -1, {}, -1},
    {"..C..", VolleyKind::Positional, 0, -1, {S::None, S::None, S::Crate, S::None, S::None}, 2},
    {"SB-o9", VolleyKind::Positional, 0, -1, {S::SmallMelon, S::BigMelon, S::None, S::None, S::None}, 1},
    {"x?O", VolleyKind::Positional, 0, -1, {S::None, S::None, S::Melon, S::None, S::None}, 2},
    {"....OC", VolleyKind::Positional, 0, -1, {S::None, S::None, S::None, S::None, S::Melon}, 5},
    {"", VolleyKind::Positional, 0, -1, {}, -1},
};

void ExpectLines() {
    for (const LineCase& c : LINES) {
        SCOPED_TRACE(std::string("line \"") + c.line + "\"");
        const VolleyAction a = ParseVolleyLine(c.line);
        EXPECT_EQ(a.kind, c.kind);
        if (c.kind == VolleyKind::Wait) {
            EXPECT_DOUBLE_EQ(a.waitSeconds, c.wait);
        }
        EXPECT_EQ(a.randomCount, c.randomCount);
        EXPECT_EQ(a.shots, c.shots);
        EXPECT_EQ(a.lastFiringPosition, c.lastFiring);
    }
}

TEST(VolleyLine, EachLineWaitsFiresAtRandomOrFiresByPosition) { ExpectLines(); }

TEST(VolleyLine, AWaitReadsTheSameUnderACommaDecimalLocale) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // Whichever of these the machine has; the reading must not change with it.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) == nullptr) continue;
        SCOPED_TRACE(name);
        ExpectLines();
    }
    std::setlocale(LC_NUMERIC, before.c_str());
}

}  // namespace
}  // namespace oink
