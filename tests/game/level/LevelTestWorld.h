#pragma once
// A world with every engine service over a temporary data folder, level templates built in
// code, and the level manager placed the way the main scene places it. Restart() ends the
// session and begins a new one over the same folder, as a restart of the game would;
// CrashAndRestart() as a restart after the process was killed.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/SaveStoreSystem.h"
#include "engine/world/GameWorld.h"
#include "game/level/LevelManager.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "tests/game/CommittedFolder.h"
#include "tests/support/TempFolder.h"

class LevelTestWorld {
public:
    LevelTestWorld() { Begin(); }
    ~LevelTestWorld() { End(); }

    engine::World& World() { return *_world; }
    engine::SaveStoreSystem& Save() { return _world->Service<engine::SaveStoreSystem>(); }
    const TempFolder& Folder() const { return _folder; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) _world->Step(1.0f / 60);
    }
    void Restart() {
        End();
        Begin();
    }
    // The process is killed now: the next start finds the data folder exactly as the stores
    // last committed it. Templates are made again after it, as after Restart().
    void CrashAndRestart() {
        const CommittedFolder disk(_folder.Path());
        End();
        disk.PutBack();
        Begin();
    }

    // A level template whose root node is named `name`.
    Template& Level(const std::string& name) {
        _templates.push_back(std::make_unique<Template>("levels/" + name));
        _templates.back()->Root().SetName(name);
        return *_templates.back();
    }

    // The level manager on a node of its own, listing the levels in this order.
    LevelManager& PlaceManager(const std::vector<const Template*>& levels, bool savePlayerProgress = false) {
        LevelManager& manager = Scene::CreateNode("Managers").AddComponent<LevelManager>();
        for (const Template* level : levels) manager.levels.emplace_back(level);
        manager.savePlayerProgress = savePlayerProgress;
        return manager;
    }

    // Names of the level nodes in the scene, in scene order.
    std::vector<std::string> LevelsInScene() const {
        std::vector<std::string> names;
        for (SceneNode* root : Scene::RootNodes())
            for (const auto& level : _templates)
                if (root->Name() == level->Root().Name()) names.push_back(root->Name());
        return names;
    }

    // How many "Start" events the analytics client wrote this session and the ones before.
    int StartEvents() const {
        std::ifstream in(_folder.Path() / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(in, line);)
            if (line.find("\"event\":\"Start\"") != std::string::npos &&
                line.find("\"value\":1.0") != std::string::npos)
                ++count;
        return count;
    }

private:
    void Begin() {
        _world = engine::CreateGameWorld({.seed = 7, .dataFolder = engine::DataFolder(_folder.Path())});
    }
    void End() {
        _world.reset();
        _templates.clear();
    }

    TempFolder _folder;  // outlives the world
    std::unique_ptr<engine::World> _world;
    std::vector<std::unique_ptr<Template>> _templates;
};
