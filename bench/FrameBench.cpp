// What one engine frame costs with a full scene of idle behaviours and waiting routines.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"

namespace oink {
namespace {

class Idle : public Component {
protected:
    void Update() override { benchmark::DoNotOptimize(this); }
};

class Waiter : public Component {
public:
    Routine Wait() {
        for (;;) co_await WaitForSeconds(1000.0);
    }
};

void BM_FrameIdleComponents(benchmark::State& state) {
    World world;
    const auto components = state.range(0);
    const auto routines = state.range(1);
    for (int64_t i = 0; i < components; ++i) world.CreateObject("idle").AddComponent<Idle>();
    Waiter& w = world.CreateObject("waiter").AddComponent<Waiter>();
    for (int64_t i = 0; i < routines; ++i) w.StartRoutine(w.Wait());
    world.Frame(1.0 / 60);  // first frame starts everything
    for (auto _ : state) world.Frame(1.0 / 60);
    state.SetLabel(std::to_string(components) + " components, " + std::to_string(routines) + " routines");
}
BENCHMARK(BM_FrameIdleComponents)->Args({1000, 100})->Args({0, 0});

}  // namespace
}  // namespace oink
