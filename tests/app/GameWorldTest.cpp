// The program's world: every service, one world after another in one process.

#include <gtest/gtest.h>

#include "app/ContentTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/MainScene.h"
#include "engine/resources/ResourceStore.h"
#include "engine/world/GameWorld.h"
#include "framework/level/LevelManager.h"
#include "platform/Scene.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(GameWorldTest, StockContentBuildsTheMainSceneInWorldAfterWorld) {
    RegisterContentTypes();
    TempFolder data;
    for (int run = 0; run < 2; ++run) {
        std::unique_ptr<engine::World> world =
            engine::CreateGameWorld({.seed = 1, .dataFolder = engine::DataFolder(data.Path())});
        engine::ContentReport report = engine::LoadContentFolder(
            std::filesystem::path(PACKYARD_SOURCE_DIR) / "content", world->Service<engine::ResourceStore>());
        ASSERT_TRUE(report.Ok()) << report.errors.front().Text();
        world->SetSceneBuilder(engine::BuildMainScene);
        world->BuildScene(0);
        for (int frame = 0; frame < 120; ++frame) world->Step(1.0f / 60);
        ASSERT_EQ(Scene::FindAll<LevelManager>().size(), 1u) << "run " << run;
        EXPECT_EQ(LevelManager::Instance().levels.size(), 2u);
        world->Quit();
    }
}

}  // namespace
