// Whole frames of the stock content while it is being played, the headless run in frames per
// second of wall time per level, and the autopilot's look at the scene.
//
// BM_LevelFrame measures World::Step of a stock level that is alive: the autopilot plays it the
// way a person does (walks the character, carries the tower, feeds the machine, ships boxes,
// picks up notes, pays zones) through the same input channel the front end uses. It plays a
// warm-up first, so trucks unload, the machine boxes, box trucks pay notes and drones are at
// work, then keeps playing while the frames are measured. Time and heap allocations are taken
// around World::Step alone: the autopilot stands for the player's finger and is not part of
// the game's frame (BM_HeadlessRunFrame shows it). The measured window is a fixed number of
// frames of game time, so every run measures the same stretch of play; a level won inside it
// (a level change is not steady state) fails the row instead of being averaged in.
//
// "drones" are bought from the level's drone manager before play starts, half item drones and
// half box drones, on top of whatever the autopilot buys. The first stock level has no drone
// manager, so it is measured without them.
//
// Each level is reached as a player reaches it: the "Level" preference says how many levels
// were completed, and the level manager plays the next one.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/SceneView.h"
#include "app/headless/PlayReport.h"
#include "app/replay/InputChannel.h"
#include "app/types/ContentTypes.h"
#include "bench/support/AllocationCounter.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/MainScene.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/UISystem.h"
#include "engine/world/GameWorld.h"
#include "game/drones/fleet/AIManager.h"
#include "game/framework/LevelState.h"
#include "game/level/LevelManager.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
// Played before measuring: the level loads, trucks arrive and unload, the machine boxes, the
// first box truck pays and the drones are at work.
constexpr int kWarmUpFrames = 60 * 60;
// Measured: long enough to take in whole rounds of trucks, boxing and paying, short enough
// that the autopilot does not win a stock level inside it.
constexpr int kMeasuredFrames = 30 * 60;
constexpr int kStockLevels = 4;

// A world on the stock content playing level `levelIndex` (0 is the first), with its own
// empty data folder that goes with it, and the autopilot at the controls.
class PlayedLevel {
public:
    explicit PlayedLevel(int levelIndex)
        : _data(fs::temp_directory_path() / ("packyard-frame-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(_data);
        const engine::DataFolder folder(_data);
        std::string error;
        folder.Create(error);
        world = engine::CreateGameWorld({.seed = 1, .dataFolder = folder});
        RegisterContentTypes();
        const engine::ContentReport report = engine::LoadContentFolder(
            fs::path(PACKYARD_SOURCE_DIR) / "content", world->Service<engine::ResourceStore>());
        loaded = report.Ok();
        PrefsStore::SetInt("Level", levelIndex);
        world->SetSceneBuilder(engine::BuildMainScene);
        world->BuildScene(0);
        world->Step(kFrame);
        const LevelManager* manager = Scene::FindFirst<LevelManager>();
        exists = loaded && manager && levelIndex < static_cast<int>(manager->levels.size());
        _input = std::make_unique<InputChannel>(world->Service<engine::UISystem>(), nullptr);
        _pilot = std::make_unique<Autopilot>(*_input);
    }
    ~PlayedLevel() {
        _pilot.reset();
        _input.reset();
        world.reset();
        fs::remove_all(_data);
    }

    // The autopilot's input for the coming frame.
    void Play() { _pilot->Play(static_cast<double>(_frame++) * kFrame); }
    void PlayFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Play();
            world->Step(kFrame);
        }
    }

    std::unique_ptr<engine::World> world;
    bool loaded = false;
    bool exists = false;

private:
    fs::path _data;
    std::unique_ptr<InputChannel> _input;
    std::unique_ptr<Autopilot> _pilot;
    std::uint64_t _frame = 0;
};

void BM_LevelFrame(benchmark::State& state) {
    PlayedLevel level(static_cast<int>(state.range(0)));
    if (!level.exists) {
        state.SkipWithError("no such stock level (or the stock content does not load)");
        return;
    }
    for (int i = 0; i < state.range(1); ++i) {
        if (i % 2 == 0)
            AIManager::Instance().AddItemDrone();
        else
            AIManager::Instance().AddBoxDrone();
    }
    level.PlayFrames(kWarmUpFrames);
    if (LevelState::Instance().GetCurrentLevel() != state.range(0)) {
        state.SkipWithError("the autopilot won the level during the warm-up");
        return;
    }
    const Ref<SceneNode> played(LevelState::Instance().GetCurrentLevelObject());
    std::size_t allocations = 0;
    for (auto _ : state) {
        level.Play();
        const std::size_t before = HeapAllocationCount();
        const auto start = std::chrono::steady_clock::now();
        level.world->Step(kFrame);
        const auto end = std::chrono::steady_clock::now();
        allocations += HeapAllocationCount() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    if (!played || LevelState::Instance().GetCurrentLevelObject() != played.Get()) {
        state.SkipWithError("the level was won or replaced inside the measured frames");
        return;
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelFrame)
    ->ArgNames({"level", "drones"})
    ->Args({0, 0})
    ->ArgsProduct({benchmark::CreateDenseRange(1, kStockLevels - 1, 1), {0, 5, 20, 50}})
    ->Iterations(kMeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// What `packyard --headless` does per frame: the autopilot looks and steers, the world steps,
// the report watches. Frames per second of wall time is the headless run's speed.
void BM_HeadlessRunFrame(benchmark::State& state) {
    PlayedLevel level(static_cast<int>(state.range(0)));
    if (!level.exists) {
        state.SkipWithError("no such stock level (or the stock content does not load)");
        return;
    }
    PlayReport report(nullptr);
    std::uint64_t frame = 0;
    const auto playFrame = [&] {
        level.Play();
        level.world->Step(kFrame);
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
    if (!level.exists) {
        state.SkipWithError("no such stock level (or the stock content does not load)");
        return;
    }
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
        const auto start = std::chrono::steady_clock::now();
        view.Look(sight);
        const auto end = std::chrono::steady_clock::now();
        allocations += HeapAllocationCount() - before;
        benchmark::DoNotOptimize(sight);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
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
