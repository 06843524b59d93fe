// The made-up leaderboard: the player on top with their best, 99 rows below it falling by the
// rules of their best and resting at 0, names from the lists (never the last first or last name)
// that fit their column, the same board for the same best whatever the game's seed or the
// screen, no draw from the game's generator, and the name lists refused at load when too short.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/render/FontRasterizer.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "save/SaveFile.h"
#include "scene/content/ContentCopy.h"
#include "ui/FakeLeaderboard.h"
#include "ui/UIScript.h"

namespace oink {
namespace {

// Splits a column into its rows. getline drops the line breaks and adds no empty row after a final
// one, so 100 rows that each end in a break give 100 strings, while a blank row in the middle
// would still be counted.
std::vector<std::string> Lines(const std::string& column) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(column);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Reads 89 from "89 Points". A row without " Points" gives -100000, far below any score allowed
// here, so the range checks fail on it.
int Points(const std::string& line) {
    const std::size_t end = line.find(" Points");
    return end == std::string::npos ? -100000 : std::stoi(line.substr(0, end));
}

// The smallest lists that still work: the last first name and last name are never drawn, which
// leaves "Ada Lund" as the only full name, with one title and one addition that may join it.
LeaderboardNameContainer SmallLists() {
    return {{"Ada", "Bo"}, {"Lund", "Moreau"}, {"Captain"}, {"Jr."}};
}

TEST(Leaderboard, ThePlayerLeadsAndEveryRowBelowFallsByTheRulesOfTheirBestToRestAt0) {
    // Below 100 the second row is the best less 10, but not under 0: 99 gives 89, 11 gives 1 and 5
    // gives 0. From 100 on it is 11 to 20 less, so 100 gives 80 to 89, and the later steps widen
    // from 1 to 3 up to 1 to 9.
    const struct {
        int best;
        int secondMin, secondMax;  // the first made-up score
        int stepMin, stepMax;      // how far each row falls below the one above, until it reaches 0
    } cases[] = {
        {5, 0, 0, 1, 3},
        {10, 0, 0, 1, 3},
        {11, 1, 1, 1, 3},
        {99, 89, 89, 1, 3},
        {100, 80, 89, 1, 9},
        {2500, 2480, 2489, 1, 9},
    };
    const LeaderboardNameContainer names = SmallLists();
    for (const auto& c : cases) {
        SCOPED_TRACE("best " + std::to_string(c.best));
        // Scores are drawn at random, so the rules are tried on twenty boards per best, each from
        // a fresh generator.
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Random random(seed);
            const FakeLeaderboard::Columns board = FakeLeaderboard::Generate(names, c.best, random);
            const std::vector<std::string> scores = Lines(board.scores);
            ASSERT_EQ(scores.size(), 100u);
            // Looked at in the raw column, because Lines gives the same rows with or without the
            // final break.
            EXPECT_EQ(board.scores.back(), '\n');
            EXPECT_EQ(scores[0], std::to_string(c.best) + " Points");
            // Row 1 is checked apart and the loop starts at row 2, since the gap below the player
            // follows another rule than the steps between the made-up rows.
            EXPECT_GE(Points(scores[1]), c.secondMin);
            EXPECT_LE(Points(scores[1]), c.secondMax);
            for (std::size_t i = 2; i < scores.size(); ++i) {
                const int above = Points(scores[i - 1]), here = Points(scores[i]);
                ASSERT_GE(here, 0) << "row " << i;
                // A row falls by a step, or less where that would take it below 0; then stays there.
                if (here > 0) {
                    // The smallest step is asked only of rows still above 0: between two rows
                    // resting at 0 the fall is 0.
                    ASSERT_GE(above - here, c.stepMin) << "row " << i;
                }
                // With the check against negative scores, this makes 0 final: no later row may
                // climb again.
                if (above == 0) {
                    ASSERT_EQ(here, 0) << "row " << i;
                }
                // Holds for the row that reaches 0 too: from 2 with a step of 3 the score stops at
                // 0, a fall of 2.
                ASSERT_LE(above - here, c.stepMax) << "row " << i;
            }
        }
    }
}

// The player's own row shows their best as it is, even -3, while the rows below are held at 0 and
// not at a negative number.
TEST(Leaderboard, APlayerWhoNeverScoredSeesNoScoresBelowThem) {
    for (const int best : {0, -3}) {
        Random random(7);
        const std::vector<std::string> scores = Lines(FakeLeaderboard::Generate(SmallLists(), best, random).scores);
        ASSERT_EQ(scores.size(), 100u);
        EXPECT_EQ(scores[0], std::to_string(best) + " Points");
        for (std::size_t i = 1; i < scores.size(); ++i) ASSERT_EQ(scores[i], "0 Points") << "row " << i;
    }
}

// "Zz" closes both the first and the last names as a marker: if it turns up in a row, the last
// entry was drawn. Row 0 is the player and is left out of the name checks.
TEST(Leaderboard, OnlyNamesThatFitAreMadeUpAndAShorterOneWhenNoneDoes) {
    const LeaderboardNameContainer names{{"Ada", "Wilhelmina", "Bo", "Zz"},
                                         {"Lund", "Zimmermann", "Okafor", "Zz"},
                                         {"Captain", "Commodore"},
                                         {"Jr.", "of the Seven Seas"}};
    // The generator is given fits; expected judges the rows and may ask for more. In the second
    // case a first name alone would pass fits, as find and rfind both give npos, yet a full name
    // fits too, so expected insists on exactly one space. In the third case no full name can fit,
    // and the row must fall back to a bare first name.
    const struct {
        const char* what;
        FakeLeaderboard::NameFits fits;
        std::function<bool(const std::string&)> expected;
    } cases[] = {
        {"twelve letters at most", [](const std::string& n) { return n.size() <= 12; },
         [](const std::string& n) { return n.size() <= 12 && n.find("Wilhelmina Zimmermann") == std::string::npos; }},
        {"no title or addition", [](const std::string& n) { return n.find(' ') == n.rfind(' '); },
         [](const std::string& n) { return n.find(' ') == n.rfind(' ') && n.find(' ') != std::string::npos; }},
        {"only a first name alone fits", [](const std::string& n) { return n.find(' ') == std::string::npos; },
         [](const std::string& n) { return n == "Ada" || n == "Wilhelmina" || n == "Bo"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            Random random(seed);
            const std::vector<std::string> rows = Lines(FakeLeaderboard::Generate(names, 40, random, c.fits).names);
            ASSERT_EQ(rows.size(), 100u);
            for (std::size_t i = 1; i < rows.size(); ++i) {
                ASSERT_TRUE(c.expected(rows[i])) << "row " << i << ": " << rows[i];
                ASSERT_EQ(rows[i].find("Zz"), std::string::npos) << "the last entries are never drawn";
            }
        }
    }
}

// Title and addition are stripped from each row, and what remains must be the one name the lists
// allow.
TEST(Leaderboard, NamesComeFromTheListsButNeverTheirLastFirstOrLastName) {
    // Counted apart because a row can carry both. Thirty boards of 99 made-up rows give the 2970,
    // and the limits of 90 and 220 lie far from the expected 148.
    std::size_t titled = 0, added = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Random random(seed);
        const FakeLeaderboard::Columns board = FakeLeaderboard::Generate(SmallLists(), 40, random);
        const std::vector<std::string> names = Lines(board.names);
        ASSERT_EQ(names.size(), 100u);
        EXPECT_EQ(names[0], "You");
        for (std::size_t i = 1; i < names.size(); ++i) {
            std::string name = names[i];
            // rfind with position 0 matches only at the start of the row; 8 is the length of
            // "Captain " with its space.
            if (name.rfind("Captain ", 0) == 0) {
                name = name.substr(8);
                ++titled;
            }
            // The length is tested first, because size() - 4 is unsigned and would wrap round on a
            // shorter name.
            if (name.size() > 4 && name.substr(name.size() - 4) == " Jr.") {
                name = name.substr(0, name.size() - 4);
                ++added;
            }
            ASSERT_EQ(name, "Ada Lund") << "row " << i << ": the last entries, Bo and Moreau, are never drawn";
        }
    }
    // One row in twenty gets each, drawn apart: about 148 of 2970 rows.
    EXPECT_GT(titled, 90u);
    EXPECT_LT(titled, 220u);
    EXPECT_GT(added, 90u);
    EXPECT_LT(added, 220u);
}

TEST(Leaderboard, TheSameSeedGivesTheSameBoardAndAnotherSeedAnother) {
    const LeaderboardNameContainer names{{"Ada", "Bo", "Chen", "Dario", "Elif"},
                                         {"Lund", "Moreau", "Okafor", "Sato"},
                                         {"Captain", "Sir"},
                                         {"Jr.", "the Bold"}};
    // Two separate generators with the same seed, because a generator moves on as it is drawn
    // from: using one for both boards would start the second from another state.
    Random a(11), b(11), c(12);
    const FakeLeaderboard::Columns first = FakeLeaderboard::Generate(names, 321, a);
    const FakeLeaderboard::Columns again = FakeLeaderboard::Generate(names, 321, b);
    const FakeLeaderboard::Columns other = FakeLeaderboard::Generate(names, 321, c);
    EXPECT_EQ(first.names, again.names);
    EXPECT_EQ(first.scores, again.scores);
    // Both columns are joined, so it is enough that either the names or the scores differ.
    EXPECT_NE(first.names + first.scores, other.names + other.scores);
}

// The board of a game at its menu, opened as its button does.
struct Board {
    GameHarness h;
    // The harness takes its settings when it is built, so they are put together in a lambda called
    // on the spot. The save callback copies best rather than referring to it, so it stays valid
    // after that lambda has returned.
    explicit Board(int best, std::uint64_t seed = 1, int width = 1080, int height = 2340)
        : h([&] {
              HarnessOptions o;
              o.seed = seed;
              o.screenWidth = width;
              o.screenHeight = height;
              o.save = [best](SaveFile& s) {
                  s.newGame = false;
                  s.HighScore = best;
              };
              return o;
          }()) {
        // EXPECT and not ASSERT, as googletest's fatal checks return from the function and cannot
        // be used in a constructor.
        EXPECT_TRUE(h.ReachMenu());
    }
    FakeLeaderboard& board() { return *h.GetUI().Leaderboard(); }
    // Opens the board, copies both texts after one frame and closes it again, so it can be called
    // repeatedly on the same game. Callers compare the copies and do not depend on the board
    // staying open.
    FakeLeaderboard::Columns Open() {
        board().OpenFakeLeaderboard();
        h.Frames(1);
        FakeLeaderboard::Columns shown{board().playerNames->text, board().playerScores->text};
        board().CloseFakeLeaderboard();
        h.Frames(1);
        return shown;
    }
};

// Seed and screen are changed together in the second game, so neither may influence the rivals.
// The screen could do so because names are chosen by whether they fit their column.
TEST(Leaderboard, TheSameBestShowsTheSameRivalsWhateverTheGamesSeedAndTheScreen) {
    for (const int best : {0, 57, 2500}) {
        SCOPED_TRACE(best);
        Board first(best, 1);
        const FakeLeaderboard::Columns board = first.Open();
        EXPECT_EQ(first.Open().names, board.names) << "opened again";
        Board seeded(best, 99, 1440, 1920);
        const FakeLeaderboard::Columns other = seeded.Open();
        EXPECT_EQ(other.names, board.names);
        EXPECT_EQ(other.scores, board.scores);
    }
    // Bests that lie next to each other must already give different names, not just different
    // scores.
    EXPECT_NE(Board(57).Open().names, Board(58).Open().names) << "another best, other rivals";
}

TEST(Leaderboard, OpeningTheBoardDrawsNothingFromTheGamesGenerator) {
    Board b(321);
    // A copy of the generator's state, not a reference, so it stays as it was while the board is
    // opened.
    const Random before = b.h.GetWorld().GetRandom();
    // No frame in between: the game's own draws would move the generator on.
    for (int i = 0; i < 2; ++i) {
        b.board().OpenFakeLeaderboard();
        b.board().CloseFakeLeaderboard();
    }
    // A second copy, because Next changes the generator and before is const.
    Random untouched = before;
    // If opening the board had taken a single number, the game's first draw here would be the
    // copy's second and the sequences would no longer agree.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b.h.GetWorld().GetRandom().Next(), untouched.Next());
}

// Each made-up name, drawn in the game's font at the size a screen gives it, fits the names
// column on that screen: nothing is cut at the points column.
TEST(Leaderboard, EveryMadeUpNameFitsItsColumnOnEveryScreen) {
    std::string error;
    const auto font = FontRasterizer::Open(FontRasterizer::FindFontFile({}, &error), &error);
    // The font is used for measuring further down, so the test cannot go on without it.
    ASSERT_NE(font, nullptr) << error;
    const struct {
        int width, height;
    } screens[] = {{1080, 2340}, {1440, 1920}, {540, 1170}, {424, 918}, {900, 1200}, {720, 1560}, {600, 800}};
    for (const int best : {0, 57, 2500}) {
        for (const auto& screen : screens) {
            SCOPED_TRACE(std::to_string(best) + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
            // A game of its own for each best and screen, since the size is fixed when the harness
            // is built.
            Board b(best, 1, screen.width, screen.height);
            const FakeLeaderboard::Columns shown = b.Open();
            const Text& names = *b.board().playerNames;
            // The canvas scale turns the text's font size into pixels of this screen, so text and
            // column are measured in the same unit.
            const float scale = names.GetComponent<RectTransform>()->GetCanvas()->ScaleFactor(screen.width, screen.height);
            // The room is that of the parent object, not of the text's own rectangle.
            const Object& column = names.GetTransform().Parent()->GetObject();
            const float room = column.GetComponent<RectTransform>()->ScreenRect(screen.width, screen.height).width;
            // Rounded to a whole pixel size, halves upwards: a font size of 30 at a scale of 1.25
            // is 37.5 and is measured at 38.
            const int px = static_cast<int>(std::lround(names.fontSize * scale));
            const std::vector<std::string> rows = Lines(shown.names);
            ASSERT_EQ(rows.size(), 100u);
            // Starts at 1, as row 0 is the player's and not a made-up name.
            for (std::size_t i = 1; i < rows.size(); ++i)
                ASSERT_LE(font->Width(rows[i], px), room) << "row " << i << ": " << rows[i];
        }
    }
}

TEST(Leaderboard, NameListsTooShortForTheDrawsAreRefusedAtLoad) {
    // Blank lines and lines starting with # do not count as entries, so such files have 0. First
    // and last names need two because their last entry is never drawn; one title or addition is
    // enough.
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
        // A new copy for each case, so a list replaced in one does not carry over into the next.
        ContentCopy copy;
        copy.Write(c.file, c.text);
        const std::string error = copy.Load();
        // The message must name the file as well as the shortage, since the same shortage can
        // occur in more than one list.
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.need), std::string::npos) << error;
    }
    // Loads with nothing replaced, so the errors above come from the lists written there and not
    // from the rest of the content.
    ContentCopy whole;
    EXPECT_EQ(whole.Load(), "") << "the game's own lists load";
}

}  // namespace
}  // namespace oink
