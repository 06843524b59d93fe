// Repairs of a parsed record: each kind of value the game cannot use, alone, gives one line and
// the nearest sound record; a sound record is left exactly as it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "save/SaveFileRepair.h"

namespace oink {
namespace {

// With only an id given, the result equals a starting pig of a new record: level 1, counters at 0,
// both switches on.
PigSaveData Pig(const std::string& id, int level = 1, int games = 0, int bounces = 0, int best = 0) {
    return PigSaveData{id, level, games, bounces, best, true, true};
}

// `spoil` and `expect` each change a new record of their own. An `expect` that does nothing
// therefore demands that the repair bring the spoiled record back to exactly a new one.
TEST(SaveFileRepair, EachKindOfFaultIsMendedAndReportedOnce) {
    struct Case {
        const char* name;
        std::function<void(SaveFile&)> spoil;   // applied to a new record
        std::function<void(SaveFile&)> expect;  // applied to a new record
        const char* line;                       // part of the one line, or nullptr for none
        // Cases that leave this out pass an empty function, so the repair runs with no catalogue
        // to ask.
        std::function<bool(std::string_view)> knownPig = {};
    };
    const auto knownExceptGhost = [](std::string_view id) { return id != "ghostpig"; };
    // A missing current pig is mended in two ways: "pig", one of the starting pigs, is put back at
    // the front of the list, while for "capitalistpig" the list stays and CurrentPig goes back to
    // "pig". Records of unknown pigs are kept; the starting pigs are added behind them.
    const Case cases[] = {
        {"a sound record", [](SaveFile&) {}, [](SaveFile&) {}, nullptr},
        {"an empty pig list gets the starting pigs back", [](SaveFile& s) { s.pigsUnlocked.clear(); },
         [](SaveFile&) {}, "the starting pigs were given back: \"pig\", \"pridepig\""},
        {"a list of pigs the game does not know gets them back too",
         [](SaveFile& s) { s.pigsUnlocked = {Pig("ghostpig", 2)}; },
         [](SaveFile& s) { s.pigsUnlocked.insert(s.pigsUnlocked.begin(), Pig("ghostpig", 2)); },
         "the starting pigs were given back", knownExceptGhost},
        {"a known pig owned keeps the list as it is",
         [](SaveFile& s) { s.pigsUnlocked = {Pig("ghostpig"), Pig("pig")}; },
         [](SaveFile& s) { s.pigsUnlocked = {Pig("ghostpig"), Pig("pig")}; }, nullptr, knownExceptGhost},
        {"the current pig missing from the list is owned again",
         [](SaveFile& s) { s.pigsUnlocked.erase(s.pigsUnlocked.begin()); }, [](SaveFile&) {},
         "CurrentPig \"pig\" was not owned; it is owned again"},
        {"negative coinks", [](SaveFile& s) { s.coinksValue = -1; }, [](SaveFile&) {}, "coinksValue -1 is below 0"},
        {"ranks out of range",
         [](SaveFile& s) {
             // Ranks are held to 1 to 3: 0 and the smallest int become 1, which is what a new pig
             // has, and 4 becomes 3. The three pigs share one line.
             s.pigsUnlocked[0].PigLevel = 0;
             s.pigsUnlocked[1].PigLevel = -2147483647 - 1;
             s.pigsUnlocked[2].PigLevel = 4;
         },
         [](SaveFile& s) { s.pigsUnlocked[2].PigLevel = 3; }, "\"pridepig\" -2147483648 -> 1"},
        {"the same pig twice",
         [](SaveFile& s) {
             // Two records of one pig merge into the first one's place, taking the larger of each
             // number, not the sum: games 9 and 1 give 9, bounces 10 and 50 give 50. The switches
             // are the first record's, so trailOn stays true.
             s.pigsUnlocked[0] = Pig("pig", 1, 9, 10, 3);
             s.pigsUnlocked.push_back(Pig("pig", 2, 1, 50, 2));
             s.pigsUnlocked.back().trailOn = false;
         },
         [](SaveFile& s) { s.pigsUnlocked[0] = Pig("pig", 2, 9, 50, 3); }, "\"pig\" (2 records)"},
        {"a current pig not owned", [](SaveFile& s) { s.CurrentPig = "capitalistpig"; }, [](SaveFile&) {},
         "CurrentPig \"capitalistpig\" is not owned"},
        {"an owned current pig is fine",
         [](SaveFile& s) {
             s.pigsUnlocked.push_back(Pig("capitalistpig"));
             s.CurrentPig = "capitalistpig";
         },
         [](SaveFile& s) {
             s.pigsUnlocked.push_back(Pig("capitalistpig"));
             s.CurrentPig = "capitalistpig";
         },
         nullptr},
        {"an id with a line break is quoted whole", [](SaveFile& s) { s.CurrentPig = "a\nb"; }, [](SaveFile&) {},
         "\"a\\nb\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFile save;
        c.spoil(save);
        SaveFile expected;
        c.expect(expected);
        const auto lines = RepairSaveFile(save, c.knownPig);
        EXPECT_EQ(save, expected);
        if (c.line == nullptr) {
            // The message is built only when the check fails, and then the list has a first line
            // to show, so front() is not called on an empty list.
            EXPECT_TRUE(lines.empty()) << lines.front();
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
        // Each report has to fit one log line, so a line break inside an id must appear escaped.
        EXPECT_EQ(lines[0].find('\n'), std::string::npos) << lines[0];
        EXPECT_TRUE(RepairSaveFile(save, c.knownPig).empty()) << "a repaired record needs nothing more";
    }
}

}  // namespace
}  // namespace oink
