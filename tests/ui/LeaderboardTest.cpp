// The made-up leaderboard: the player on top with their best, 99 rows below it falling by the
// rules of their best, names from the lists (never the last first or last name), the same board
// for the same seed, and the name lists refused at load when they are too short.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/math/Random.h"
#include "scene/ContentCopy.h"
#include "ui/FakeLeaderboard.h"

namespace oink {
namespace {

// Splits a column into its rows. The newline that ends the last row adds no empty row, so a column
// of 100 ended lines gives 100 strings; an empty line in the middle would be kept.
std::vector<std::string> Lines(const std::string& column) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(column);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Reads the number in front of " Points", minus sign included: "-5 Points" gives -5. A line
// without that word gives -100000, far below any expected score, so the range checks fail on it.
int Points(const std::string& line) {
    const std::size_t end = line.find(" Points");
    return end == std::string::npos ? -100000 : std::stoi(line.substr(0, end));
}

// Two first and two last names, one prefix and one suffix. As the last entry of each name list is
// never drawn, Ada Lund is the one name these lists can produce.
LeaderboardNameContainer SmallLists() {
    return {{"Ada", "Bo"}, {"Lund", "Moreau"}, {"Captain"}, {"Jr."}};
}

// The rules change at a best of 100. Below it the second row is exactly 10 lower (99 gives 89) and
// each further row falls by 1 to 3. From 100 on the second row is 11 to 20 lower (100 gives 80 to
// 89) and further rows fall by 1 to 9.
TEST(Leaderboard, ThePlayerLeadsAndEveryRowBelowFallsByTheRulesOfTheirBest) {
    const struct {
        int best;
        int secondMin, secondMax;  // the first made-up score
        int stepMin, stepMax;      // how far each row falls below the one above
    } cases[] = {
        {5, -5, -5, 1, 3},
        {99, 89, 89, 1, 3},
        {100, 80, 89, 1, 9},
        {2500, 2480, 2489, 1, 9},
    };
    const LeaderboardNameContainer names = SmallLists();
    for (const auto& c : cases) {
        SCOPED_TRACE("best " + std::to_string(c.best));
        // Twenty seeds for each best, so the limits are tried against many different draws.
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Random random(seed);
            const FakeLeaderboard::Columns board = FakeLeaderboard::Generate(names, c.best, random);
            const std::vector<std::string> scores = Lines(board.scores);
            ASSERT_EQ(scores.size(), 100u);
            EXPECT_EQ(board.scores.back(), '\n');
            EXPECT_EQ(scores[0], std::to_string(c.best) + " Points");
            EXPECT_GE(Points(scores[1]), c.secondMin);
            EXPECT_LE(Points(scores[1]), c.secondMax);
            // Starts at row 2 because the fall from the player to row 1 follows its own rule,
            // checked just above.
            for (std::size_t i = 2; i < scores.size(); ++i) {
                const int fall = Points(scores[i - 1]) - Points(scores[i]);
                ASSERT_GE(fall, c.stepMin) << "row " << i;
                ASSERT_LE(fall, c.stepMax) << "row " << i;
            }
        }
    }
}

// Zero and a negative best both count as never having scored. The player's row still shows the
// real value, while the 99 rows below must all read -999 instead of falling step by step.
TEST(Leaderboard, APlayerWhoNeverScoredSeesNoScoresBelowThem) {
    for (const int best : {0, -3}) {
        Random random(7);
        const std::vector<std::string> scores = Lines(FakeLeaderboard::Generate(SmallLists(), best, random).scores);
        ASSERT_EQ(scores.size(), 100u);
        EXPECT_EQ(scores[0], std::to_string(best) + " Points");
        for (std::size_t i = 1; i < scores.size(); ++i) ASSERT_EQ(scores[i], "-999 Points") << "row " << i;
    }
}

// Strips an optional prefix and suffix from each made-up row and requires the rest to be the
// single possible name. A row may carry both: "Captain Ada Lund Jr." loses its first 8 characters,
// then its last 4, and leaves "Ada Lund".
TEST(Leaderboard, NamesComeFromTheListsButNeverTheirLastFirstOrLastName) {
    std::size_t titled = 0, added = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Random random(seed);
        const FakeLeaderboard::Columns board = FakeLeaderboard::Generate(SmallLists(), 40, random);
        const std::vector<std::string> names = Lines(board.names);
        ASSERT_EQ(names.size(), 100u);
        EXPECT_EQ(names[0], "You");
        for (std::size_t i = 1; i < names.size(); ++i) {
            std::string name = names[i];
            // A search held to position 0, so it is true only when the name starts with the
            // prefix.
            if (name.rfind("Captain ", 0) == 0) {
                name = name.substr(8);
                ++titled;
            }
            if (name.size() > 4 && name.substr(name.size() - 4) == " Jr.") {
                name = name.substr(0, name.size() - 4);
                ++added;
            }
            ASSERT_EQ(name, "Ada Lund") << "row " << i << ": the last entries, Bo and Moreau, are never drawn";
        }
    }
    // One row in twenty gets each, drawn apart: about 148 of 2970 rows.
    EXPECT_GT(titled, 90u);
    // The bounds lie wide around the expected 148, and the seeds are fixed, so the counts are the
    // same on every run.
    EXPECT_LT(titled, 220u);
    EXPECT_GT(added, 90u);
    EXPECT_LT(added, 220u);
}

