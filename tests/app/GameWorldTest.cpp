// The program's world: every service, one world after another in one process, and each stock
// level built in it, opened up zone by zone and won.

#include <gtest/gtest.h>

#include <string>

#include "app/types/ContentTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/MainScene.h"
#include "engine/core/LogSink.h"
#include "engine/resources/ResourceStore.h"
#include "engine/world/GameWorld.h"
#include "game/areas/collect/BoxCollectAreaHandler.h"
#include "game/areas/collect/BoxDropAreaHandler.h"
#include "game/areas/collect/ItemCollectAreaHandler.h"
#include "game/areas/collect/ItemDropAreaHandler.h"
#include "game/economy/upgrades/UpgradeZone.h"
#include "game/economy/zones/LevelZone.h"
#include "game/economy/zones/UnlockZone.h"
#include "game/level/LevelManager.h"
#include "game/level/RuntimeEditor.h"
#include "game/machines/trucks/BoxTruck.h"
#include "game/machines/trucks/ItemTruck.h"
#include "game/presentation/UIManager.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Makes a world with the stock content loaded but no scene yet, so a test can still set
// preferences before it calls BuildScene. The caller owns the world and calls Quit before letting
// it go.
std::unique_ptr<engine::World> StockWorld(const TempFolder& data) {
    // Runs again for each world made in this process, so registering the same types twice has to
    // work.
    RegisterContentTypes();
    std::unique_ptr<engine::World> world =
        engine::CreateGameWorld({.seed = 1, .dataFolder = engine::DataFolder(data.Path())});
    engine::ContentReport report = engine::LoadContentFolder(
        std::filesystem::path(PACKYARD_SOURCE_DIR) / "content", world->Service<engine::ResourceStore>());
    // The first error is read only when the report has one, as front() on an empty list is
    // undefined.
    EXPECT_TRUE(report.Ok()) << (report.Ok() ? "" : report.errors.front().Text());
    world->SetSceneBuilder(engine::BuildMainScene);
    return world;
}

// Steps whole frames until the time is reached: 2 seconds is about 120 steps.
void StepSeconds(engine::World& world, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
}

// Both runs share one data folder, and the first world quits and is destroyed before the second is
// made. The second run shows that static registrations and Instance() lookups work for a later
// world too.
TEST(GameWorldTest, StockContentBuildsTheMainSceneInWorldAfterWorld) {
    TempFolder data;
    for (int run = 0; run < 2; ++run) {
        std::unique_ptr<engine::World> world = StockWorld(data);
        world->BuildScene(0);
        StepSeconds(*world, 2);
        ASSERT_EQ(Scene::FindAll<LevelManager>().size(), 1u) << "run " << run;
        EXPECT_EQ(LevelManager::Instance().levels.size(), 4u);
        world->Quit();
    }
}

// Areas of each kind registered, in the order item collect, item drop, box collect, box drop.
struct AreaCounts {
    int itemCollect, itemDrop, boxCollect, boxDrop;
    bool operator==(const AreaCounts&) const = default;
};

// Lets a failed comparison print the four counts, such as {1, 0, 0, 1}.
std::ostream& operator<<(std::ostream& out, const AreaCounts& c) {
    return out << "{" << c.itemCollect << ", " << c.itemDrop << ", " << c.boxCollect << ", " << c.boxDrop
               << "}";
}

// The order here must follow the fields of AreaCounts: all four are ints filled by position, so a
// swap would still compile.
AreaCounts Registered() {
    return {ItemCollectAreaHandler::Instance().AreaCount(), ItemDropAreaHandler::Instance().AreaCount(),
            BoxCollectAreaHandler::Instance().AreaCount(), BoxDropAreaHandler::Instance().AreaCount()};
}

struct StockLevel {
    const char* name;
    AreaCounts atStart;
    AreaCounts opened;  // once every unlock zone is paid
    int unlockZones;
    int upgradeZones;
    // Whether the level zone is in play from the start; Level 1's opens with its machine, so
    // its start money cannot be spent on the finish before there is income.
    bool finishAtStart;
};

// The parameter is both the row in kLevels and the number of levels completed before, so the rows
// must stay in play order.
class StockLevelTest : public testing::TestWithParam<int> {};

