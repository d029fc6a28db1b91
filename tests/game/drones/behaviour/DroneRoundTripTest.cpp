// Item drones on real areas and the real path grid: they wait at their collect area until the
// stack is full, hand it over at the drop area and go round again, also on ground that an
// unlock opened after the level began.

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "game/areas/collect/ItemCollectArea.h"
#include "game/areas/collect/ItemCollectAreaHandler.h"
#include "game/areas/drop/ItemDropArea.h"
#include "game/drones/behaviour/ItemDroneMover.h"
#include "game/drones/fleet/ItemDroneStackOrderer.h"
#include "game/drones/fleet/PathfinderManager.h"
#include "tests/game/drones/DroneWorld.h"

namespace {

float FlatDistance(Vec3 a, Vec3 b) {
    return Vec2{a.x - b.x, a.z - b.z}.Magnitude();
}

// Slot nodes under `area`, 0.5 apart; the area holds them as its list.
std::vector<Ref<SceneNode>> Slots(SceneNode& area, int count) {
    std::vector<Ref<SceneNode>> slots;
    for (int k = 0; k < count; ++k) {
        SceneNode& slot = area.CreateChild("Slot" + std::to_string(k));
        slot.SetLocalPosition({0.5f * static_cast<float>(k), 0, 0});
        slots.emplace_back(slot);
    }
    return slots;
}

// A floor with an item drop area and an empty item collect area, a second floor beyond it,
// not yet open, whose item collect area holds two items, and two item drones (stack limit 3).
struct Warehouse {
    Warehouse() : game({.limit = 3, .collectInterval = 0.1f, .dropInterval = 0.1f}, 4.0f) {
        game.Floor("Floor", -6, -4, 6, 4);
        lockedFloor = &game.Floor("LockedFloor", 6, -4, 16, 4);
        lockedFloor->SetActive(false);
        SceneNode& service = Scene::CreateNode("Pathfinder", &game.Level());
        service.AddComponent<PathGrid>();
        service.AddComponent<PathfinderManager>();

        drop = &Area<ItemDropArea>("Drop", {-4, 0, 2}, &game.Level(),
                                   [](ItemDropArea& area) { area.itemPositions = Slots(area.Node(), 4); });
        near = &Area<ItemCollectArea>("Near", {2, 0, -2}, &game.Level(), [](ItemCollectArea& area) {
            area.collectObjectPositions = Slots(area.Node(), 3);
        });
        far = &Area<ItemCollectArea>("Far", {12, 0, 0}, lockedFloor, [&](ItemCollectArea& area) {
            area.collectObjectPositions = Slots(area.Node(), 3);
            for (int k = 0; k < 2; ++k)
                Scene::CreateNode("Item" + std::to_string(k), area.collectObjectPositions[k].Get());
        });

        game.Manager().itemDrone = &game.DroneTemplate<ItemDroneMover, ItemDroneStackOrderer>("ItemDrone", 3);
        game.Manager().itemDroneGeneratePoint = &game.Marker("Spawn", {0, 0, 2});
        game.ResetLevel();
        game.Step();
        game.Manager().AddItemDrone();
        game.Manager().AddItemDrone();
        game.Step();
        first = game.Manager().Node().Child(0).GetComponent<ItemDroneMover>();
        second = game.Manager().Node().Child(1).GetComponent<ItemDroneMover>();
    }

    template <class T, class Author>
    T& Area(const std::string& name, Vec3 at, SceneNode* parent, Author author) {
        SceneNode& node = Scene::CreateNode(name, parent);
        node.SetActive(false);
        node.SetPosition(at);
        T& area = node.AddComponent<T>();
        area.aiPoint = &node;
        author(area);
        node.SetActive(true);
        return area;
    }
    static int Held(const std::vector<Ref<SceneNode>>& slots) {
        int held = 0;
        for (const Ref<SceneNode>& slot : slots) held += slot->ChildCount() > 0 ? 1 : 0;
        return held;
    }
    static int Carried(const ItemDroneMover& drone) {
        return drone.Node().GetComponent<ItemDroneStackOrderer>()->StackCount();
    }
    bool Near(const ItemDroneMover& drone, const SceneNode& point) const {
        return FlatDistance(drone.Node().Position(), point.Position()) < 0.5f;
    }

