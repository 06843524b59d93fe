// Whole runs with the enemy attacking: the pilot's runs smash objects and collect coins, the
// balance grows by exactly the coins of the run lines, and a save naming a pig the catalogue does
// not have still plays.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/RunTracker.h"
#include "flow/Manager.h"
#include "harness/GameHarness.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "save/SaveManager.h"

namespace oink {
namespace {

// Plays full games against a live enemy and checks that each layer agrees on the result: the
// tracker's run results, the in-memory save and the file on disk. The first test sums three runs
// and expects those sums as the stored totals, which holds only because the save starts at zero.
// The second writes a save, edits it between two harnesses sharing one folder, and plays on from
// it.
TEST(EnemyRuns, ThePilotsRunsSmashAndCollectAndTheBalanceGrowsByTheirCoins) {
    GameHarness h;
    Autopilot pilot(2, 0.8f);
    RunTracker tracker;
    std::vector<RunResult> runs;
    const int wanted = 3;
    // The cap is 108000 frames, thirty minutes at 60 a second, so a pilot that never finishes
    // fails the size check below instead of hanging.
    for (int frame = 0; frame < 60 * 60 * 30 && static_cast<int>(runs.size()) < wanted; ++frame) {
        // Set before the step, so that once the third run is finished the pilot does not start a
        // fourth, whose coins would be missing from the sums.
        pilot.SetPlayAgain(tracker.FinishedRuns() < wanted);
        pilot.Step(h.GetSession());
        h.Frames(1);
        if (auto run = tracker.Observe(h.GetSession())) runs.push_back(*run);
    }
    ASSERT_EQ(runs.size(), static_cast<std::size_t>(wanted));
    int smashed = 0;
    int melons = 0;
    int crates = 0;
    int coinks = 0;
    for (const RunResult& run : runs) {
        smashed += run.melons + run.crates;
        melons += run.melons;
        crates += run.crates;
        coinks += run.coinks;
        EXPECT_GT(run.seconds, 4.0) << run.Line();
        EXPECT_LE(run.coinks, run.melons + run.crates) << "a coin comes from a smash: " << run.Line();
    }
    EXPECT_GT(smashed, 0);
    EXPECT_GT(coinks, 0);
    EXPECT_EQ(h.GetSave().CurrentSaveFile().coinksValue, coinks);
    const Json saved = *ParseJson(Files::ReadAll(h.SavePath()).value_or("{}"));
    EXPECT_EQ(saved["coinksValue"], coinks) << "written at the end of each run";
    EXPECT_EQ(saved["TotalMelonsSmashed"], melons);
    EXPECT_EQ(saved["TotalCratesSmashed"], crates);
}

TEST(EnemyRuns, ASaveNamingAnUnknownPigRidesThePigAndKeepsTheRest) {
    const std::string folder = MakeTempFolder("oink-unknown-pig");
    {
        // The inner scope destroys this harness before the file is edited and reopened by the
        // second one.
        HarnessOptions first;
        first.dataFolder = folder;
        GameHarness h(first);
        ASSERT_TRUE(h.ReachMenu());
        ASSERT_TRUE(h.GetSave().SaveGame());
    }
    const std::string path = Files::Join(folder, "save.json");
    Json save = *ParseJson(Files::ReadAll(path).value_or("{}"));
    save["CurrentPig"] = "nosuchpig";
    save["coinksValue"] = 123;
    ASSERT_TRUE(Files::WriteAll(path, DumpCompact(save)));

    HarnessOptions second;
    second.dataFolder = folder;
    GameHarness h(second);
    ASSERT_TRUE(h.ReachMenu());
    EXPECT_EQ(h.GetSave().CurrentPig(), "pig");
    EXPECT_EQ(h.GetSave().CurrentSaveFile().coinksValue, 123);
    int lines = 0;
    // Counts log lines, not occurrences, so the unknown name must be reported once and not
    // repeated.
    for (const std::string& line : h.Logs().Lines()) lines += line.find("nosuchpig") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    ASSERT_TRUE(h.StartRun());
    EXPECT_NE(h.PigInPlay(), nullptr);
    EXPECT_TRUE(h.ReachGameOverScreen()) << "the run ends as any other";
    RemoveFolder(folder);
}

}  // namespace
}  // namespace oink
