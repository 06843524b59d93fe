// The real scene drawn offscreen at 1080x2340 (software renderer), next to a plain SDL replay of
// the same triangles as the scene laid them out, in the same run; with the overdraw of both.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/Autopilot.h"
#include "app/Session.h"
#include "BenchSupport.h"
#include "flow/Manager.h"
#include "platform/io/Log.h"
#include "platform/render/PlayArea.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SdlDisplay.h"

namespace oink {
namespace {

constexpr double FRAME = 1.0 / 60.0;
using Clock = std::chrono::steady_clock;

// range(0): 0 the menu after the splash, 1 a run under way, 2 that run on a 16:9 desktop (a 3:4
// play area with the world drawn past its sides).
void BM_SceneFrameOffscreen(benchmark::State& state) {
    LogCapture quiet;
    const std::string folder = bench::TempFolder();
    std::string error;
    const bool wide = state.range(0) == 2;
    const int width = wide ? 1600 : 1080, height = wide ? 900 : 2340;
    const PlayArea area = FitPlayArea(width, height);
    auto display = SdlDisplay::CreateOffscreen(width, height, &error);
    if (display == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        auto session = bench::MakeSession(
            folder, 2, true, std::make_unique<NullRenderBackend>(area.width, area.height, FitView(width, height).width));
        Autopilot pilot(3, 1.0f);
        const bool run = state.range(0) >= 1;
        for (int i = 0; i < 60 * (run ? 14 : 5); ++i) {
            if (run) pilot.Step(*session);
            session->Frame(FRAME);
        }
        display->Render(session->GetWorld());  // uploads and rasterises what the frame shows
        double frameSeconds = 0.0, replaySeconds = 0.0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            display->Render(session->GetWorld());
            const auto t1 = Clock::now();
            display->ReplayLastFrame();
            const auto t2 = Clock::now();
            const double f = std::chrono::duration<double>(t1 - t0).count();
            frameSeconds += f;
            replaySeconds += std::chrono::duration<double>(t2 - t1).count();
            state.SetIterationTime(f);
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["replay ms"] = replaySeconds / n * 1e3;
        state.counters["frame / replay"] = frameSeconds / replaySeconds;
        state.counters["laid out screens"] = display->LaidOutStats().screens;
        state.counters["drawn screens"] = display->DrawnStats().screens;
        state.counters["laid out unclipped"] = display->LaidOutStats().unclippedScreens;
        state.counters["triangles"] = display->LaidOutStats().triangles;
        state.SetLabel(wide ? "1600x900, a run" : run ? "1080x2340, a run" : "1080x2340, the menu");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SceneFrameOffscreen)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace oink
