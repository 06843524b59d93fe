// Each kind of content has a size no designer would reach: a runaway export or a hostile folder
// past it stops start-up with the file and the limit, without being read into memory or built
// into the scene first.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/io/Json.h"
#include "scene/content/ContentCopy.h"

namespace oink {
namespace {

// One fault and its evidence: spoil changes a fresh copy of the content, and every string in
// mentions must then occur somewhere in the error.
struct Oversized {
    const char* name;
    std::function<void(const ContentCopy&)> spoil;
    std::vector<std::string> mentions;
};

std::string Lines(const std::string& first, const std::string& each, int count) {
    std::string text = first;
    for (int i = 0; i < count; ++i) text += each + std::to_string(i) + "\n";
    return text;
}

// Fills an array of the file with copies of its first element, each changed by give(copy, i).
std::function<void(const ContentCopy&)> Copies(std::string file, std::string key, int count,
                                               std::function<void(Json&, int)> give) {
    // Captured by value, since the returned function runs after Copies and its parameters are
    // gone.
    return [=](const ContentCopy& c) {
        c.Edit(file, [&](Json& j) {
            Json& list = j[key];
            // A copy and not a reference: the next statement replaces the array that holds the
            // element. The file's array must therefore start with at least one element.
            const Json first = list[0];
            list = Json::array();
            for (int i = 0; i < count; ++i) {
                Json copy = first;
                give(copy, i);
                list.push_back(std::move(copy));
            }
        });
    };
}

TEST(ContentLimits, ContentPastItsKindsLimitIsRefusedByName) {
    // The oversized JSON files are padded with whitespace after their last character, which leaves
    // the JSON valid, so size is the only fault. 2 << 20 is 2097152 bytes, twice the limit of 1
    // MB. The 64 MB file is grown with resize_file, so the test never builds that text in memory.
    const std::vector<Oversized> cases{
        {"a tuning file of 2 MB",
         [](const ContentCopy& c) { c.Write("tuning.json", c.Text("tuning.json") + std::string(2 << 20, ' ')); },
         {"tuning.json", "file", "is 2.0 MB", "at most 1 MB"}},
        {"a pig catalogue of 64 MB, never read",
         [](const ContentCopy& c) { std::filesystem::resize_file(c.Path("pigs.json"), std::uintmax_t{64} << 20); },
         {"pigs.json", "is 64 MB", "at most 1 MB"}},
        {"an animation of 2 MB",
         [](const ContentCopy& c) {
             c.Write("animations/popup.json", c.Text("animations/popup.json") + std::string(2 << 20, '\n'));
         },
         {"animations/popup.json", "at most 1 MB"}},
        {"a tips file of 300 KB",
         [](const ContentCopy& c) { c.Write("text/tips.txt", Lines("", "Tip ", 30000)); },
         {"text/tips.txt", "a text list may hold at most 256 KB"}},
        {"a name list of 10 001 names",
         [](const ContentCopy& c) { c.Write("text/leaderboard_first_names.txt", Lines("", "N", 10001)); },
         {"text/leaderboard_first_names.txt", "line 10001", "at most 10000"}},
        {"a script of 300 KB",
         [](const ContentCopy& c) { c.Write("scenarios/easy/big.txt", Lines("2\n", "..O..\n", 40000)); },
         {"scenarios/easy/big.txt", "a scenario script may hold at most 256 KB"}},
        {"a script of 10 001 lines",
         [](const ContentCopy& c) { c.Write("scenarios/easy/long.txt", std::string("2\n") + [] {
                                        std::string volleys;
                                        // 10000 volleys after the line "2" make 10001 lines, so
                                        // the last volley is the first line past the limit. The
                                        // text is only 20002 bytes, far below 256 KB, so the size
                                        // limit cannot be what stops it.
                                        for (int i = 0; i < 10000; ++i) volleys += "O\n";
                                        return volleys;
                                    }()); },
         {"scenarios/easy/long.txt", "line 10001", "at most 10000"}},
        {"a level of 1001 scripts",
         [](const ContentCopy& c) {
             // s0 to s1000 are 1001 files on their own, so the folder is past 1000 whatever it
             // held before.
             for (int i = 0; i < 1001; ++i) c.Write("scenarios/baby/s" + std::to_string(i) + ".txt", "2\n");
         },
         {"scenarios/baby", "more than 1000 scripts"}},
        {"501 pigs", Copies("pigs.json", "pigs", 501, [](Json& p, int i) { p["id"] = "pig" + std::to_string(i); }),
         {"pigs.json", "pigs", "holds 501 pigs", "at most 500"}},
        {"501 oink sets", Copies("oinks.json", "sets", 501, [](Json&, int) {}), {"oinks.json", "sets", "at most 500"}},
        {"201 credits", Copies("text/credits.json", "entries", 201, [](Json&, int) {}),
         {"text/credits.json", "entries", "at most 200"}},
        {"501 sounds",
         [](const ContentCopy& c) {
             c.Edit("sounds.json", [](Json& j) {
                 // The 501 new keys exceed the limit of 500 by themselves, however many sounds the
                 // file already has.
                 for (int i = 0; i < 501; ++i) j["sounds"]["extra" + std::to_string(i)] = j["sounds"]["select"];
             });
         },
         {"sounds.json", "sounds", "at most 500"}},
        {"an hour of sounds",
         [](const ContentCopy& c) {
             c.Edit("sounds.json", [](Json& j) {
                 // At 30 seconds each, 20 sounds make exactly 600 seconds and the 21st goes past
                 // it, so the case needs a file with more than 20 sounds.
                 for (auto& [name, sound] : j["sounds"].items()) sound["length"] = 30;
             });
         },
         {"sounds.json", ".length", "more than 600 seconds together"}},
        {"a drawing of 2 MB",
         [](const ContentCopy& c) { c.Write("art/coin.svg", c.Text("art/coin.svg") + std::string(2 << 20, ' ')); },
         {"art/coin.svg", "a drawing may hold at most 1 MB"}},
    };
    for (const Oversized& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case keeps one fault from hiding or causing the next one's error.
        ContentCopy copy(true);
        c.spoil(copy);
        const std::string error = copy.Load();
        // An assertion, because the checks below mean nothing without an error; it ends the whole
        // test, while a failed expectation lets the other cases run.
        ASSERT_FALSE(error.empty()) << "the load must fail";
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one message: " << error.substr(0, 300);
        for (const std::string& part : c.mentions) EXPECT_NE(error.find(part), std::string::npos) << error.substr(0, 300);
    }
}

// The counterpart of the test above: it fails if a limit is applied one entry too early.
TEST(ContentLimits, TheLimitsThemselvesAreAllowed) {
    ContentCopy copy;
    copy.Write("text/leaderboard_first_names.txt", Lines("", "N", 10000));
    copy.Write("scenarios/easy/long.txt", std::string("2\n") + [] {
        std::string volleys;
        // 9999 volleys and the line "2" make exactly 10000 lines.
        for (int i = 0; i < 9999; ++i) volleys += "O\n";
        return volleys;
    }());
    copy.Edit("sounds.json", [](Json& j) {
        // The lengths add up to about 599 seconds, whatever the number of sounds: 20 of them would
        // get 29.95 each. The second left over keeps rounding of the parts from carrying the sum
        // past 600.
        const double each = 599.0 / static_cast<double>(j["sounds"].size());
        for (auto& [name, sound] : j["sounds"].items()) sound["length"] = each;
    });
    EXPECT_EQ(copy.Load(), "");
}

}  // namespace
}  // namespace oink
