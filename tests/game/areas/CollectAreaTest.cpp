// The collect areas in the yard: the item truck's visit that restocks its area, the
// character taking from the highest full slot up to its limit, and objects that find no slot.

#include <gtest/gtest.h>

#include <cmath>

#include "game/areas/collect/BoxCollectArea.h"
#include "game/areas/collect/ItemCollectArea.h"
#include "game/machines/trucks/ItemTruck.h"
#include "game/player/Box.h"
#include "platform/Physics.h"
#include "platform/Tween.h"
#include "tests/game/areas/AreaFixture.h"

namespace {

using area_fixture::AreaWorld;
using area_fixture::FixtureContent;

// The fixture's item truck: it leaves from z -20, stands at z -4 and brings 4 items; with its
// waits a whole visit takes about 2.4 seconds.
constexpr Vec3 kItemTruckLeave{-10, 0, -20};
constexpr Vec3 kItemTruckTarget{-10, 0, -4};
constexpr int kItemCount = 4;
constexpr int kItemSlots = 8;

SceneNode* ObjectIn(AreaWorld& world, const char* slotPrefix, int slot) {
    SceneNode& node = world.Named(slotPrefix + std::to_string(slot));
    return node.ChildCount() > 0 ? &node.Child(0) : nullptr;
}

FixtureContent WithStackLimit(int limit) {
    FixtureContent content;
    content.Fields("settings/PlayerStack")["StackLimit"] = limit;
    return content;
}

TEST(ItemCollectArea, ItsTruckFillsItUpToTheTruckLoadAndDrivesBack) {
    AreaWorld world;
    ItemCollectArea& area = world.Get<ItemCollectArea>("itemArea");
    SceneNode& truck = world.Named("itemTruck");
    world.Seconds(0.3f);
    EXPECT_TRUE(area.IsTruckBusy());
    EXPECT_EQ(truck.Position(), kItemTruckLeave) << "the truck waits before it sets off";
    world.Seconds(0.8f);
    EXPECT_EQ(truck.Position(), kItemTruckTarget);

    world.Seconds(2);
    EXPECT_FALSE(area.IsTruckBusy());
    EXPECT_EQ(truck.Position(), kItemTruckLeave);
    EXPECT_EQ(area.GetObjectCount(), kItemCount);
    EXPECT_EQ(area.UnloadedItemCount(), kItemCount);
    for (int slot = 0; slot < kItemSlots; ++slot) {
        SCOPED_TRACE(slot);
        SceneNode* item = ObjectIn(world, "itemSlot", slot);
        ASSERT_EQ(item != nullptr, slot < kItemCount) << "items fill the lowest slots";
        if (item) {
            EXPECT_FALSE(item->Child(0).ActiveSelf()) << "the carried look is hidden while it rests";
            EXPECT_LT(Distance(item->Position(), world.Named("itemSlot" + std::to_string(slot)).Position()),
                      0.001f);
        }
    }

    world.Seconds(3);
    EXPECT_EQ(truck.Position(), kItemTruckLeave) << "a stocked area calls no truck";
    EXPECT_EQ(area.UnloadedItemCount(), kItemCount);
}

TEST(ItemCollectArea, TheCharacterTakesFromTheTopUpToItsLimitAndTheTruckRestocks) {
    AreaWorld world(WithStackLimit(3));
    ItemCollectArea& area = world.Get<ItemCollectArea>("itemArea");
    world.Seconds(3);
    const Ref<SceneNode> top = ObjectIn(world, "itemSlot", 3);
    const Ref<SceneNode> second = ObjectIn(world, "itemSlot", 2);

    world.WalkTo(world.Named("itemArea"));
    world.Seconds(1);
    ASSERT_EQ(world.Stack().StackableCount(), 3);
    EXPECT_EQ(&world.Stack().StackableAt(0)->Node(), top.Get()) << "the highest full slot goes first";
    EXPECT_EQ(&world.Stack().StackableAt(1)->Node(), second.Get());
    EXPECT_TRUE(top->Child(0).ActiveSelf()) << "a carried item shows its carried look";

    // The visit ended at the limit: a higher limit only counts from the next entry.
    world.Stack().PlayerStackSettingsInstance()->IncreaseStackLimit(1);
    world.Seconds(3);
    EXPECT_EQ(world.Stack().StackableCount(), 3);
    EXPECT_EQ(area.GetObjectCount(), kItemCount) << "the pick-ups called the truck back";
    EXPECT_EQ(area.UnloadedItemCount(), kItemCount + 3);

    world.WalkAway();
    world.Frames(2);
    world.WalkTo(world.Named("itemArea"));
    world.Seconds(0.5f);
    EXPECT_EQ(world.Stack().StackableCount(), 4);
}

TEST(ItemCollectArea, ACharacterWithAFullStackTakesNothing) {
    AreaWorld world(WithStackLimit(1));
    world.Seconds(3);
    world.Stack().AddStack(world.Make("templates/Box"));
    world.WalkTo(world.Named("itemArea"));
    world.Seconds(1);
    EXPECT_EQ(world.Stack().StackableCount(), 1);
    EXPECT_EQ(world.Get<ItemCollectArea>("itemArea").GetObjectCount(), kItemCount);
}

// Items are taken as they are unloaded, while they still jump into their slots from the
// truck's item point (about 4 units from the area): they must go to the tower, not keep
// jumping from the scene root towards the world origin, 10 units away.
TEST(ItemCollectArea, AnItemTakenWhileJumpingInGoesStraightToTheTower) {
    AreaWorld world;
    world.WalkTo(world.Named("itemArea"));
    float farthest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        world.Frames(1);
        for (int i = 0; i < world.Stack().StackableCount(); ++i)
            farthest = std::max(farthest, Distance(world.Stack().StackableAt(i)->Node().Position(),
                                                   world.Player().Position()));
    }
    EXPECT_EQ(world.Stack().StackableCount(), kItemCount);
    EXPECT_LT(farthest, 5.0f);
}

