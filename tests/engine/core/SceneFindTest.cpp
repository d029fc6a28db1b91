// Finding a node by tag: the first active node with the tag in scene order (roots in creation
// order, each tree in pre-order), the same node FindNodesWithTag puts first.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "platform/Scene.h"

namespace {

TEST(SceneFind, FirstActiveTaggedNodeInSceneOrder) {
    engine::World world;
    // hidden: an inactive root whose active child carries the tag.
    SceneNode& hidden = Scene::CreateNode("hidden");
    Scene::CreateNode("under hidden", &hidden).SetTag("T");
    hidden.SetActive(false);
    // shown: an inactive child with a tagged grandchild, then a tagged child after it.
    SceneNode& shown = Scene::CreateNode("shown");
    SceneNode& off = Scene::CreateNode("off", &shown);
    Scene::CreateNode("under off", &off).SetTag("T");
    off.SetActive(false);
    SceneNode& second = Scene::CreateNode("second", &shown);
    second.SetTag("T");
    SceneNode& last = Scene::CreateNode("last");
    last.SetTag("T");

    const auto expect = [](const SceneNode* node) {
        EXPECT_EQ(Scene::FindNodeWithTag("T"), node);
        const auto all = Scene::FindNodesWithTag("T");
        EXPECT_EQ(all.empty() ? nullptr : all.front(), node);
    };
    expect(&second);
    second.SetActive(false);
    expect(&last);
    off.SetActive(true);
    expect(&off.Child(0));
    last.SetTag("U");
    EXPECT_EQ(Scene::FindNodeWithTag("U"), &last);
    off.SetActive(false);
    expect(nullptr);
}

}  // namespace
