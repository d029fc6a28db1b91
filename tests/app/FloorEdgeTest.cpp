// The character is never drawn standing past the floor: its drawn parts lie within its motor's
// radius, and on each stock level, from an empty save, the stick walks it into every side and
// corner of the floor, from its start and again from the middle of every floor once each
// unlock zone has opened its part, while at every frame the whole circle of that radius round
// its feet lies on the floors that are out.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "app/setup/WorldSetup.h"
#include "engine/store/PrefsStoreSystem.h"
#include "engine/ui/UISystem.h"
#include "game/economy/zones/UnlockZone.h"
#include "game/framework/LevelState.h"
#include "game/level/RuntimeEditor.h"
#include "platform/CharacterMotor.h"
#include "platform/Physics.h"
#include "platform/RendererPart.h"
#include "platform/Scene.h"
#include "platform/SceneNode.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// Long enough to cross the largest stock floor at the character's starting speed.
constexpr float kWalkSeconds = 8;
// How far the rim may lie past an edge: rounding, not a visible overhang.
constexpr float kTolerance = 2e-3f;
constexpr int kRimPoints = 64;

// The stock game from an empty save in `data`, a second into the level that follows
// `completed` completed ones.
class StockGame {
public:
    StockGame(const TempFolder& data, int completed) {
        std::string error;
        EXPECT_TRUE(engine::DataFolder(data.Path()).Create(error)) << error;
        engine::PrefsStoreSystem(engine::DataFolder(data.Path()))
            .SetInt(LevelState::PrefsLevelKey, completed);
        SetUpWorld setUp =
            SetUpGameWorld({.screen = std::nullopt,
                            .policy = ContentPolicy::StopOnErrors,
                            .seed = 1,
                            .dataFolder = engine::DataFolder(data.Path()),
                            .contentDir = std::filesystem::path(PACKYARD_SOURCE_DIR) / "content"});
        EXPECT_TRUE(setUp.sceneBuilt);
        _world = std::move(setUp.world);
        for (int i = 0; i < 60; ++i) _world->Step(kFrame);
    }
    ~StockGame() { _world->Quit(); }
    engine::World& World() { return *_world; }

private:
    std::unique_ptr<engine::World> _world;
};

SceneNode& Player() {
    SceneNode* player = Scene::FindNodeWithTag("Player");
    EXPECT_NE(player, nullptr);
    return *player;
}

float MotorRadius(const SceneNode& player) {
    return player.GetComponent<CharacterMotor>()->radius;
}

// How far from the feet, seen from above, the part reaches.
float Reach(const RendererPart& part, Vec3 feet) {
    const SceneNode& node = part.Node();
    auto away = [&](Vec3 p) { return std::hypot(p.x - feet.x, p.z - feet.z); };
    if (part.mesh != PrimitiveMesh::Box) {
        Vec3 scale = node.LossyScale();
        return away(node.Position()) + 0.5f * std::max(std::fabs(scale.x), std::fabs(scale.z));
    }
    float reach = 0;
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f}) reach = std::max(reach, away(node.TransformPoint({x, 0, z})));
    return reach;
}

TEST(FloorEdgeTest, TheCharacterIsDrawnWithinItsMotorRadius) {
    TempFolder data;
    StockGame game(data, 0);
    SceneNode& player = Player();
    const std::vector<RendererPart*> parts = player.GetComponentsInChildren<RendererPart>();
    ASSERT_FALSE(parts.empty());
    for (const RendererPart* part : parts)
        EXPECT_LE(Reach(*part, player.Position()), MotorRadius(player))
            << part->Node().Name() << " is drawn outside the body the motor keeps on the floor";
}

std::vector<Bounds> ActiveFloors() {
    std::vector<Bounds> floors;
    for (Collider* collider : Scene::FindAll<Collider>())
        if (collider->walkable && !collider->isTrigger && collider->IsEnabled())
            floors.push_back(collider->WorldBounds());
    return floors;
}

bool OnAFloor(const std::vector<Bounds>& floors, float x, float z) {
    for (const Bounds& b : floors)
        if (x >= b.min.x - kTolerance && x <= b.max.x + kTolerance && z >= b.min.z - kTolerance &&
            z <= b.max.z + kTolerance)
            return true;
    return false;
}

