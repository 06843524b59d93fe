// The desktop house ad: a timed show that finishes, can be skipped after a second, or fails
// without initialisation or network. Results arrive from Advance, never from inside a call.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/device/DesktopAdService.h"
#include "platform/device/Network.h"
#include "platform/io/Log.h"

namespace oink {
namespace {

// Drives the house ad with hand-fed time steps and reads the outcome from a listener that writes
// each callback down as text. Show and Skip change what IsShowing answers at once, while their
// events come out of a later Advance, so the tests look at the event list both before and after a
// step. The first Advance after a successful Show announces the start, and the five seconds are
// counted from there.
constexpr double FRAME = 1.0 / 60.0;

// Turns callbacks into strings such as "skipped rewardedVideo", so that one comparison checks
// kind, placement, order and number together.
class Recorder : public AdListener {
public:
    void OnAdStarted(std::string_view placement) override { events.push_back("started " + std::string(placement)); }
    void OnAdFinished(std::string_view placement, ShowResult result) override {
        // Indexed by the value of ShowResult, so the order must match the enumerators: 0 reads
        // finished, 1 skipped, 2 failed.
        const char* names[] = {"finished", "skipped", "failed"};
        events.push_back(std::string(names[static_cast<int>(result)]) + " " + std::string(placement));
        // Runs after the event is stored, so a callback that calls Show again finds this result
        // already in the list.
        if (onFinished) onFinished();
    }
    std::vector<std::string> events;
    std::function<void()> onFinished;
};

class DesktopAdServiceTest : public ::testing::Test {
protected:
    DesktopAdServiceTest() {
        ads.SetListener(&listener);
        ads.Initialize("game", true);
    }
    // Advances as the world does, at 60 frames a second of float frame time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ads.Advance(static_cast<float>(FRAME));
    }
    // Declared before ads, which is constructed with its address.
    SettingNetwork network{true};
    DesktopAdService ads{&network};
    Recorder listener;
};

TEST_F(DesktopAdServiceTest, AShowRunsItsFiveSecondsAndFinishes) {
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    ads.Show("rewardedVideo");
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    EXPECT_TRUE(listener.events.empty()) << "nothing is reported from inside Show";

    Frames(1);
    EXPECT_EQ(listener.events, std::vector<std::string>{"started rewardedVideo"});
    // The announcing step uses up no time, so the whole five seconds remain.
    EXPECT_DOUBLE_EQ(ads.RemainingSeconds(), 5.0);
    Frames(150);
    // 150 frames of 1/60 s take 2.5 s; the tolerance covers the rounding of the float steps.
    EXPECT_NEAR(ads.RemainingSeconds(), 2.5, 1e-4);
    // 150 and 149 make 299 counted frames, about 4.98 s; the 300th ends the show.
    Frames(149);
    EXPECT_TRUE(ads.IsShowing()) << "one frame short of five seconds";
    Frames(1);
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(ads.RemainingSeconds(), 0.0);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"started rewardedVideo", "finished rewardedVideo"}));
    Frames(10);
    EXPECT_EQ(listener.events.size(), 2u) << "one result per show";
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
}

TEST_F(DesktopAdServiceTest, SkipIsAllowedAfterOneSecondAndReportedOnTheNextAdvance) {
    ads.Show("rewardedVideo");
    ads.Advance(0.1);  // announces the start
    // Only these five steps count, so half a second has run when Skip is refused.
    for (int i = 0; i < 5; ++i) ads.Advance(0.1);
    EXPECT_FALSE(ads.CanSkip());
    EXPECT_FALSE(ads.Skip());
    EXPECT_TRUE(ads.IsShowing());
    // Ten steps of 0.1 s sum to just under 1 s in doubles; that is still one second.
    for (int i = 0; i < 5; ++i) ads.Advance(0.1);
    ASSERT_TRUE(ads.CanSkip());
    EXPECT_TRUE(ads.Skip());
    EXPECT_FALSE(ads.IsShowing()) << "the panel closes at once";
    EXPECT_FALSE(ads.CanSkip());
    EXPECT_EQ(listener.events.size(), 1u) << "nothing is reported from inside Skip";
    Frames(1);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"started rewardedVideo", "skipped rewardedVideo"}));
    // 400 frames are about 6.7 s, longer than a whole show, so a timer left running after the skip
    // would have reported a finish.
    Frames(400);
    EXPECT_EQ(listener.events.size(), 2u) << "a skipped show does not finish as well";
}

TEST_F(DesktopAdServiceTest, ShowingWithoutInitialisationOrNetworkFails) {
    struct Case {
        const char* what;
        bool initialise;
        bool reachable;
    };
    const Case cases[] = {{"not initialised", false, true}, {"offline", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingNetwork net(c.reachable);
        DesktopAdService service(&net);
        Recorder rec;
        service.SetListener(&rec);
        if (c.initialise) service.Initialize("game", false);
        EXPECT_FALSE(service.IsReady("rewardedVideo"));
        service.Show("rewardedVideo");
        EXPECT_FALSE(service.IsShowing());
        EXPECT_TRUE(rec.events.empty());
        // A refused show still gets its result, one step later, so a caller waiting on the
        // listener is answered.
        service.Advance(FRAME);
        EXPECT_EQ(rec.events, std::vector<std::string>{"failed rewardedVideo"});
    }
}

TEST_F(DesktopAdServiceTest, ASecondShowWhileOneRunsIsIgnored) {
    ads.Show("rewardedVideo");
    ads.Advance(0.1);
    LogCapture log;
    ads.Show("rewardedVideo");
    EXPECT_TRUE(log.Contains("ignored"));
    // The 0.1 s before went on the announcement, so 49 steps make 4.9 s; a second Show that
    // restarted the timer would push the end further out.
    for (int i = 0; i < 49; ++i) ads.Advance(0.1);
    EXPECT_TRUE(ads.IsShowing());
    ads.Advance(0.1);  // fifty steps of 0.1 s: five seconds, though the double sum falls short
    EXPECT_FALSE(ads.IsShowing());
    // Enough steps for the second show to announce itself, had it been queued instead of dropped.
    Frames(10);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"started rewardedVideo", "finished rewardedVideo"}));
}

TEST_F(DesktopAdServiceTest, AShowStartedFromTheListenerWaitsForTheNextAdvance) {
    network.SetReachable(false);
    int retries = 0;
    listener.onFinished = [&] {
        // Retries once only, as the network stays off and each retry fails again.
        if (retries++ == 0) ads.Show("again");
    };
    ads.Show("first");
    Frames(1);
    // The retry's failure is held back from the Advance that ran the callback, so a listener that
    // retries cannot loop within one step.
    EXPECT_EQ(listener.events, std::vector<std::string>{"failed first"});
    Frames(1);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"failed first", "failed again"}));
}

}  // namespace
}  // namespace oink
