// Hot paths of the engine core: resuming routines, EachFrame dispatch, raising a signal.
// Heap allocations are counted through a replaced operator new and reported per iteration.

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "platform/Scene.h"
#include "platform/Signal.h"

namespace {

class Host : public Component {};

Routine EveryFrame() {
    for (;;) co_await NextFrame{};
}

// One frame resumes every routine once; the figure is per resume.
void BM_RoutineResumeNextFrame(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::World world;
    Host& host = Scene::CreateNode("host").AddComponent<Host>();
    for (int i = 0; i < count; ++i) host.StartRoutine(EveryFrame());
    world.Step(1.0f / 60);  // settle: lists reach their capacity
    std::size_t before = HeapAllocationCount();
    for (auto _ : state) world.GetRoutines().ResumeFrameWaiters(), world.GetClock().frame++;
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutineResumeNextFrame)->Arg(1000)->Arg(10000);

// Starting and ending a short routine reuses pooled frames and records.
void BM_RoutineStartAndFinish(benchmark::State& state) {
    engine::World world;
    Host& host = Scene::CreateNode("host").AddComponent<Host>();
    auto quick = []() -> Routine { co_return; };
    host.StartRoutine(quick());
    std::size_t before = HeapAllocationCount();
    for (auto _ : state) host.StartRoutine(quick());
    ReportAllocations(state, before);
}
BENCHMARK(BM_RoutineStartAndFinish);

class Ticker : public Component {
public:
    void EachFrame() override { ++ticks; }
    int ticks = 0;
};

void BM_EachFrameDispatch(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::World world;
    SceneNode& root = Scene::CreateNode("root");
    for (int i = 0; i < count; ++i) Scene::CreateNode("n", &root).AddComponent<Ticker>();
    world.Step(1.0f / 60);  // Started, onto the frame lists
    std::size_t before = HeapAllocationCount();
    for (auto _ : state) world.GetScene().RunEachFrame();
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EachFrameDispatch)->Arg(10000);

struct Listener {
    int calls = 0;
    void On() { ++calls; }
};

void BM_SignalRaise(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Listener> listeners(count);
    Signal<> signal;
    for (Listener& l : listeners) signal.Add(&l, &Listener::On);
    std::size_t before = HeapAllocationCount();
    for (auto _ : state) signal.Raise();
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_SignalRaise)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
