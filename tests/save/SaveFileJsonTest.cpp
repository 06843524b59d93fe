// The text form of the save record: the exact bytes of a new record, what a read accepts and
// what makes it refuse the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/SaveFileJson.h"

namespace oink {
namespace {

// The end of one pig's object, from its level to the closing brace; the opening brace and PigID go
// before it for each pig. It has to stay above NEW_RECORD_TEXT, because both strings are built at
// start-up in the order they are defined and that one is joined from this one.
const std::string NEW_PIG_FIELDS = R"("PigLevel":1,"NumGamesPlayed":0,"NumTotalBounces":0,"HighestScore":0,"oinkOn":true,"trailOn":true})";

// Key order counts here, since the text is compared whole. It must end with the record's own
// closing brace: the adRewardCoinks test cuts off that last character to add one more key.
const std::string NEW_RECORD_TEXT =
    R"({"coinksValue":0,"HighScore":0,"TotalBounces":0,"TotalGamesPlayed":0,"TotalCratesSmashed":0,)"
    R"("TotalMelonsSmashed":0,"CurrentPig":"pig","pigsUnlocked":[)"
    R"({"PigID":"pig",)" + NEW_PIG_FIELDS + R"(,{"PigID":"pridepig",)" + NEW_PIG_FIELDS +
    R"(,{"PigID":"phillypride",)" + NEW_PIG_FIELDS + R"(,{"PigID":"prideinclusive",)" + NEW_PIG_FIELDS +
    R"(],"lastSavedVersion":"1.0","MusicOn":true,"SFXOn":true,"ScreenShakeOn":true,"VibrationOn":true,)"
    R"("newGame":true,"showAdState":0,"gamesSinceAdShown":0,"hasWonPigOnGacha":false,"hasUpgradedPig":false})";

// A new record has no uncollected ad reward, so the expected text has no adRewardCoinks key at
// all.
TEST(SaveFileJson, NewRecordIsWrittenByteForByte) { EXPECT_EQ(ToJson(SaveFile{}), NEW_RECORD_TEXT); }

// Values differ from those of a new record, so a field lost in writing or reading shows up in the
// final comparison. adRewardCoinks stays at 0 here and has a round trip of its own further down.
TEST(SaveFileJson, EveryFieldSurvivesARoundTrip) {
    SaveFile save;
    // A negative balance is legal in the text form. Raising it to 0 is the work of RepairSaveFile,
    // not of the read.
    save.coinksValue = -3;
    // The largest value a 32-bit field holds; 2147483648 is among the refused texts below.
    save.HighScore = 2147483647;
    save.TotalBounces = 12;
    save.TotalGamesPlayed = 4;
    save.TotalCratesSmashed = 5;
    save.TotalMelonsSmashed = 6;
    // Quote, backslash and line break must be escaped inside a JSON string. The last two bytes are
    // one UTF-8 letter and must come back as the same two bytes.
    save.CurrentPig = "quote\"back\\slash\nnewline \xC3\xA9";
    // The four numbers of the first pig all differ and the two pigs have opposite switches, so
    // fields swapped with one another would not compare equal.
    save.pigsUnlocked = {PigSaveData{"capitalistpig", 3, 7, 80, 25, false, true},
                         PigSaveData{"pig", 1, 0, 0, 0, true, false}};
    save.lastSavedVersion = "2.1.0";
    save.MusicOn = false;
    save.SFXOn = false;
    save.ScreenShakeOn = false;
    save.VibrationOn = false;
    save.newGame = false;
    save.showAdState = ShowAdState::WatchedAd;
    // Written as a subtraction because 2147483648 does not fit an int, so the minus sign would be
    // applied to a wider type.
    save.gamesSinceAdShown = -2147483647 - 1;
    save.hasWonPigOnGacha = true;
    save.hasUpgradedPig = true;

    const std::string text = ToJson(save);
    SaveFile back;
    std::string error;
    ASSERT_TRUE(FromJson(text, back, error)) << error;
    EXPECT_EQ(back, save);
}

TEST(SaveFileJson, ReadMatchesKeysInAnyOrderAndKeepsNewValuesForMissingOnes) {
    // Unknown keys are skipped whatever they hold, even null or a nested object, at the top and
    // inside a pig. Null under a known key is refused, as the table of refused texts shows.
    const std::string text = R"({ "extra": {"nested": [1, 2]}, "HighScore": 40,
        "pigsUnlocked": [ {"trailOn": false, "PigID": "capitalistpig", "unknown": null} ],
        "coinksValue": 7, "highscore": 99, "showAdState": 1 })";
    SaveFile save;
    std::string error;
    ASSERT_TRUE(FromJson(text, save, error)) << error;

