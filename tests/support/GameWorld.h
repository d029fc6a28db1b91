#pragma once
// A world with the stores and the resource store over a temporary data folder, for tests of
// game code that saves and loads. Restart() ends the session and begins a new one over the
// same folder, as a restart of the game would.

#include <memory>

#include "engine/core/World.h"
#include "engine/resources/ResourceStore.h"
#include "engine/store/PrefsStoreSystem.h"
#include "engine/store/SaveStoreSystem.h"
#include "tests/support/TempFolder.h"

class GameWorld {
public:
    GameWorld() { Begin(); }

    engine::World& World() { return *_world; }
    engine::ResourceStore& Resources() { return *_resources; }
    engine::SaveStoreSystem& Save() { return *_save; }
    engine::PrefsStoreSystem& Prefs() { return *_prefs; }
    const TempFolder& Folder() const { return _folder; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) _world->Step(1.0f / 60);
    }
    void Restart() {
        _world.reset();
        Begin();
    }

private:
    void Begin() {
        _world = std::make_unique<engine::World>();
        _resources = &_world->AddSystem<engine::ResourceStore>();
        _save = &_world->AddSystem<engine::SaveStoreSystem>(engine::DataFolder(_folder.Path()));
        _prefs = &_world->AddSystem<engine::PrefsStoreSystem>(engine::DataFolder(_folder.Path()));
    }

    TempFolder _folder;  // outlives the world
    std::unique_ptr<engine::World> _world;
    engine::ResourceStore* _resources = nullptr;
    engine::SaveStoreSystem* _save = nullptr;
    engine::PrefsStoreSystem* _prefs = nullptr;
};
