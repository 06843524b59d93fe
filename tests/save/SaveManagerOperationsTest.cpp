// The save manager's operations on a loaded record: which fields they change and whether they
// write the file.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/device/Application.h"
#include "save/SaveFileJson.h"
#include "save/SaveTestWorld.h"

namespace oink {
namespace {

using savetest::SaveManagerTest;

// Sets just the id and leaves the rest at its defaults, which is what a freshly unlocked pig is
// expected to look like.
PigSaveData NewPig(const std::string& id) {
    PigSaveData pig;
    pig.PigID = id;
    return pig;
}

TEST_F(SaveManagerTest, SetSaveFieldChangesExactlyItsFieldAndWritesWhenAsked) {
    // The setter and the expected change are functions because the value's type differs from row
    // to row: int, bool, text or a pig record.
    struct Case {
        const char* name;
        // The bool is the row's write flag, handed on to SetSaveField by the loop.
        std::function<void(SaveManager&, bool)> set;
        std::function<void(SaveFile&)> expect;  // applied to a new record
        bool write;
        // False means the message must be absent, not that it is ignored. A value of the wrong
        // type counts as false: the field exists, so it is left unchanged without that message,
        // and the file is still written.
        bool notImplemented;
    };
    // The last rows fix what happens when nothing can be set. An unknown field number or a
    // wrong-typed value changes nothing in the record, yet a requested write still takes place.
    const Case cases[] = {
        {"COINKS_VALUE", [](SaveManager& m, bool w) { m.SetSaveField(SaveFields::COINKS_VALUE, 12, w); },
         [](SaveFile& e) { e.coinksValue = 12; }, true, false},
        {"HIGH_SCORE without a write", [](SaveManager& m, bool w) { m.SetSaveField(SaveFields::HIGH_SCORE, 34, w); },
         [](SaveFile& e) { e.HighScore = 34; }, false, false},
        {"CURRENT_PIG from a literal",
         [](SaveManager& m, bool w) { m.SetSaveField(SaveFields::CURRENT_PIG, "capitalistpig", w); },
         [](SaveFile& e) { e.CurrentPig = "capitalistpig"; }, true, false},
        {"PIGS_UNLOCKED appends even a duplicate",
         [](SaveManager& m, bool w) { m.SetSaveField(SaveFields::PIGS_UNLOCKED, NewPig("pig"), w); },
         [](SaveFile& e) { e.pigsUnlocked.push_back(NewPig("pig")); }, true, false},
        {"LAST_VERSION", [](SaveManager& m, bool w) { m.SetSaveField(SaveFields::LAST_VERSION, std::string("9.9"), w); },
         [](SaveFile& e) { e.lastSavedVersion = "9.9"; }, true, false},
        {"MUSIC_ON", [](SaveManager& m, bool w) { m.SetSaveField(SaveFields::MUSIC_ON, false, w); },
         [](SaveFile& e) { e.MusicOn = false; }, true, false},
        {"SFX_ON", [](SaveManager& m, bool w) { m.SetSaveField(SaveFields::SFX_ON, false, w); },
         [](SaveFile& e) { e.SFXOn = false; }, true, false},
        {"SCREENSHAKE_ON", [](SaveManager& m, bool w) { m.SetSaveField(SaveFields::SCREENSHAKE_ON, false, w); },
         [](SaveFile& e) { e.ScreenShakeOn = false; }, true, false},
        {"VIBRATION_ON", [](SaveManager& m, bool w) { m.SetSaveField(SaveFields::VIBRATION_ON, false, w); },
         [](SaveFile& e) { e.VibrationOn = false; }, true, false},
        {"field 9 still writes", [](SaveManager& m, bool w) { m.SetSaveField(static_cast<SaveFields>(9), 5, w); },
         [](SaveFile&) {}, true, true},
        {"field -1 without a write", [](SaveManager& m, bool w) { m.SetSaveField(static_cast<SaveFields>(-1), true, w); },
         [](SaveFile&) {}, false, true},
        {"a value of the wrong type", [](SaveManager& m, bool w) { m.SetSaveField(SaveFields::HIGH_SCORE, "high", w); },
         [](SaveFile&) {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous row's file, so that this row starts from a default record and a
        // file found afterwards can only come from its own call.
        Files::Delete(SaveFilePath());
        SaveManager& save = StartGame();
        log.Clear();
        c.set(save, c.write);
        SaveFile expected;
        c.expect(expected);
        // Compares whole records, so a setter that also touched a neighbouring field would fail
        // here.
        EXPECT_EQ(save.CurrentSaveFile(), expected);
        // When no write is asked for, the file must not exist at all. The optional type is spelled
        // out because text and nullopt have no common type of their own.
        EXPECT_EQ(FileText(), c.write ? std::optional<std::string>(ToJson(expected)) : std::nullopt);
        EXPECT_EQ(log.Contains("Save Field not implemented!!!"), c.notImplemented);
    }
}

TEST_F(SaveManagerTest, UnlockPigAddsANewPigOnceAndWritesOnlyThen) {
    SaveManager& save = StartGame();
    // This pig is one of the four that a new record starts with, so there is nothing to add and no
    // reason to write.
    EXPECT_FALSE(save.UnlockPig("pridepig"));
    EXPECT_FALSE(FileText().has_value()) << "an owned pig changes nothing";

    EXPECT_TRUE(save.UnlockPig("capitalistpig"));
    SaveFile expected;
    expected.pigsUnlocked.push_back(NewPig("capitalistpig"));
    EXPECT_EQ(save.CurrentSaveFile(), expected);
    EXPECT_EQ(FileText(), ToJson(expected));
    // The four starting pigs and the new one.
    EXPECT_EQ(save.GetUnlockedPigsCount(), 5);
    EXPECT_FALSE(save.IsPigUnlocked("CapitalistPig")) << "ids compare case-sensitively";
}

TEST_F(SaveManagerTest, GetPigDataOfAnUnownedPigIsADetachedDefaultRecord) {
    SaveManager& save = StartGame();
    // Taken by reference, so the changes below go to the object the manager handed out and not to
    // a local copy.
    PigSaveData& stray = save.GetPigData("capitalistpig");
    EXPECT_EQ(stray, PigSaveData{});
    // The default id is that of a pig the player really owns. A caller cannot tell from the id
    // that the pig it asked for is missing; IsPigUnlocked answers that.
    EXPECT_EQ(stray.PigID, "pig");
    stray.PigLevel = 9;
    stray.HighestScore = 500;
    EXPECT_EQ(save.CurrentSaveFile(), SaveFile{}) << "changes to the detached record never reach the list";
    // If the level 9 set above had stuck to what the manager hands out for unowned pigs, it would
    // show up here under another id.
    EXPECT_EQ(save.GetPigData("nobody"), PigSaveData{}) << "and do not carry over to the next caller";
    // An unowned pig ranks as 1, the default level, even after the detached record was raised to
    // 9.
    EXPECT_EQ(save.GetPigRank("capitalistpig"), 1);

    save.GetPigData("phillypride").oinkOn = false;
    // Index 2 is this pig's place among the starting pigs: "pig" is at 0 and "pridepig" at 1.
    EXPECT_FALSE(save.CurrentSaveFile().pigsUnlocked[2].oinkOn) << "an owned pig's record is the one in the list";
}

TEST_F(SaveManagerTest, UpgradePigRaisesEveryMatchingRecordAndAlwaysWrites) {
    SaveManager& save = StartGame();
    save.UpgradePig("capitalistpig");
    EXPECT_EQ(FileText(), ToJson(SaveFile{})) << "nothing owned to raise, still written";

    // Appends a second record for an owned pig, at index 4, and skips the write. UnlockPig would
    // refuse the duplicate, so the field setter is used.
    save.SetSaveField(SaveFields::PIGS_UNLOCKED, NewPig("pridepig"), false);
    save.UpgradePig("pridepig");
    const SaveFile& record = save.CurrentSaveFile();
    // Both records with this id go from level 1 to 2, the original at index 1 and the duplicate at
    // 4. Stopping at the first match would leave them with different levels.
    EXPECT_EQ(record.pigsUnlocked[1].PigLevel, 2);
    EXPECT_EQ(record.pigsUnlocked[4].PigLevel, 2);
    EXPECT_EQ(record.pigsUnlocked[0].PigLevel, 1);
    EXPECT_EQ(save.GetPigRank("pridepig"), 2);
    EXPECT_EQ(FileText(), ToJson(record));
}

TEST_F(SaveManagerTest, UpdatePlayerProgressAddsARunToTheTotalsAndTheCurrentPig) {
    SaveManager& save = StartGame();
    // The order of the arguments is bounces, melons, crates: 12, 3 and 1 end up in the totals
    // checked below. The last two are both ints, so swapping them would compile.
    save.UpdatePlayerProgress(12, 3, 1);
    const SaveFile& record = save.CurrentSaveFile();
    EXPECT_EQ(record.TotalBounces, 12);
    EXPECT_EQ(record.TotalGamesPlayed, 1);
    EXPECT_EQ(record.TotalCratesSmashed, 1);
    EXPECT_EQ(record.TotalMelonsSmashed, 3);
    // A reference into the live list, so the checks after the second run read the updated values.
    // Index 0 is the current pig of a new record.
    const PigSaveData& pig = record.pigsUnlocked[0];
    EXPECT_EQ(pig.NumGamesPlayed, 1);
    EXPECT_EQ(pig.NumTotalBounces, 12);
    // The bounces of a run double as its score, so 12 bounces make a best of 12.
    EXPECT_EQ(pig.HighestScore, 12);
    EXPECT_EQ(FileText(), ToJson(record));

    save.UpdatePlayerProgress(5, 0, 0);
    EXPECT_EQ(pig.HighestScore, 12) << "a lower score keeps the best";
    // The bounces add up, 12 + 5 = 17, while the best score stays at the larger of the two runs.
    EXPECT_EQ(pig.NumTotalBounces, 17);
    EXPECT_EQ(record.pigsUnlocked[1], NewPig("pridepig")) << "other pigs are untouched";
}

TEST_F(SaveManagerTest, CoinksCollectedInARunNeverTouchTheFile) {
    SaveManager& save = StartGame();
    // Three coins are counted in memory alone. The file appears only with the explicit save after
    // them.
    for (int i = 0; i < 3; ++i) save.IncrementCoinks();
    EXPECT_FALSE(FileText().has_value());
    ASSERT_TRUE(save.SaveGame());
    const std::optional<std::string> written = FileText();
    save.IncrementCoinks();
    // The file still holds 3 coins while memory holds 4. The fourth is kept on disk only by a
    // later write.
    EXPECT_EQ(FileText(), written);
    EXPECT_EQ(save.CurrentSaveFile().coinksValue, 4);

    save.DecrementCoinks(10);
    EXPECT_EQ(save.CurrentSaveFile().coinksValue, 4) << "a spend is all or nothing: 10 are not there";
    EXPECT_TRUE(log.Contains("Coinks not spent: 10 asked for, 4 held."));
    // Even the refused spend writes the record, and that write carries the fourth coin to disk.
    EXPECT_EQ(FileText(), ToJson(save.CurrentSaveFile()));
    save.DecrementCoinks(4);
    EXPECT_EQ(save.CurrentSaveFile().coinksValue, 0);
    EXPECT_EQ(FileText(), ToJson(save.CurrentSaveFile()));
}

// The loop checks the same rules for all the rows: the end balance, one announcement if the
// balance changed and none if not, the expected log line or silence, and no file.
TEST_F(SaveManagerTest, EveryBalanceChangeStaysWithinZeroAndTheMostASaveHoldsAndIsAnnounced) {
    constexpr int MAX = Wallet::MAX_COINKS;
    struct Case {
        const char* name;
        int start;
        std::function<void(SaveManager&)> change;
        int end;
        const char* logged;  // nullptr: nothing is logged
    };
    // Near the top, adding 25 to MAX - 7 would go 18 past the limit, so the balance stops at MAX
    // and still counts as one change. At MAX another coin changes nothing and is not announced.
    const Case cases[] = {
        {"a reward on a large balance stops at the most", MAX - 7, [](SaveManager& m) { m.GetWallet().Add(25); }, MAX,
         nullptr},
        {"a coin at the most is no change", MAX, [](SaveManager& m) { m.IncrementCoinks(); }, MAX, nullptr},
        {"a coin below it counts", MAX - 1, [](SaveManager& m) { m.IncrementCoinks(); }, MAX, nullptr},
        {"a negative add is refused", 30, [](SaveManager& m) { m.GetWallet().Add(-5); }, 30, "Coinks not added: -5"},
        {"a spend of all there is", 50, [](SaveManager& m) { EXPECT_TRUE(m.GetWallet().TrySpend(50)); }, 0, nullptr},
        {"a spend of one more than there is", 49, [](SaveManager& m) { EXPECT_FALSE(m.GetWallet().TrySpend(50)); }, 49,
         nullptr},
        {"a spend of the most", MAX, [](SaveManager& m) { EXPECT_TRUE(m.GetWallet().TrySpend(MAX)); }, 0, nullptr},
        {"a negative price is refused", 10, [](SaveManager& m) { EXPECT_FALSE(m.GetWallet().TrySpend(-100)); }, 10,
         "a price of -100"},
        {"a set below 0 is 0", 10, [](SaveManager& m) { m.GetWallet().Set(-3); }, 0, "instead of -3"},
        {"the field set below 0 is 0", 10, [](SaveManager& m) { m.SetSaveField(SaveFields::COINKS_VALUE, -7, false); },
         0, "instead of -7"},
        {"the field set to the most", 10,
         [](SaveManager& m) { m.SetSaveField(SaveFields::COINKS_VALUE, MAX, false); }, MAX, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveManager& save = StartGame();
        // Set before the subscription and before the log is cleared, so that neither the
        // announcement nor a message from preparing the row is counted.
        save.GetWallet().Set(c.start);
        int heard = 0;
        // No valid balance is negative, so -1 cannot be mistaken for a value that was heard.
        int heardBalance = -1;
        EventToken token = save.GetWallet().Changed.Subscribe([&] {
            ++heard;
            heardBalance = save.GetWallet().Balance();
        });
        log.Clear();
        c.change(save);
        EXPECT_EQ(save.GetWallet().Balance(), c.end);
        // Depends on the balances and not on the kind of call: a refused spend, a refused add and
        // a coin at the limit all have to stay silent.
        EXPECT_EQ(heard, c.end != c.start ? 1 : 0) << "one announcement per change, none without";
        if (heard > 0) {
            EXPECT_EQ(heardBalance, c.end) << "announced once the balance holds its new value";
        }
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        } else {
            // Stricter than a missing message: these rows allow no log line at all, so a refusal
            // for lack of coins has to be silent when it goes through the wallet directly.
            EXPECT_TRUE(log.Lines().empty());
        }
        EXPECT_FALSE(FileText().has_value()) << "none of them writes";
        // The handler refers to heard and heardBalance, which end with this pass of the loop, so
        // it must not stay subscribed after them.
        save.GetWallet().Changed.Unsubscribe(token);
    }
}

TEST_F(SaveManagerTest, ALoadAndAResetAnnounceTheBalanceTheyBring) {
    WriteSaveFile(R"({"coinksValue":2147483647,"lastSavedVersion":"1.0"})");
    // CreateGame stops short of the first frame, which leaves time to subscribe before the load.
    // After StartGame the announcement would already be over.
    SaveManager& save = CreateGame();
    int heard = 0;
    // Adds 1 for an announcement made at the full balance and 100 for one at another balance. The
    // sum shows both how many came and what they carried: 2 would mean the load was announced
    // twice.
    save.GetWallet().Changed.Subscribe([&] { heard += save.GetWallet().Balance() == Wallet::MAX_COINKS ? 1 : 100; });
    world->Frame(FRAME);
    EXPECT_EQ(heard, 1) << "the loaded record, once";
    save.ResetSaveData();
    EXPECT_EQ(save.GetWallet().Balance(), 0);
    // 1 from the load plus 100 from the reset, which is announced with a balance of 0.
    EXPECT_EQ(heard, 101) << "and the new record of a reset";
}

TEST_F(SaveManagerTest, LockPigRemovesTheRecordAndReplacesTheCurrentPig) {
    SaveManager& save = StartGame();
    EXPECT_FALSE(save.LockPig("capitalistpig"));

    EXPECT_TRUE(save.LockPig("pridepig"));
    EXPECT_FALSE(save.IsPigUnlocked("pridepig"));
    EXPECT_FALSE(FileText().has_value()) << "removing a pig that is not current writes nothing";

    // Set without a write, so the file found after the next LockPig can only have been written by
    // that call.
    save.SetSaveField(SaveFields::CURRENT_PIG, "phillypride", false);
    EXPECT_TRUE(save.LockPig(save.CurrentPig()));
    // With no handler connected, the manager falls back to "pig" by itself and saves the change.
    EXPECT_EQ(save.CurrentPig(), "pig");
    EXPECT_EQ(FileText(), ToJson(save.CurrentSaveFile()));

    std::string handedOver;
    // Once this is connected, locking the current pig hands over its id, and choosing a
    // replacement is left to the handler.
    save.onCurrentPigLocked = [&](const std::string& id) { handedOver = id; };
    EXPECT_TRUE(save.LockPig("pig"));
    EXPECT_EQ(handedOver, "pig") << "the pig-select menu makes the change when it is connected";
    // Three of the four starting pigs have been locked by now: pridepig, phillypride and pig.
    EXPECT_EQ(save.GetUnlockedPigsCount(), 1);
}

TEST_F(SaveManagerTest, ResetDataDeletesTheFileButKeepsTheRecord) {
    SaveManager& save = StartGame();
    EXPECT_FALSE(save.ResetData());
    EXPECT_TRUE(log.Contains("No file found to reset!"));

    save.SetSaveField(SaveFields::COINKS_VALUE, 40, true);
    ASSERT_TRUE(FileText().has_value());
    EXPECT_TRUE(save.ResetData());
    EXPECT_FALSE(FileText().has_value());
    // The reset touches the disk only. The 40 coins stay in memory and the session goes on with
    // them.
    EXPECT_EQ(save.CurrentSaveFile().coinksValue, 40);
}

TEST_F(SaveManagerTest, DebugOperationsRebuildTheRecordAndReloadTheScene) {
    struct Case {
        const char* name;
        std::function<void(SaveManager&)> run;
        std::function<void(SaveFile&)> expect;  // applied to a new record
        // Chooses what the expected record starts from. True takes the played record with its 7
        // coins, 88 points and extra pig; false takes a default one. The row's expect function
        // then changes that.
        bool fromPlayedRecord;                  // else the played record is expected to stay
        // nullopt means that no scene may be requested, which is different from asking for scene
        // 0.
        std::optional<int> scene;
    };
    const Case cases[] = {
        {"ResetSaveData", [](SaveManager& m) { m.ResetSaveData(); }, [](SaveFile&) {}, false, std::nullopt},
        {"DebugSetCoinks", [](SaveManager& m) { m.DebugSetCoinks(); }, [](SaveFile& e) { e.coinksValue = 123; },
         true, std::nullopt},
        {"GachaTest", [](SaveManager& m) { m.GachaTest(); },
         [](SaveFile& e) {
             // The row starts from a default record, so the 88 points have to be carried over from
             // the played one, while the pigs, the settings and the old coins are dropped.
             e.coinksValue = 5000;
             e.HighScore = 88;
         },
         false, 0},
        {"NewSaveZeroCoinks", [](SaveManager& m) { m.NewSaveZeroCoinks(); }, [](SaveFile& e) { e.coinksValue = 123; },
         false, 0},
        {"NewSaveNukeScore", [](SaveManager& m) { m.NewSaveNukeScore(); }, [](SaveFile& e) { e.HighScore = 0; }, true,
         0},
        {"LoadVibrationScene", [](SaveManager& m) { m.LoadVibrationScene(); }, [](SaveFile&) {}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Files::Delete(SaveFilePath());
        SaveManager& save = StartGame();
        // Differs from the 7 coins of the played record and the 0 of a new one, so a coin count of
        // 123 can only come from this setting.
        save.debugNumberOfCoinks = 123;
        // Changes memory without writing, so for the operation that must not save, the file is
        // still expected to be absent.
        SaveFile& played = save.MutableSaveFile();
        played.coinksValue = 7;
        played.HighScore = 88;
        played.MusicOn = false;
        played.pigsUnlocked.push_back(NewPig("capitalistpig"));
        // Has to be a copy taken before the operation runs: played refers to the live record, and
        // reading it afterwards would compare the result with itself.
        SaveFile expected = c.fromPlayedRecord ? played : SaveFile{};

        c.run(save);
        c.expect(expected);
        EXPECT_EQ(save.CurrentSaveFile(), expected);
        // LoadVibrationScene only asks for a scene and is the one operation in the table that
        // leaves the disk alone. The others write the record they produce.
        const bool writes = std::string(c.name) != "LoadVibrationScene";
        EXPECT_EQ(FileText(), writes ? std::optional<std::string>(ToJson(expected)) : std::nullopt);
        EXPECT_EQ(world->GetApplication().TakeSceneRequest(), c.scene);
    }
}

}  // namespace
}  // namespace oink
