// Content a hostile or careless editor could ship: tuning with which no run can end, drawings
// cut short or drawing nothing, sounds the game cannot make or cannot find, files nested deep
// enough to overflow a parser. Each is refused at load with the file, the place and the reason.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "scene/ArtCheck.h"
#include "scene/ContentCopy.h"

namespace oink {
namespace {

// Each fault is put into its own temporary copy of the game's content, which is then loaded, and
// the error message is searched for the expected parts. Tune builds the edits to tuning.json, and
// ExpectRefused runs a whole table of faults. The nesting test builds its damaged files itself,
// and the last test makes sure that the checks still accept the real content and some unusual but
// valid drawings.
struct Fault {
    const char* name;
    std::function<void(const ContentCopy&)> spoil;
    // Every part must occur somewhere in the message, but their order is not checked.
    std::vector<std::string> mentions;  // the file, the key or line, the reason or range
};

// The edit is captured by value, because the returned function runs later from the fault table,
// after this call's argument is gone.
std::function<void(const ContentCopy&)> Tune(std::function<void(Json&)> edit) {
    return [edit](const ContentCopy& c) { c.Edit("tuning.json", edit); };
}

// The copy is made inside the loop, so a fault never meets the damage of the one before. A load
// that succeeds ends the helper at once and the remaining faults are not tried, whereas a missing
// part of a message lets it go on.
void ExpectRefused(const std::vector<Fault>& faults, bool withArt) {
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        // With withArt false the copy has no art folder, which is enough for faults in the JSON
        // files.
        ContentCopy copy(withArt);
        f.spoil(copy);
        const std::string error = copy.Load();
        ASSERT_FALSE(error.empty()) << "the load must fail";
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one message: " << error;
        for (const std::string& part : f.mentions) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

TEST(ContentFaults, TuningOutsideItsRangeIsRefusedWithTheFileTheKeyAndTheRange) {
    // Some rows need more than a range for one key. A deck 12 wide lies within 0.05 to 20, so only
    // the rule that it must fit between the walls can refuse it. The value 18446744073709551615 is
    // 2^64 - 1, which fits an unsigned 64-bit number but not a signed one. For array values the
    // message must give the index too, as in enemy.spawnSpots[2][1].
    const std::vector<Fault> faults{
        {"no gravity", Tune([](Json& j) { j["world"]["gravity"] = 0; }),
         {"tuning.json", "world.gravity", "between -100 and -1", "found 0"}},
        {"walls closer than the boat", Tune([](Json& j) { j["world"]["wallX"] = 0.5; }),
         {"tuning.json", "world.wallX", "between 2 and 20", "found 0.5"}},
        {"a pig that never falls", Tune([](Json& j) { j["pig"]["gravityScale"] = 0; }),
         {"pig.gravityScale", "between 0.1 and 10"}},
        {"a pig that falls up", Tune([](Json& j) { j["pig"]["gravityScale"] = -1; }), {"pig.gravityScale"}},
        {"a boat past any sense", Tune([](Json& j) { j["boat"]["boatSpeed"] = 1e6; }),
         {"boat.boatSpeed", "between 0 and 100000", "found 1000000"}},
        {"a deck of size 0", Tune([](Json& j) { j["boat"]["deckSize"] = Json::array({0, 0.3}); }),
         {"boat.deckSize[0]", "between 0.05 and 20"}},
        {"a deck wider than the sea", Tune([](Json& j) { j["boat"]["deckSize"] = Json::array({12, 0.3}); }),
         {"boat.deckSize", "fit between the walls"}},
        {"a position of 10^38", Tune([](Json& j) { j["boat"]["position"] = Json::array({1e38, 0}); }),
         {"boat.position[0]", "between -100 and 100"}},
        {"a spawn spot of 10^38", Tune([](Json& j) { j["enemy"]["spawnSpots"][2][1] = 1e38; }),
         {"enemy.spawnSpots[2][1]"}},
        {"a curve key far off", Tune([](Json& j) { j["coin"]["flyUp"][1][1] = 1e30; }), {"coin.flyUp[1][1]"}},
        {"difficulty that never rises", Tune([](Json& j) { j["enemy"]["difficultyIncrease"] = 0; }),
         {"enemy.difficultyIncrease", "between 1 and 100", "found 0"}},
        {"difficulty that falls", Tune([](Json& j) { j["enemy"]["difficultyIncrease"] = -2; }),
         {"enemy.difficultyIncrease"}},
        {"an unknown starting difficulty", Tune([](Json& j) { j["enemy"]["startingDifficulty"] = "Nightmare"; }),
         {"enemy.startingDifficulty", "\"Baby\"", "\"Hogwild\"", "found \"Nightmare\""}},
        {"no audio sources", Tune([](Json& j) { j["pools"]["defaultAudioSourceNumber"] = 0; }),
         {"pools.defaultAudioSourceNumber", "between 1 and 64"}},
        {"a whole number past 64 bits' signed range",
         Tune([](Json& j) { j["pig"]["hits"] = 18446744073709551615ull; }), {"pig.hits", "out of range"}},
        {"a ten-minute sound",
         [](const ContentCopy& c) { c.Edit("sounds.json", [](Json& j) { j["sounds"]["music"]["length"] = 600; }); },
         {"sounds.json", "sounds.music.length", "between 0.01 and 30"}},
    };
    ExpectRefused(faults, false);
}

TEST(ContentFaults, ArtAndSoundReferencesAreCheckedAtLoadWithoutRasterising) {
    const std::string boat = "art/boat.svg";
    // The lambdas capture boat by reference, which holds because ExpectRefused runs them before
    // this function returns.
    const std::vector<Fault> faults{
        {"an empty drawing", [&](const ContentCopy& c) { c.Write(boat, ""); }, {boat, "empty"}},
        {"a drawing cut short",
         [&](const ContentCopy& c) {
             // Half of the real drawing is a file that begins properly and then stops, so the
             // message has to say that it ends too early.
             const std::string text = c.Text(boat);
             c.Write(boat, text.substr(0, text.size() / 2));
         },
         {boat, "line ", "ends before it is complete"}},
        {"a drawing of nothing",
         [&](const ContentCopy& c) {
             // The markup is complete and has a viewBox, but its only path sits inside defs, which
             // holds shapes for reuse and does not draw them itself.
             c.Write(boat, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><defs>)"
                           R"(<path d="M0 0 L10 10"/></defs></svg>)");
         },
         {boat, "draws nothing"}},
        {"path data cut in the middle of a command",
         [&](const ContentCopy& c) {
             c.Write(boat, "<svg viewBox=\"0 0 10 10\">\n<path d=\"M6 26 Q20 44 48\"/></svg>");
         },
         {boat, "line 2", "'Q' needs 4 numbers"}},
        {"a drawing without a size",
         [&](const ContentCopy& c) { c.Write(boat, R"(<svg><circle cx="1" cy="1" r="1"/></svg>)"); },
         {boat, "viewBox"}},
        {"not a drawing", [&](const ContentCopy& c) { c.Write(boat, "<html><p>boat</p></html>"); },
         {boat, "<html>", "not <svg>"}},
        {"an unknown synthesiser",
         [](const ContentCopy& c) { c.Edit("sounds.json", [](Json& j) { j["sounds"]["oink1"]["synth"] = "kazoo"; }); },
         {"sounds.json", "sounds.oink1.synth", "\"oink\"", "found \"kazoo\""}},
        {"a sound the game plays is missing",
         [](const ContentCopy& c) { c.Edit("sounds.json", [](Json& j) { j["sounds"].erase("splash2"); }); },
         {"sounds.json", "\"splash2\"", "missing"}},
    };
    // The copies need the art folder here, because most of these faults overwrite art/boat.svg and
    // one reads it first.
    ExpectRefused(faults, true);
}

TEST(ContentFaults, AnyContentFileNestedTooDeepStopsStartUpWithItsName) {
    // The brackets balance, so the text is valid JSON and depth is its only fault.
    const std::string deep = std::string(80000, '[') + std::string(80000, ']');
    for (const char* file : {"tuning.json", "pigs.json", "sounds.json", "oinks.json"}) {
        SCOPED_TRACE(file);
        ContentCopy copy;
        // A key nothing reads: the file is otherwise whole and would load.
        std::string text = copy.Text(file);
        text.insert(text.find('{') + 1, "\"notes\":" + deep + ",");
        copy.Write(file, text);
        const std::string error = copy.Load();
        EXPECT_NE(error.find(file), std::string::npos) << error;
        EXPECT_NE(error.find("line 1,"), std::string::npos) << error;
        EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
    }
}

TEST(ContentFaults, TheGamesOwnArtAndAFewWellFormedShapesPass) {
    ContentCopy copy(true);
    EXPECT_EQ(copy.Load(), "");
    const char* good[] = {
        R"(<svg width="10px" height="4"><rect width="1" height="1"/></svg>)",
        R"(<svg viewBox="0,0,8,8"><polygon points="0,0 8,0 4,8"/></svg>)",
        // Arc flags may run into the next number; signs and points separate numbers.
        R"(<svg viewBox="0 0 8 8"><path d="m1 1a3 3 0 011 1l-1-1.5.5.5zm0 0h2v2H1V1z"/></svg>)",
        R"(<?xml version="1.0"?><!-- note --><svg viewBox="0 0 8 8"><g><g><circle r="2"/></g></g></svg>)",
    };
    // An empty reason means that CheckSvg accepted the drawing.
    for (const char* svg : good) EXPECT_EQ(CheckSvg(svg).reason, "") << svg;
}

}  // namespace
}  // namespace oink
