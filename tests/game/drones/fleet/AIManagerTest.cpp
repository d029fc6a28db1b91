// The drone manager: drones at their spawn points, and the four live records through a
// level's life (reset, save, win).

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "game/drones/fleet/BoxDroneStackOrderer.h"
#include "game/drones/fleet/ItemDroneStackOrderer.h"
#include "platform/SaveStore.h"
#include "tests/game/drones/DroneWorld.h"

namespace {

// Each test builds its own DroneWorld and drives the manager through it. The getters for the live
// records give null until ResetLevel has run, so the tests that read records reset the level
// first. They then upgrade a live record and compare it with the authored one, to see which
// changes last through a restart and which end with a win. The spawn tests never reset the level:
// adding a drone needs only the template and spawn point set on the manager.
TEST(AIManagerTest, FreshGameGivesCopiesOfTheAuthoredRecordsUnderTheirNames) {
    DroneWorld game;
    AIManager& manager = game.Manager();
    EXPECT_EQ(manager.BoxDroneStackSettingsInstance(), nullptr)
        << "nothing is live before the first level reset";
    game.ResetLevel();

    ASSERT_NE(manager.BoxDroneMovementSettingsInstance(), nullptr);
    ASSERT_NE(manager.BoxDroneStackSettingsInstance(), nullptr);
    ASSERT_NE(manager.ItemDroneMovementSettingsInstance(), nullptr);
    ASSERT_NE(manager.ItemDroneStackSettingsInstance(), nullptr);
    EXPECT_EQ(manager.BoxDroneMovementSettingsInstance()->Name(), "settings/BoxDroneMovement");
    EXPECT_EQ(manager.BoxDroneStackSettingsInstance()->Name(), "settings/BoxDroneStack");
    EXPECT_EQ(manager.ItemDroneMovementSettingsInstance()->Name(), "settings/ItemDroneMovement");
    EXPECT_EQ(manager.ItemDroneStackSettingsInstance()->Name(), "settings/ItemDroneStack");

    // The upgrade is added to the limit, 3 + 2 = 5. The item record is read afterwards to show
    // that the two kinds share no state.
    manager.BoxDroneStackSettingsInstance()->UpdateAIStack(2);
    EXPECT_EQ(manager.BoxDroneStackSettingsInstance()->StackLimit(), 5);
    EXPECT_EQ(game.AuthoredBoxStack().StackLimit(), 3) << "upgrades change the live copy only";
    EXPECT_EQ(manager.ItemDroneStackSettingsInstance()->StackLimit(), 3);
}

TEST(AIManagerTest, UpgradedRecordsSavedAtPauseComeBackAtTheNextLevelReset) {
    DroneWorld game;
    game.ResetLevel();
    game.Manager().BoxDroneMovementSettingsInstance()->UpdateAISpeed(0.5f);
    game.Manager().ItemDroneStackSettingsInstance()->UpdateAIStack(1);
    // Both upgrades are made before the pause, so the records stored here already hold them.
    game.World().Pause(true);

    game.Restart();
    game.ResetLevel();
    // 3.0 + 0.5 = 3.5 for the speed and 3 + 1 = 4 for the item stack. The box stack was never
    // upgraded and must come back at 3, which would fail if the stored records were mixed up.
    EXPECT_FLOAT_EQ(game.Manager().BoxDroneMovementSettingsInstance()->MoveSpeed(), 3.5f);
    EXPECT_EQ(game.Manager().ItemDroneStackSettingsInstance()->StackLimit(), 4);
    EXPECT_EQ(game.Manager().BoxDroneStackSettingsInstance()->StackLimit(), 3);
    EXPECT_FLOAT_EQ(game.AuthoredBoxMovement().MoveSpeed(), 3.0f);
}

TEST(AIManagerTest, FromAWinToTheNextResetTheRecordsAreNoneAndNothingIsSaved) {
    DroneWorld game;
    game.ResetLevel();
    // Takes the limit from 3 to 7, so the 3 read at the end can only come from a fresh copy and
    // not from the dropped record.
    game.Manager().BoxDroneStackSettingsInstance()->UpdateAIStack(4);
    EventBus::OnLevelWin.Raise();
    EXPECT_EQ(game.Manager().BoxDroneMovementSettingsInstance(), nullptr);
    EXPECT_EQ(game.Manager().BoxDroneStackSettingsInstance(), nullptr);
    EXPECT_EQ(game.Manager().ItemDroneMovementSettingsInstance(), nullptr);
    EXPECT_EQ(game.Manager().ItemDroneStackSettingsInstance(), nullptr);

    // A pause on the win screen stores no absent record, so the next launch loads cleanly.
    game.World().Pause(true);
    game.World().Quit();
    // The whole key list is checked, so a record stored under any name at all fails the test.
    EXPECT_TRUE(SaveStore::Keys().empty());

    game.ResetLevel();
    ASSERT_NE(game.Manager().BoxDroneStackSettingsInstance(), nullptr);
    EXPECT_EQ(game.Manager().BoxDroneStackSettingsInstance()->StackLimit(), 3);
}

TEST(AIManagerTest, EachBoughtDroneAppearsAtItsKindsSpawnPointUnderTheManager) {
    struct Case {
        const char* kind;
        // A member pointer lets one loop body drive both kinds.
        void (AIManager::*add)();
        Vec3 expectedAt;
    };
    const Case cases[] = {
        {"box", &AIManager::AddBoxDrone, {2, 0, 3}},
        {"item", &AIManager::AddItemDrone, {-4, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new world for each case keeps the child count starting from zero.
        DroneWorld game;
        game.Manager().boxDrone = &game.DroneTemplate<void, BoxDroneStackOrderer>("BoxDrone", 3);
        game.Manager().itemDrone = &game.DroneTemplate<void, ItemDroneStackOrderer>("ItemDrone", 3);
        game.Manager().boxDroneGeneratePoint = &game.Marker("BoxSpawn", {2, 0, 3});
        game.Manager().itemDroneGeneratePoint = &game.Marker("ItemSpawn", {-4, 0, 1});
        // The manager stands away from the origin so that world and local positions differ: the
        // box point {2, 0, 3} taken as local to the manager would put the drone at {12, 0, 13}.
        game.Manager().Node().SetPosition({10, 0, 10});

        (game.Manager().*c.add)();
        (game.Manager().*c.add)();
        SceneNode& managerNode = game.Manager().Node();
        // Two purchases in a row give two drones on the same spot; the second neither replaces nor
        // shifts the first.
        ASSERT_EQ(managerNode.ChildCount(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(managerNode.Child(i).Position(), c.expectedAt);
            EXPECT_EQ(managerNode.Child(i).Rotation(), Quat::Identity());
        }
    }
}

TEST(AIManagerTest, ADroneThatCannotBeMadeIsReportedAndThePurchaseChangesNothingElse) {
    engine::LogCapture log;
    DroneWorld game;
    game.Manager().AddBoxDrone();
    // With the template set, the spawn point is the next thing lacking, so the second message has
    // to name that field instead.
    game.Manager().itemDrone = &game.DroneTemplate<void, ItemDroneStackOrderer>("ItemDrone", 3);
    game.Manager().AddItemDrone();
    EXPECT_EQ(game.Manager().Node().ChildCount(), 0u);
    EXPECT_TRUE(log.HasError("AIManager on 'AIManager': boxDrone is not set; no drone was made"));
    EXPECT_TRUE(
        log.HasError("AIManager on 'AIManager': itemDroneGeneratePoint is not set; no drone was made"));
}

}  // namespace
