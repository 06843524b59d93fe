// What a player feels: the cost of a frame of real play, heap allocations per frame in steady
// play, start-up to the menu, and a save write.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "app/Autopilot.h"
#include "app/Session.h"
#include "flow/Manager.h"
#include "platform/device/Application.h"
#include "platform/io/Log.h"
#include "platform/io/Preferences.h"
#include "save/SaveManager.h"
#include "ui/UIScript.h"

namespace {
// Every heap allocation of the process is counted, so a benchmark can tell how many a frame makes.
std::atomic<long long> allocations{0};
}  // namespace

// g++ cannot see that these replacements pair malloc with free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace oink {
namespace {

constexpr double FRAME = 1.0 / 60.0;

std::string TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "oink-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string("/tmp");
}

std::unique_ptr<Session> MakeSession(const std::string& folder) {
    SessionOptions s;
    s.dataFolder = folder;
    s.seed = 3;
    s.services.application = std::make_unique<Application>(folder);
    s.services.preferences = std::make_unique<MemoryPreferences>();
    std::string error;
    auto session = Session::Create(std::move(s), error);
    if (!session) std::abort();
    return session;
}

// Plays with the pilot until a run has been going for a while, so every pool has grown.
void WarmUp(Session& session, Autopilot& pilot) {
    for (int i = 0; i < 60 * 90; ++i) {
        pilot.Step(session);
        session.Frame(FRAME);
    }
}

void BM_PlayFrame(benchmark::State& state) {
    LogCapture quiet;
    const std::string folder = TempFolder();
    auto session = MakeSession(folder);
    Autopilot pilot(4, 1.0f);
    WarmUp(*session, pilot);
    long long frames = 0;
    long long playFrames = 0;
    long long playAllocations = 0;
    const long long before = allocations.load();
    const Manager& manager = *session->Scene().manager;
    for (auto _ : state) {
        const bool inPlay = manager.GS() == Manager::GameState::GameStarted;
        const long long start = allocations.load();
        pilot.Step(*session);
        session->Frame(FRAME);
        ++frames;
        // Steady play: frames that begin and end inside a run (a run's end writes the save file).
        if (inPlay && manager.GS() == Manager::GameState::GameStarted) {
            ++playFrames;
            playAllocations += allocations.load() - start;
        }
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
    state.counters["play frames"] = static_cast<double>(playFrames);
    state.counters["allocs in play"] = static_cast<double>(playAllocations);
    session.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

void BM_StartUpToMenu(benchmark::State& state) {
    LogCapture quiet;
    const std::string folder = TempFolder();
    for (auto _ : state) {
        auto session = MakeSession(folder);
        int frames = 0;
        while (session->Scene().manager->GS() != Manager::GameState::Menu && frames < 60 * 30) {
            session->Frame(FRAME);
            ++frames;
        }
        state.counters["frames"] = frames;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUpToMenu)->Unit(benchmark::kMillisecond);

void BM_SaveWrite(benchmark::State& state) {
    LogCapture quiet;
    const std::string folder = TempFolder();
    auto session = MakeSession(folder);
    session->Frame(FRAME);
    SaveManager& save = *session->Scene().save;
    for (auto _ : state) benchmark::DoNotOptimize(save.SaveGame());
    session.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace oink
