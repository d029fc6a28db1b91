// The build guard reloads the first scene on F1.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "library/debug/BuildManager.h"
#include "platform/Scene.h"

namespace {

// Checks that F1 builds scene 0 again once per press, however many frames the key stays down. The
// scene builder notes each index and puts a new guard into the rebuilt scene, so the next press
// finds one too. A key change shows its effect at the following Step.
class BuildManagerTest : public testing::Test {
protected:
    BuildManagerTest() {
        world.SetSceneBuilder([this](int index) {
            built.push_back(index);
            Scene::CreateNode("guard").AddComponent<BuildManager>();
        });
        Scene::CreateNode("guard").AddComponent<BuildManager>();
    }

    // Declared before world so that it outlives it: the scene builder held there writes into this
    // list.
    std::vector<int> built;
    engine::World world;
    engine::UISystem& ui = world.AddSystem<engine::UISystem>();
};

TEST_F(BuildManagerTest, F1ReloadsSceneZeroOncePerPress) {
    ui.KeyDown(Key::F1);
    world.Step(1.0f / 60);
    EXPECT_EQ(built, (std::vector{0}));
    world.Step(1.0f / 60);  // still held
    EXPECT_EQ(built, (std::vector{0}));
    ui.KeyUp(Key::F1);
    world.Step(1.0f / 60);
    EXPECT_EQ(built.size(), 1u);
    ui.KeyDown(Key::F1);
    world.Step(1.0f / 60);
    EXPECT_EQ(built, (std::vector{0, 0}));
}

TEST_F(BuildManagerTest, OtherKeysDoNothing) {
    ui.KeyDown(Key::Escape);
    world.Step(1.0f / 60);
    EXPECT_TRUE(built.empty());
}

}  // namespace
