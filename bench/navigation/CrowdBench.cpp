// The navigation hot paths: one crowd step of 100 agents walking their rounds (with and
// without avoiding each other), and a full rescan of the level. RawCrowdBench.cpp runs the
// library's crowd alone on the same grid with the same walks, the figure to compare with.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/navigation/CrowdScene.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationSystem.h"
#include "platform/Navigation.h"
#include "platform/Scene.h"

namespace {

using namespace crowd_scene;

// Fails the benchmark unless the grid exists and every agent stands on it.
bool CheckOnGrid(benchmark::State& state, const engine::NavigationSystem& navigation,
                 const std::vector<NavigationAgent*>& agents) {
    // The grid is tested before the agents, so a failed build is reported as such and not as a
    // hundred agents off the grid.
    if (!navigation.HasGrid()) {
        state.SkipWithError("the path grid was not built");
        return false;
    }
    int off = 0;
    for (const NavigationAgent* agent : agents) off += agent->IsOnGrid() ? 0 : 1;
    if (off != 0) {
        state.SkipWithError((std::to_string(off) + " agents are off the path grid").c_str());
        return false;
    }
    return true;
}

// Times the navigation system's AfterEachFrame together with the arrival checks and new targets,
// once without avoidance and once with it. The system is called directly rather than through
// World::Step, so the rest of a frame stays out of the figure.
void BM_CrowdStep(benchmark::State& state) {
    engine::World world;
    auto& navigation = world.AddSystem<engine::NavigationSystem>();
    BuildLevel();
    std::vector<NavigationAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        SceneNode& node = Scene::CreateNode("Drone");
        node.SetPosition(StartOf(i));
        auto& agent = node.AddComponent<NavigationAgent>();
        NavigationAgentSettings tuning = agent.Settings();
        tuning.avoidOtherAgents = state.range(0) != 0;
        agent.SetSettings(tuning);
        agent.SetDestination(DestinationOf(i, 0));
        agents.push_back(&agent);
    }
    // The level has to stand before this call, and the grid has to exist before the warm-up steps.
    Navigation::Rescan();
    std::vector<int> legs(kAgents, 0);
    int arrivals = 0;
    auto step = [&] {
        navigation.AfterEachFrame(kFrame);
        for (int i = 0; i < kAgents; ++i) {
            if (!agents[i]->ReachedDestination()) continue;
            // Leg 0 was requested at setup, so the first arrival asks for leg 1. The floor has 321
            // clear spots, which gives rounds of three: agent 7 starts on spot 7, walks to 107,
            // then 207, then back to 7.
            agents[i]->SetDestination(DestinationOf(i, ++legs[i]));
            ++arrivals;
        }
        benchmark::ClobberMemory();
    };
    for (int i = 0; i < kWarmFrames; ++i) step();
    if (!CheckOnGrid(state, navigation, agents)) return;
    // Without a single arrival the retargeting branch has never run, and the steps would not be
    // the walk this row stands for.
    if (arrivals == 0) {
        state.SkipWithError("no agent reached a destination while warming up");
        return;
    }
    // Warm-up arrivals are dropped, because the counter divides by the measured iterations alone:
    // 50 arrivals in 200 frames show as 0.25.
    arrivals = 0;
    const std::size_t before = HeapAllocationCount();
    for (auto _ : state) step();
    ReportAllocations(state, before);
    state.counters["arrivals/frame"] = benchmark::Counter(arrivals, benchmark::Counter::kAvgIterations);
    // Checked again because an agent could leave the grid during the measured steps. The error is
    // kept in the state, so the result is not needed here.
    CheckOnGrid(state, navigation, agents);
}
BENCHMARK(BM_CrowdStep)->ArgName("avoiding")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Agents at the start of their rounds, each heading for its first spot.
void AddAgents(int count) {
    for (int i = 0; i < count; ++i) {
        SceneNode& node = Scene::CreateNode("Drone");
        node.SetPosition(StartOf(i));
        node.AddComponent<NavigationAgent>().SetDestination(DestinationOf(i, 0));
    }
}

// The whole grid built, as the first scan of a level builds it: a world of its own each time.
void BM_Rescan(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        auto& navigation = world->AddSystem<engine::NavigationSystem>();
        BuildLevel();
        AddAgents(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        Navigation::Rescan();
        state.PauseTiming();
        const bool built = navigation.HasGrid();
        world.reset();
        state.ResumeTiming();
        if (!built) {
            state.SkipWithError("the path grid was not built");
            return;
        }
    }
}
BENCHMARK(BM_Rescan)->ArgName("agents")->Arg(0)->Arg(kAgents)->Unit(benchmark::kMillisecond);

// An area opening beside the level (or closing again): the rescan and the frames that rebuild
// its tiles, the agents walking meanwhile. The time is all of it; "slowest_us" the longest
// single call (the rescan or one frame's navigation step), the hitch a player would feel.
void BM_RescanAreaOpened(benchmark::State& state) {
    engine::World world;
    auto& navigation = world.AddSystem<engine::NavigationSystem>();
    BuildLevel();
    SceneNode& area = BuildClosedArea();
    AddAgents(kAgents);
    Navigation::Rescan();
    double slowest = 0, tiles = 0;
    for (auto _ : state) {
        area.SetActive(!area.ActiveSelf());
        auto start = std::chrono::steady_clock::now();
        Navigation::Rescan();
        tiles += static_cast<double>(navigation.PendingTiles());
        double total = 0;
        for (bool more = true; more;) {
            const auto end = std::chrono::steady_clock::now();
            const double seconds = std::chrono::duration<double>(end - start).count();
            slowest = std::max(slowest, seconds);
            total += seconds;
            more = navigation.PendingTiles() > 0;
            start = std::chrono::steady_clock::now();
            if (more) navigation.AfterEachFrame(kFrame);
        }
        state.SetIterationTime(total);
    }
    if (!navigation.HasGrid()) state.SkipWithError("the path grid was not built");
    state.counters["slowest_us"] = slowest * 1e6;
    state.counters["tiles"] = benchmark::Counter(tiles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RescanAreaOpened)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
