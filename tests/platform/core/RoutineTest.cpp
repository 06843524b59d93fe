// Timed routines: when waits end, under which clock, and how routines end early.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"

namespace oink {
namespace {

// Counts its own destruction, to prove a stopped routine's frame is freed.
struct Sentinel {
    int* destroyed;
    explicit Sentinel(int* d) : destroyed(d) {}
    Sentinel(const Sentinel&) = delete;
    ~Sentinel() { ++*destroyed; }
};

class Runner : public Component {
public:
    std::vector<std::string> log;

    Routine Frames(int n) {
        log.push_back("begin");
        for (int i = 0; i < n; ++i) {
            co_await WaitForFrame();
            log.push_back("frame " + std::to_string(i + 1));
        }
        log.push_back("end");
    }
    Routine Scaled(double seconds) {
        co_await WaitForSeconds(seconds);
        log.push_back("scaled done at frame " + std::to_string(GetTime().FrameCount()));
    }
    Routine Unscaled(double seconds) {
        co_await WaitForSecondsRealtime(seconds);
        log.push_back("unscaled done at frame " + std::to_string(GetTime().FrameCount()));
    }
    Routine Guarded(int* destroyed) {
        Sentinel s(destroyed);
        co_await WaitForSeconds(100.0);
        log.push_back("never");
    }
    Routine Waiter(RoutineHandle other) {
        co_await WaitForRoutine(other);
        log.push_back("waiter resumed at frame " + std::to_string(GetTime().FrameCount()));
    }
    Routine WaiterOnSlot(const RoutineHandle* slot) {
        co_await WaitForFrame();
        co_await WaitForRoutine(*slot);
        log.push_back("waiter resumed at frame " + std::to_string(GetTime().FrameCount()));
    }
    Routine Until(bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        log.push_back("condition met");
    }
    // One wait of each kind in a row: each must end on its own clock, not the last one's.
    Routine Mixed(const bool* flag) {
        auto note = [this](const char* what) { log.push_back(what + std::to_string(GetTime().FrameCount())); };
        co_await WaitForSeconds(0.1);
        note("scaled ");
        co_await WaitForFrame();
        note("frame ");
        co_await WaitForSecondsRealtime(0.3);
        note("unscaled ");
        co_await WaitForSeconds(0.1);
        note("scaled ");
        co_await WaitUntil([flag] { return *flag; });
        note("condition ");
    }
    Routine Immediate() {
        log.push_back("immediate");
        co_return;
    }
    Routine Chain(int depth) {
        // Routines that each wait for one that ends at once must not grow the stack.
        if (depth > 0) co_await WaitForRoutine(StartRoutine(Chain(depth - 1)));
        co_return;
    }
};

struct RoutineTest : ::testing::Test {
    World world;
    Runner& runner = world.CreateObject("runner").AddComponent<Runner>();
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
};

TEST_F(RoutineTest, StartRunsAtOnceToTheFirstWaitThenOneStepPerFrame) {
    RoutineHandle h = runner.StartRoutine(runner.Frames(2));
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(h.IsRunning());
    Frames(1);
    EXPECT_EQ(runner.log.back(), "frame 1");
    Frames(1);
    EXPECT_EQ(runner.log.back(), "end");
    EXPECT_FALSE(h) << "the handle reads cleared once the routine ends";
}

TEST_F(RoutineTest, RoutineThatNeverWaitsEndsInsideStart) {
    RoutineHandle h = runner.StartRoutine(runner.Immediate());
    EXPECT_EQ(runner.log, (std::vector<std::string>{"immediate"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(world.Routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, TimedWaitsFollowTheirClock) {
    struct Case {
        float timeScale;
        bool scaled;
        double seconds;
        double frameDt;
        const char* expected;  // nullptr: still waiting after 100 frames
    };
    const Case cases[] = {
        {1.0f, true, 1.0, 0.1, "scaled done at frame 10"},  // ten frames of 0.1 s make 1 s exactly
        {0.3f, true, 0.3, 0.1, "scaled done at frame 10"},
        {0.0f, true, 0.1, 0.1, nullptr},                     // paused: scaled time stands still
        {0.0f, false, 0.5, 0.1, "unscaled done at frame 5"},  // real time goes on
        {0.3f, false, 0.5, 0.1, "unscaled done at frame 5"},
        {1.0f, true, 0.0, 0.1, "scaled done at frame 1"},    // a zero wait still yields a frame
    };
    for (const Case& c : cases) {
        World w;
        Runner& r = w.CreateObject("r").AddComponent<Runner>();
        w.GetTime().SetTimeScale(c.timeScale);
        r.StartRoutine(c.scaled ? r.Scaled(c.seconds) : r.Unscaled(c.seconds));
        for (int i = 0; i < 100 && r.log.empty(); ++i) w.Frame(c.frameDt);
        if (c.expected == nullptr) {
            EXPECT_TRUE(r.log.empty()) << "scale " << c.timeScale;
        } else {
            ASSERT_EQ(r.log.size(), 1u) << "scale " << c.timeScale;
            EXPECT_EQ(r.log[0], c.expected) << "scale " << c.timeScale << " scaled " << c.scaled;
        }
    }
}

TEST_F(RoutineTest, SuccessiveWaitsOfDifferentKindsEachEndOnTheirOwnTerms) {
    // Half speed: frame k is at 0.05 k s of scaled time and 0.1 k s of real time.
    world.GetTime().SetTimeScale(0.5f);
    bool flag = false;
    runner.StartRoutine(runner.Mixed(&flag));
    Frames(10, 0.1);
    flag = true;
    Frames(2, 0.1);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"scaled 2", "frame 3", "unscaled 6", "scaled 8", "condition 11"}));
}

TEST_F(RoutineTest, StopMidWaitFreesTheFrame) {
    int destroyed = 0;
    RoutineHandle h = runner.StartRoutine(runner.Guarded(&destroyed));
    Frames(3);
    EXPECT_EQ(destroyed, 0);
    runner.StopRoutine(h);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(h.IsRunning());
    runner.StopRoutine(h);  // stopping twice is harmless
    Frames(3);
    EXPECT_TRUE(runner.log.empty());
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerEndsItsRoutines) {
    int destroyed = 0;
    runner.StartRoutine(runner.Guarded(&destroyed));
    runner.StartRoutine(runner.Guarded(&destroyed));
    runner.GetObject().SetActive(false);
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(runner.StartRoutine(runner.Frames(1)).IsRunning()) << "refused while inactive";
    runner.GetObject().SetActive(true);
    runner.StartRoutine(runner.Guarded(&destroyed));
    world.DestroyImmediate(runner.GetObject());
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(world.Routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, WaiterResumesInTheFrameTheOtherEnds) {
    // The waiter starts before the routine it waits for, so it is visited first in that frame.
    Runner& other = world.CreateObject("other").AddComponent<Runner>();
    RoutineHandle longOne;
    runner.StartRoutine(runner.WaiterOnSlot(&longOne));
    longOne = other.StartRoutine(other.Frames(3));
    Frames(3);
    EXPECT_EQ(other.log.back(), "end");
    ASSERT_FALSE(runner.log.empty());
    EXPECT_EQ(runner.log.back(), "waiter resumed at frame 3");

    // Waiting for a routine that has already ended goes on at once.
    runner.log.clear();
    runner.StartRoutine(runner.Waiter(longOne));
    EXPECT_EQ(runner.log.size(), 1u);
}

TEST_F(RoutineTest, ConditionIsPolledFromTheNextFrame) {
    bool flag = true;
    runner.StartRoutine(runner.Until(&flag));
    EXPECT_TRUE(runner.log.empty());
    Frames(1);
    EXPECT_EQ(runner.log.size(), 1u);
}

TEST_F(RoutineTest, LongChainOfImmediateRoutinesDoesNotOverflow) {
    RoutineHandle h = runner.StartRoutine(runner.Chain(1000));
    EXPECT_FALSE(h.IsRunning());
}

}  // namespace
}  // namespace oink