// An entry without an exit in between (the trigger switched off and on) must leave one
// routine, which the exit stops.
TEST(ItemCollectArea, ASecondEntryWithoutAnExitLeavesNoRoutineBehind) {
    AreaWorld world;
    world.Seconds(3);
    ItemCollectArea& area = world.Get<ItemCollectArea>("itemArea");
    Collider& player = *world.Player().GetComponent<Collider>();
    area.TriggerEntered(player);
    area.TriggerEntered(player);
    world.Frames(2);
    EXPECT_EQ(world.Stack().StackableCount(), 1) << "one routine takes one object per interval";
    area.TriggerExited(player);
    world.Seconds(1);
    EXPECT_EQ(world.Stack().StackableCount(), 1);
}

TEST(BoxCollectArea, ObjectsThatFindNoEmptySlotStayWithTheLevelOrAreDestroyed) {
    AreaWorld world;
    BoxCollectArea& area = world.Get<BoxCollectArea>("boxArea");
    area.AddInitBoxes(0);
    area.AddInitBoxes(-2);
    EXPECT_EQ(Scene::FindAll<Box>().size(), 0u);

    area.AddInitBoxes(kItemSlots + 2);
    EXPECT_EQ(area.GetObjectCount(), kItemSlots);
    int outside = 0;
    for (Box* box : Scene::FindAll<Box>()) {
        if (box->Node().Parent() == &world.Yard())
            ++outside;
        else
            EXPECT_FALSE(Tweens::IsTweening(box->Node())) << "initial boxes are put in place at once";
    }
    EXPECT_EQ(outside, 2) << "boxes without a slot go with the level";

    const Ref<SceneNode> eased = world.Make("templates/Box");
    area.AddCollectObjectEase(*eased);
    world.Frames(1);
    EXPECT_FALSE(eased);
    EXPECT_EQ(area.GetObjectCount(), kItemSlots);
}

}  // namespace
