// The background worker: every job posted runs once, one thread keeps their order, Drain waits
// for all of them, and a worker torn down with work queued neither hangs nor runs it later.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/BackgroundWorker.h"

namespace oink {
namespace {

TEST(BackgroundWorker, EveryJobRunsOnceAndDrainWaitsForThem) {
    for (unsigned threads : {1u, 2u, 4u}) {
        SCOPED_TRACE(threads);
        constexpr int JOBS = 200;
        std::vector<std::atomic<int>> runs(JOBS);
        std::mutex orderMutex;
        std::vector<int> order;
        BackgroundWorker worker(threads);
        for (int i = 0; i < JOBS; ++i)
            worker.Post([&, i] {
                runs[static_cast<std::size_t>(i)].fetch_add(1);
                std::lock_guard lock(orderMutex);
                order.push_back(i);
            });
        worker.Drain();
        for (int i = 0; i < JOBS; ++i) EXPECT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << "job " << i;
        if (threads == 1 || !BackgroundWorker::Threaded()) {
            for (int i = 0; i < JOBS; ++i) ASSERT_EQ(order[static_cast<std::size_t>(i)], i) << "one thread keeps the order";
        }
    }
}

TEST(BackgroundWorker, TearingDownWithWorkQueuedDropsWhatHasNotBegun) {
    if (!BackgroundWorker::Threaded()) GTEST_SKIP() << "without threads every job runs in Post";
    std::atomic<int> ran{0};
    std::atomic<bool> release{false};
    std::atomic<bool> started{false};
    const auto start = std::chrono::steady_clock::now();
    std::thread releaser;
    {
        BackgroundWorker worker(1);
        // The first job holds the only thread until the worker is being torn down.
        worker.Post([&] {
            started = true;
            while (!release.load()) std::this_thread::yield();
            ran.fetch_add(1);
        });
        for (int i = 0; i < 1000; ++i)
            worker.Post([&] {
                ran.fetch_add(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            });
        while (!started.load()) std::this_thread::yield();
        releaser = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            release = true;
        });
    }
    releaser.join();
    const int atTeardown = ran.load();
    // Five seconds of queued sleeps would have run had the queue not been dropped.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_GE(atTeardown, 1) << "the job in progress finishes";
    EXPECT_LT(atTeardown, 1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ran.load(), atTeardown) << "nothing runs once the worker is gone";
}

}  // namespace
}  // namespace oink
