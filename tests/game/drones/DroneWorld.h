#pragma once
// A small warehouse for drone tests: a world with every engine service over a temporary data
// folder, walkable floors, the drone manager with authored records, and drone templates made
// in code the way content makes them (agent, destination setter, mover, stack with slots).

#include <functional>
#include <memory>
#include <string>

#include "engine/world/GameWorld.h"
#include "game/drones/fleet/AIManager.h"
#include "game/framework/EventBus.h"
#include "game/framework/SaveSwitch.h"
#include "game/framework/records/SAIMovementSettings.h"
#include "game/framework/records/SAIStackSettings.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "tests/support/FieldLister.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/TempFolder.h"

using frame_steps::kFrame;

struct StackTuning {
    int limit = 3;
    float collectInterval = 0.25f;
    float collectDuration = 0.3f;
    float dropInterval = 0.25f;
    float dropDuration = 0.3f;
};

inline void AuthorStack(SAIStackSettings& record, const std::string& name, const StackTuning& t) {
    record.SetName(name);
    Author(record, "StackLimit", t.limit);
    Author(record, "StackCollectInterval", t.collectInterval);
    Author(record, "StackCollectDuration", t.collectDuration);
    Author(record, "StackCollectHeight", 1.0f);
    Author(record, "StackDropInterval", t.dropInterval);
    Author(record, "StackDropDuration", t.dropDuration);
    Author(record, "StackDropHeight", 1.0f);
}

inline void AuthorMovement(SAIMovementSettings& record, const std::string& name, float speed) {
    record.SetName(name);
    Author(record, "MoveSpeed", speed);
}

class DroneWorld {
public:
    explicit DroneWorld(StackTuning stack = {}, float moveSpeed = 3.0f) { Begin(stack, moveSpeed); }

    engine::World& World() { return *_world; }
    AIManager& Manager() { return *_manager; }
    SceneNode& Level() { return *_level; }
    SAIStackSettings& AuthoredBoxStack() { return _boxStack; }
    SAIMovementSettings& AuthoredBoxMovement() { return _boxMovement; }

    // The game restarted over the same data folder, with the same authored content.
    void Restart() {
        _world.reset();
        Begin(_tuning, _moveSpeed);
    }

    // A walkable slab whose top is at y = 0, spanning [min, max] in x and z.
    SceneNode& Floor(const std::string& name, float minX, float minZ, float maxX, float maxZ,
                     SceneNode* parent = nullptr) {
        SceneNode& node = Scene::CreateNode(name, parent ? parent : _level);
        node.SetPosition({(minX + maxX) / 2, -0.1f, (minZ + maxZ) / 2});
        auto& box = node.AddComponent<BoxCollider>();
        box.size = {maxX - minX, 0.2f, maxZ - minZ};
        box.walkable = true;
        return node;
    }
    SceneNode& Marker(const std::string& name, Vec3 at, SceneNode* parent = nullptr) {
        SceneNode& node = Scene::CreateNode(name, parent ? parent : _level);
        node.SetPosition(at);
        return node;
    }

    // A drone template in the shape content gives it: everything on the root, `slots` slot
    // nodes stacked 0.5 apart above it.
    template <class Mover, class Stack>
    Template& DroneTemplate(const std::string& name, int slots) {
        auto blueprint = std::make_unique<Template>(name);
        SceneNode& root = blueprint->Root();
        root.AddComponent<NavigationAgent>();
        root.AddComponent<DestinationSetter>();
        if constexpr (!std::is_void_v<Mover>) root.AddComponent<Mover>();
        auto& stack = root.AddComponent<Stack>();
        for (int k = 0; k < slots; ++k) {
            SceneNode& slot = root.CreateChild("Slot" + std::to_string(k));
            slot.SetLocalPosition(SlotAt(k));
            stack.stackPositions.emplace_back(slot);
        }
        _templates.push_back(std::move(blueprint));
        return *_templates.back();
    }
    static Vec3 SlotAt(int k) { return {0, 1.0f + 0.5f * static_cast<float>(k), -0.4f}; }

    // The level manager's part at a level change: the live records are loaded, then the grid
    // is scanned.
    void ResetLevel() {
        EventBus::OnLevelReset.Raise();
        Navigation::Rescan();
    }

    void Step(int frames = 1) { frame_steps::Step(*_world, frames); }
    void Run(float seconds) { frame_steps::Run(*_world, seconds); }
    bool RunUntil(float seconds, const std::function<bool()>& done) {
        return frame_steps::RunUntil(*_world, seconds, done);
    }

private:
    void Begin(StackTuning stack, float moveSpeed) {
        _tuning = stack;
        _moveSpeed = moveSpeed;
        _world = engine::CreateGameWorld({.seed = 7, .dataFolder = engine::DataFolder(_folder.Path())});
        AuthorStack(_boxStack, "settings/BoxDroneStack", stack);
        AuthorStack(_itemStack, "settings/ItemDroneStack", stack);
        AuthorMovement(_boxMovement, "settings/BoxDroneMovement", moveSpeed);
        AuthorMovement(_itemMovement, "settings/ItemDroneMovement", moveSpeed);
        Scene::CreateNode("Managers").AddComponent<SaveSwitch>().isSaveActive = true;
        _level = &Scene::CreateNode("Level");
        SceneNode& managerNode = Scene::CreateNode("AIManager", _level);
        _manager = &managerNode.AddComponent<AIManager>();
        _manager->boxDroneMovementSettings = &_boxMovement;
        _manager->boxDroneStackSettings = &_boxStack;
        _manager->itemDroneMovementSettings = &_itemMovement;
        _manager->itemDroneStackSettings = &_itemStack;
    }

    TempFolder _folder;  // outlives the world
    StackTuning _tuning;
    float _moveSpeed = 0;
    SAIStackSettings _boxStack;
    SAIStackSettings _itemStack;
    SAIMovementSettings _boxMovement;
    SAIMovementSettings _itemMovement;
    std::vector<std::unique_ptr<Template>> _templates;
    std::unique_ptr<engine::World> _world;
    SceneNode* _level = nullptr;
    AIManager* _manager = nullptr;
};
