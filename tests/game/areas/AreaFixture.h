#pragma once
// A small yard for the area tests, authored as content and run in a real game world: every
// kind of area with what it works with (an item truck, a box truck, the package machine, the
// truck handlers), apart from each other, and a player standing away from all of them. Tests
// change the records before the world loads them, then walk the player in and step frames.
//
//   FixtureContent content;
//   content.Fields("settings/PlayerStack")["StackLimit"] = 3;
//   AreaWorld world(content);
//   world.WalkTo(world.Area<ItemCollectArea>("itemArea"));
//   world.Seconds(2);

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceStore.h"
#include "engine/world/GameWorld.h"
#include "game/areas/collect/AreasTypes.h"
#include "game/areas/drop/DropAreasTypes.h"
#include "game/drones/fleet/DronesTypes.h"
#include "game/economy/money/MoneyTypes.h"
#include "game/feedback/FeedbackTypes.h"
#include "game/framework/EventBus.h"
#include "game/framework/FrameworkTypes.h"
#include "game/framework/LevelState.h"
#include "game/framework/SaveSwitch.h"
#include "game/machines/package/PackageTypes.h"
#include "game/machines/trucks/TrucksTypes.h"
#include "game/player/PlayerStackOrderer.h"
#include "game/player/PlayerTypes.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "tests/support/MoneyRecord.h"
#include "tests/support/TempFolder.h"

