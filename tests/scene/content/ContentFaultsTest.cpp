// Content a hostile or careless editor could ship: tuning with which no run can end, drawings
// cut short or drawing nothing, sounds the game cannot make or cannot find, files nested deep
// enough to overflow a parser. Each is refused at load with the file, the place and the reason.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "scene/content/ArtCheck.h"
#include "scene/content/ContentCopy.h"

namespace oink {
namespace {

// One way to spoil the content: spoil changes a fresh copy on disk, and every part in mentions
// must then appear in the one message that the load gives.
struct Fault {
    const char* name;
    std::function<void(const ContentCopy&)> spoil;
    std::vector<std::string> mentions;  // the file, the key or line, the reason or range
};

// Wraps a change to the parsed tuning as a fault. The edit is captured by value because the
// returned function is called long after the argument is gone.
std::function<void(const ContentCopy&)> Tune(std::function<void(Json&)> edit) {
    return [edit](const ContentCopy& c) { c.Edit("tuning.json", edit); };
}

// Runs each fault on its own new copy, so one fault can neither hide nor cause the message of
// another. withArt must be true for faults that spoil a drawing, as the copy has no art/ folder
// otherwise.
void ExpectRefused(const std::vector<Fault>& faults, bool withArt) {
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        ContentCopy copy(withArt);
        f.spoil(copy);
        const std::string error = copy.Load();
        // This assertion leaves the whole function, so after a fault that loads, the later ones in
        // the list are not tried. The checks on the mentions go on after a failure.
        ASSERT_FALSE(error.empty()) << "the load must fail";
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one message: " << error;
        for (const std::string& part : f.mentions) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

// The paths in the messages count list places from 0, as the edits do: changing spawnSpots[2][1]
// must be reported as "enemy.spawnSpots[2][1]". Where a range or a found value is expected, it has
// to match the wording of the loader, so changing a limit there means changing it here.
TEST(ContentFaults, TuningOutsideItsRangeIsRefusedWithTheFileTheKeyAndTheRange) {
    // Some cases reach past the simple range check. A deck 12 wide lies between 0.05 and 20, so it
    // has to be refused by comparing it with the walls. The value 1e38 still fits a float, so only
    // a range can stop it. 18446744073709551615 is 2^64 - 1, above the largest signed 64-bit
    // number, 9223372036854775807, and must be refused rather than wrap round to -1.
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

// Prices and rewards that would give coinks away or take a player's all: refused like any tuning.
TEST(ContentFaults, AnEconomyThatCannotHoldIsRefusedWithItsKey) {
    // Not every case is a matter of one value's range. The refund of 120 is refused by comparing
    // it with rollPrice, so it has to stay above the price in the shipped tuning. The price "50"
    // has a sensible amount but the wrong type, and the misspelt price is added while the real one
    // stays in place.
    const std::vector<Fault> faults{
        {"no economy", Tune([](Json& j) { j.erase("economy"); }), {"tuning.json", "economy"}},
        {"a free roll", Tune([](Json& j) { j["economy"]["rollPrice"] = 0; }),
         {"tuning.json", "economy.rollPrice", "between 1 and 100000", "found 0"}},
        {"a rank that pays", Tune([](Json& j) { j["economy"]["rankPrice"] = -50; }), {"economy.rankPrice"}},
        {"a duplicate that pays", Tune([](Json& j) { j["economy"]["duplicateRefund"] = 120; }),
         {"economy.duplicateRefund", "above rollPrice"}},
        {"a reward counted for minutes", Tune([](Json& j) { j["economy"]["adReward"] = 5000; }),
         {"economy.adReward", "between 1 and 1000"}},
        {"a price as text", Tune([](Json& j) { j["economy"]["firstWinGift"] = "50"; }), {"economy.firstWinGift"}},
        {"a misspelt price", Tune([](Json& j) { j["economy"]["rolPrice"] = 100; }),
         {"economy.rolPrice", "unknown key"}},
    };
    ExpectRefused(faults, false);
}

// The same as Tune for a file of the caller's choice. Both arguments are copied into the returned
// function, so literals and temporaries may be passed.
std::function<void(const ContentCopy&)> EditFile(std::string file, std::function<void(Json&)> edit) {
    return [file, edit](const ContentCopy& c) { c.Edit(file, edit); };
}

// A misspelt key is the file's own mistake: named as it stands, even where the key it was meant
// to be is optional (and its default would quietly have stood in) or still there beside it.
TEST(ContentFaults, AnUnknownKeyInAnyContentFileIsRefusedWithItsPath) {
    // Most cases add a key and leave the real data as it was, so the added key is the only thing
    // to complain about: "wrld" is a copy of a "world" that is still there. The crate differs,
    // because radius is a proper key for a body and is refused only beside a size. Indexes follow
    // the order of the shipped files, so moving a pig, set or credit changes which entry is
    // spoilt.
    const std::vector<Fault> faults{
        {"a misspelt block", Tune([](Json& j) { j["wrld"] = j["world"]; }), {"tuning.json", "wrld", "unknown key"}},
        {"a misspelt value beside the real one", Tune([](Json& j) { j["boat"]["boatSpeeed"] = 3; }),
         {"tuning.json", "boat.boatSpeeed", "unknown key"}},
        {"deep in the scenery",
         Tune([](Json& j) { j["scenery"]["rocks"]["foreground"]["hogwlid"] = Json::array({1, 2}); }),
         {"scenery.rocks.foreground.hogwlid", "unknown key"}},
        {"a round pig given a box's size", Tune([](Json& j) { j["pig"]["size"] = Json::array({1, 1}); }),
         {"pig.size", "unknown key"}},
        {"a crate both box and circle", Tune([](Json& j) { j["bodies"]["crate"]["radius"] = 0.5; }),
         {"bodies.crate.radius", "a box (size) or a circle (radius)"}},
        {"an optional look key misspelt",
         EditFile("pigs.json", [](Json& j) { j["pigs"][4]["look"]["glod"] = j["pigs"][4]["look"]["gold"]; }),
         {"pigs.json", "pigs[4].look.glod", "unknown key"}},
        {"a pattern's colours spelt the other way",
         EditFile("pigs.json", [](Json& j) { j["pigs"][5]["look"]["pattern"]["colors"] = Json::array({"#000000"}); }),
         {"pigs.json", "pigs[5].look.pattern.colors"}},
        {"a pig's own key", EditFile("pigs.json", [](Json& j) { j["pigs"][0]["nmae"] = "Pog"; }),
         {"pigs.json", "pigs[0].nmae"}},
        {"a sound with a setting the game has not",
         EditFile("sounds.json", [](Json& j) { j["sounds"]["music"]["volume"] = 0.5; }),
         {"sounds.json", "sounds.music.volume", "unknown key"}},
        {"an oink set's weight misspelt", EditFile("oinks.json", [](Json& j) { j["sets"][1]["oinkWieght"] = 3; }),
         {"oinks.json", "sets[1].oinkWieght", "unknown key"}},
        {"a top-level key of the oinks", EditFile("oinks.json", [](Json& j) { j["set"] = Json::array(); }),
         {"oinks.json", "set", "unknown key"}},
        {"a credit's licence spelt the other way",
         EditFile("text/credits.json", [](Json& j) { j["entries"][0]["license"] = "MIT licence"; }),
         {"text/credits.json", "entries[0].license", "unknown key"}},
        {"a top-level key of the credits", EditFile("text/credits.json", [](Json& j) { j["link"] = "x"; }),
         {"text/credits.json", "link", "unknown key"}},
    };
    ExpectRefused(faults, false);
}

// The load alone must find these faults; no sprite is asked for and no picture is drawn. The cases
// capture the path by reference, which holds because the list is used up before the test returns.
TEST(ContentFaults, ArtAndSoundReferencesAreCheckedAtLoadWithoutRasterising) {
    const std::string boat = "art/boat.svg";
    const std::vector<Fault> faults{
        {"an empty drawing", [&](const ContentCopy& c) { c.Write(boat, ""); }, {boat, "empty"}},
        {"a drawing cut short",
         [&](const ContentCopy& c) {
             // Half of the text always loses the closing tag of the root, wherever in the drawing
             // the cut falls, so the case does not depend on what the boat looks like.
             const std::string text = c.Text(boat);
             c.Write(boat, text.substr(0, text.size() / 2));
         },
         {boat, "line ", "ends before it is complete"}},
        {"a drawing of nothing",
         [&](const ContentCopy& c) {
             // The path is well formed, but it stands inside <defs>, which only defines things for
             // later use. Nothing refers to it, so nothing would be painted.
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
    // Drawings are needed here: the boat is cut from its real text, and the other drawings stay
    // whole.
    ExpectRefused(faults, true);
}

TEST(ContentFaults, AnyContentFileNestedTooDeepStopsStartUpWithItsName) {
    // The brackets balance, so this is correct JSON and only its depth of 80000 can be the reason
    // for refusing it.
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
        // The depth must be given as the reason, which shows that the parser stopped at a limit of
        // its own and did not run out of stack.
        EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
    }
}

// A drawing stands alone and at a sane size: nothing in it may name a file or an address (the
// rasteriser or a later editor might follow it), and sizes or nesting past any real drawing are
// what a hostile or broken file looks like.
TEST(ContentFaults, ADrawingThatReachesOutsideItselfOrGoesPastAnyRealSizeIsRefused) {
    // Every drawing built below ends with this rectangle, so none of them can be refused merely
    // for drawing nothing.
    const std::string rect = R"(<rect width="1" height="1"/>)";
    // Puts the given markup in front of the rectangle under one root. The cases about sizes leave
    // the markup empty and replace the root's attributes instead.
    const auto svg = [&](const std::string& inside, const std::string& root = R"(viewBox="0 0 10 10")") {
        return "<svg " + root + ">" + inside + rect + "</svg>";
    };
    // Builds a drawing exactly depth levels deep: the root, depth - 2 groups and the rectangle.
    // For 33 the loop runs from 1 to 31, and 31 groups with the root and the rectangle make 33.
    const auto nested = [&](int depth) {  // <svg> is the first level
        return "<svg viewBox=\"0 0 8 8\">" + [&] {
            std::string g;
            for (int i = 1; i < depth - 1; ++i) g += "<g>";
            g += rect;
            for (int i = 1; i < depth - 1; ++i) g += "</g>";
            return g;
        }() + "</svg>";
    };
    // Holds the text itself instead of a change to a copy, because these cases go straight to
    // CheckSvg and need no folder.
    struct Bad {
        const char* name;
        std::string text;
        std::vector<std::string> mentions;
    };
    // Several cases are disguised on purpose. "U&#82;l" reads as "URl" once the character
    // reference is resolved, so the search for addresses has to work on the decoded text and
    // ignore case. The 99998 groups of the deepest drawing take 7 bytes each, about 700 KB, which
    // stays below the size limit and leaves depth as the reason.
    const std::vector<Bad> bad{
        {"a viewBox of 10^30", svg("", R"(viewBox="0 0 1e30 10")"), {"line 1", "viewBox", "100000", "1e+30"}},
        {"a viewBox far from the origin", svg("", R"(viewBox="-1e9 0 10 10")"), {"viewBox"}},
        {"a width of 10^30", svg("", R"(width="1e30px" height="10")"), {"width", "at most 100000"}},
        {"an image from the disk", svg(R"(<image href="file:///etc/passwd" width="1" height="1"/>)"),
         {"file:///etc/passwd", "refers outside the drawing"}},
        {"an old-style link to the web", svg(R"(<use xlink:href="http://example.com/a.svg#x"/>)"),
         {"xlink:href", "http://example.com/a.svg#x"}},
        {"a link to an element of another file", svg(R"(<use href="other.svg#x"/>)"), {"other.svg#x"}},
        {"a fill from another file", svg(R"svg(<circle r="1" fill="url(pattern.svg#p)"/>)svg"),
         {"url(pattern.svg#p)", "refers outside the drawing"}},
        {"a style's fill from the web", svg(R"svg(<circle r="1" style="fill: url('https://x.io/g')"/>)svg"),
         {"https://x.io/g"}},
        {"a style sheet importing a file", svg(R"(<style>@import "a.css";</style>)"), {"@import"}},
        {"a style's address in pieces and capitals", svg("<style>rect { fill: U&#82;l(a.svg#p) }</style>"),
         {"a.svg#p", "refers outside the drawing"}},
        {"a style sheet from another file", R"(<?xml-stylesheet href="a.css"?>)" + svg(""), {"xml-stylesheet"}},
        {"an outside document type",
         R"(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">)" +
             svg(""),
         {"document type", "svg11.dtd"}},
        {"an entity read from the disk", R"(<!DOCTYPE svg [<!ENTITY e SYSTEM "file:///etc/passwd">]>)" + svg(""),
         {"entity \"e\"", "outside file"}},
        {"a reference to an element the drawing lacks", svg(R"svg(<circle r="1" fill="url(#nowhere)"/>)svg"),
         {"\"#nowhere\"", "no element"}},
        {"100 000 nested groups", nested(100000), {"nested more than 32 deep"}},
        {"one level too deep", nested(33), {"nested more than 32 deep"}},
        {"a million rectangles", svg([] {
             std::string many;
             // Seven bytes a million times make 7 MB. The drawing also has far too many elements,
             // but the size is the reason expected.
             for (int i = 0; i < 1000000; ++i) many += "<rect/>";
             return many;
         }()),
         {"drawing", "at most 1 MB"}},
        {"more elements than any drawing", svg([] {
             std::string many;
             // Only 80 KB and two levels deep, so neither the size nor the depth can be what
             // refuses it.
             for (int i = 0; i < 20000; ++i) many += "<g/>";  // with <svg> and the <rect/>, 20002
             return many;
         }()),
         {"more than 20000 elements"}},
        {"bytes that are not UTF-8", "<svg viewBox=\"0 0 8 8\">\n<!-- caf\xE9 -->" + rect + "</svg>",
         {"line 2, column 9", "not valid UTF-8"}},
    };
    for (const Bad& c : bad) {
        SCOPED_TRACE(c.name);
        // An empty reason means that the drawing passed, so the same call serves the good drawings
        // further down.
        const SvgProblem problem = CheckSvg(c.text);
        ASSERT_FALSE(problem.reason.empty()) << "must be refused";
        // Joined because a mention may stand in either part. For the byte that is not UTF-8 it is
        // the place: "<!-- caf" takes eight columns of the second line, so the bad byte is at
        // column 9.
        const std::string message = problem.where + ": " + problem.reason;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        for (const std::string& part : c.mentions) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
    // These stand on the permitted side of each limit: 32 levels where 33 are refused, and a
    // viewBox starting at -100000 and 100000 wide. References to "#g" and "#h" stay inside the
    // drawing, even with quotes and spaces in url(). The xmlns:xlink value looks like a web
    // address but only names a namespace, so it must not count as a link.
    const std::string good[] = {
        nested(32),
        svg(R"(<defs><linearGradient id="g"><stop offset="0"/></linearGradient>)"
            R"svg(<linearGradient id="h" xlink:href="#g"/></defs><circle r="1" fill="url(#h)" style="stroke:url( '#g' )"/>)svg",
            R"(xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 10 10")"),
        svg("", R"(viewBox="-100000 -5 100000 100000")"),
        svg("", R"(viewBox="0 0 10 10" width="100%" height="100000")"),
    };
    // The text is cut to 200 characters so that a failure does not print a whole drawing.
    for (const std::string& text : good) EXPECT_EQ(CheckSvg(text).reason, "") << text.substr(0, 200);
}

// The test above asks CheckSvg alone, which knows no file name. This one goes through the full
// load, where the file has to be added to the line and the reason.
TEST(ContentFaults, ADrawingReachingOutsideStopsStartUpWithItsFileAndLine) {
    const std::vector<Fault> faults{
        {"a picture from the disk",
         [](const ContentCopy& c) {
             // The image stands on the second line, and the circle after it gives the drawing
             // something to paint, so the link is the only fault.
             c.Write("art/coin.svg", "<svg viewBox=\"0 0 8 8\">\n  <image href=\"file:///etc/passwd\"/>\n"
                                     "  <circle r=\"4\"/>\n</svg>\n");
         },
         {"art/coin.svg", "line 2", "file:///etc/passwd", "refers outside the drawing"}},
    };
    ExpectRefused(faults, true);
}

// The ground for the other tests here: a fault proves something only if the unspoilt copy loads
// without a message. If this fails, look at the shipped content first.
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
    for (const char* svg : good) EXPECT_EQ(CheckSvg(svg).reason, "") << svg;
}

}  // namespace
}  // namespace oink
