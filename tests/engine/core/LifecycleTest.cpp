// The lifecycle order of the object model, counted by probes.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "platform/Fields.h"
#include "platform/Scene.h"
#include "tests/support/Probe.h"

namespace {

// Checks which calls components receive, and in what order, while nodes are instantiated,
// activated, disabled, paused and destroyed. Probes write entries such as "a:Created" into a
// journal; each scenario acts on a fresh world, steps its own frames, and one parameterised test
// compares the whole journal with the expected list. A "--" entry parts what an action causes at
// once from what waits for the next step. The single tests at the end cover templates instantiated
// from Started, references remapped in copies, and references to destroyed objects. A journal has
// to be declared before its world, because teardown still writes to it.
constexpr float kFrame = 1.0f / 60.0f;

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct Scenario {
    const char* name;
    // Builds the scene and acts on it; frames are stepped by the action itself.
    std::function<void(engine::World&, Journal&)> act;
    // The complete journal after the action, or after its last clear(). An unexpected extra call
    // fails the test just as a missing one does.
    Journal expected;
};

// GoogleTest finds this by argument lookup and prints the scenario's name on failure instead of
// the bytes of the struct.
void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

class Lifecycle : public testing::TestWithParam<Scenario> {};

TEST_P(Lifecycle, DeliversMomentsInOrder) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    engine::World world;
    GetParam().act(world, journal);
    // Compared while the world is still alive, so the calls of its teardown are not part of any
    // expected list.
    EXPECT_EQ(journal, GetParam().expected);
}

// A template: root with probe "a", child with probe "b" and "c", grandchild with "d".
std::unique_ptr<Template> MakeTree(Journal& j, bool childActive = true) {
    // Building the template writes nothing to the journal; only copies made by Instantiate do.
    // They write to the same journal, since the probe's pointer is carried over.
    auto t = std::make_unique<Template>("tree");
    t->Root().AddComponent<Probe>(&j, "a");
    SceneNode& child = t->Root().CreateChild("child");
    child.AddComponent<Probe>(&j, "b");
    child.AddComponent<Probe>(&j, "c");
    // Turns off the whole branch: "d" below the child is held back too, although the grandchild
    // itself is left active.
    child.SetActive(childActive);
    child.CreateChild("grandchild").AddComponent<Probe>(&j, "d");
    return t;
}

