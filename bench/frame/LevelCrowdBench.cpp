// The library's crowd alone on a stock level's own grid with the same walkers as the level
// being played: the floor BM_LevelFrame's navigation is compared with. The level plays its
// warm-up with its drones (as BM_LevelFrame does); then every agent walking at that moment
// becomes a raw agent that walks from where it stands to its destination and back, over and
// over, on the level's path grid. `bench/run` prints the level's frame over this row.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/frame/PlayedLevel.h"
#include "bench/navigation/RawCrowd.h"
#include "bench/support/AllocationCounter.h"
#include "engine/navigation/NavigationSystem.h"
#include "platform/Navigation.h"
#include "platform/Scene.h"

namespace {

using namespace frame_bench;

// Slower than this (m/s) an agent counts as standing.
constexpr float kStanding = 0.1f;

std::vector<RawCrowd::Round> WalkersOf(const std::vector<NavigationAgent*>& agents) {
    std::vector<RawCrowd::Round> rounds;
    for (const NavigationAgent* agent : agents) {
        if (!agent->IsActiveAndEnabled() || !agent->IsOnGrid() || !agent->HasDestination() ||
            agent->ReachedDestination() || agent->Velocity().Magnitude() < kStanding)
            continue;
        rounds.push_back({agent->Node().Position(), agent->Destination()});
    }
    return rounds;
}

void BM_LevelRawCrowd(benchmark::State& state) {
    PlayedLevel level(static_cast<int>(state.range(0)));
    if (!level.Exists(state)) return;
    level.BuyDrones(static_cast<int>(state.range(1)));
    level.PlayFrames(kWarmUpFrames);
    const auto& navigation = level.world->Service<engine::NavigationSystem>();
    if (!navigation.HasGrid()) {
        state.SkipWithError("the level has no path grid");
        return;
    }
    const std::vector<RawCrowd::Round> rounds = WalkersOf(Scene::FindAll<NavigationAgent>());
    RawCrowd crowd(*navigation.Mesh(), false, rounds);
    const std::size_t before = HeapAllocationCount();
    for (auto _ : state) {
        crowd.Step(kFrame);
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
    state.counters["walking"] = static_cast<double>(rounds.size());
}
BENCHMARK(BM_LevelRawCrowd)
    ->ArgNames({"level", "drones"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, kStockLevels - 1, 1), {5, 20, 50, 100, 200}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