TEST(Leaderboard, TheSameSeedGivesTheSameBoardAndAnotherSeedAnother) {
    const LeaderboardNameContainer names{{"Ada", "Bo", "Chen", "Dario", "Elif"},
                                         {"Lund", "Moreau", "Okafor", "Sato"},
                                         {"Captain", "Sir"},
                                         {"Jr.", "the Bold"}};
    // Two generators with the same seed, not one used twice: a second board from a would continue
    // its sequence instead of starting it again.
    Random a(11), b(11), c(12);
    const FakeLeaderboard::Columns first = FakeLeaderboard::Generate(names, 321, a);
    const FakeLeaderboard::Columns again = FakeLeaderboard::Generate(names, 321, b);
    const FakeLeaderboard::Columns other = FakeLeaderboard::Generate(names, 321, c);
    EXPECT_EQ(first.names, again.names);
    EXPECT_EQ(first.scores, again.scores);
    // Joined so that a difference in either column is enough.
    EXPECT_NE(first.names + first.scores, other.names + other.scores);
}

// Each case overwrites one list in its own copy of the content and expects a load error that names
// both the file and the shortage. Blank lines and lines starting with # do not count as entries.
// First and last names need two, since the last one is never drawn and a single name would leave
// nothing to choose.
TEST(Leaderboard, NameListsTooShortForTheDrawsAreRefusedAtLoad) {
    const struct {
        const char* file;
        const char* text;
        const char* need;
    } cases[] = {
        {"text/leaderboard_first_names.txt", "# nothing left\n", "needs at least 2 entries, has 0"},
        {"text/leaderboard_first_names.txt", "Ada\n", "needs at least 2 entries, has 1"},
        {"text/leaderboard_last_names.txt", "\n\n", "needs at least 2 entries, has 0"},
        {"text/leaderboard_prefixes.txt", "", "needs at least 1 entry, has 0"},
        {"text/leaderboard_suffixes.txt", "# none\n", "needs at least 1 entry, has 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ContentCopy copy;
        copy.Write(c.file, c.text);
        const std::string error = copy.Load();
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.need), std::string::npos) << error;
    }
    // Loads an unchanged copy, so the errors above can only come from the list that was
    // overwritten.
    ContentCopy whole;
    EXPECT_EQ(whole.Load(), "") << "the game's own lists load";
}

}  // namespace
}  // namespace oink
