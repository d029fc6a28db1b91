// The library's node singleton and the delayed destroyer built on it.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "library/scene/DelayedDestroyer.h"
#include "platform/NodeSingleton.h"
#include "platform/Scene.h"

namespace {

// Tests how a node singleton is found or made, and the delayed destroyer, which is reached in the
// same way. Instance looks for an active component in the current world and makes one on a new
// node if there is none, so a world must exist before it is called. The destroyer holds nodes with
// their times and removes them while the world steps.
class Counter : public NodeSingleton<Counter> {};

TEST(NodeSingletonTest, TakesTheFirstActiveOneOrMakesOneOnANodeNamedT) {
    engine::World world;
    SceneNode& hidden = Scene::CreateNode("hidden");
    hidden.AddComponent<Counter>();
    // This one was made first but is inactive, so the search must pass over it.
    hidden.SetActive(false);
    Counter& first = Scene::CreateNode("first").AddComponent<Counter>();
    Scene::CreateNode("second").AddComponent<Counter>();
    EXPECT_EQ(&Counter::Instance(), &first);

    Scene::DestroyImmediate(first.Node());
    // Once the found instance is destroyed, the next call searches again and takes "second"
    // instead of making a new one or keeping a dead reference.
    EXPECT_EQ(Counter::Instance().Node().Name(), "second");
}

// The inner block ends the first world before the second begins. An instance remembered from the
// first would then point to a destroyed component.
TEST(NodeSingletonTest, EachWorldHasItsOwn) {
    {
        engine::World world;
        EXPECT_EQ(Counter::Instance().Node().Name(), "T");
    }
    engine::World world;
    Counter& made = Counter::Instance();
    // One root node shows that the search made a single node and that the new world started
    // without the old one's.
    EXPECT_EQ(Scene::RootNodes().size(), 1u);
    EXPECT_EQ(&Counter::Instance(), &made);
}

class DelayedDestroyerTest : public testing::Test {
protected:
    // Adding 0.1 repeatedly in float can drift, so the tests keep well away from the due times:
    // they look at 0.5 for releases due at 0.3 and 1.0.
    void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) world.Step(0.1f);
    }
    engine::World world;
    DelayedDestroyer& destroyer = DelayedDestroyer::Instance();
};

TEST_F(DelayedDestroyerTest, DestroysEachNodeWhenItsTimeComes) {
    Ref<SceneNode> soon(Scene::CreateNode("soon")), later(Scene::CreateNode("later"));
    // Queued in the reverse order of their times, so the node that goes first is chosen by time
    // and not by order of calls.
    destroyer.Destroy(*later, 1.0f);
    destroyer.Destroy(*soon, 0.3f);
    StepSeconds(0.5f);
    EXPECT_FALSE(soon);
    EXPECT_TRUE(later);
    StepSeconds(0.6f);
    EXPECT_FALSE(later);
    EXPECT_EQ(destroyer.PendingCount(), 0u);
}

TEST_F(DelayedDestroyerTest, HiddenNodesGoAndNodesDestroyedMeanwhileAreSkipped) {
    SceneNode& parent = Scene::CreateNode("parent");
    Ref<SceneNode> child(Scene::CreateNode("child", &parent));
    SceneNode& gone = Scene::CreateNode("gone");
    destroyer.Destroy(*child, 0.2f);
    destroyer.Destroy(gone, 0.2f);
    // Hiding the parent makes the child inactive in the scene, which must not save it from its
    // time.
    parent.SetActive(false);
    Scene::DestroyImmediate(gone);
    StepSeconds(0.5f);
    EXPECT_FALSE(child);
    // The entry of the node that was already gone is dropped as well, so it doesn't stay pending
    // for ever.
    EXPECT_EQ(destroyer.PendingCount(), 0u);
}

}  // namespace
