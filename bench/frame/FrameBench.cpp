// Whole frames of the stock content while it is being played, the headless run in frames per
// second of wall time per level, and the autopilot's look at the scene.
//
// BM_LevelFrame measures World::Step of a stock level that is alive (PlayedLevel.h). The level
// is played to its win once and built again, so it has reached its working set (what it ever
// holds at once has been made, and the engine's pools and lists have that room); then a
// warm-up, so trucks unload, the machine boxes, box trucks pay notes and drones are at work,
// then it keeps playing while the frames are measured. Time and heap allocations are taken
// around World::Step alone: the autopilot stands for the player's finger and is not part of
// the game's frame (BM_HeadlessRunFrame shows it). The measured window is a fixed number of
// frames of game time, so every run measures the same stretch of play; a level won inside it
// (a level change is not steady state) fails the row instead of being averaged in. Beside the
// mean come the 99th percentile and the slowest frame, how many agents were walking, and what
// the standing drones wait for (DroneWork.h).
//
// BM_LevelPlaythrough plays a level from its first frame until it is won, every area unlock
// included, and reports the same figures over all of it: the hitches a player meets.
//
// "drones" are bought from the level's drone manager before play starts, half item drones and
// half box drones, on top of whatever the autopilot buys. The first stock level has no drone
// manager, so it is measured without them.

#include <benchmark/benchmark.h>

#include "app/autopilot/SceneView.h"
#include "app/headless/PlayReport.h"
#include "bench/frame/DroneWork.h"
#include "bench/frame/FrameTimes.h"
#include "bench/frame/PlayedLevel.h"
#include "bench/frame/Stopwatch.h"
#include "bench/support/AllocationCounter.h"
#include "engine/navigation/NavigationSystem.h"
#include "game/framework/LevelState.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"

namespace {

using namespace frame_bench;

// How often the drones' work is looked at while measuring (a search of the scene, untimed).
constexpr std::size_t kWorkLookFrames = 30;
// The drone counts measured on levels that have a drone manager.
const std::vector<std::int64_t> kDrones{0, 5, 20, 50, 100, 200};

// One measured World::Step: its time goes to `times` and the benchmark's manual time, its
// heap allocations to `allocations`. Kept out of line, so a profiler can collect the measured
// frames alone (valgrind --tool=callgrind --toggle-collect='*TimedStep*').
[[gnu::noinline]] void TimedStep(PlayedLevel& level, benchmark::State& state, FrameTimes& times,
                                 std::size_t& allocations) {
    AllocationTrace::Begin();
    const std::size_t before = HeapAllocationCount();
    const Stopwatch watch;
    level.world->Step(kFrame);
    const double seconds = watch.Seconds();
    allocations += HeapAllocationCount() - before;
    AllocationTrace::End();
    state.SetIterationTime(seconds);
    times.Add(seconds);
}

void BM_LevelFrame(benchmark::State& state) {
    PlayedLevel level(static_cast<int>(state.range(0)));
    if (!level.Exists(state) || !level.ReachWorkingSet(static_cast<int>(state.range(1)), state)) return;
    level.PlayFrames(kWarmUpFrames);
    if (!level.OnLevel()) {
        state.SkipWithError("the autopilot won the level during the warm-up");
        return;
    }
    const Ref<SceneNode> played(LevelState::Instance().GetCurrentLevelObject());
    const auto& navigation = level.world->Service<engine::NavigationSystem>();
    FrameTimes times(kMeasuredFrames);
    DroneWork work;
    std::size_t allocations = 0, walking = 0, frame = 0;
    for (auto _ : state) {
        level.Play();
        TimedStep(level, state, times, allocations);
        walking += static_cast<std::size_t>(navigation.MovingAgents());
        if (++frame % kWorkLookFrames == 0) work.Look();
    }
    if (!played || LevelState::Instance().GetCurrentLevelObject() != played.Get()) {
        state.SkipWithError("the level was won or replaced inside the measured frames");
        return;
    }
    times.Report(state);
    work.Report(state);
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["walking"] =
        benchmark::Counter(static_cast<double>(walking), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelFrame)
    ->ArgNames({"level", "drones"})
    ->Args({0, 0})
    ->ArgsProduct({benchmark::CreateDenseRange(1, kStockLevels - 1, 1), kDrones})
    ->Iterations(kMeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_LevelPlaythrough(benchmark::State& state) {
    for (auto _ : state) {
        PlayedLevel level(static_cast<int>(state.range(0)));
        if (!level.Exists(state)) return;
        level.BuyDrones(static_cast<int>(state.range(1)));
        FrameTimes times(kMostPlaythroughFrames);
        int frames = 0;
        double total = 0;
        // The frame that wins starts the next level's load, which is no frame of play.
        for (; frames < kMostPlaythroughFrames && level.OnLevel(); ++frames) {
            level.Play();
            const Stopwatch watch;
            level.world->Step(kFrame);
            const double seconds = watch.Seconds();
            if (level.OnLevel()) times.Add(seconds);
            total += seconds;
        }
        state.SetIterationTime(total);
        if (level.OnLevel()) {
            state.SkipWithError("the autopilot did not win the level in 30 minutes of play");
            return;
        }
        times.Report(state);
        state.counters["minutes"] = static_cast<double>(frames) * kFrame / 60.0;
    }
}
BENCHMARK(BM_LevelPlaythrough)
    ->ArgNames({"level", "drones"})
    ->Args({0, 0})
    ->ArgsProduct({benchmark::CreateDenseRange(1, kStockLevels - 1, 1), {0, 20}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What `packyard --headless` does per frame: the autopilot looks and steers, the world steps,
// the report watches. Frames per second of wall time is the headless run's speed.
void BM_HeadlessRunFrame(benchmark::State& state) {
    PlayedLevel level(static_cast<int>(state.range(0)));
    if (!level.Exists(state)) return;
    PlayReport report(nullptr);
    std::uint64_t frame = 0;
    const auto playFrame = [&] {
        level.PlayFrames(1);
        if (++frame % 6 == 0) report.Observe(static_cast<double>(frame) * kFrame);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) playFrame();
    for (auto _ : state) playFrame();
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessRunFrame)
    ->ArgName("level")
    ->DenseRange(0, kStockLevels - 1, 1)
    ->Unit(benchmark::kMicrosecond);

// One look of the autopilot at a stock level being played: the scene walked, the areas and
// what lies on them, the zones and their prices, the notes, the tower and the controls. The
// level plays a frame between looks, untimed, so each look sees the scene of a later frame;
// the looks during the warm-up grow the view's lists and tables, so a look allocates nothing.
void BM_AutopilotLook(benchmark::State& state) {
    PlayedLevel level(static_cast<int>(state.range(0)));
    if (!level.Exists(state)) return;
    SceneView view;
    Sight sight;
    for (int i = 0; i < kWarmUpFrames; ++i) {
        level.PlayFrames(1);
        view.Look(sight);
    }
    std::size_t allocations = 0;
    for (auto _ : state) {
        level.PlayFrames(1);
        const std::size_t before = HeapAllocationCount();
        const Stopwatch watch;
        view.Look(sight);
        const double seconds = watch.Seconds();
        allocations += HeapAllocationCount() - before;
        benchmark::DoNotOptimize(sight);
        state.SetIterationTime(seconds);
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutopilotLook)
    ->ArgName("level")
    ->DenseRange(0, kStockLevels - 1, 1)
    ->Iterations(kMeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
