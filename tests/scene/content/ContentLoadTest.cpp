// Loading the content files: a missing, malformed or inconsistent file stops the load with one
// message that names the file, the key or line, and the reason. Each bad folder is a copy of the
// game's own content with one fault put in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "scene/content/Content.h"
#include "scene/content/ContentCopy.h"

namespace oink {
namespace {

/// The 1-based line of the first occurrence of needle in text.
int LineOf(const std::string& text, const std::string& needle) {
    // Returns 0 when the needle is absent, a value no real line has, so callers can assert on the
    // result before using it.
    const std::size_t at = text.find(needle);
    if (at == std::string::npos) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// The baseline for the faults below: if the unchanged copy did not load, an error from a spoiled
// one would prove nothing about its fault.
TEST(ContentLoad, TheGamesOwnContentLoads) {
    ContentCopy copy;
    EXPECT_EQ(copy.Load(), "");
}

// Each case puts one fault into a copy through spoil; the order of the strings in mentions does
// not matter, since each is searched for separately.
struct BadCase {
    const char* name;
    std::function<void(const ContentCopy&)> spoil;
    std::vector<std::string> mentions;  // the file, the key or line, the reason
};

const std::vector<BadCase>& BadCases() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Array indices in the expected places count from 0, lines and columns from 1: in "#
    // caf\xe9" five characters stand before the bad byte, which puts it at column 6.
    static const std::vector<BadCase> cases{
        {"a missing file", [](const ContentCopy& c) { Files::Delete(c.Path("sounds.json")); },
         {"sounds.json", "cannot be read"}},
        {"a duplicate pig id",
         [](const ContentCopy& c) { c.Edit("pigs.json", [](Json& j) { j["pigs"][1]["id"] = "pig"; }); },
         {"pigs.json", "pigs[1].id", "duplicate pig id \"pig\""}},
        {"an unknown rarity",
         [](const ContentCopy& c) { c.Edit("pigs.json", [](Json& j) { j["pigs"][5]["rarity"] = "Mythic"; }); },
         {"pigs.json", "pigs[5].rarity", "unknown rarity \"Mythic\""}},
        {"a pig the game names is absent",
         [](const ContentCopy& c) {
             c.Edit("pigs.json", [](Json& j) {
                 Json& pigs = j["pigs"];
                 // The size is read again on every pass, so the loop still ends at the right place
                 // after an erase has shortened the array.
                 for (std::size_t i = 0; i < pigs.size(); ++i)
                     if (pigs[i]["id"] == "capitalistpig") pigs.erase(i);
             });
         },
         {"pigs.json", "pigs", "\"capitalistpig\" is missing"}},
        {"a missing tuning key",
         [](const ContentCopy& c) { c.Edit("tuning.json", [](Json& j) { j["boat"].erase("boatSpeed"); }); },
         {"tuning.json", "boat.boatSpeed", "missing"}},
        {"an oink set naming an unknown pig",
         [](const ContentCopy& c) { c.Edit("oinks.json", [](Json& j) { j["sets"][2]["pigIDs"][0] = "nopig"; }); },
         {"oinks.json", "sets[2].pigIDs[0]", "unknown pig \"nopig\""}},
        {"a state machine without a parameter the game sets",
         [](const ContentCopy& c) {
             std::string text = c.Text("animations/menu_tab.json");
             // Every occurrence is renamed, in the conditions as well as the declaration, so the
             // machine still agrees with itself and lacks only the name the game sets. The 9
             // characters replaced include both quotes. The new text does not contain the needle,
             // so the search comes to an end.
             for (std::size_t at = text.find("\"Toggled\""); at != std::string::npos; at = text.find("\"Toggled\""))
                 text.replace(at, 9, "\"Toggle\"");
             c.Write("animations/menu_tab.json", text);
         },
         {"animations/menu_tab.json", "parameters", "needs the bool \"Toggled\""}},
        {"a parameter of another type than the game sets",
         [](const ContentCopy& c) {
             c.Edit("animations/sound_waves.json", [](Json& j) {
                 // The type and the condition that tests it change together. With the type alone
                 // changed, the condition would no longer fit its parameter, and the load could
                 // stop on that instead of on the mismatch with the game.
                 j["parameters"]["PlaySoundWaves"] = "bool";
                 j["transitions"][0]["when"][0]["is"] = true;
             });
         },
         {"animations/sound_waves.json", "parameters.PlaySoundWaves", "is a bool; the game sets it as a trigger"}},
        {"a state machine that cannot be played",
         [](const ContentCopy& c) {
             // The target state does not exist in the machine, so the file is well-formed JSON but
             // the transition leads nowhere.
             c.Edit("animations/popup.json", [](Json& j) { j["transitions"][0]["to"] = "Nowhere"; });
         },
         {"animations/popup.json", "Nowhere"}},
        {"a missing state machine", [](const ContentCopy& c) { Files::Delete(c.Path("animations/rank_display.json")); },
         {"animations/rank_display.json", "cannot be read"}},
        {"an oink set naming an unknown sound",
         [](const ContentCopy& c) { c.Edit("oinks.json", [](Json& j) { j["sets"][0]["oinks"][1] = "moo"; }); },
         {"oinks.json", "sets[0].oinks[1]", "unknown sound \"moo\""}},
        {"a rock interval whose minimum is above its maximum",
         [](const ContentCopy& c) {
             c.Edit("tuning.json", [](Json& j) { j["scenery"]["rocks"]["foreground"]["hard"] = Json::array({9, 4}); });
         },
         {"tuning.json", "scenery.rocks.foreground.hard", "minimum is above the maximum"}},
        {"seagulls calling all the time",
         [](const ContentCopy& c) { c.Edit("tuning.json", [](Json& j) { j["scenery"]["seagulls"]["minimum"] = 0; }); },
         {"tuning.json", "scenery.seagulls.minimum"}},
        {"a sound with a voice the game does not have",
         [](const ContentCopy& c) { c.Edit("sounds.json", [](Json& j) { j["sounds"]["seagull"]["synth"] = "gul"; }); },
         {"sounds.json", "sounds.seagull.synth", "found \"gul\"", "\"gull\""}},
        {"no tips file", [](const ContentCopy& c) { Files::Delete(c.Path("text/tips.txt")); },
         {"text/tips.txt", "cannot be read"}},
        {"a tip too long for the pause screen",
         [](const ContentCopy& c) { c.Write("text/tips.txt", "# tips\nShort.\n" + std::string(121, 'o') + "\n"); },
         {"text/tips.txt", "line 3", "121 characters long"}},
        {"a tip in quotes of its own",
         [](const ContentCopy& c) { c.Write("text/tips.txt", "One.\nSay \"oink\".\n"); },
         {"text/tips.txt", "line 2", "double quote"}},
        {"a tip that is not UTF-8",
         [](const ContentCopy& c) { c.Write("text/tips.txt", "One.\nTwo.\nOink \xff\n"); },
         {"text/tips.txt", "line 3", "not valid UTF-8"}},
        {"a comment in a tips file that is not UTF-8",
         [](const ContentCopy& c) { c.Write("text/tips.txt", "One.\n# caf\xe9\nTwo.\n"); },
         {"text/tips.txt", "line 2, column 6", "not valid UTF-8"}},
        {"a name with an overlong slash, which is no UTF-8",
         [](const ContentCopy& c) { c.Write("text/leaderboard_last_names.txt", "Smith\nM\xc3\xbcller\nAnd\xc0\xafOr\n"); },
         {"text/leaderboard_last_names.txt", "line 3, column 4", "not valid UTF-8"}},
        {"a pig's name that is not UTF-8",
         [](const ContentCopy& c) {
             std::string text = c.Text("pigs.json");
             // Edited as raw text so that the two bad bytes reach the file unchanged. The 11
             // characters are the name's 9 and its two quotes. The name must be present in the
             // file: with no match, replace would throw std::out_of_range.
             text.replace(text.find("\"Pride Pig\""), 11, "\"Pride\xc0\xafPig\"");  // an overlong '/'
             c.Write("pigs.json", text);
         },
         {"pigs.json", "line ", "column ", "not valid UTF-8"}},
        {"a tips file with comments only",
         [](const ContentCopy& c) { c.Write("text/tips.txt", "\n# none yet\n"); },
         {"text/tips.txt", "needs at least 1 entry, has 0"}},
    };
    return cases;
}

TEST(ContentLoad, ABadFileFailsWithOneMessageNamingTheFileThePlaceAndTheReason) {
    for (const BadCase& c : BadCases()) {
        SCOPED_TRACE(c.name);
        // The copy is made inside the loop, so each fault is the only one in its folder.
        ContentCopy copy;
        c.spoil(copy);
        const std::string error = copy.Load();
        ASSERT_FALSE(error.empty()) << "the load must fail";
        // A line end in the text would mean several messages or a spread-out one; start-up is to
        // report a single line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one message: " << error;
        for (const std::string& part : c.mentions) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

TEST(ContentLoad, ANumberTooLargeForAnyValueNamesItsLineAndColumn) {
    ContentCopy copy;
    std::string text = copy.Text("tuning.json");
    const std::string needle = "\"ghostPigDelay\": ";
    // Taken before the edit and still right after it, because the replacement text holds no line
    // end and stands after the key.
    const int line = LineOf(text, needle);
    ASSERT_GT(line, 1);
    const std::size_t at = text.find(needle) + needle.size();
    // The distance from the preceding line end is the 1-based column: with the line end at offset
    // 100 and the value at 120, the column is 20.
    const std::size_t column = at - text.rfind('\n', at);
    // Replaces everything up to the next comma or closing brace, so the length of the old number
    // does not matter. 1e999 is correct JSON syntax but lies beyond the largest double, about
    // 1.8e308, so only its size is wrong.
    text.replace(at, text.find_first_of(",}", at) - at, "1e999");
    copy.Write("tuning.json", text);
    const std::string error = copy.Load();
    // The colon closes the expected text, so column 2 cannot pass for column 20.
    EXPECT_NE(error.find("tuning.json: line " + std::to_string(line) + ", column " + std::to_string(column) + ":"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("1e999"), std::string::npos) << error;
}

TEST(ContentLoad, FilesWithWindowsLineEndsLoadAsTheyRead) {
    ContentCopy copy(true);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(copy.folder)) {
        if (!entry.is_regular_file()) continue;
        // Text and Write take paths relative to the copy's folder, while the iterator gives full
        // ones.
        const std::string relative = std::filesystem::relative(entry.path(), copy.folder).string();
        std::string text = copy.Text(relative);
        // The search goes on two characters later, past the pair just written. From at + 1 it
        // would find the same line end again and never finish.
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
            text.replace(at, 1, "\r\n");
        copy.Write(relative, text);
    }
    ContentOptions options;
    // Loads through Content::Load itself and not the copy's own Load, because the checks need the
    // loaded content and not just the error text.
    options.folder = copy.folder;
    std::string error;
    const auto content = Content::Load(options, error);
    ASSERT_TRUE(content.has_value()) << error;
    // A load without an error is not enough: a carriage return left at the end of a tip or a
    // volley line would be kept as part of its text.
    for (const std::string& tip : content->tips->stringArray) EXPECT_EQ(tip.find('\r'), std::string::npos) << tip;
    for (const std::string& line : content->scenarios.tutorial1->GetLevelData())
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
}

TEST(ContentLoad, ASyntaxErrorNamesTheFileAndTheLine) {
    ContentCopy copy;
    const std::string text = copy.Text("tuning.json");
    const std::string needle = "\"ghostPigDelay\"";
    const int line = LineOf(text, needle);
    ASSERT_GT(line, 1) << "the fixture needs the key below the first line";
    std::string broken = text;
    // The comma that ends the previous entry comes first, so the parser meets the fault on the
    // key's own line. This holds only while the key is not the first in its object. The insertion
    // adds no line end, so the line number found above still applies.
    broken.insert(text.find(needle), ",");  // a second comma in a row
    copy.Write("tuning.json", broken);
    const std::string error = copy.Load();
    EXPECT_NE(error.find("tuning.json"), std::string::npos) << error;
    EXPECT_NE(error.find("line " + std::to_string(line) + ","), std::string::npos) << error;
}

}  // namespace
}  // namespace oink
