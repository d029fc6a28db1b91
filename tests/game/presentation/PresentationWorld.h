#pragma once
// A world with every engine service over a temporary data folder, a main camera and a canvas,
// for the UI layer and the tutorial. Restart() ends the session and begins a new one over the
// same folder, as a restart of the game would.

#include <memory>
#include <string>

#include "engine/world/GameWorld.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Scene.h"
#include "tests/support/TempFolder.h"

class PresentationWorld {
public:
    PresentationWorld() { Begin(); }

    engine::World& World() { return *_world; }
    Canvas& UICanvas() { return *_canvas; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) _world->Step(1.0f / 60);
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    void Restart() {
        _world.reset();
        Begin();
    }

private:
    void Begin() {
        _world = engine::CreateGameWorld({.seed = 3, .dataFolder = engine::DataFolder(_folder.Path())});
        SceneNode& cameraNode = Scene::CreateNode("Main Camera");
        cameraNode.SetTag("MainCamera");
        cameraNode.AddComponent<Camera>();
        _canvas = &Scene::CreateNode("Canvas").AddComponent<Canvas>();
    }

    TempFolder _folder;  // outlives the world
    std::unique_ptr<engine::World> _world;
    Canvas* _canvas = nullptr;
};
