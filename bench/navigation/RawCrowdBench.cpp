// The library's crowd alone on the same grid as CrowdBench.cpp, with the same agents and the
// same walks: the update, an arrival check and a new target for who has arrived. What
// BM_CrowdStep costs beyond this is the navigation system's own.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/navigation/CrowdScene.h"
#include "bench/navigation/RawCrowd.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationSystem.h"
#include "platform/Navigation.h"

namespace {

using namespace crowd_scene;

void BM_RawCrowdStep(benchmark::State& state) {
    engine::World world;
    auto& navigation = world.AddSystem<engine::NavigationSystem>();
    BuildLevel();
    Navigation::Rescan();
    if (!navigation.HasGrid()) {
        state.SkipWithError("the path grid was not built");
        return;
    }
    std::vector<RawCrowd::Round> rounds;
    for (int i = 0; i < kAgents; ++i) rounds.push_back(RoundOf(i));
    RawCrowd crowd(*navigation.Mesh(), state.range(0) != 0, rounds);
    const auto step = [&] {
        crowd.Step(kFrame);
        benchmark::ClobberMemory();
    };
    for (int i = 0; i < kWarmFrames; ++i) step();
    if (crowd.Walking() != kAgents || crowd.arrivals == 0) {
        state.SkipWithError("the agents are not all walking on the grid");
        return;
    }
    crowd.arrivals = 0;
    const std::size_t before = HeapAllocationCount();
    for (auto _ : state) step();
    ReportAllocations(state, before);
    state.counters["arrivals/frame"] = benchmark::Counter(crowd.arrivals, benchmark::Counter::kAvgIterations);
    if (crowd.Walking() != kAgents) state.SkipWithError("agents left the grid while measured");
}
BENCHMARK(BM_RawCrowdStep)->ArgName("avoiding")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
