// What a player feels: the cost of a frame of real play, heap allocations per frame in steady
// play (also with volleys in flight), start-up to the menu, and a save write.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "app/Autopilot.h"
#include "app/Session.h"
#include "enemy/EnemyBoat.h"
#include "entities/EntityManager.h"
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

// Plays with the pilot through several whole runs up to the top level, so every pool has grown.
void WarmUp(Session& session, Autopilot& pilot) {
    for (int i = 0; i < 60 * 60 * 10; ++i) {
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
    long long allocatingFrames = 0;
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
            allocatingFrames += allocations.load() != start ? 1 : 0;
        }
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
    state.counters["play frames"] = static_cast<double>(playFrames);
    state.counters["allocs in play"] = static_cast<double>(playAllocations);
    state.counters["allocating frames"] = static_cast<double>(allocatingFrames);
    session.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

// Volleys in flight: every run starts at Hard, so shots fly and bodies fall in nearly every frame.
// After a long warm-up the pools have met the attack's usual peak demand; what allocates after that
// is a pool growing to a new peak (one body, its first bounce), never the frame itself.
void BM_VolleyFrame(benchmark::State& state) {
    LogCapture quiet;
    const std::string folder = TempFolder();
    auto session = MakeSession(folder);
    session->Scene().enemy->debugStartingScenarioDifficulty = ScenarioDifficulty::Hard;
    Autopilot pilot(5, 1.0f);
    for (int i = 0; i < 60 * 60 * 20; ++i) {
        pilot.Step(*session);
        session->Frame(FRAME);
    }
    const Manager& manager = *session->Scene().manager;
    EntityManager& pools = *session->Scene().entities;
    long long volleyFrames = 0;
    long long volleyAllocations = 0;
    long long allocatingFrames = 0;
    long long shotsInFlight = 0;
    long long bodiesInPlay = 0;
    for (auto _ : state) {
        const bool inPlay = manager.GS() == Manager::GameState::GameStarted;
        const long long start = allocations.load();
        pilot.Step(*session);
        session->Frame(FRAME);
        const std::size_t shots = pools.BackgroundObjectsInUse().size();
        const std::size_t bodies = pools.PhysicsBodiesInUse().size();  // the pig is one of them
        if (inPlay && manager.GS() == Manager::GameState::GameStarted && (shots > 0 || bodies > 1)) {
            ++volleyFrames;
            volleyAllocations += allocations.load() - start;
            allocatingFrames += allocations.load() != start ? 1 : 0;
            shotsInFlight += static_cast<long long>(shots);
            bodiesInPlay += static_cast<long long>(bodies) - 1;
        }
    }
    const auto perFrame = [&](long long n) { return volleyFrames > 0 ? static_cast<double>(n) / static_cast<double>(volleyFrames) : 0.0; };
    state.counters["volley frames"] = static_cast<double>(volleyFrames);
    state.counters["allocs in volleys"] = static_cast<double>(volleyAllocations);
    state.counters["allocating frames"] = static_cast<double>(allocatingFrames);
    state.counters["shots/frame"] = perFrame(shotsInFlight);
    state.counters["bodies/frame"] = perFrame(bodiesInPlay);
    session.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_VolleyFrame)->Unit(benchmark::kMicrosecond)->Iterations(36000);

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