const StockLevel kLevels[] = {
    {"Level1", {1, 0, 0, 1}, {1, 1, 1, 1}, 1, 1, false},
    {"Level2", {1, 1, 1, 1}, {2, 1, 1, 2}, 2, 3, true},
    {"Level3", {1, 1, 1, 1}, {3, 1, 1, 2}, 3, 5, true},
    {"Level4", {1, 1, 1, 1}, {4, 1, 1, 3}, 4, 7, true},
};

SceneNode& Player() {
    SceneNode* player = Scene::FindNodeWithTag("Player");
    EXPECT_NE(player, nullptr);
    return *player;
}

// Stands the character in the zone until `done` holds, for at most `seconds` of game time.
template <class Done>
bool StandIn(engine::World& world, const Zone& zone, float seconds, Done done) {
    // Placed once, not walked there. The zone is read only before the first step, because paying
    // it may remove it while the loop runs.
    Player().SetPosition(zone.Node().Position());
    for (float t = 0; t < seconds; t += kFrame) {
        world.Step(kFrame);
        if (done()) return true;
    }
    return false;
}

// A panel counts only when its parents are active too; entries without a node are skipped.
bool WinPanelShown() {
    for (const Panel& panel : UIManager::Instance().panels)
        if (panel.panelType == PanelType::Win && panel.panelObject && panel.panelObject->ActiveInHierarchy())
            return true;
    return false;
}

// Each level is played from an empty save: its areas, trucks and zones come up without an
// error; every unlock zone opens its part of the level (new floor, new stations), and the
// level zone wins it.
TEST_P(StockLevelTest, BuildsOpensUpAndIsWon) {
    const StockLevel& level = kLevels[GetParam()];
    TempFolder data;
    engine::LogCapture log;
    std::unique_ptr<engine::World> world = StockWorld(data);
    PrefsStore::SetInt(LevelState::PrefsLevelKey, GetParam());
    world->BuildScene(0);
    StepSeconds(*world, 2);

    ASSERT_NE(LevelManager::Instance().GetCurrentLevelObject(), nullptr);
    EXPECT_EQ(LevelManager::Instance().GetCurrentLevelObject()->Name(), level.name);
    EXPECT_EQ(Registered(), level.atStart);
    EXPECT_EQ(Scene::FindAll<UpgradeZone>().size(), static_cast<std::size_t>(level.upgradeZones));
    EXPECT_EQ(Scene::FindAll<LevelZone>().size(), level.finishAtStart ? 1u : 0u);

    RuntimeEditor::Instance().AddMoney(20000);
    int opened = 0;
    while (!Scene::FindAll<UnlockZone>().empty() && opened <= level.unlockZones) {
        const UnlockZone& zone = *Scene::FindAll<UnlockZone>().front();
        const std::string name = zone.Node().Name();
        EXPECT_TRUE(StandIn(*world, zone, 20,
                            [&] {
                                for (const UnlockZone* left : Scene::FindAll<UnlockZone>())
                                    if (left->Node().Name() == name) return false;
                                return true;
                            }))
            << name << " was not paid";
        ++opened;
        StepSeconds(*world, 1);
    }
    EXPECT_EQ(opened, level.unlockZones);
    EXPECT_EQ(Registered(), level.opened);
    EXPECT_EQ(Scene::FindAll<ItemTruck>().size(), static_cast<std::size_t>(level.opened.itemCollect));
    EXPECT_EQ(Scene::FindAll<BoxTruck>().size(), static_cast<std::size_t>(level.opened.boxDrop));

    ASSERT_EQ(Scene::FindAll<LevelZone>().size(), 1u);
    EXPECT_TRUE(StandIn(*world, *Scene::FindAll<LevelZone>().front(), 60, WinPanelShown));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    world->Quit();
}

// The end of Range is excluded, giving 0 to 3, one for each row of kLevels.
INSTANTIATE_TEST_SUITE_P(StockLevels, StockLevelTest, testing::Range(0, 4),
                         [](const testing::TestParamInfo<int>& param) { return kLevels[param.param].name; });

}  // namespace
