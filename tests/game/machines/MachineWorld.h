#pragma once
// A game world for the trucks and the machine: the stores over a data folder that outlives
// Restart(), the tweens and the rendering model, and a small fixture content set loaded anew
// in every session, as a restart of the game would load it.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/world/GameWorld.h"
#include "game/feedback/FeedbackTypes.h"
#include "game/framework/FrameworkTypes.h"
#include "game/framework/SaveSwitch.h"
#include "game/machines/trucks/TrucksTypes.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "tests/support/GameWorld.h"

class MachineWorld {
public:
    // `registerTypes` adds the classes the fixture names beyond the engine's and the trucks'.
    explicit MachineWorld(std::vector<engine::ContentFile> content, void (*registerTypes)() = nullptr)
        : _content(std::move(content)), _registerTypes(registerTypes) {
        Begin();
    }

    GameWorld& Game() { return _game; }
    void Step(int frames = 1) { _game.Step(frames); }
    // Steps until `done` holds and returns the frames it took; fails after `maxFrames`.
    template <class Done>
    int StepUntil(Done done, int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Step();
            if (done()) return frame;
        }
        ADD_FAILURE() << "still waiting after " << maxFrames << " frames";
        return maxFrames;
    }
    void Restart() {
        _game.Restart();
        Begin();
    }
    // Quits with saving on, as the player closing the game does.
    void QuitSaving() {
        SaveSwitch::Instance().isSaveActive = true;
        _game.World().Quit();
    }

    SceneNode& Place(std::string_view templatePath) {
        const Template* blueprint = Resources::FindTemplate(templatePath);
        EXPECT_NE(blueprint, nullptr) << templatePath;
        return Scene::Instantiate(*blueprint);
    }
    template <class T>
    static T& In(SceneNode& root, std::string_view childName) {
        SceneNode* node = Find(root, childName);
        EXPECT_NE(node, nullptr) << childName;
        T* component = node ? node->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << childName;
        return *component;
    }
    static SceneNode* Find(SceneNode& root, std::string_view name) {
        if (root.Name() == name) return &root;
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (SceneNode* found = Find(root.Child(i), name)) return found;
        return nullptr;
    }

private:
    void Begin() {
        engine::RegisterEngineTypes();
        RegisterFrameworkTypes();
        RegisterFeedbackTypes();
        RegisterTrucksTypes();
        if (_registerTypes) _registerTypes();
        _game.World().AddSystem<engine::TweenSystem>();
        _game.World().AddSystem<engine::RenderSystem>();
        engine::ContentReport report = engine::ContentLoader(_game.Resources()).Load(_content);
        for (const engine::ContentError& error : report.errors) ADD_FAILURE() << error.Text();
    }

    GameWorld _game;
    std::vector<engine::ContentFile> _content;
    void (*_registerTypes)();
};
