// A small pool of threads over one queue.
#include "platform/core/BackgroundWorker.h"

#include <algorithm>

namespace oink {

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool THREADED = false;
#else
constexpr bool THREADED = true;
#endif
// Two threads finish start-up's background work before the first frame on a loaded machine.
constexpr unsigned MAX_DEFAULT_THREADS = 2;
}  // namespace

bool BackgroundWorker::Threaded() { return THREADED; }

BackgroundWorker::BackgroundWorker(unsigned count) {
    if (!THREADED) return;
    if (count == 0) {
        const unsigned cores = std::thread::hardware_concurrency();
        count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, MAX_DEFAULT_THREADS);
    }
    threads.reserve(count);
    for (unsigned i = 0; i < count; ++i) threads.emplace_back([this] { Run(); });
}

BackgroundWorker::~BackgroundWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        jobs.clear();
    }
    wake.notify_all();
    for (std::thread& t : threads) t.join();
}

void BackgroundWorker::Post(std::function<void()> job) {
    if (threads.empty()) {
        job();
        return;
    }
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void BackgroundWorker::Drain() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && busy == 0; });
}

void BackgroundWorker::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty()) return;  // stopping, and nothing left that may run
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        ++busy;
        lock.unlock();
        job();
        job = nullptr;  // what it captured goes before the next job begins
        lock.lock();
        --busy;
        if (jobs.empty() && busy == 0) idle.notify_all();
    }
}

}  // namespace oink
