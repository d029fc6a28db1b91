// What the front end takes from a stock level being played each frame, beside the frame: the
// draw snapshot (every renderer listed, batched and sorted for the window) and the pointer's
// raycast into the UI. The level reaches its working set and warms up as BM_LevelFrame's does,
// then plays a frame between measurements, untimed, so each one sees the scene of a later
// frame; the warm-up grows every list the snapshot keeps.
// `bench/run` prints each as a share of the same level's World::Step (BM_LevelFrame).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/frame/PlayedLevel.h"
#include "bench/frame/Stopwatch.h"
#include "bench/support/AllocationCounter.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "frontend/core/SceneSnapshot.h"
#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/UI.h"

namespace {

using namespace frame_bench;

// Texture names get ids in the order they are first seen, as the window's textures do.
class NamedTextures final : public frontend::TextureIds {
public:
    int IdOf(const std::string& name) override {
        for (std::size_t i = 0; i < _names.size(); ++i)
            if (_names[i] == name) return static_cast<int>(i) + 1;
        _names.push_back(name);
        return static_cast<int>(_names.size());
    }

private:
    std::vector<std::string> _names;
};

// Times `measure` after each played frame, with its heap allocations.
template <class Measure>
void AfterEachPlayedFrame(benchmark::State& state, PlayedLevel& level, Measure measure) {
    std::size_t allocations = 0;
    for (auto _ : state) {
        level.PlayFrames(1);
        const std::size_t before = HeapAllocationCount();
        const Stopwatch watch;
        measure();
        const double seconds = watch.Seconds();
        allocations += HeapAllocationCount() - before;
        state.SetIterationTime(seconds);
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_DrawSnapshot(benchmark::State& state) {
    PlayedLevel level(static_cast<int>(state.range(0)));
    if (!level.Exists(state) || !level.ReachWorkingSet(static_cast<int>(state.range(1)), state)) return;
    const auto& render = level.world->Service<engine::RenderSystem>();
    const auto& ui = level.world->Service<engine::UISystem>();
    const Vec2Int screen{Screen::Width(), Screen::Height()};
    frontend::SceneSnapshot snapshot;
    NamedTextures textures;
    // The window takes a snapshot every frame, so the warm-up does too.
    for (int i = 0; i < kWarmUpFrames; ++i) {
        level.PlayFrames(1);
        snapshot.Capture(render, ui, Camera::Main(), screen, textures);
    }
    const Camera* camera = Camera::Main();
    if (!camera) {
        state.SkipWithError("the level has no camera");
        return;
    }
    const auto before = render.DrawSourcesVersion();
    AfterEachPlayedFrame(state, level, [&] { snapshot.Capture(render, ui, camera, screen, textures); });
    state.counters["source_lists"] = static_cast<double>(render.DrawSourcesVersion() - before);
    state.counters["instances"] = static_cast<double>(snapshot.Batches().Instances().size());
    state.counters["sources"] = static_cast<double>(render.DrawSources().size());
}
BENCHMARK(BM_DrawSnapshot)
    ->ArgNames({"level", "drones"})
    ->Args({0, 0})
    ->ArgsProduct({benchmark::CreateDenseRange(1, kStockLevels - 1, 1), {0, 20}})
    ->Iterations(kMeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The first raycast of a frame, its layout included, as the input phase makes it for a press,
// move or release of the finger, at the point the autopilot's finger is. The input phase runs
// with nothing queued first: it starts the frame's layout anew.
void BM_UIRaycast(benchmark::State& state) {
    PlayedLevel level(static_cast<int>(state.range(0)));
    if (!level.Exists(state) || !level.ReachWorkingSet(0, state)) return;
    auto& ui = level.world->Service<engine::UISystem>();
    std::vector<RaycastResult> hits;
    for (int i = 0; i < kWarmUpFrames; ++i) {
        level.PlayFrames(1);
        ui.Raycast(ui.PointerPosition(), hits);
    }
    AfterEachPlayedFrame(state, level, [&] {
        ui.Input();
        ui.Raycast(ui.PointerPosition(), hits);
        benchmark::DoNotOptimize(hits.data());
    });
}
BENCHMARK(BM_UIRaycast)
    ->ArgName("level")
    ->DenseRange(0, kStockLevels - 1, 1)
    ->Iterations(kMeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