// True when the circle of `radius` round the feet lies on the floors.
bool WhollyOnFloors(const std::vector<Bounds>& floors, Vec3 feet, float radius) {
    for (int i = 0; i < kRimPoints; ++i) {
        float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRimPoints;
        if (!OnAFloor(floors, feet.x + radius * std::cos(angle), feet.z + radius * std::sin(angle)))
            return false;
    }
    return true;
}

struct LevelCase {
    const char* name;
    int completed;  // what the "Level" preference holds when it starts
};
void PrintTo(const LevelCase& level, std::ostream* out) {
    *out << level.name;
}
const LevelCase kLevels[] = {{"Level1", 0}, {"Level2", 1}, {"Level3", 2}, {"Level4", 3}};

// Walks the character from `from` with the stick held in each of eight headings in turn, and
// gives how many of the walks ended with the body against a floor edge.
int WalkEveryHeading(engine::World& world, SceneNode& player, Vec3 from, const std::vector<Bounds>& floors) {
    auto& ui = world.Service<engine::UISystem>();
    const float radius = MotorRadius(player);
    int edgesReached = 0;
    for (int heading = 0; heading < 8; ++heading) {
        float angle = std::numbers::pi_v<float> / 4 * static_cast<float>(heading);
        const Vec2 stick{std::cos(angle), std::sin(angle)};
        player.SetPosition(from);
        ui.SetStickAxes(stick);
        bool stayedOn = true;
        for (float t = 0; t < kWalkSeconds && stayedOn; t += kFrame) {
            world.Step(kFrame);
            stayedOn = WhollyOnFloors(floors, player.Position(), radius);
        }
        const Vec3 end = player.Position();
        EXPECT_TRUE(stayedOn) << "from (" << from.x << ", " << from.z << ") the stick (" << stick.x << ", "
                              << stick.y << ") left the body at (" << end.x << ", " << end.z
                              << ") hanging over the edge";
        if (!WhollyOnFloors(floors, end, radius + 0.05f)) ++edgesReached;
        ui.SetStickAxes({});
        world.Step(kFrame);
    }
    return edgesReached;
}

bool UnlockZoneNamed(const std::string& name) {
    for (const UnlockZone* zone : Scene::FindAll<UnlockZone>())
        if (zone->Node().Name() == name) return true;
    return false;
}

// Stands the character in each unlock zone until it is paid, new ones included.
void OpenEveryUnlockZone(engine::World& world, SceneNode& player) {
    RuntimeEditor::Instance().AddMoney(100000);
    for (int opened = 0; opened < 16 && !Scene::FindAll<UnlockZone>().empty(); ++opened) {
        const UnlockZone& zone = *Scene::FindAll<UnlockZone>().front();
        const std::string name = zone.Node().Name();
        player.SetPosition(zone.Node().Position());
        for (float t = 0; t < 20 && UnlockZoneNamed(name); t += kFrame) world.Step(kFrame);
        for (int i = 0; i < 60; ++i) world.Step(kFrame);
    }
    EXPECT_TRUE(Scene::FindAll<UnlockZone>().empty());
}

Vec3 Middle(const Bounds& floor) {
    return {floor.Center().x, floor.max.y, floor.Center().z};
}

class FloorEdgeLevelTest : public testing::TestWithParam<LevelCase> {};

TEST_P(FloorEdgeLevelTest, TheStickNeverWalksTheBodyPastTheFloorEdge) {
    const LevelCase& level = GetParam();
    TempFolder data;
    StockGame game(data, level.completed);
    ASSERT_NE(LevelState::Instance().GetCurrentLevelObject(), nullptr);
    ASSERT_EQ(LevelState::Instance().GetCurrentLevelObject()->Name(), level.name);
    SceneNode& player = Player();
    const Vec3 start = player.Position();
    // Stations and trucks stand in some ways; most headings still end at a floor's edge.
    EXPECT_GE(WalkEveryHeading(game.World(), player, start, ActiveFloors()), 4) << "from the start";

    OpenEveryUnlockZone(game.World(), player);
    const std::vector<Bounds> floors = ActiveFloors();
    for (const Bounds& floor : floors)
        EXPECT_GE(WalkEveryHeading(game.World(), player, Middle(floor), floors), 4)
            << "from the middle of the floor at (" << Middle(floor).x << ", " << Middle(floor).z << ")";
}

INSTANTIATE_TEST_SUITE_P(StockLevels, FloorEdgeLevelTest, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<LevelCase>& param) { return param.param.name; });

}  // namespace
