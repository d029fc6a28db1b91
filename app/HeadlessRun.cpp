#include "app/HeadlessRun.h"

#include <chrono>
#include <cstdio>

#include "app/ContentTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/MainScene.h"
#include "engine/resources/ResourceStore.h"
#include "engine/world/GameWorld.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace {
// Headless frames have a fixed length so the same seed and input give the same game.
constexpr float kFrameSeconds = 1.0f / 60.0f;
}  // namespace

int RunHeadless(const CommandLine& line) {
    std::unique_ptr<engine::World> world = engine::CreateGameWorld(
        {.seed = line.seed,
         .dataFolder = line.dataDir ? engine::DataFolder(*line.dataDir) : engine::DataFolder::Default()});
    RegisterContentTypes();
    // A broken file is reported and left out; the game runs on what loaded.
    engine::ContentReport report =
        engine::LoadContentFolder(line.contentDir, *world->FindSystem<engine::ResourceStore>());
    for (const auto& error : report.errors) Log::Error(error.Text());
    world->SetSceneBuilder(engine::BuildMainScene);
    world->BuildScene(0);
    Time::SetTimeScale(line.speed);
    const auto wallStart = std::chrono::steady_clock::now();
    while (Time::TimeSinceStart() + 1e-9 < line.seconds) world->Step(kFrameSeconds);
    world->Quit();
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("frames %llu, game time %.2f s, wall time %.3f s\n",
                static_cast<unsigned long long>(Time::FrameCount()), Time::TimeSinceStart(), wallSeconds);
    return 0;
}