// Meant for copies of MakeTree, whose root has exactly one child.
SceneNode& Child(SceneNode& root) {
    return root.Child(0);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, Lifecycle,
    testing::Values(
        Scenario{"InstantiateActiveTreeVisitsPreOrderThenStartsNextPhase",
                 [](engine::World& w, Journal& j) {
                     auto tree = MakeTree(j);
                     Scene::Instantiate(*tree);
                     // Created and Enabled arrive in pairs inside Instantiate, component by
                     // component, parents before children. Started, EachFrame and LateFrame come
                     // from the step, and each of these passes covers all probes before the next
                     // begins.
                     j.push_back("--");
                     w.Step(kFrame);
                 },
                 {"a:Created",   "a:Enabled",   "b:Created",   "b:Enabled",   "c:Created",   "c:Enabled",
                  "d:Created",   "d:Enabled",   "--",          "a:Started",   "b:Started",   "c:Started",
                  "d:Started",   "a:EachFrame", "b:EachFrame", "c:EachFrame", "d:EachFrame", "a:LateFrame",
                  "b:LateFrame", "c:LateFrame", "d:LateFrame"}},
        Scenario{"InactiveChildWaitsForActivation",
                 [](engine::World& w, Journal& j) {
                     auto tree = MakeTree(j, false);
                     SceneNode& root = Scene::Instantiate(*tree);
                     w.Step(kFrame);
                     // Drops what "a" received on the first frame. It does not start again below,
                     // so only the newly activated probes show Started.
                     j.clear();
                     // Created and Enabled come at once, before the marker, while Started waits
                     // for the step.
                     Child(root).SetActive(true);
                     j.push_back("--");
                     w.Step(kFrame);
                 },
                 {"b:Created", "b:Enabled", "c:Created", "c:Enabled", "d:Created", "d:Enabled", "--",
                  "b:Started", "c:Started", "d:Started", "a:EachFrame", "b:EachFrame", "c:EachFrame",
                  "d:EachFrame", "a:LateFrame", "b:LateFrame", "c:LateFrame", "d:LateFrame"}},
        Scenario{"DeactivateAndReactivateCallsDisabledAndEnabledOnly",
                 [](engine::World& w, Journal& j) {
                     auto tree = MakeTree(j);
                     SceneNode& root = Scene::Instantiate(*tree);
                     w.Step(kFrame);
                     j.clear();
                     // Both calls take effect without a frame between them and reach down to the
                     // grandchild. Created is not repeated when the branch comes back.
                     Child(root).SetActive(false);
                     Child(root).SetActive(true);
                 },
                 {"b:Disabled", "c:Disabled", "d:Disabled", "b:Enabled", "c:Enabled", "d:Enabled"}},
        Scenario{"DisableOneComponentLeavesTheOthers",
                 [](engine::World& w, Journal& j) {
                     auto tree = MakeTree(j);
                     SceneNode& root = Scene::Instantiate(*tree);
                     w.Step(kFrame);
                     j.clear();
                     // Index 0 is "b". Its sibling "c" on the same node and "d" below it keep
                     // getting their frames.
                     Child(root).ComponentAt(0).SetEnabled(false);
                     w.Step(kFrame);
                     Child(root).ComponentAt(0).SetEnabled(true);
                 },
                 {"b:Disabled", "a:EachFrame", "c:EachFrame", "d:EachFrame", "a:LateFrame", "c:LateFrame",
                  "d:LateFrame", "b:Enabled"}},
        Scenario{"DisabledComponentIsCreatedButNotEnabledOrStarted",
                 [](engine::World& w, Journal& j) {
                     auto tree = std::make_unique<Template>("one");
                     // Disabled on the template, and the copy starts out disabled as well.
                     tree->Root().AddComponent<Probe>(&j, "a").SetEnabled(false);
                     SceneNode& root = Scene::Instantiate(*tree);
                     w.Step(kFrame);
                     j.push_back("--");
                     // Enabled follows at once. Started was held back through the earlier frame
                     // and now comes in the next step, before the first EachFrame.
                     root.ComponentAt(0).SetEnabled(true);
                     w.Step(kFrame);
                 },
                 {"a:Created", "--", "a:Enabled", "a:Started", "a:EachFrame", "a:LateFrame"}},
        Scenario{"DestroyMidFrameRemovesAtTheEndOfTheFrame",
                 [](engine::World& w, Journal& j) {
                     auto tree = std::make_unique<Template>("one");
                     tree->Root().AddComponent<Probe>(&j, "a");
                     SceneNode& root = Scene::Instantiate(*tree);
                     w.Step(kFrame);
                     j.clear();
                     // Destroy only marks the node. The next step still gives it EachFrame and
                     // LateFrame, and Disabled and Destroyed follow at its end.
                     Scene::Destroy(root);
                     j.push_back("--");
                     w.Step(kFrame);
                     // A second frame shows that nothing more arrives after Destroyed.
                     w.Step(kFrame);
                 },
                 {"--", "a:EachFrame", "a:LateFrame", "a:Disabled", "a:Destroyed"}},
        Scenario{"DestroyingAnInactiveNeverCreatedTreeCallsNothing",
                 [](engine::World& w, Journal& j) {
                     auto tree = MakeTree(j);
                     // The copy never becomes active, so it never gets Created, and without
                     // Created there is no Destroyed either.
                     tree->Root().SetActive(false);
                     SceneNode& root = Scene::Instantiate(*tree);
                     Scene::Destroy(root);
                     w.Step(kFrame);
                 },
                 {}},
        Scenario{"StartsComeAfterEverythingInstantiatedInTheSameFrame",
                 [](engine::World& w, Journal& j) {
                     Template first("first");
                     first.Root().AddComponent<Probe>(&j, "x");
                     Template second("second");
                     second.Root().AddComponent<Probe>(&j, "y");
                     // Neither call starts anything by itself: both trees are created and enabled
                     // before the first Started of either.
                     Scene::Instantiate(first);
                     Scene::Instantiate(second);
                     w.Step(kFrame);
                 },
                 {"x:Created", "x:Enabled", "y:Created", "y:Enabled", "x:Started", "y:Started", "x:EachFrame",
                  "y:EachFrame", "x:LateFrame", "y:LateFrame"}},
        Scenario{"QuitAndPauseReachLiveComponents",
                 [](engine::World& w, Journal& j) {
                     auto tree = std::make_unique<Template>("one");
                     tree->Root().AddComponent<Probe>(&j, "a");
                     // "b" is disabled and must get none of the three calls, though its node is
                     // active.
                     tree->Root().AddComponent<Probe>(&j, "b").SetEnabled(false);
                     Scene::Instantiate(*tree);
                     j.clear();
                     // No frame has been stepped, so "a" has not had Started yet and is still told
                     // of pause and quit.
                     w.Pause(true);
                     w.Pause(false);
                     w.Quit();
                 },
                 {"a:Paused", "a:Resumed", "a:Quitting"}},
        Scenario{"TeardownDisablesAndDestroysEverything",
                 [](engine::World&, Journal& j) {
                     auto tree = std::make_unique<Template>("one");
                     tree->Root().AddComponent<Probe>(&j, "a");
                     Scene::Instantiate(*tree);
                     j.clear();
                     // Unlike Scene::Destroy, this acts at once: both entries are there without a
                     // step.
                     engine::World::Current().GetScene().DestroyAll();
                 },
                 {"a:Disabled", "a:Destroyed"}}),
    [](const testing::TestParamInfo<Scenario>& p) { return std::string(p.param.name); });

