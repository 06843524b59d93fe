// The game's determinism, pinned: a seeded session played by the pilot folds the world's state
// hash of every frame, and its run lines, into one number. A change that keeps the game the same
// (a restructuring, a faster frame) keeps this number; one that changes a single bit of any body,
// the random stream or the clocks on any frame does not.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/RunTracker.h"
#include "harness/GameHarness.h"
#include "platform/core/World.h"
#include "platform/math/StateHash.h"

namespace oink {
namespace {

struct Session {
    std::uint64_t hash = 0;
    std::vector<std::string> lines;
};

Session PlaySeeded(std::uint64_t seed, int runs) {
    HarnessOptions options;
    options.seed = seed;
    GameHarness h(options);
    Autopilot pilot(seed + 1, 0.8f);
    RunTracker tracker;
    StateHash hash;
    Session session;
    for (int frame = 0; frame < 60 * 60 * 30 && static_cast<int>(session.lines.size()) < runs; ++frame) {
        pilot.SetPlayAgain(tracker.FinishedRuns() < runs);
        pilot.Step(h.GetSession());
        h.Frames(1);
        hash.Add(h.GetWorld().StateHash());
        if (auto run = tracker.Observe(h.GetSession())) {
            session.lines.push_back(run->Line());
            for (const char c : session.lines.back()) hash.Add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
        }
    }
    session.hash = hash.Value();
    return session;
}

TEST(StateHash, ASeededSessionFoldsToTheNumberItAlwaysHas) {
    const Session session = PlaySeeded(3, 3);
    ASSERT_EQ(session.lines.size(), 3u);
    // Changes only when the game does: a changed bit in any body, draw or clock on any frame.
    EXPECT_EQ(session.hash, 0x1dd6b7249a479360ull)
        << std::hex << "0x" << session.hash << "\n" << session.lines[0] << "\n" << session.lines[2];
}

TEST(StateHash, TheHashSeesOneBitOfOneBody) {
    HarnessOptions options;
    options.seed = 3;
    GameHarness a(options);
    GameHarness b(options);
    a.Frames(30);
    b.Frames(30);
    ASSERT_EQ(a.GetWorld().StateHash(), b.GetWorld().StateHash());
    (void)b.GetWorld().GetRandom().Next();
    EXPECT_NE(a.GetWorld().StateHash(), b.GetWorld().StateHash());
}

}  // namespace
}  // namespace oink
