// The four area registries: drones spread over the areas of a kind by their counts, the lists
// are emptied and reset as the level change and the unlocks need.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "game/areas/collect/AreaRegistries.h"
#include "game/areas/collect/BoxCollectArea.h"
#include "game/areas/collect/BoxCollectAreaHandler.h"
#include "game/areas/collect/BoxDropAreaHandler.h"
#include "game/areas/collect/ItemCollectArea.h"
#include "game/areas/collect/ItemCollectAreaHandler.h"
#include "game/areas/collect/ItemDropAreaHandler.h"
#include "game/areas/drop/BoxDropArea.h"
#include "game/areas/drop/ItemDropArea.h"
#include "platform/Scene.h"

namespace {

// Returns plain pointers to components that live on their scene nodes, so a live World must exist
// before the call. Names start again at area0 on every call, so separate calls create nodes with
// the same names.
template <class T>
std::vector<T*> MakeAreas(std::size_t count) {
    std::vector<T*> areas;
    for (std::size_t i = 0; i < count; ++i)
        areas.push_back(&Scene::CreateNode("area" + std::to_string(i)).AddComponent<T>());
    return areas;
}

// counts[i] is the number of drones already on area i, in registration order. chosen is an index
// into counts, so counts must not be empty.
struct SpreadCase {
    std::vector<int> counts;
    int chosen;
};
// GoogleTest finds this overload by argument lookup and prints the counts when a case fails.
void PrintTo(const SpreadCase& c, std::ostream* os) {
    *os << "counts";
    for (int n : c.counts) *os << " " << n;
}

class TargetRule : public testing::TestWithParam<SpreadCase> {};

// The choice goes to the first area whose count is lower than the one before it, or to area 0 if
// there is no such step. With {2, 1, 0} that is area 1, although area 2 has the lowest count; {0,
// 1, 2} only rises, so area 0 is taken.
TEST_P(TargetRule, ChoosesTheFirstAreaAfterACountDropAndRaisesItsCount) {
    engine::World world;
    BoxCollectAreaHandler& registry = BoxCollectAreaHandler::Instance();
    std::vector<BoxCollectArea*> areas = MakeAreas<BoxCollectArea>(GetParam().counts.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        registry.AddBoxCollectArea(*areas[i]);
        for (int n = 0; n < GetParam().counts[i]; ++n) areas[i]->IncreaseAICount();
    }
    // Asking for a target also assigns a drone to it, so a second call here would start from
    // different counts.
    BoxCollectArea* chosen = registry.GetTargetBoxCollectArea();
    // A fatal assertion, because the next check dereferences the chosen area.
    ASSERT_EQ(chosen, areas[static_cast<std::size_t>(GetParam().chosen)]);
    EXPECT_EQ(chosen->AICount(), GetParam().counts[static_cast<std::size_t>(GetParam().chosen)] + 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, TargetRule,
                         testing::Values(SpreadCase{{0}, 0}, SpreadCase{{4}, 0}, SpreadCase{{0, 0, 0}, 0},
                                         SpreadCase{{1, 0, 0}, 1}, SpreadCase{{1, 1, 0}, 2},
                                         SpreadCase{{1, 1, 1}, 0}, SpreadCase{{0, 1, 2}, 0},
                                         // an area registered after drones were assigned
                                         SpreadCase{{2, 1, 0}, 1}));

// The counts go from {0, 0, 0} through {1, 0, 0} and {1, 1, 0} to {1, 1, 1}, where no drop is left
// and the choice returns to area 0 for the second round.
TEST(AreaRegistry, SuccessiveDronesGoRoundTheAreasInListOrder) {
    engine::World world;
    std::vector<ItemDropArea*> areas = MakeAreas<ItemDropArea>(3);
    for (ItemDropArea* area : areas) ItemDropAreaHandler::Instance().AddItemDropArea(*area);
    std::vector<ItemDropArea*> chosen;
    for (int drone = 0; drone < 6; ++drone)
        chosen.push_back(ItemDropAreaHandler::Instance().GetTargetItemDropArea());
    EXPECT_EQ(chosen,
              (std::vector<ItemDropArea*>{areas[0], areas[1], areas[2], areas[0], areas[1], areas[2]}));
}

TEST(AreaRegistry, AnEmptyRegistryHasNoTargetAndDestroyedAreasAreLeftOut) {
    engine::World world;
    BoxDropAreaHandler& registry = BoxDropAreaHandler::Instance();
    EXPECT_EQ(registry.GetTargetBoxDropArea(), nullptr);
    registry.ClearAreas();
    EXPECT_EQ(registry.AreaCount(), 0);

    std::vector<BoxDropArea*> areas = MakeAreas<BoxDropArea>(2);
    registry.AddBoxDropArea(*areas[0]);
    // Registering does not filter duplicates, so this entry counts again.
    registry.AddBoxDropArea(*areas[0]);  // listed twice
    registry.AddBoxDropArea(*areas[1]);
    EXPECT_EQ(registry.AreaCount(), 3);
    // Destroys the node at once, which leaves two dead entries in the list; areas[0] must not be
    // used from here on.
    Scene::DestroyImmediate(areas[0]->Node());
    EXPECT_EQ(registry.GetTargetBoxDropArea(), areas[1]);
    EXPECT_EQ(registry.AreaCount(), 1);
}

TEST(AreaRegistry, ItemCollectAreasLogTheirCountAndEveryAssignment) {
    engine::World world;
    std::vector<ItemCollectArea*> areas = MakeAreas<ItemCollectArea>(2);
    // Capturing starts before the first registration, since each registration logs the new list
    // size.
    engine::LogCapture log;
    for (ItemCollectArea* area : areas) ItemCollectAreaHandler::Instance().AddItemCollectArea(*area);
    // The result is dropped, but the call still raises the first area's count, which sends the
    // next drone to index 1.
    ItemCollectAreaHandler::Instance().GetTargetItemCollectArea();
    ItemCollectAreaHandler::Instance().GetTargetItemCollectArea();
    EXPECT_EQ(log.Infos(),
              (std::vector<std::string>{"1", "2", "total item area count 2", "item area index for drone 0",
                                        "total item area count 2", "item area index for drone 1"}));
}

TEST(AreaRegistries, ResetAndClearReachAllFourRegistries) {
    engine::World world;
    // The temporary vector is gone after this line, but the reference stays valid because the node
    // holds the component.
    ItemCollectArea& itemCollect = *MakeAreas<ItemCollectArea>(1)[0];
    ItemDropArea& itemDrop = *MakeAreas<ItemDropArea>(1)[0];
    BoxCollectArea& boxCollect = *MakeAreas<BoxCollectArea>(1)[0];
    BoxDropArea& boxDrop = *MakeAreas<BoxDropArea>(1)[0];
    ItemCollectAreaHandler::Instance().AddItemCollectArea(itemCollect);
    ItemDropAreaHandler::Instance().AddItemDropArea(itemDrop);
    BoxCollectAreaHandler::Instance().AddBoxCollectArea(boxCollect);
    BoxDropAreaHandler::Instance().AddBoxDropArea(boxDrop);
    std::vector<Area*> all{&itemCollect, &itemDrop, &boxCollect, &boxDrop};
    for (Area* area : all) area->IncreaseAICount();

    // Checked while the areas are still registered, with every count at 1.
    AreaRegistries::ResetAICounts();
    for (Area* area : all) EXPECT_EQ(area->AICount(), 0);

    AreaRegistries::ClearAreas();
    // Counts cannot be negative, so a sum of 0 means that each registry is empty.
    EXPECT_EQ(ItemCollectAreaHandler::Instance().AreaCount() + ItemDropAreaHandler::Instance().AreaCount() +
                  BoxCollectAreaHandler::Instance().AreaCount() + BoxDropAreaHandler::Instance().AreaCount(),
              0);
    // The areas themselves are left alone; the level change destroys them with their level.
    EXPECT_TRUE(Ref<BoxDropArea>(&boxDrop));
}

}  // namespace
