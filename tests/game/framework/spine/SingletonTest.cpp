// The singleton bases: lookup, duplicates, creation, and the caches across worlds.

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceStore.h"
#include "game/framework/EventBus.h"
#include "game/framework/SceneSingleton.h"
#include "game/framework/SceneSingletonPersistent.h"
#include "game/framework/SceneSingletonSave.h"
#include "game/framework/SettingsAssetSingleton.h"
#include "platform/Fields.h"
#include "platform/NodeSingleton.h"

// Global-namespace types: their names appear in the log lines under test.
class Registry : public SceneSingleton<Registry> {
protected:
    void OnLevelWin() override {}
};

class Saver : public SceneSingletonSave<Saver> {
protected:
    void SaveGame() override {}
    void OnLevelWin() override {}
};

class Tracker : public NodeSingleton<Tracker> {};

class Survivor : public SceneSingletonPersistent<Survivor> {};

class SUnique : public SettingsAssetSingleton<SUnique> {
public:
    void Fields(FieldVisitor&) override {}
};

namespace {

// Gives each test a world with a resource store. The store is added through the world, so world
// must stay declared first: members are initialised in declaration order.
struct World {
    engine::World world;
    engine::ResourceStore& resources = world.AddSystem<engine::ResourceStore>();
};

TEST(SceneSingletonTest, DuplicatesAreReportedOnceAndTheFirstWins) {
    World w;
    Registry& first = Scene::CreateNode("a").AddComponent<Registry>();
    Scene::CreateNode("b").AddComponent<Registry>();
    // Capturing starts after both components are added, so the log holds only what the lookups
    // write.
    engine::LogCapture log;
    EXPECT_EQ(&Registry::Instance(), &first);
    // The second lookup returns the same object and adds no line, which is why the log below holds
    // a single error.
    EXPECT_EQ(&Registry::Instance(), &first);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"There is more than one Registry in the scene."}));
}

TEST(SceneSingletonTest, SaveVariantAlsoNamesEachNodeAndItsParent) {
    World w;
    SceneNode& parent = Scene::CreateNode("parent");
    Scene::CreateNode("a", &parent).AddComponent<Saver>();
    Scene::CreateNode("b").AddComponent<Saver>();
    engine::LogCapture log;
    Saver::Instance();
    // After the summary line come two entries per node, its name and its parent's name. Node b has
    // no parent, so its second entry is an empty string.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"There is more than one Saver in the scene.", "a",
                                                      "parent", "b", ""}));
}

TEST(SceneSingletonTest, NoneFoundCreatesAHiddenUnsavedNodeWithDefaults) {
    World w;
    Registry& made = Registry::Instance();
    EXPECT_TRUE(made.Node().IsHiddenAndUnsaved());
    EXPECT_EQ(&Registry::Instance(), &made);
}

TEST(SceneSingletonTest, InactiveComponentsAreNotFound) {
    World w;
    SceneNode& n = Scene::CreateNode("inactive");
    Registry& hidden = n.AddComponent<Registry>();
    // The component still exists but its node is inactive, so the lookup must return some other
    // object.
    n.SetActive(false);
    EXPECT_NE(&Registry::Instance(), &hidden);
}

TEST(SceneSingletonTest, DestroyedInstanceIsLookedUpAgain) {
    World w;
    Registry& first = Scene::CreateNode("a").AddComponent<Registry>();
    EXPECT_EQ(&Registry::Instance(), &first);
    // The step gives the destruction time to finish before a replacement is added and looked up.
    Scene::Destroy(first.Node());
    w.world.Step(1.0f / 60);
    Registry& second = Scene::CreateNode("b").AddComponent<Registry>();
    EXPECT_EQ(&Registry::Instance(), &second);
}

TEST(SceneSingletonTest, CacheDoesNotReachIntoTheNextWorld) {
    {
        World w;
        // Fills the cache with an instance that ends with this world; if the cache outlived it,
        // the lookup below would not return fresh.
        Registry::Instance();
    }
    World w;
    Registry& fresh = Scene::CreateNode("fresh").AddComponent<Registry>();
    EXPECT_EQ(&Registry::Instance(), &fresh);
}

TEST(NodeSingletonTest, NoneFoundCreatesAnOrdinaryNodeNamedT) {
    World w;
    Tracker& made = Tracker::Instance();
    // The name is the literal letter T, not the class name Tracker.
    EXPECT_EQ(made.Node().Name(), "T");
    EXPECT_FALSE(made.Node().IsHiddenAndUnsaved());
}

TEST(PersistentSingletonTest, FirstSurvivesAndALaterOneDestroysItsNode) {
    World w;
    Survivor& first = Scene::CreateNode("first").AddComponent<Survivor>();
    SceneNode& second = Scene::CreateNode("second");
    second.AddComponent<Survivor>();
    // A Ref can be tested after its node is destroyed, while the plain reference would dangle.
    Ref<SceneNode> secondRef(&second);
    w.world.Step(1.0f / 60);
    // This base returns a pointer from Instance, whereas the other bases here return a reference.
    EXPECT_EQ(Survivor::Instance(), &first);
    EXPECT_TRUE(first.Node().SurvivesSceneLoad());
    EXPECT_FALSE(secondRef);
}

TEST(SettingsAssetSingletonTest, ExactlyOneIsFoundAndKeptLoaded) {
    World w;
    // Ownership moves into the store with the unique_ptr; the returned reference is kept for
    // comparing addresses.
    SUnique& asset = w.resources.Add(std::make_unique<SUnique>(), "settings/Unique");
    EXPECT_EQ(&SUnique::Instance(), &asset);
    EXPECT_TRUE(w.resources.IsKeptLoaded(asset));
}

TEST(SettingsAssetSingletonTest, NoneOrSeveralAreFatalForTheCaller) {
    {
        World w;
        // EXPECT_THROW checks only the type, so the inner handler compares the message and then
        // rethrows for the outer check to see.
        EXPECT_THROW(
            try { SUnique::Instance(); } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "No singleton found");
                throw;
            },
            std::runtime_error);
    }
    // A new world begins with no assets, so the two added here are the only candidates and give
    // the other message.
    World w;
    w.resources.Add(std::make_unique<SUnique>(), "settings/A");
    w.resources.Add(std::make_unique<SUnique>(), "settings/B");
    EXPECT_THROW(
        try { SUnique::Instance(); } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "There is more than one assets");
            throw;
        },
        std::runtime_error);
}

}  // namespace

namespace {

struct Listener {
    int calls = 0;
    void OnReset() { ++calls; }
};

TEST(WorldTeardownTest, SignalsForgetTheListenersOfAnEndedWorld) {
    // The listener lives longer than both worlds, so a connection kept by mistake shows up as a
    // call count rather than as a call on a dead object.
    Listener stale;
    // Declared outside the block so that the end of the connection object cannot be what removes
    // the listener; the end of the world has to do it.
    SignalConnection outlivesTheWorld;
    {
        World w;
        outlivesTheWorld = EventBus::OnLevelReset.Connect(&stale, &Listener::OnReset);
    }
    World w;
    EventBus::OnLevelReset.Raise();
    EXPECT_EQ(stale.calls, 0);
    EXPECT_EQ(EventBus::OnLevelReset.ListenerCount(), 0u);
}

}  // namespace
