// The two handlers that own the trucks' shared settings: what they load, when they reload,
// what they save, and what a won level leaves behind.

#include <gtest/gtest.h>

#include <string_view>

#include "game/framework/EventBus.h"
#include "game/framework/LevelState.h"
#include "game/framework/LoadManager.h"
#include "game/machines/trucks/BoxTruckHandler.h"
#include "game/machines/trucks/ItemTruck.h"
#include "game/machines/trucks/ItemTruckHandler.h"
#include "platform/SaveStore.h"
#include "tests/game/machines/MachineWorld.h"
#include "tests/game/machines/TruckFixture.h"

namespace {

constexpr int kAuthoredItemCount = 4;

struct HandlerKind {
    const char* name;
    std::string_view saveKey;
    STruckSettings& (*instance)();
    // The item trucks start every level from their saved record; the box trucks keep theirs.
    bool reloadsAtLevelReset;
};

const HandlerKind kKinds[] = {
    {"box trucks", "BoxTruckSave",
     []() -> STruckSettings& { return BoxTruckHandler::Instance().BoxTruckSettingsInstance(); }, false},
    {"item trucks", "ItemTruckSave",
     []() -> STruckSettings& { return ItemTruckHandler::Instance().ItemTruckSettingsInstance(); }, true},
};

int SavedItemCount(std::string_view key) {
    STruckSettings saved;
    return SaveStore::LoadRecord(key, saved) ? saved.ItemCount() : -1;
}

TEST(TruckHandlerTest, TheRecordSavedAtQuitIsTheOneTheNextRunStartsWith) {
    for (const HandlerKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        MachineWorld world(TruckFixture());
        world.Place("templates/Handlers");
        STruckSettings& runtime = kind.instance();
        EXPECT_NE(&runtime, Resources::FindSettings("settings/Trucks")) << "never the authored record";
        EXPECT_EQ(runtime.ItemCount(), kAuthoredItemCount);
        runtime.IncreaseItemCount(3);
        world.QuitSaving();

        world.Restart();
        world.Place("templates/Handlers");
        EXPECT_EQ(kind.instance().ItemCount(), kAuthoredItemCount + 3);
        const HandlerKind& other = &kind == &kKinds[0] ? kKinds[1] : kKinds[0];
        EXPECT_EQ(other.instance().ItemCount(), kAuthoredItemCount) << "each kind has a record of its own";
    }
}

TEST(TruckHandlerTest, ALevelResetReloadsOnlyTheItemTrucksRecord) {
    for (const HandlerKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        MachineWorld world(TruckFixture());
        world.Place("templates/Handlers");
        kind.instance().IncreaseItemCount(3);
        EventBus::OnLevelReset.Raise();
        EXPECT_EQ(kind.instance().ItemCount(), kAuthoredItemCount + (kind.reloadsAtLevelReset ? 0 : 3));
    }
}

// A pause on the win screen must not write the won level into the new save file, and the
// handlers must never write the record the win made them drop.
TEST(TruckHandlerTest, AWonLevelSavesNothingAndTheNextLevelStartsFresh) {
    for (const HandlerKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        MachineWorld world(TruckFixture());
        LevelState::Instance();
        world.Place("templates/Handlers");
        kind.instance().IncreaseItemCount(3);
        world.QuitSaving();
        ASSERT_EQ(SavedItemCount(kind.saveKey), kAuthoredItemCount + 3);

        EventBus::OnLevelWin.Raise();
        LoadManager::ResetSaveFile();  // what the level manager does at a win
        world.QuitSaving();
        EXPECT_FALSE(SaveStore::HasKey(kind.saveKey)) << "on the win screen";

        EventBus::OnLevelReset.Raise();
        world.QuitSaving();
        EXPECT_EQ(SavedItemCount(kind.saveKey), kind.reloadsAtLevelReset ? kAuthoredItemCount : -1)
            << "a dropped record is never written";
        EXPECT_EQ(kind.instance().ItemCount(), kAuthoredItemCount);
    }
}

TEST(TruckHandlerTest, EveryItemTruckReadsTheSharedRecordAfresh) {
    MachineWorld world(TruckFixture());
    world.Place("templates/Handlers");
    ItemTruck& first = MachineWorld::In<ItemTruck>(world.Place("templates/ItemTruck"), "Truck");
    ItemTruck& second = MachineWorld::In<ItemTruck>(world.Place("templates/ItemTruck"), "Truck");
    EXPECT_EQ(first.MaxItemCount(), kAuthoredItemCount);
    ItemTruckHandler::Instance().ItemTruckSettingsInstance().IncreaseItemCount(2);
    EXPECT_EQ(first.MaxItemCount(), kAuthoredItemCount + 2);
    EXPECT_EQ(second.MaxItemCount(), kAuthoredItemCount + 2) << "an upgrade reaches every truck at once";

    EventBus::OnLevelReset.Raise();  // replaces the record the trucks hold
    EXPECT_EQ(first.MaxItemCount(), kAuthoredItemCount);
    EXPECT_EQ(&first.TruckSettingsInstance(), &ItemTruckHandler::Instance().ItemTruckSettingsInstance());
}

}  // namespace
