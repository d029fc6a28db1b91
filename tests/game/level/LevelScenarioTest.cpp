// The level loop as the game runs it: the first level starts, the character stands in a collect
// area its truck restocks, the tower grows to the limit and shows the indicator, and after a win
// the next level is played with the tower still on the character's back.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "game/areas/collect/ItemCollectArea.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelTypes.h"
#include "game/player/PlayerMover.h"
#include "platform/PrefsStore.h"
#include "tests/game/areas/AreaFixture.h"

namespace {

using area_fixture::AreaWorld;

TEST(LevelScenario, ATowerGrownInOneLevelIsCarriedIntoTheNext) {
    TempFolder folder;
    std::unique_ptr<engine::World> world =
        engine::CreateGameWorld({.seed = 7, .dataFolder = engine::DataFolder(folder.Path())});
    area_fixture::RegisterTypes();
    RegisterLevelTypes();
    std::vector<engine::ContentFile> files = area_fixture::FixtureContent().Files();
    files.push_back(
        {"settings/PlayerMovement.json",
         R"({"type": "SPlayerMovementSettings", "fields": {"MoveSpeed": 4, "RotationSpeed": 10}})"});
    for (const engine::ContentFile& file : files) {
        if (file.path != "templates/Yard.json") continue;
        nlohmann::json second = nlohmann::json::parse(file.text);
        second["nodes"][0]["name"] = "Yard2";
        files.push_back({"templates/Yard2.json", second.dump()});
        break;
    }
    engine::ResourceStore& store = world->Service<engine::ResourceStore>();
    for (const engine::ContentError& e : engine::ContentLoader(store).Load(files).errors)
        ADD_FAILURE() << e.Text();
    auto seconds = [&](float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) world->Step(1.0f / 60);
    };

    SceneNode& player =
        Scene::Instantiate(*store.FindTemplate("templates/Player"), AreaWorld::kAway, Quat::Identity());
    PlayerStackOrderer& stack = *player.GetComponent<PlayerStackOrderer>();
    // The main scene's player also has its mover, whose record a win keeps beside the stack's.
    player.AddComponent<PlayerMover>().playerMovementSettings =
        static_cast<const SPlayerMovementSettings*>(store.FindSettings("settings/PlayerMovement"));
    LevelManager& manager = Scene::CreateNode("Managers").AddComponent<LevelManager>();
    manager.levels = {store.FindTemplate("templates/Yard"), store.FindTemplate("templates/Yard2")};
    manager.savePlayerProgress = true;
    seconds(3);  // the level starts and the item truck stocks its area
    ASSERT_EQ(manager.GetCurrentLevelObject()->Name(), "Yard");
    ItemCollectArea& area =
        *manager.GetCurrentLevelObject()->FindChild("itemArea")->GetComponent<ItemCollectArea>();
    ASSERT_GT(area.GetObjectCount(), 3);

    stack.PlayerStackSettingsInstance()->IncreaseStackLimit(
        3 - stack.PlayerStackSettingsInstance()->StackLimit());
    player.SetPosition(area.Node().Position());
    seconds(1);
    EXPECT_EQ(stack.StackableCount(), 3);
    EXPECT_TRUE(stack.maxStackObject->ActiveSelf()) << "the full tower shows the indicator";
    player.SetPosition(AreaWorld::kAway);
    std::vector<Ref<SceneNode>> carried;
    for (int i = 0; i < stack.StackableCount(); ++i) carried.emplace_back(&stack.StackableAt(i)->Node());

    EventBus::OnLevelWin.Raise();
    manager.NextLevel();
    seconds(0.5f);
    EXPECT_EQ(manager.GetCurrentLevelObject()->Name(), "Yard2");
    EXPECT_EQ(PrefsStore::GetInt(LevelState::PrefsLevelKey), 1);
    ASSERT_EQ(stack.StackableCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(&stack.StackableAt(i)->Node(), carried[static_cast<std::size_t>(i)].Get())
            << "the same objects";
        const Vec3 base =
            player.Position() + player.Rotation() * stack.PlayerStackSettingsInstance()->StackBaseOffset();
        EXPECT_LT(Distance(carried[static_cast<std::size_t>(i)]->Position(),
                           base + Vec3::Up() * (0.4f * static_cast<float>(i))),
                  0.01f)
            << "object " << i << " rides on the character";
    }
    EXPECT_EQ(stack.PlayerStackSettingsInstance()->StackLimit(), 3) << "the kept stack record";
}

}  // namespace