// A component that instantiates a template from its Started, to check the new tree starts
// within the same pass.
class Spawner : public Component {
public:
    // Both pointers are borrowed, so the template and the journal must outlive the moment Started
    // runs.
    Spawner(const Template* blueprint, Journal* j) : _blueprint(blueprint), _journal(j) {}
    void Started() override {
        _journal->push_back("spawn");
        Scene::Instantiate(*_blueprint);
    }

private:
    const Template* _blueprint;
    Journal* _journal;
};

TEST(LifecycleTest, TreeInstantiatedInStartedStartsBeforeTheFirstEachFrame) {
    // Declared before the world so that it is destroyed after it and can take the entries of the
    // teardown.
    Journal j;
    engine::World world;
    Template spawned("spawned");
    spawned.Root().AddComponent<Probe>(&j, "s");
    Scene::CreateNode("spawner").AddComponent<Spawner>(&spawned, &j);
    // A single step is enough: the tree made during the pass of starts gets its own Started in
    // that pass, and so takes part in EachFrame and LateFrame of the same frame.
    world.Step(kFrame);
    EXPECT_EQ(j, (Journal{"spawn", "s:Created", "s:Enabled", "s:Started", "s:EachFrame", "s:LateFrame"}));
}

// One reference points into the template and one at an object in the scene. The first must follow
// the copy, and the second must stay as it is.
TEST(LifecycleTest, InstantiateRemapsReferencesInsideTheTemplate) {
    struct Holder : Component {
        Ref<SceneNode> target;
        Ref<Component> outside;
        void Fields(FieldVisitor& v) override {
            v.Field("target", target);
            v.Field("outside", outside);
        }
    };
    engine::World world;
    SceneNode& sceneNode = Scene::CreateNode("scene");
    Component& sceneComponent = sceneNode.AddComponent<Holder>();
    Template t("t");
    SceneNode& inner = t.Root().CreateChild("inner");
    Holder& h = t.Root().AddComponent<Holder>();
    h.target = &inner;
    h.outside = &sceneComponent;

    SceneNode& copy = Scene::Instantiate(t);
    auto* copied = copy.GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    // The template's inner node is its root's first child, so the copy's reference must lead to
    // the copy's first child.
    EXPECT_EQ(copied->target.Get(), &copy.Child(0));
    EXPECT_EQ(copied->outside.Get(), &sceneComponent);
    EXPECT_EQ(h.target.Get(), &inner) << "the template itself is unchanged";
}

// The reference is declared outside the inner scope so that it outlives the world whose nodes it
// pointed to.
TEST(LifecycleTest, RefsReadMissingAfterDestroyAndAcrossWorlds) {
    Ref<SceneNode> kept;
    {
        engine::World world;
        SceneNode& n = Scene::CreateNode("n");
        kept = &n;
        Scene::Destroy(n);
        EXPECT_TRUE(kept) << "destroy is deferred to the end of the frame";
        world.Step(kFrame);
        EXPECT_FALSE(kept);
        // Pointed at a live node again, which this time goes with its world and not through
        // Destroy.
        kept = &Scene::CreateNode("m");
    }
    engine::World next;
    // The new node may take over the table slot of the old one. The kept reference must not
    // mistake it for its target.
    Scene::CreateNode("other");
    EXPECT_FALSE(kept);
}

}  // namespace
