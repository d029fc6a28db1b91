// LoadManager's copies, and the level state that the level manager keeps.

#include <gtest/gtest.h>

#include "game/framework/EventBus.h"
#include "game/framework/LevelState.h"
#include "game/framework/LoadManager.h"
#include "game/framework/records/SPlayerMovementSettings.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "tests/support/FieldLister.h"
#include "tests/support/GameWorld.h"

namespace {

// Checks how settings records are loaded and how the level state starts, is found and reacts to
// signals. The loading tests author a record in code, load copies of it by key, and compare copy,
// stored record and authored record after changes, a restart and a reset. The level state tests
// place the component in a fresh GameWorld, or leave it out, and read it back through its getters.
SPlayerMovementSettings Authored(float moveSpeed) {
    SPlayerMovementSettings record;
    record.SetName("settings/PlayerMovement");
    Author(record, "MoveSpeed", moveSpeed);
    return record;
}

TEST(LoadManagerTest, AbsentKeyGivesIndependentCopiesOfTheAuthoredRecord) {
    GameWorld game;
    SPlayerMovementSettings authored = Authored(1.2f);
    // Nothing is stored under the key, so both loads fall back to the authored record.
    auto first = LoadManager::LoadSettingsAsset("PlayerMove", &authored);
    auto second = LoadManager::LoadSettingsAsset("PlayerMove", &authored);
    first->IncreasePlayerSpeed(0.3f);
    // Only the first copy moves, from 1.2 to 1.5; a shared object would show 1.5 in the two checks
    // below as well.
    EXPECT_FLOAT_EQ(first->MoveSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(second->MoveSpeed(), 1.2f);
    EXPECT_FLOAT_EQ(authored.MoveSpeed(), 1.2f);
    EXPECT_EQ(first->Name(), authored.Name());
}

TEST(LoadManagerTest, StoredRecordWinsOverTheAuthoredOneAndSurvivesARestart) {
    GameWorld game;
    SPlayerMovementSettings authored = Authored(1.2f);
    auto runtime = LoadManager::LoadSettingsAsset("PlayerMove", &authored);
    runtime->IncreasePlayerSpeed(0.3f);
    // The store now holds 1.5 while the authored record still says 1.2, so the load after the
    // restart shows which of them wins.
    SaveStore::SetRecord("PlayerMove", *runtime);
    game.Restart();
    EXPECT_FLOAT_EQ(LoadManager::LoadSettingsAsset("PlayerMove", &authored)->MoveSpeed(), 1.5f);
    LoadManager::ResetSaveFile();
    // With the stored record deleted, the same key falls back to the authored 1.2.
    EXPECT_FLOAT_EQ(LoadManager::LoadSettingsAsset("PlayerMove", &authored)->MoveSpeed(), 1.2f);
    LoadManager::ResetSaveFile();  // nothing left to delete: nothing happens
    EXPECT_TRUE(SaveStore::Keys().empty());
}

TEST(LevelStateTest, StartsAtLevelZeroWithNoLevelAndNoMachine) {
    GameWorld game;
    LevelState& manager = Scene::CreateNode("levels").AddComponent<LevelState>();
    EXPECT_EQ(manager.GetCurrentLevel(), 0);
    EXPECT_EQ(manager.GetCurrentLevelObject(), nullptr);
    EXPECT_FALSE(manager.IsPackageMachineUnlocked());
}

TEST(LevelStateTest, InstanceIsTheScenesStateOrAHiddenOneWithNoLevel) {
    {
        GameWorld game;
        // The scene holds no LevelState, so the lookup has to supply one. The enclosing block ends
        // this world before the next begins.
        LevelState& fallback = LevelState::Instance();
        EXPECT_TRUE(fallback.Node().IsHiddenAndUnsaved());
        EXPECT_EQ(fallback.GetCurrentLevelObject(), nullptr);
    }
    GameWorld game;
    LevelState& authored = Scene::CreateNode("levels").AddComponent<LevelState>();
    EXPECT_EQ(&LevelState::Instance(), &authored) << "the fallback of an earlier world is not kept";
}

TEST(LevelStateTest, CurrentLevelIsReadAfreshFromThePreferences) {
    GameWorld game;
    LevelState& manager = Scene::CreateNode("levels").AddComponent<LevelState>();
    // The preference is written after the component exists, so a level number cached at creation
    // would still read 0.
    PrefsStore::SetInt(LevelState::PrefsLevelKey, 3);
    EXPECT_EQ(manager.GetCurrentLevel(), 3);
    LoadManager::ResetSaveFile();
    EXPECT_EQ(manager.GetCurrentLevel(), 3) << "the level counter survives the save file";
}

TEST(LevelStateTest, MachineUnlockSignalSetsTheFlagWhileEnabled) {
    GameWorld game;
    LevelState& manager = Scene::CreateNode("levels").AddComponent<LevelState>();
    // A signal raised while the component is disabled must leave the flag alone, so it is raised
    // again once enabled.
    manager.SetEnabled(false);
    EventBus::OnPackageMachineUnlock.Raise();
    EXPECT_FALSE(manager.IsPackageMachineUnlocked());
    manager.SetEnabled(true);
    EventBus::OnPackageMachineUnlock.Raise();
    EXPECT_TRUE(manager.IsPackageMachineUnlocked());
}

}  // namespace
