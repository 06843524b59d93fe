// Start-up as a player meets it: the game process from launch to its first frame on screen (and,
// apart, to its exit after that frame), and its peak memory in a window, each next to a bare SDL2
// program opening the same window (bare/BareWindow.cpp), run in turn in the same benchmark; and
// the in-process start-up to the first frame drawn with the real art offscreen, next to a bare
// SDL2 software renderer's first frame.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Session.h"
#include "BenchSupport.h"
#include "platform/io/Log.h"
#include "platform/render/SdlDisplay.h"

extern char** environ;

namespace oink {
namespace {

using Clock = std::chrono::steady_clock;

struct ProcessRun {
    double seconds = 0.0;
    double firstFrameSeconds = 0.0;  // when it said "first frame" (0: it did not)
    double peakMiB = 0.0;
    bool ok = false;
};

// The peak resident memory of a running process, in MiB (0 once it is gone).
double PeakOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

// Runs a program to its end: wall time, the time it said "first frame" on its standard output,
// and its peak resident memory. The peak is read from the running process, not from the exit
// accounting, which also counts the spawning process's own.
ProcessRun RunProcess(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int said[2];
    if (pipe(said) != 0) return {};
    fcntl(said[0], F_SETFL, O_NONBLOCK);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, said[1], 1);
    posix_spawn_file_actions_addclose(&actions, said[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ProcessRun run;
    std::string heard;
    const auto start = Clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    close(said[1]);
    if (spawned) {
        int status = 0;
        for (;;) {
            // The high-water mark only grows: the last reading before the exit is the peak.
            run.peakMiB = std::max(run.peakMiB, PeakOf(pid));
            char buffer[256];
            for (ssize_t n; (n = read(said[0], buffer, sizeof buffer)) > 0;) heard.append(buffer, static_cast<std::size_t>(n));
            if (run.firstFrameSeconds == 0.0 && heard.find("first frame") != std::string::npos)
                run.firstFrameSeconds = std::chrono::duration<double>(Clock::now() - start).count();
            const pid_t done = waitpid(pid, &status, WNOHANG);
            if (done == pid) break;
            if (done < 0) break;
            usleep(500);
        }
        run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.firstFrameSeconds > 0.0;
    }
    close(said[0]);
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// Without a desktop the children draw into SDL's offscreen video driver, a window all the same.
void EnsureSomeDisplay() {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// range(0) == 0: to the first frame and out; otherwise that many seconds of autopiloted play.
void BM_WindowGameVsBareSdl(benchmark::State& state) {
    EnsureSomeDisplay();
    const std::string folder = bench::TempFolder();
    const std::string seconds = state.range(0) == 0 ? "0.001" : std::to_string(state.range(0));
    std::vector<std::string> game{OINK_GAME_EXE, "--seconds", seconds, "--data-dir", folder, "--report-first-frame"};
    if (state.range(0) > 0) game.push_back("--autoplay");
    const std::vector<std::string> bare{OINK_BARE_WINDOW_EXE, "--seconds", state.range(0) == 0 ? "0" : seconds,
                                        "--report-first-frame"};
    std::vector<double> gameTimes, bareTimes, gameFirst, bareFirst, gameMemory, bareMemory;
    for (auto _ : state) {
        const ProcessRun g = RunProcess(game);
        const ProcessRun b = RunProcess(bare);
        if (!g.ok || !b.ok) {
            state.SkipWithError("a program did not run to its end or show a frame (no display?)");
            break;
        }
        gameTimes.push_back(g.seconds);
        bareTimes.push_back(b.seconds);
        gameFirst.push_back(g.firstFrameSeconds);
        bareFirst.push_back(b.firstFrameSeconds);
        gameMemory.push_back(g.peakMiB);
        bareMemory.push_back(b.peakMiB);
        state.SetIterationTime(g.seconds);
    }
    std::filesystem::remove_all(folder);
    if (gameTimes.empty()) return;
    const double gt = Median(gameTimes), bt = Median(bareTimes), gm = Median(gameMemory), bm = Median(bareMemory);
    state.counters["game s"] = gt;
    state.counters["bare s"] = bt;
    state.counters["time ratio"] = gt / bt;
    if (state.range(0) == 0) {
        // Launch to the first frame on screen, shutting down left out (the game closes its
        // sound device and joins its threads; the bare program has neither).
        const double gf = Median(gameFirst), bf = Median(bareFirst);
        state.counters["game first frame s"] = gf;
        state.counters["bare first frame s"] = bf;
        state.counters["first frame ratio"] = gf / bf;
    }
    state.counters["game MiB"] = gm;
    state.counters["bare MiB"] = bm;
    state.counters["memory ratio"] = gm / bm;
    state.SetLabel(state.range(0) == 0 ? "to the first window frame" : "a window with play for " + seconds + " s");
}
BENCHMARK(BM_WindowGameVsBareSdl)->Arg(0)->Arg(4)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The process's peak resident memory since the last reset, in MiB.
double PeakMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double BareFirstFrameSeconds() {
    const auto start = Clock::now();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 2340, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, 0x2a, 0x9f, 0xd6, 255);
    SDL_RenderClear(renderer);
    SDL_RenderFlush(renderer);
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return s;
}

void BM_StartUpFirstFrameOffscreen(benchmark::State& state) {
    LogCapture quiet;
    const std::string folder = bench::TempFolder();
    double bare = 0.0, total = 0.0, peak = 0.0, base = 0.0;
    long long n = 0;
    for (auto _ : state) {
        ResetPeak();
        base = PeakMiB();
        const auto start = Clock::now();
        std::string error;
        auto display = SdlDisplay::CreateOffscreen(1080, 2340, &error);
        if (display == nullptr) {
            state.SkipWithError(error.c_str());
            break;
        }
        auto session = bench::MakeSession(folder, 3, true, display->MakeRenderBackend());
        session->Frame(1.0 / 60.0);  // the first frame draws
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(took);
        total += took;
        peak = PeakMiB();
        session.reset();
        display.reset();
        bare += BareFirstFrameSeconds();
        ++n;
    }
    std::filesystem::remove_all(folder);
    if (n == 0) return;
    state.counters["bare first frame ms"] = bare / static_cast<double>(n) * 1e3;
    state.counters["time ratio"] = total / bare;
    state.counters["peak MiB"] = peak;
    state.counters["peak over start MiB"] = peak - base;
    state.SetLabel("1080x2340, real content and art");
}
BENCHMARK(BM_StartUpFirstFrameOffscreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace oink
