// Whole frames of the stock content: World::Step of each stock level in steady state with 0,
// 5, 20 and 50 drones bought, with the heap allocations per frame, and the headless run
// (autopilot, report and world together) in frames per second of wall time per level.
//
// Each level is reached as a player reaches it: the "Level" preference says how many levels
// were completed, and the level manager plays the next one.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/ContentTypes.h"
#include "app/autopilot/Autopilot.h"
#include "app/headless/InputChannel.h"
#include "app/headless/PlayReport.h"
#include "bench/support/AllocationCounter.h"
#include "drones/AIManager.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/MainScene.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/UISystem.h"
#include "engine/world/GameWorld.h"
#include "framework/level/LevelManager.h"
#include "platform/Navigation.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
// Long enough for the level to load, its trucks to arrive and the drones to be at work.
constexpr int kWarmUpFrames = 1200;
constexpr int kStockLevels = 4;

// A world on the stock content playing level `levelIndex` (0 is the first), with its own
// empty data folder that goes with it.
class StockLevel {
public:
    explicit StockLevel(int levelIndex)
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
    }
    ~StockLevel() {
        world.reset();
        fs::remove_all(_data);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world->Step(kFrame);
    }

    std::unique_ptr<engine::World> world;
    bool loaded = false;
    bool exists = false;

private:
    fs::path _data;
};

void BM_LevelFrame(benchmark::State& state) {
    StockLevel level(static_cast<int>(state.range(0)));
    if (!level.exists) {
        state.SkipWithError("no such stock level (or the stock content does not load)");
        return;
    }
    const auto drones = static_cast<std::size_t>(state.range(1));
    for (std::size_t i = 0; i < drones; ++i) {
        if (i % 2 == 0)
            AIManager::Instance().AddItemDrone();
        else
            AIManager::Instance().AddBoxDrone();
    }
    level.Step(kWarmUpFrames);
    // A level without a drone manager makes none of the drones bought; its frame would be
    // measured without them under a name that says otherwise.
    if (Scene::FindAll<NavigationAgent>().size() < drones) {
        state.SkipWithError("the drones bought were not made (a level without a drone manager?)");
        return;
    }
    const std::size_t before = HeapAllocationCount();
    for (auto _ : state) level.world->Step(kFrame);
    ReportAllocations(state, before);
}
// The first level has no drones to buy.
BENCHMARK(BM_LevelFrame)
    ->ArgNames({"level", "drones"})
    ->Args({0, 0})
    ->ArgsProduct({benchmark::CreateDenseRange(1, kStockLevels - 1, 1), {0, 5, 20, 50}})
    ->Unit(benchmark::kMicrosecond);

// What `packyard --headless` does per frame: the autopilot looks and steers, the world steps,
// the report watches. Frames per second of wall time is the headless run's speed.
void BM_HeadlessRunFrame(benchmark::State& state) {
    StockLevel level(static_cast<int>(state.range(0)));
    if (!level.exists) {
        state.SkipWithError("no such stock level (or the stock content does not load)");
        return;
    }
    InputChannel input(level.world->Service<engine::UISystem>(), nullptr);
    Autopilot pilot(input);
    PlayReport report(nullptr);
    std::uint64_t frame = 0;
    const auto playFrame = [&] {
        const double now = static_cast<double>(frame++) * kFrame;
        pilot.Play(now);
        level.world->Step(kFrame);
        if (frame % 6 == 0) report.Observe(now + kFrame);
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

}  // namespace