    SaveFile expected;
    expected.HighScore = 40;  // "highscore" is another key: names match exactly
    expected.coinksValue = 7;
    expected.showAdState = ShowAdState::AdSkipped;
    // The pig in the text names only two keys, so its level, counters and oinkOn come from a new
    // PigSaveData.
    PigSaveData pig;
    pig.PigID = "capitalistpig";
    pig.trailOn = false;
    expected.pigsUnlocked = {pig};
    EXPECT_EQ(save, expected);
}

TEST(SaveFileJson, PresentPigListReplacesTheStartingPigs) {
    struct Case {
        const char* text;
        std::size_t pigs;
    };
    for (const Case& c : {Case{"{}", 4}, Case{R"({"pigsUnlocked":[]})", 0},
                          Case{R"({"pigsUnlocked":[{}]})", 1}}) {
        SaveFile save;
        // Emptied first so that the four pigs of the "{}" case can only come from the read itself,
        // not from what the caller's record already held.
        save.pigsUnlocked.clear();
        std::string error;
        ASSERT_TRUE(FromJson(c.text, save, error)) << c.text << ": " << error;
        EXPECT_EQ(save.pigsUnlocked.size(), c.pigs) << c.text;
        if (c.pigs == 4) {
            EXPECT_EQ(save, SaveFile{}) << "an empty object is a new record";
        }
    }
}

TEST(SaveFileJson, TextTheRecordCannotHoldIsRefusedWithItsKey) {
    struct Case {
        const char* text;
        const char* inError;  // the key or position the message must name
    };
    // Three texts that do not parse, two that parse but are no object, then values of the wrong
    // kind or size. 18446744073709551616 is 2 to the power 64, so it does not fit even a 64-bit
    // integer and must still be refused, not wrapped to 0. List positions count from 0.
    const Case cases[] = {
        {R"({"coinksValue":12)", "line 1"},
        {"not json at all", "line 1"},
        {R"({"coinksValue":1} trailing)", "line 1"},
        {"[]", "object"},
        {"null", "object"},
        {R"({"coinksValue":"12"})", "coinksValue"},
        {R"({"coinksValue":1.5})", "coinksValue"},
        {R"({"HighScore":2147483648})", "HighScore"},
        {R"({"TotalBounces":-2147483649})", "TotalBounces"},
        {R"({"gamesSinceAdShown":18446744073709551616})", "gamesSinceAdShown"},
        {R"({"MusicOn":1})", "MusicOn"},
        {R"({"newGame":null})", "newGame"},
        {R"({"CurrentPig":5})", "CurrentPig"},
        {R"({"showAdState":3})", "showAdState"},
        {R"({"showAdState":"Normal"})", "showAdState"},
        {R"({"pigsUnlocked":{}})", "pigsUnlocked"},
        {R"({"pigsUnlocked":["pig"]})", "pigsUnlocked[0]"},
        {R"({"pigsUnlocked":[{},{"PigLevel":true}]})", "pigsUnlocked[1].PigLevel"},
        {R"({"pigsUnlocked":[{"PigID":null}]})", "pigsUnlocked[0].PigID"},
    };
    for (const Case& c : cases) {
        SaveFile save;
        // A mark that is neither the default nor a value in the table. A read that filled the
        // record as it went would leave 1 here for the text with trailing words, and one that
        // reset it first would leave 0.
        save.coinksValue = 321;
        std::string error;
        EXPECT_FALSE(FromJson(c.text, save, error)) << c.text;
        EXPECT_NE(error.find(c.inError), std::string::npos) << c.text << " gave: " << error;
        EXPECT_EQ(save.coinksValue, 321) << "a refused text leaves the record alone: " << c.text;
    }
}