namespace area_fixture {

using nlohmann::json;

inline json Record(const char* type, json fields) {
    return {{"type", type}, {"fields", std::move(fields)}};
}

inline json Node(std::string id, json position, json components = json::array(),
                 json children = json::array()) {
    return {{"id", id},
            {"name", id},
            {"position", std::move(position)},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

inline json Trigger(double width, double depth) {
    return {{"type", "BoxCollider"},
            {"fields", {{"isTrigger", true}, {"center", {0, 0.5, 0}}, {"size", {width, 1, depth}}}}};
}

// `count` slot nodes named <prefix>0.. in rows of two, half a unit apart; their ids.
inline json Slots(const std::string& prefix, int count, json& ids) {
    json nodes = json::array();
    for (int i = 0; i < count; ++i) {
        nodes.push_back(Node(prefix + std::to_string(i), {(i % 2) * 0.5 - 0.25, 0, (i / 2) * 0.5 - 0.75}));
        ids.push_back(prefix + std::to_string(i));
    }
    return nodes;
}

inline json Truck(const std::string& id, double x, json extraFields, json extraChildren, const char* type) {
    json fields = {{"truckRenderer", id + "Body"},
                   {"truckRendererMaterialIndices", {0}},
                   {"truckTargetPoint", id + "Target"},
                   {"truckLeavePoint", id + "Leave"}};
    fields.update(extraFields);
    extraChildren.push_back(Node(id + "Body", {0, 0, 0}, {{{"type", "Renderer"}}}));
    return json::array({Node(id, {x, 0, -20}, {{{"type", type}, {"fields", fields}}}, extraChildren),
                        Node(id + "Target", {x, 0, -4}), Node(id + "Leave", {x, 0, -20})});
}

// The yard: item collect area at x -10, box collect area at 0, item drop area at 10 with the
// package machine behind it, box drop area at 20 with its truck and its notes' row 5 units
// behind it; handlers at the root.
inline json Yard() {
    json itemSlots = json::array(), boxSlots = json::array(), dropSlots = json::array(),
         boxPlaces = json::array(), money = json::array();
    json children = json::array();
    children.push_back(
        Node("handlers", {0, 0, 0},
             {{{"type", "ItemTruckHandler"}, {"fields", {{"itemTruckSettings", "settings/ItemTruck"}}}},
              {{"type", "BoxTruckHandler"}, {"fields", {{"boxTruckSettings", "settings/BoxTruck"}}}}}));

    children.push_back(Node("itemArea", {-10, 0, 0},
                            {Trigger(3, 3),
                             {{"type", "ItemCollectArea"},
                              {"fields",
                               {{"aiPoint", "itemArea"},
                                {"collectObjectSettings", "settings/Snap"},
                                {"itemTruck", "itemTruck"},
                                {"itemListSettings", "settings/Items"},
                                {"itemCollectAreaSettings", "settings/ItemCollect"}}}}},
                            Slots("itemSlot", 8, itemSlots)));
    children.back()["components"][1]["fields"]["collectObjectPositions"] = itemSlots;
    for (json& n : Truck("itemTruck", -10, {{"itemPoint", "itemPoint"}},
                         json::array({Node("itemPoint", {0, 1, 0})}), "ItemTruck"))
        children.push_back(n);

    children.push_back(Node("boxArea", {0, 0, 0},
                            {Trigger(3, 3),
                             {{"type", "BoxCollectArea"},
                              {"fields",
                               {{"aiPoint", "boxArea"},
                                {"collectObjectSettings", "settings/Snap"},
                                {"boxCollectAreaSettings", "settings/BoxCollect"}}}}},
                            Slots("boxSlot", 8, boxSlots)));
    children.back()["components"][1]["fields"]["collectObjectPositions"] = boxSlots;

    children.push_back(Node("itemDrop", {10, 0, 0},
                            {Trigger(3, 3),
                             {{"type", "ItemDropArea"},
                              {"fields",
                               {{"aiPoint", "itemDrop"},
                                {"packageMachine", "machine"},
                                {"itemDropAreaSettings", "settings/ItemDrop"}}}}},
                            Slots("dropSlot", 4, dropSlots)));
    children.back()["components"][1]["fields"]["itemPositions"] = dropSlots;
    children.push_back(Node(
        "machine", {10, 0, -5},
        {{{"type", "Renderer"}, {"id", "roll"}, {"fields", {{"mesh", 0}}}},
         {{"type", "PackageMachine"},
          {"fields",
           {{"packageMachineSettings", "settings/Machine"},
            {"itemPosition", "intake"},
            {"machinePosition", "inside"},
            {"boxPosition", "outlet"},
            {"rollRenderer", "roll"},
            {"boxCollectArea", "boxArea"},
            {"saveId", "machine"}}}}},
        json::array({Node("intake", {0, 1, 1}), Node("inside", {0, 1, 0}), Node("outlet", {0, 1, -1})})));

    children.push_back(Node(
        "boxDrop", {20, 0, 0},
        {Trigger(3, 3),
         {{"type", "BoxDropArea"},
          {"fields",
           {{"aiPoint", "boxDrop"}, {"boxTruck", "boxTruck"}, {"boxDropAreaSettings", "settings/BoxDrop"}}}}},
        // The notes rest out of the bay's reach, so the player standing in it
        // does not pick them up.
        json::array({Node("moneyRow", {0, 0, 5}, json::array(), Slots("money", 6, money))})));
    children.back()["components"][1]["fields"]["moneyPositions"] = money;
    json places = Slots("boxPlace", 5, boxPlaces);
    for (json& n : Truck("boxTruck", 20, {{"boxPositions", boxPlaces}}, places, "BoxTruck"))
        children.push_back(n);

    return {{"name", "Yard"}, {"children", children}};
}

// The records and templates the yard uses, with values the tests count on.
class FixtureContent {
public:
    FixtureContent() {
        Add("settings/PlayerStack", Record("SPlayerStackSettings", {{"StackMaxTextShowDuration", 1},
                                                                    {"StackRowLimit", 1},
                                                                    {"StackBaseOffset", {0, 1, -0.5}},
                                                                    {"MaxStackLimit", 0},
                                                                    {"StackLimit", 5},
                                                                    {"StackCollectInterval", 0.1},
                                                                    {"StackCollectDuration", 0.2},
                                                                    {"StackCollectHeight", 1},
                                                                    {"StackCollectEase", "OutQuad"},
                                                                    {"StackDropInterval", 0.1},
                                                                    {"StackDropDuration", 0.2},
                                                                    {"StackDropHeight", 1},
                                                                    {"StackDropEase", "OutQuad"}}));
        Add("settings/Snap",
            Record("SCollectObjectSnapSettings",
                   {{"ObjectSnapDuration", 0.3}, {"ObjectSnapJumpPower", 1}, {"ObjectSnapEase", "OutQuad"}}));
        Add("settings/ItemCollect",
            Record("SItemCollectAreaSettings", {{"ItemAddInterval", 0.1}, {"ItemTruckWaitDuration", 0.5}}));
        Add("settings/Items", Record("SItemListSettings", {{"Items", {"templates/Item"}}}));
        Add("settings/ItemTruck", Record("STruckSettings", {{"ItemCount", 4},
                                                            {"MoveDuration", 0.5},
                                                            {"WaitDuration", 0.5},
                                                            {"ComingEase", "Linear"},
                                                            {"LeavingEase", "Linear"},
                                                            {"TruckColors", {{1, 0, 0, 1}}}}));
        Add("settings/BoxTruck", Record("STruckSettings", {{"ItemCount", 0},
                                                           {"MoveDuration", 0.5},
                                                           {"WaitDuration", 0},
                                                           {"ComingEase", "Linear"},
                                                           {"LeavingEase", "Linear"},
                                                           {"TruckColors", {{0, 0, 1, 1}}}}));
        Add("settings/BoxCollect", Record("SBoxCollectAreaSettings", {{"BoxTemplate", "templates/Box"}}));
        Add("settings/BoxDrop",
            Record("SBoxDropAreaSettings",
                   {{"MoneyTemplate", "templates/Note"}, {"NeedsInterval", {3, 3}}, {"MoneyFactor", 2}}));
        Add("settings/ItemDrop", Record("SItemDropAreaSettings", {{"ToMachineInterval", 0.2},
                                                                  {"ToMachineDuration", 0.3},
                                                                  {"ToMachineJumpPower", 1},
                                                                  {"ToMachineEase", "Linear"}}));
        Add("settings/Machine", Record("SPackageMachineSettings", {{"RollSpeed", 0.5},
                                                                   {"MoveDuration", 0.2},
                                                                   {"MoveEase", "Linear"},
                                                                   {"MaxBoxCount", 16},
                                                                   {"BoxTemplate", "templates/Box"},
                                                                   {"BoxingHeight", 1},
                                                                   {"BoxingDuration", 0.2},
                                                                   {"BoxingEase", "Linear"}}));
        Add("settings/Money", Record("SMoneySettings", MoneySettingsFields(5)));
        Add("templates/Box",
            {{"nodes",
              {{{"name", "Box"},
                {"components",
                 {{{"type", "Box"}, {"fields", {{"stackType", 0}, {"verticalOffset", 0.5}}}}}}}}}});
        // An item's first child is its carried look.
        Add("templates/Item",
            {{"nodes",
              {{{"name", "Item"},
                {"components", {{{"type", "Item"}, {"fields", {{"stackType", 1}, {"verticalOffset", 0.4}}}}}},
                {"children", {{{"name", "Look"}}}}}}}});
        Add("templates/Note",
            {{"nodes",
              {{{"name", "Note"},
                {"components",
                 {{{"type", "SphereCollider"}, {"fields", {{"isTrigger", true}}}}, {{"type", "Money"}}}}}}}});
        Add("templates/Player",
            {{"nodes",
              {{{"name", "Player"},
                {"tag", "Player"},
                {"components",
                 {{{"type", "CapsuleCollider"}, {"fields", {{"center", {0, 1, 0}}}}},
                  {{"type", "PlayerStackOrderer"},
                   {"fields",
                    {{"playerStackSettings", "settings/PlayerStack"}, {"maxStackObject", "maxStack"}}}}}},
                {"children", {{{"id", "maxStack"}, {"name", "MaxStack"}, {"active", false}}}}}}}});
        Add("templates/Yard", {{"nodes", {Yard()}}});
    }

    json& Fields(const std::string& asset) { return _files[asset + ".json"]["fields"]; }
    // The component `type` on yard node `id`, for tests that rewire the yard.
    json& YardComponent(const std::string& id, const std::string& type) {
        for (json& child : _files["templates/Yard.json"]["nodes"][0]["children"])
            if (child["id"] == id)
                for (json& c : child["components"])
                    if (c["type"] == type) return c;
        ADD_FAILURE() << "no " << type << " on yard node " << id;
        static json none;
        return none;
    }
    std::vector<engine::ContentFile> Files() const {
        std::vector<engine::ContentFile> out;
        for (const auto& [path, doc] : _files) out.push_back({path, doc.dump()});
        return out;
    }

private:
    void Add(const std::string& asset, json doc) { _files[asset + ".json"] = std::move(doc); }
    std::map<std::string, json> _files;
};

inline void RegisterTypes() {
    engine::RegisterEngineTypes();
    RegisterFrameworkTypes();
    RegisterFeedbackTypes();
    RegisterPlayerTypes();
    RegisterTrucksTypes();
    RegisterDronesTypes();
    RegisterAreasTypes();
    RegisterPackageTypes();
    RegisterMoneyTypes();
    RegisterDropAreasTypes();
}

// The level state of the yard's world: the yard is the running level once it has been made,
// as the level change does it.
class YardLevel final : public LevelState {
public:
    void Hold(SceneNode& level) { _currentLevel = &level; }
};

struct YardSetup {
    std::uint64_t seed = 7;
    // Boxes the package machine finds saved when it is made.
    int savedBoxes = 0;
};

// The game world running the yard. The player starts far from every area; the first level
// reset has been raised, so the player's stack has its record. Restart() ends the session and
// builds the yard anew over the same data folder, as a restart of the game would.
class AreaWorld {
public:
    explicit AreaWorld(const FixtureContent& content = {}, YardSetup setup = {})
        : _content(content), _seed(setup.seed) {
        Begin();
        if (setup.savedBoxes) SaveStore::SetInt("machineBoxCount", setup.savedBoxes);
        BuildYard();
    }

    static constexpr Vec3 kAway{0, 0, 40};

    SceneNode& Yard() { return *_yard; }
    SceneNode& Player() { return *_player; }
    PlayerStackOrderer& Stack() { return *_player->GetComponent<PlayerStackOrderer>(); }
    const engine::ResourceStore& Store() const { return _world->Service<engine::ResourceStore>(); }

    // The yard node of that name, at any depth.
    SceneNode& Named(std::string_view name) {
        SceneNode* node = Find(*_yard, name);
        if (!node) ADD_FAILURE() << "no yard node " << name;
        return node ? *node : *_yard;
    }
    template <class T>
    T& Get(std::string_view name) {
        T* component = Named(name).GetComponent<T>();
        EXPECT_NE(component, nullptr) << "no such component on " << name;
        return *component;
    }
    // A new object made from one of the fixture's templates ("templates/Box"), at the origin.
    SceneNode& Make(std::string_view templatePath) {
        return Scene::Instantiate(*Store().FindTemplate(templatePath));
    }

    // The player stands in the middle of the node's trigger (or far away), reported at the
    // next physics step.
    void WalkTo(const SceneNode& node) { _player->SetPosition(node.Position()); }
    void WalkAway() { _player->SetPosition(kAway); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) _world->Step(1.0f / 60);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    // Quits with saving on, as the player closing the game does.
    void QuitSaving() {
        SaveSwitch::Instance().isSaveActive = true;
        _world->Quit();
    }
    void Restart() {
        _world.reset();
        Begin();
        BuildYard();
    }

private:
    static SceneNode* Find(SceneNode& root, std::string_view name) {
        if (root.Name() == name) return &root;
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (SceneNode* found = Find(root.Child(i), name)) return found;
        return nullptr;
    }
    void Begin() {
        _world = engine::CreateGameWorld({.seed = _seed, .dataFolder = engine::DataFolder(_folder.Path())});
        RegisterTypes();
        engine::ResourceStore& store = _world->Service<engine::ResourceStore>();
        const engine::ContentReport report = engine::ContentLoader(store).Load(_content.Files());
        for (const engine::ContentError& e : report.errors) ADD_FAILURE() << e.Text();
    }
    void BuildYard() {
        const engine::ResourceStore& store = Store();
        YardLevel& level = Scene::CreateNode("LevelManager").AddComponent<YardLevel>();
        _player = &Scene::Instantiate(*store.FindTemplate("templates/Player"), kAway, Quat::Identity());
        _yard = &Scene::Instantiate(*store.FindTemplate("templates/Yard"));
        level.Hold(*_yard);
        EventBus::OnLevelReset.Raise();
        Frames(1);
    }

    TempFolder _folder;  // outlives every session
    FixtureContent _content;
    std::uint64_t _seed;
    std::unique_ptr<engine::World> _world;
    SceneNode* _player = nullptr;
    SceneNode* _yard = nullptr;
};

}  // namespace area_fixture
