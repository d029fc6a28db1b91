// The stock game's tallest tower: the character carrying as many of the tallest carryable
// object as the stack's ceiling allows, in the main scene's view on the portrait screen the
// layouts are made for. Every object of the tower stays on screen, below the HUD's top band,
// standing and running away from the camera (the tower trails towards it and sways up the
// screen).

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/setup/WorldSetup.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/UISystem.h"
#include "game/player/GameManager.h"
#include "game/player/PlayerMover.h"
#include "game/player/PlayerStackOrderer.h"
#include "game/player/Stackable.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The top of the portrait screen held by the level badge and the development strip (they
// reach 250 of 1920 reference pixels down from the top).
constexpr float kHudBandShare = 250.0f / 1920.0f;
constexpr const char* kCarryables[] = {"templates/Box", "templates/items/Book", "templates/items/Ball",
                                       "templates/items/Teddy"};

TEST(StockView, TheTallestTowerTheStackCeilingAllowsStaysBelowTheHud) {
    TempFolder data;
    SetUpWorld setUp = SetUpGameWorld({.screen = std::nullopt,
                                       .policy = ContentPolicy::StopOnErrors,
                                       .seed = 1,
                                       .dataFolder = engine::DataFolder(data.Path()),
                                       .contentDir = fs::path(PACKYARD_SOURCE_DIR) / "content"});
    ASSERT_TRUE(setUp.sceneBuilt) << (setUp.report.Ok() ? "" : setUp.report.errors.front().Text());
    engine::World& world = *setUp.world;
    const auto& resources = world.Service<engine::ResourceStore>();
    world.Step(1.0f / 60);

    // The tallest of the objects the game lets the character carry.
    const Template* tallest = nullptr;
    float tallestStep = 0;
    for (const char* path : kCarryables) {
        const Template* blueprint = resources.FindTemplate(path);
        ASSERT_NE(blueprint, nullptr) << path;
        const Stackable* stackable = blueprint->Root().GetComponent<Stackable>();
        ASSERT_NE(stackable, nullptr) << path;
        if (stackable->verticalOffset > tallestStep) {
            tallestStep = stackable->verticalOffset;
            tallest = blueprint;
        }
    }
    // Carried at the fastest run the upgrades allow, where the tower trails furthest.
    GameManager::Instance().GetPlayerMover()->PlayerMovementSettingsInstance()->IncreasePlayerSpeed(
        SPlayerMovementSettings::MaxUpgradedMoveSpeed);
    PlayerStackOrderer& stack = *GameManager::Instance().GetPlayerStackOrderer();
    const int ceiling = stack.PlayerStackSettingsInstance()->MaxStackLimit();
    ASSERT_GT(ceiling, 0) << "the stock stack record sets a ceiling";
    stack.PlayerStackSettingsInstance()->IncreaseStackLimit(ceiling);
    ASSERT_EQ(stack.PlayerStackSettingsInstance()->StackLimit(), ceiling);
    for (int i = 0; i < ceiling; ++i) stack.AddStack(Scene::Instantiate(*tallest));
    ASSERT_EQ(stack.StackableCount(), ceiling);

    const Camera& camera = *Camera::Main();
    const float top = static_cast<float>(Screen::Height()) * (1 - kHudBandShare);
    const auto look = [&](const char* moment) {
        for (int i = 0; i < stack.StackableCount(); ++i) {
            const Vec3 onScreen = camera.WorldToScreenPoint(stack.StackableAt(i)->Node().Position());
            EXPECT_LT(onScreen.y, top) << moment << ": object " << i << " of " << ceiling;
            EXPECT_GT(onScreen.x, 0) << moment << ": object " << i;
            EXPECT_LT(onScreen.x, static_cast<float>(Screen::Width())) << moment << ": object " << i;
        }
    };
    for (int frame = 0; frame < 30; ++frame) world.Step(1.0f / 60);
    look("standing");
    auto& ui = world.Service<engine::UISystem>();
    ui.SetStickAxes({0, 1});
    for (int frame = 0; frame < 40; ++frame) {
        world.Step(1.0f / 60);
        look("running");
    }
}

}  // namespace