TEST(SaveFileJson, ReadSaveDefaultsEachValueItCannotTakeAndKeepsTheRest) {
    // 38.0 has no fraction and is taken as 38, while 12.5 is not taken. Inside the pig list a bad
    // field costs only that field, but an entry that is no object, or whose PigID is no string, is
    // dropped whole: four entries give two pigs.
    const std::string text =
        R"({"coinksValue":38.0,"HighScore":12.5,"TotalBounces":-2147483649,"TotalGamesPlayed":9,)"
        R"("CurrentPig":["pig"],"MusicOn":"no","SFXOn":false,"showAdState":9,"gamesSinceAdShown":2,)"
        R"("pigsUnlocked":[{"PigID":"pig","PigLevel":"2","HighestScore":40},"pridepig",{"PigID":7},)"
        R"({"PigID":"capitalistpig","trailOn":0,"extra":{"a":{"b":{"c":[]}}}}],)"
        R"("adRewardCoinks":-25,"newGame":false})";
    SaveFile save;
    std::vector<std::string> defaulted;
    std::string error;
    ASSERT_TRUE(ReadSave(text, save, defaulted, error)) << error;

    SaveFile expected;
    expected.coinksValue = 38;
    expected.TotalGamesPlayed = 9;
    expected.SFXOn = false;
    expected.gamesSinceAdShown = 2;
    expected.newGame = false;
    PigSaveData pig;
    pig.HighestScore = 40;
    PigSaveData capitalist;
    capitalist.PigID = "capitalistpig";
    expected.pigsUnlocked = {pig, capitalist};
    EXPECT_EQ(save, expected);

    // The lines follow the order in which a record is written, not the order of the text: MusicOn
    // stands before the pigs in the text but is reported after them. Positions are those in the
    // text, so the last pig is still [3] although [1] and [2] were left out.
    const std::vector<std::string> lines{
        "\"HighScore\": expected an integer, found a fractional number; using the default",
        "\"TotalBounces\": outside the 32-bit integer range; using the default",
        "\"CurrentPig\": expected a string, found array; using the default",
        "\"pigsUnlocked[0].PigLevel\": expected an integer, found string; using the default",
        "\"pigsUnlocked[1]\": expected an object, found string; this record is left out",
        "\"pigsUnlocked[2].PigID\": expected a string, found number; this record is left out",
        "\"pigsUnlocked[3].trailOn\": expected true or false, found number; using the default",
        "\"MusicOn\": expected true or false, found string; using the default",
        "\"showAdState\": expected 0, 1 or 2, found 9; using the default",
        "\"adRewardCoinks\": must be at least 0, found -25; using the default",
    };
    EXPECT_EQ(defaulted, lines);

    SaveFile strict;
    EXPECT_FALSE(FromJson(text, strict, error)) << "the strict read refuses what the lenient one defaults";
    EXPECT_EQ(error, lines.front());
}

TEST(SaveFileJson, AnUncollectedAdRewardIsWrittenLastAndOnlyWhileThereIsOne) {
    SaveFile save;
    save.adRewardCoinks = 25;
    const std::string text = ToJson(save);
    // Takes the closing brace off the new record's text and puts the extra key and a brace in its
    // place.
    EXPECT_EQ(text, NEW_RECORD_TEXT.substr(0, NEW_RECORD_TEXT.size() - 1) + R"(,"adRewardCoinks":25})");
    SaveFile back;
    std::string error;
    ASSERT_TRUE(FromJson(text, back, error)) << error;
    EXPECT_EQ(back, save);
    // `back` still holds 25 from the read above, so the 0 below proves that a missing key is set
    // back to its default.
    ASSERT_TRUE(FromJson(NEW_RECORD_TEXT, back, error)) << error;
    EXPECT_EQ(back.adRewardCoinks, 0) << "a save from before the field reads as it always has";
}

}  // namespace
}  // namespace oink
