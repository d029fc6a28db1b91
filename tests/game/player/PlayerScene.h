#pragma once
// A world with every engine service over a temporary data folder, the player's own content
// (its templates and records) loaded from the source tree, and a main camera and a joystick on
// a canvas, as the main scene has them. Small scenes are built around it in code.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/UISystem.h"
#include "engine/world/GameWorld.h"
#include "game/feedback/FeedbackTypes.h"
#include "game/framework/EventBus.h"
#include "game/framework/FrameworkTypes.h"
#include "game/player/PlayerTypes.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Joystick.h"
#include "platform/Scene.h"
#include "platform/UIRect.h"
#include "tests/support/TempFolder.h"

class PlayerScene {
public:
    static constexpr float kFrame = 1.0f / 60;
    // A frame of exactly one physics step.
    static constexpr float kPhysicsFrame = 0.02f;

    PlayerScene() { Begin(); }

    engine::World& World() { return *_world; }
    engine::UISystem& UI() { return _world->Service<engine::UISystem>(); }
    Camera& MainCamera() { return *_camera; }
    Joystick& Stick() { return *_stick; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) _world->Step(kFrame);
    }
    void PhysicsFrames(int frames = 1) {
        for (int i = 0; i < frames; ++i) _world->Step(kPhysicsFrame);
    }
    // What the level manager raises once a level has been instantiated.
    static void LevelReset() { EventBus::OnLevelReset.Raise(); }
    // The world ends and a new one begins over the same data folder, as a restart of the game.
    void Restart() {
        _world.reset();
        Begin();
    }

    const Template& TemplateAt(const std::string& path) const {
        const Template* blueprint = _world->Service<engine::ResourceStore>().FindTemplate(path);
        if (!blueprint) throw std::runtime_error("no template " + path);
        return *blueprint;
    }
    // The player as the main scene places it, at the origin facing +Z.
    SceneNode& SpawnPlayer() { return Scene::Instantiate(TemplateAt("templates/player/Player")); }

    // A carryable object of kind T standing `height` tall in a tower.
    template <class T>
    static T& Carryable(const std::string& name, float height, Vec3 position = {},
                        SceneNode* parent = nullptr) {
        SceneNode& node = Scene::CreateNode(name, parent);
        node.SetPosition(position);
        T& stackable = node.AddComponent<T>();
        stackable.verticalOffset = height;
        return stackable;
    }

private:
    void Begin() {
        engine::RegisterEngineTypes();
        RegisterFrameworkTypes();
        RegisterFeedbackTypes();
        RegisterPlayerTypes();
        _world = engine::CreateGameWorld({.seed = 1, .dataFolder = engine::DataFolder(_folder.Path())});
        LoadPlayerContent();
        SceneNode& cameraNode = Scene::CreateNode("Main Camera");
        cameraNode.SetTag("MainCamera");
        cameraNode.SetPosition({0, 10, -8});
        cameraNode.SetRotation(Quat::Euler({45, 0, 0}));
        _camera = &cameraNode.AddComponent<Camera>();
        Canvas& canvas = Scene::CreateNode("Canvas").AddComponent<Canvas>();
        SceneNode& stickNode = Scene::CreateNode("Joystick", &canvas.Node());
        UIRect& area = stickNode.AddComponent<UIRect>();
        area.anchorMin = {0, 0};
        area.anchorMax = {1, 0.5f};
        area.sizeDelta = {0, 0};
        stickNode.AddComponent<Image>();
        _stick = &stickNode.AddComponent<Joystick>();
    }

    void LoadPlayerContent() {
        static const char* const kFiles[] = {"settings/PlayerMovement.json", "settings/PlayerStack.json",
                                             "templates/player/Player.json",
                                             "templates/player/MoneyCounter.json"};
        std::vector<engine::ContentFile> files;
        for (const char* path : kFiles) {
            std::ifstream in(std::string(PACKYARD_SOURCE_DIR) + "/content/" + path);
            std::stringstream text;
            text << in.rdbuf();
            files.push_back({path, text.str()});
        }
        engine::ContentReport report =
            engine::ContentLoader(_world->Service<engine::ResourceStore>()).Load(files);
        for (const engine::ContentError& error : report.errors) ADD_FAILURE() << error.Text();
    }

    TempFolder _folder;  // outlives the world
    std::unique_ptr<engine::World> _world;
    Camera* _camera = nullptr;
    Joystick* _stick = nullptr;
};
