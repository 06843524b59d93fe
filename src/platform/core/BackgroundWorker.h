// Work that start-up need not wait for, done on threads of its own. Each job must be safe to
// skip: the destructor lets the jobs in progress finish, drops those not yet begun and joins.
// Where threads are not available (a browser build without them) a job runs at once in Post.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace oink {

class BackgroundWorker {
public:
    /// threads 0 picks one or two, leaving the rest of the machine to the game.
    explicit BackgroundWorker(unsigned threads = 0);
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;
    ~BackgroundWorker();

    /// Queues a job; jobs begin in the order they were posted.
    void Post(std::function<void()> job);
    /// Blocks until every job posted so far has ended (for tests and tools).
    void Drain();
    /// Whether jobs run on threads of their own here (false: Post runs them at once).
    [[nodiscard]] static bool Threaded();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    unsigned busy = 0;
    bool stopping = false;
};

}  // namespace oink
