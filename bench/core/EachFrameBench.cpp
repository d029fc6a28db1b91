// EachFrame dispatch over many components, one per node, as the frame's phase 5 runs it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/NoAllocationCheck.h"
#include "bench/support/PerItem.h"
#include "engine/core/World.h"
#include "platform/Scene.h"

namespace {

class Ticker : public Component {
public:
    void EachFrame() override { ++ticks; }
    std::uint64_t ticks = 0;
};

void BM_EachFrameDispatch(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::World world;
    SceneNode& root = Scene::CreateNode("root");
    std::vector<Ticker*> tickers;
    for (int i = 0; i < count; ++i) tickers.push_back(&Scene::CreateNode("n", &root).AddComponent<Ticker>());
    world.Step(1.0f / 60);  // Started, onto the frame lists
    engine::SceneGraph& scene = world.GetScene();
    const NoAllocationCheck noAllocations;
    for (auto _ : state) {
        scene.RunEachFrame();
        benchmark::ClobberMemory();
    }
    noAllocations.Verify(state, "EachFrame dispatch");
    ReportTimePerItem(state, count);
    std::uint64_t ticks = 0;
    for (const Ticker* t : tickers) ticks += t->ticks;
    // The settling frame ticked each once too.
    if (ticks != (state.iterations() + 1) * static_cast<std::uint64_t>(count))
        state.SkipWithError("not every component's EachFrame ran once per dispatch");
}
BENCHMARK(BM_EachFrameDispatch)->ArgName("components")->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
