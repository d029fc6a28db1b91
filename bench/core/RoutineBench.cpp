// Routines as the game runs them: many waiting a frame at a time, some calling a child routine
// every fourth resume, some on timed waits, and short ones started and finished over and over.
// Every benchmark fails when its warm world allocates, coroutine frame pool refills included.
// The raw coroutine loop beside it (RawCoroutineBench.cpp) is the floor to compare against.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/NoAllocationCheck.h"
#include "bench/support/PerItem.h"
#include "engine/core/World.h"
#include "platform/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class Host : public Component {};

// Resumed once per frame; counts its resumes so the benchmark can check they all happened.
Routine EveryFrame(std::uint64_t* resumes) {
    for (;;) {
        co_await NextFrame{};
        ++*resumes;
    }
}

Routine OneFrameChild(std::uint64_t* resumes) {
    co_await NextFrame{};
    ++*resumes;
}

// Every fourth resume lands in a child routine started for it: a fresh pooled frame, run inside
// the parent, ended and freed. `phase` staggers the routines so every frame has the same mix.
Routine EveryFrameWithChild(std::uint64_t* resumes, int phase) {
    for (int i = 0; i < phase; ++i) {
        co_await NextFrame{};
        ++*resumes;
    }
    for (;;) {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame{};
            ++*resumes;
        }
        co_await OneFrameChild(resumes);
    }
}

// Runs frames of the next-frame phase (which also ends due timed waits): eight to warm the
// wait lists and child frames up to their size, then the measured ones; returns the resumes
// counted while measuring.
std::uint64_t MeasureFrames(benchmark::State& state, engine::World& world, const std::uint64_t& resumes,
                            int routines, const char* what) {
    engine::Clock& clock = world.GetClock();
    engine::RoutineScheduler& scheduler = world.GetRoutines();
    auto frame = [&] {
        clock.Advance(kFrame);
        scheduler.ResumeFrameWaiters();
        benchmark::ClobberMemory();
    };
    for (int i = 0; i < 8; ++i) frame();
    const std::uint64_t resumesBefore = resumes;
    const NoAllocationCheck noAllocations;
    for (auto _ : state) frame();
    noAllocations.Verify(state, what);
    ReportTimePerItem(state, routines);
    return resumes - resumesBefore;
}

// One frame's next-frame phase resumes every routine once; the figure is per resume.
void BM_RoutineResume(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const bool children = state.range(1) != 0;
    engine::World world;
    Host& host = Scene::CreateNode("host").AddComponent<Host>();
    std::uint64_t resumes = 0;
    for (int i = 0; i < count; ++i)
        host.StartRoutine(children ? EveryFrameWithChild(&resumes, i % 4) : EveryFrame(&resumes));
    if (MeasureFrames(state, world, resumes, count, "resuming routines") !=
        state.iterations() * static_cast<std::uint64_t>(count))
        state.SkipWithError("not every routine was resumed once per frame");
}
BENCHMARK(BM_RoutineResume)->ArgNames({"routines", "children"})->ArgsProduct({{1000, 10000, 100000}, {0, 1}});

// Timed waits of one frame's length: the timed-wait list is walked and kept every frame.
Routine EveryTick(std::uint64_t* resumes) {
    static constexpr WaitForSeconds kTick{kFrame};
    for (;;) {
        co_await kTick;
        ++*resumes;
    }
}

void BM_RoutineResumeTimedWait(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::World world;
    Host& host = Scene::CreateNode("host").AddComponent<Host>();
    std::uint64_t resumes = 0;
    for (int i = 0; i < count; ++i) host.StartRoutine(EveryTick(&resumes));
    if (MeasureFrames(state, world, resumes, count, "timed waits") == 0)
        state.SkipWithError("no timed wait ended");
}
BENCHMARK(BM_RoutineResumeTimedWait)->ArgName("routines")->Arg(10000);

Routine Quick(std::uint64_t* runs) {
    ++*runs;
    co_return;
}

// Starting and ending a short routine reuses a pooled frame and a scheduler record.
void BM_RoutineStartAndFinish(benchmark::State& state) {
    engine::World world;
    Host& host = Scene::CreateNode("host").AddComponent<Host>();
    std::uint64_t runs = 0;
    for (int i = 0; i < 8; ++i) host.StartRoutine(Quick(&runs));
    const NoAllocationCheck noAllocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(host.StartRoutine(Quick(&runs)));
    }
    noAllocations.Verify(state, "starting a routine");
    if (runs != 8 + static_cast<std::uint64_t>(state.iterations()))
        state.SkipWithError("a started routine did not run");
}
BENCHMARK(BM_RoutineStartAndFinish);

}  // namespace
