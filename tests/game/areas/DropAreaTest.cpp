// The drop areas in the yard: the box truck's bay that takes exactly the truck's need and pays
// need x MoneyFactor notes, and the item drop area that feeds the package machine.

#include <gtest/gtest.h>

#include <vector>

#include "game/areas/collect/BoxCollectArea.h"
#include "game/areas/drop/BoxDropArea.h"
#include "game/areas/drop/ItemDropArea.h"
#include "game/drones/fleet/BoxDroneStackOrderer.h"
#include "game/economy/money/Money.h"
#include "game/machines/trucks/BoxTruck.h"
#include "game/player/Box.h"
#include "tests/game/areas/AreaFixture.h"

namespace {

using area_fixture::AreaWorld;
using area_fixture::FixtureContent;

// The fixture's bay: every truck wants 3 boxes and pays 2 notes per box; the truck drives
// half a second either way.
constexpr int kNeed = 3;
constexpr int kMoneyFactor = 2;

void Carry(AreaWorld& world, const std::vector<const char*>& templates) {
    for (const char* path : templates) world.Stack().AddStack(world.Make(path));
}

std::vector<int> ChildCounts(AreaWorld& world, const char* prefix, int count) {
    std::vector<int> counts;
    for (int i = 0; i < count; ++i)
        counts.push_back(static_cast<int>(world.Named(prefix + std::to_string(i)).ChildCount()));
    return counts;
}

TEST(BoxDropArea, ATruckTakesExactlyItsNeedAndPaysNeedTimesMoneyFactorNotes) {
    AreaWorld world;
    BoxTruck& truck = world.Get<BoxTruck>("boxTruck");
    Carry(world, {"templates/Box", "templates/Box", "templates/Box", "templates/Box", "templates/Box"});
    world.Seconds(0.6f);
    ASSERT_TRUE(truck.IsBoxTruckReadyForBoxDrop());

    world.WalkTo(world.Named("boxDrop"));
    world.Seconds(0.25f);
    EXPECT_LT(truck.TempNeedCount(), kNeed) << "boxes are still in the air";
    EXPECT_EQ(Scene::FindAll<Money>().size(), 0u) << "the truck pays when the last box has landed";

    world.Seconds(0.5f);
    EXPECT_EQ(world.Stack().StackableCount(), 5 - kNeed) << "the rest waits on the stack for the next truck";
    EXPECT_EQ(ChildCounts(world, "boxPlace", 5), (std::vector<int>{1, 1, 1, 0, 0}));
    EXPECT_EQ(ChildCounts(world, "money", 6), std::vector<int>(kNeed * kMoneyFactor, 1));
    EXPECT_EQ(Scene::FindAll<Money>().size(), static_cast<std::size_t>(kNeed * kMoneyFactor));
    EXPECT_FALSE(truck.IsBoxTruckReadyForBoxDrop()) << "the full truck leaves";

    // The character waits in the bay: drops resume when the truck is back.
    world.Seconds(2);
    EXPECT_EQ(world.Stack().StackableCount(), 0);
    EXPECT_EQ(ChildCounts(world, "boxPlace", 5), (std::vector<int>{1, 1, 0, 0, 0}))
        << "the truck came back empty and fills from its first place";
    EXPECT_EQ(truck.TempNeedCount(), kNeed - 2);
}

// The bay is switched off while a box flies to the truck: the box never counts, its place is
// given back, and the truck's need is met by the boxes that come after it.
TEST(BoxDropArea, ABaySwitchedOffMidDropGivesTheFlyingBoxsPlaceBack) {
    AreaWorld world;
    BoxTruck& truck = world.Get<BoxTruck>("boxTruck");
    SceneNode& bay = world.Named("boxDrop");
    Carry(world, {"templates/Box"});
    world.Seconds(0.6f);
    ASSERT_TRUE(truck.IsBoxTruckReadyForBoxDrop());
    world.WalkTo(bay);
    for (int frame = 0; frame < 30 && world.Stack().StackableCount() > 0; ++frame) world.Frames(1);
    ASSERT_EQ(truck.TempNeedCount(), kNeed - 1) << "one box is in the air";

    bay.SetActive(false);
    EXPECT_EQ(truck.TempNeedCount(), kNeed);
    world.Seconds(1);
    bay.SetActive(true);
    Carry(world, {"templates/Box", "templates/Box", "templates/Box"});
    world.Seconds(1);
    EXPECT_EQ(world.Stack().StackableCount(), 0);
    EXPECT_EQ(Scene::FindAll<Money>().size(), static_cast<std::size_t>(kNeed * kMoneyFactor))
        << "the truck got its need and paid";
}

// A drone tries one drop per object it carries; the truck takes no more than it wants, and
// what it refuses stays on the drone.
TEST(BoxDropArea, ADroneFillsTheTruckAndKeepsWhatTheTruckRefuses) {
    AreaWorld world;
    BoxDroneStackOrderer& drone = Scene::CreateNode("drone").AddComponent<BoxDroneStackOrderer>();
    for (int i = 0; i < kNeed + 1; ++i) drone.AddStack(world.Make("templates/Box"));
    world.Seconds(0.6f);
    BoxDropArea& bay = world.Get<BoxDropArea>("boxDrop");
    // Without a live drone record the drops land at once.
    for (int i = 0; i < kNeed + 1; ++i) drone.StartRoutine(bay.DropAIStack(drone));
    world.Frames(2);
    EXPECT_EQ(drone.StackCount(), 1);
    EXPECT_EQ(ChildCounts(world, "boxPlace", 5), (std::vector<int>{1, 1, 1, 0, 0}));
    EXPECT_EQ(Scene::FindAll<Money>().size(), static_cast<std::size_t>(kNeed * kMoneyFactor));
}

// Fewer money positions than notes: the positions are used again in turn, and every note of
// the batch is paid.
TEST(BoxDropArea, ABatchLargerThanItsMoneyPositionsUsesThemAgainInTurn) {
    FixtureContent content;
    content.YardComponent("boxDrop", "BoxDropArea")["fields"]["moneyPositions"] = {"money0", "money1",
                                                                                   "money2", "money3"};
    AreaWorld world(content);
    Carry(world, {"templates/Box", "templates/Box", "templates/Box"});
    world.Seconds(0.6f);
    world.WalkTo(world.Named("boxDrop"));
    world.Seconds(1);
    EXPECT_EQ(ChildCounts(world, "money", 6), (std::vector<int>{2, 2, 1, 1, 0, 0}));
    EXPECT_EQ(Scene::FindAll<Money>().size(), static_cast<std::size_t>(kNeed * kMoneyFactor));
}

// A second payout while the first still lies there goes beside it, not onto it: every note
// stays in sight.
TEST(BoxDropArea, ConsecutivePayoutsLieSideBySide) {
    FixtureContent content;
    content.Fields("settings/BoxDrop")["MoneyFactor"] = 1;
    content.Fields("settings/PlayerStack")["StackLimit"] = 6;
    AreaWorld world(content);
    Carry(world, {"templates/Box", "templates/Box", "templates/Box", "templates/Box", "templates/Box",
                  "templates/Box"});
    world.Seconds(0.6f);
    world.WalkTo(world.Named("boxDrop"));
    world.Seconds(1);
    EXPECT_EQ(ChildCounts(world, "money", 6), (std::vector<int>{1, 1, 1, 0, 0, 0})) << "the first payout";
    world.Seconds(3);
    EXPECT_EQ(Scene::FindAll<Money>().size(), 6u) << "the truck came back and paid again";
    EXPECT_EQ(ChildCounts(world, "money", 6), std::vector<int>(6, 1));
}

// Each drop area takes only its own kind, topmost first; the items then go through the
// machine and come out as boxes in the box collect area.
TEST(DropAreas, EachTakesItsKindAndTheItemsComeOutOfTheMachineAsBoxes) {
    AreaWorld world;
    Carry(world, {"templates/Box", "templates/Item", "templates/Box", "templates/Item"});
    const Ref<SceneNode> firstItem = &world.Stack().StackableAt(1)->Node();
    const Ref<SceneNode> secondItem = &world.Stack().StackableAt(3)->Node();
    world.Seconds(0.6f);

    world.WalkTo(world.Named("boxDrop"));
    world.Seconds(1);
    ASSERT_EQ(world.Stack().StackableCount(), 2);
    EXPECT_EQ(&world.Stack().StackableAt(0)->Node(), firstItem.Get()) << "the items keep their order";
    EXPECT_EQ(&world.Stack().StackableAt(1)->Node(), secondItem.Get());
    EXPECT_EQ(world.Get<BoxTruck>("boxTruck").TempNeedCount(), kNeed - 2);

    world.WalkTo(world.Named("itemDrop"));
    world.Seconds(0.1f);
    EXPECT_EQ(secondItem->Parent(), &world.Named("dropSlot0"))
        << "the topmost item takes the lowest slot from the start of its flight";
    EXPECT_FALSE(secondItem->Child(0).ActiveSelf()) << "a resting item hides its carried look";

    world.Seconds(3);
    EXPECT_EQ(world.Stack().StackableCount(), 0);
    EXPECT_FALSE(firstItem);
    EXPECT_FALSE(secondItem);
    EXPECT_EQ(world.Get<BoxCollectArea>("boxArea").GetObjectCount(), 2);
}

TEST(ItemDropArea, WithEverySlotFullTheRestStaysOnTheStack) {
    FixtureContent content;
    content.Fields("settings/ItemDrop")["ToMachineInterval"] = 100;  // the feeder frees no slot
    AreaWorld world(content);
    Carry(world, {"templates/Item", "templates/Item", "templates/Item", "templates/Item", "templates/Item"});
    world.WalkTo(world.Named("itemDrop"));
    world.Seconds(2);
    EXPECT_EQ(world.Stack().StackableCount(), 1);
    EXPECT_EQ(ChildCounts(world, "dropSlot", 4), (std::vector<int>{1, 1, 1, 1}));
}

}  // namespace