    DroneWorld game;
    SceneNode* lockedFloor = nullptr;
    ItemDropArea* drop = nullptr;
    ItemCollectArea* near = nullptr;
    ItemCollectArea* far = nullptr;
    ItemDroneMover* first = nullptr;
    ItemDroneMover* second = nullptr;
};

TEST(DroneRoundTripTest, DronesSentOntoNewlyOpenedGroundGetThereAndBringAFullStackBack) {
    engine::LogCapture log;
    Warehouse w;
    // The far area's node is inactive with its floor: only the near one is registered.
    w.game.Run(0.4f);
    EXPECT_EQ(w.first->GetCollectArea(), nullptr) << "a new drone waits half a second before it chooses";
    w.game.Run(3);
    EXPECT_EQ(w.first->GetCollectArea(), w.near);
    EXPECT_EQ(w.second->GetCollectArea(), w.near);
    EXPECT_TRUE(w.Near(*w.second, w.near->Node())) << "both wait at the only, empty collect area";
    EXPECT_EQ(Warehouse::Carried(*w.second), 0);

    // The unlock opens the far floor; its area starts, resets the counts and raises its
    // signal: the grid is scanned and the drones spread over both areas.
    w.lockedFloor->SetActive(true);
    w.game.Step();
    EXPECT_EQ(w.first->GetCollectArea(), w.near);
    EXPECT_EQ(w.second->GetCollectArea(), w.far);
    // Its stack takes from the new area at once; the walk there comes with the next leg.
    ASSERT_TRUE(w.game.RunUntil(10, [&] { return Warehouse::Carried(*w.second) == 2; }));

    // Two of three: it never leaves with a partial stack.
    w.game.Run(2);
    EXPECT_TRUE(w.Near(*w.second, w.near->Node()));
    EXPECT_EQ(Warehouse::Carried(*w.second), 2);

    Scene::CreateNode("Item2", w.far->collectObjectPositions[0].Get());
    ASSERT_TRUE(w.game.RunUntil(15, [&] { return Warehouse::Held(w.drop->itemPositions) == 3; }));
    EXPECT_EQ(Warehouse::Carried(*w.second), 0);
    // Round again, now to the far area on the ground the unlock opened, where it waits for more.
    ASSERT_TRUE(w.game.RunUntil(15, [&] { return w.Near(*w.second, w.far->Node()); }));
    EXPECT_EQ(Warehouse::Carried(*w.first), 0);
    EXPECT_TRUE(w.Near(*w.first, w.near->Node()));
}

TEST(DroneRoundTripTest, ADroneUpgradeReachesDronesInTheMiddleOfALeg) {
    Warehouse w;
    w.game.Run(0.6f);
    NavigationAgent* agent = w.second->Node().GetComponent<NavigationAgent>();
    EXPECT_FLOAT_EQ(agent->MaxSpeed(), 4.0f);
    w.game.Manager().ItemDroneMovementSettingsInstance()->UpdateAISpeed(1.5f);
    EventBus::OnAIUpgrade.Raise();
    EXPECT_FLOAT_EQ(agent->MaxSpeed(), 5.5f);
}

TEST(DroneRoundTripTest, FromAWinToTheNextResetDronesHoldStillAndThenCarryOn) {
    Warehouse w;
    w.lockedFloor->SetActive(true);
    Scene::CreateNode("Item2", w.far->collectObjectPositions[2].Get());
    w.game.Run(0.6f);
    EventBus::OnLevelWin.Raise();
    w.game.Run(3);
    EXPECT_EQ(Warehouse::Held(w.drop->itemPositions), 0) << "without a live stack record a stack waits";
    w.game.ResetLevel();
    EXPECT_TRUE(w.game.RunUntil(15, [&] { return Warehouse::Held(w.drop->itemPositions) == 3; }));
}

}  // namespace
