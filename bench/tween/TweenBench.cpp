// Tween hot paths: the tween phase over many running tweens, and the whole life of one tween
// (start, callback, a waiting routine, a kill) in a warm world, which must not allocate.
// Heap allocations are counted through a replaced operator new (bench/support).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/AllocationCounter.h"
#include "engine/core/FramePool.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// One tween phase with `count` position tweens on root nodes, on the default ease or on a
// curve that needs a cosine; the figure is per tween.
void BM_AdvancePositionTweens(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const auto ease = static_cast<EaseCurve>(state.range(1));
    engine::World world;
    auto& tweens = world.AddSystem<engine::TweenSystem>();
    for (int i = 0; i < count; ++i) {
        SceneNode& node = Scene::CreateNode("box");
        // Long enough never to end while measured.
        Tweens::Move(node, {static_cast<float>(i), 1, 2}, 1e9f).SetEase(ease);
    }
    engine::Clock& clock = world.GetClock();
    const std::size_t before = HeapAllocationCount();
    for (auto _ : state) {
        clock.time += kFrame;
        tweens.BeforeLateFrame(kFrame);
    }
    ReportAllocations(state, before);
    state.counters["time/tween"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AdvancePositionTweens)
    ->ArgNames({"tweens", "ease"})
    ->Args({10000, static_cast<int>(EaseCurve::Unset)})
    ->Args({10000, static_cast<int>(EaseCurve::InOutSine)});

class Host : public Component {};

Routine AwaitTween(Tween tween, int* resumed) {
    co_await tween.Completion();
    ++*resumed;
}

// A drop as the game makes it: a rotation, a jump with a callback and a routine waiting for
// it, then a kill of what is left; one tween phase ends it all. Fails if a warm world allocates.
void BM_TweenLifeSteadyState(benchmark::State& state) {
    engine::World world;
    auto& tweens = world.AddSystem<engine::TweenSystem>();
    Host& host = Scene::CreateNode("area").AddComponent<Host>();
    SceneNode& box = Scene::CreateNode("box");
    engine::Clock& clock = world.GetClock();
    int landed = 0, resumed = 0;
    auto drop = [&] {
        Tweens::LocalRotate(box, {0, 0, 0}, 0.5f).SetEase(EaseCurve::OutBack);
        Tween jump = Tweens::Jump(box, {1, 2, 3}, 1.5f, 1, 0)
                         .SetEase(EaseCurve::InOutQuad)
                         .OnComplete([&landed, &box] { landed += Tweens::Kill(box) + 1; });
        host.StartRoutine(AwaitTween(jump, &resumed));
        clock.time += kFrame;
        tweens.BeforeLateFrame(kFrame);
    };
    for (int i = 0; i < 16; ++i) drop();  // warm: pools and lists reach their size
    const std::size_t before = HeapAllocationCount();
    const std::uint64_t framesBefore = engine::FramePool::HeapAllocations();
    for (auto _ : state) drop();
    const std::size_t allocated = HeapAllocationCount() - before;
    // Coroutine frames are the routine pool's business (under AddressSanitizer it gives each
    // frame its own allocation on purpose); what is left was allocated by the tweens.
    const std::size_t frames = engine::FramePool::HeapAllocations() - framesBefore;
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    if (allocated != frames) state.SkipWithError("starting a tween in a warm world allocated");
    if (resumed != landed / 2) state.SkipWithError("a waiting routine was not resumed");
}
BENCHMARK(BM_TweenLifeSteadyState);

}  // namespace
