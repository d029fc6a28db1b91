// EachFrame dispatch over many components, one per node, as the frame's phase 5 runs it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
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

std::vector<Ticker*> MakeTickers(SceneNode& root, int count) {
    std::vector<Ticker*> tickers;
    for (int i = 0; i < count; ++i) tickers.push_back(&Scene::CreateNode("n", &root).AddComponent<Ticker>());
    return tickers;
}

void MeasureDispatch(benchmark::State& state, engine::World& world, const std::vector<Ticker*>& tickers) {
    world.Step(1.0f / 60);  // Started, onto the frame lists
    engine::SceneGraph& scene = world.GetScene();
    const NoAllocationCheck noAllocations;
    for (auto _ : state) {
        scene.RunEachFrame();
        benchmark::ClobberMemory();
    }
    noAllocations.Verify(state, "EachFrame dispatch");
    ReportTimePerItem(state, static_cast<std::int64_t>(tickers.size()));
    std::uint64_t ticks = 0;
    for (const Ticker* t : tickers) ticks += t->ticks;
    // The settling frame ticked each once too.
    if (ticks != (state.iterations() + 1) * tickers.size())
        state.SkipWithError("not every component's EachFrame ran once per dispatch");
}

// Components made one after another: the list walks memory forward.
void BM_EachFrameDispatch(benchmark::State& state) {
    engine::World world;
    SceneNode& root = Scene::CreateNode("root");
    MeasureDispatch(state, world, MakeTickers(root, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_EachFrameDispatch)->ArgName("components")->Arg(1000)->Arg(10000)->Arg(100000);

// The same after objects were destroyed in no particular order and new ones took their freed
// blocks, as in a level played for a while: the list's order is not the order in memory.
void BM_EachFrameDispatchChurned(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::World world;
    SceneNode& root = Scene::CreateNode("root");
    std::vector<Ticker*> first = MakeTickers(root, count);
    std::shuffle(first.begin(), first.end(), std::mt19937(7));
    for (Ticker* t : first) Scene::DestroyImmediate(t->Node());
    MeasureDispatch(state, world, MakeTickers(root, count));
}
BENCHMARK(BM_EachFrameDispatchChurned)->ArgName("components")->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
