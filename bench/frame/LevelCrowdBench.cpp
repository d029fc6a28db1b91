// The library's crowd alone on a stock level's own grid with the same walkers as the level
// being played: the floor BM_LevelFrame's navigation is compared with. The level reaches its
// working set and plays its warm-up with its drones as BM_LevelFrame's does, and then the
// stretch BM_LevelFrame measures, watching the agents:
// as many raw agents as walked there on average, the last ones seen setting off, each walk
// from where it was first seen walking to its destination and back, over and over, on the
// level's path grid. A level whose drones all stand (no work for them) has nothing to compare
// and fails the row. `bench/run` prints the level's frame over this row.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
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

bool Walks(const NavigationAgent& agent) {
    return agent.IsActiveAndEnabled() && agent.IsOnGrid() && agent.HasDestination() &&
           !agent.ReachedDestination() && agent.Velocity().Magnitude() >= kStanding;
}

// Plays the frames BM_LevelFrame measures; the walks of the agents seen walking, by when they
// were first seen.
std::vector<RawCrowd::Round> WatchWalkers(PlayedLevel& level, double& meanWalking) {
    std::vector<RawCrowd::Round> rounds;
    std::vector<const NavigationAgent*> seen;
    double walking = 0;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        level.PlayFrames(1);
        for (const NavigationAgent* agent : Scene::FindAll<NavigationAgent>()) {
            if (!Walks(*agent)) continue;
            ++walking;
            if (std::find(seen.begin(), seen.end(), agent) != seen.end()) continue;
            seen.push_back(agent);
            rounds.push_back({agent->Node().Position(), agent->Destination()});
        }
    }
    meanWalking = walking / kMeasuredFrames;
    return rounds;
}

void BM_LevelRawCrowd(benchmark::State& state) {
    PlayedLevel level(static_cast<int>(state.range(0)));
    if (!level.Exists(state) || !level.ReachWorkingSet(static_cast<int>(state.range(1)), state)) return;
    level.PlayFrames(kWarmUpFrames);
    double meanWalking = 0;
    std::vector<RawCrowd::Round> rounds = WatchWalkers(level, meanWalking);
    const auto walkers = static_cast<std::size_t>(std::lround(meanWalking));
    if (walkers == 0) {
        state.SkipWithError("no drone walks (none has work): there is no crowd to compare with");
        return;
    }
    rounds.erase(rounds.begin(),
                 rounds.end() - static_cast<std::ptrdiff_t>(std::min(walkers, rounds.size())));
    const auto& navigation = level.world->Service<engine::NavigationSystem>();
    if (!navigation.HasGrid()) {
        state.SkipWithError("the level has no path grid");
        return;
    }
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
    // From 100 drones on none walks (BM_LevelFrame's standing_no_items says why): no rows there.
    ->ArgsProduct({benchmark::CreateDenseRange(1, kStockLevels - 1, 1), {5, 20, 50}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
