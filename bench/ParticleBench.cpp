// What the particle effects of a run cost a frame: a handful of looping world effects at the end
// of a moving, turning chain (as the pig's trail and the boat's water are), each with a few
// particles alive, emitting one now and then.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"

namespace oink {
namespace {

constexpr double FRAME = 1.0 / 60.0;

void BM_ParticleEffectsFrame(benchmark::State& state) {
    World world;
    const auto effects = state.range(0);
    Object& root = world.CreateObject("body");
    Object& gimbal = world.CreateObject("gimbal", &root.GetTransform());
    Object& holder = world.CreateObject("trail", &gimbal.GetTransform());
    for (int64_t i = 0; i < effects; ++i) {
        auto& ps = world.CreateObject("fx", &holder.GetTransform()).AddComponent<ParticleSystem>();
        ps.loop = true;
        ps.rateOverTime = 12.0f;
        ps.startLifetime = 0.7f;
        ps.shapeRadius = 0.3f;
        ps.gravity = 2.0f;
        ps.Play();
    }
    float t = 0.0f;
    auto frame = [&] {
        t += static_cast<float>(FRAME);
        root.GetTransform().SetPosition({t, 0.5f * t, 0.0f});
        gimbal.GetTransform().SetLocalRotation(30.0f * t);
        world.Frame(FRAME);
    };
    for (int i = 0; i < 120; ++i) frame();  // into the steady state: as many born as die
    for (auto _ : state) frame();
    state.SetLabel(std::to_string(effects) + " effects under a moving chain");
}
BENCHMARK(BM_ParticleEffectsFrame)->Arg(7)->Arg(30);

}  // namespace
}  // namespace oink
