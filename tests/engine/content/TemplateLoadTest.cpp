// Templates, nested instances with overrides, and the main scene, loaded from JSON and
// instantiated into a real world.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/MainScene.h"
#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "game/framework/SelectGizmos.h"
#include "game/framework/records/SBoxCollectAreaSettings.h"
#include "game/level/LevelManager.h"
#include "game/level/RuntimeEditor.h"
#include "platform/Scene.h"
#include "tests/engine/content/ContentTestSupport.h"

namespace {

// A slot that points at itself, an area of two slots and a centre, and a level that places
// the area and overrides it from outside.
const std::vector<engine::ContentFile>& NestedFiles() {
    // References and override targets are paths of ids, read from the file that writes them. From
    // the level, "right/probe" goes into area1, to its node "right", then to the component "probe"
    // of that slot. The set is built once and shared by the tests, which only read it.
    static const std::vector<engine::ContentFile> files = {
        {"templates/Slot.json", R"({"nodes": [{
            "id": "slot", "name": "Slot",
            "components": [{"type": "LinkProbe", "id": "probe", "fields": {"node": "slot", "count": 1}}]}]})"},
        {"templates/Area.json", R"({"nodes": [{
            "id": "area", "name": "Area",
            "components": [{"type": "LinkProbe", "fields": {
                "peer": "left/probe", "node": "centre", "nodes": ["left", "right", "centre"]}}],
            "children": [
                {"id": "centre"},
                {"instance": "templates/Slot", "id": "left", "position": [-1, 0, 0]},
                {"instance": "templates/Slot", "id": "right", "name": "RightSlot", "position": [1, 0, 0],
                 "overrides": [{"target": "probe", "fields": {"count": 5}}]}]}]})"},
        {"levels/Level.json", R"({"nodes": [{
            "children": [
                {"instance": "templates/Area", "id": "area1", "position": [10, 0, 0],
                 "overrides": [
                    {"target": "right/probe", "fields": {"count": 9, "node": "truck"}},
                    {"target": "left", "position": [-2, 0, 0], "rotation": [0, 90, 0]},
                    {"target": "left/probe", "enabled": false},
                    {"target": "right", "component": "LinkProbe", "fields": {"offset": [1, 2, 3]}}],
                 "children": [{"id": "extra"}],
                 "components": [{"type": "SelectGizmos", "fields": {"radius": 3}}]},
                {"id": "truck", "tag": "Truck"}]}]})"},
    };
    return files;
}

// A component counts as being where its node is, and the root counts as inside itself. Null fails
// both casts and gives false, so an unresolved reference never passes as inside.
bool IsInside(const Object* object, const SceneNode& root) {
    const auto* node = dynamic_cast<const SceneNode*>(object);
    if (const auto* component = dynamic_cast<const Component*>(object)) node = &component->Node();
    return node && (node == &root || node->IsDescendantOf(root));
}

// Follows values through three layers: Slot, the Area that places two slots, and the Level that
// places the area. Outer overrides must win, untouched values must stay, and every reference must
// lead to a node or component of the new copy.
TEST(NestedTemplates, InstantiateWithOverridesAndEveryReferenceInTheCopy) {
    engine::World world;
    auto& store = world.AddSystem<engine::ResourceStore>();
    engine::ContentReport report = LoadFiles(store, NestedFiles());
    ASSERT_TRUE(report.Ok()) << testing::PrintToString(ErrorTexts(report));
    const Template* level = store.FindTemplate("levels/Level");
    ASSERT_NE(level, nullptr);

    SceneNode& copy = Scene::Instantiate(*level);
    // The level's root has neither name nor id, so it is named after the last part of the
    // template's path.
    EXPECT_EQ(copy.Name(), "Level");
    SceneNode* area = FindNode(copy, "Area");
    // Finds the left slot only because the right one was renamed to "RightSlot"; with equal names,
    // the pre-order search would return whichever comes first.
    SceneNode* left = FindNode(copy, "Slot");
    SceneNode* right = FindNode(copy, "RightSlot");
    // This node is authored with an id and no name, and the id serves as its name. The same goes
    // for "truck" and "extra".
    SceneNode* centre = FindNode(copy, "centre");
    SceneNode* truck = FindNode(copy, "truck");
    ASSERT_TRUE(area && left && right && centre && truck && FindNode(copy, "extra"));
    EXPECT_EQ(area->LocalPosition(), Vec3(10, 0, 0));
    // The area places the left slot at -1 and the level's override moves it to -2. The right slot
    // has no such override and keeps the area's 1.
    EXPECT_EQ(left->LocalPosition(), Vec3(-2, 0, 0));
    // Compares the angle between the rotations with a tolerance, since a quaternion made from
    // Euler angles is subject to rounding.
    EXPECT_NEAR(Quat::Angle(left->LocalRotation(), Quat::Euler({0, 90, 0})), 0.0f, 1e-3f);
    EXPECT_EQ(right->LocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(truck->Tag(), "Truck");
    // Components listed on an instance are added to the root of that instance, next to those from
    // its own template.
    ASSERT_NE(area->GetComponent<SelectGizmos>(), nullptr);
    EXPECT_EQ(area->GetComponent<SelectGizmos>()->radius, 3.0f);

    auto* areaProbe = area->GetComponent<LinkProbe>();
    auto* leftProbe = left->GetComponent<LinkProbe>();
    auto* rightProbe = right->GetComponent<LinkProbe>();
    ASSERT_TRUE(areaProbe && leftProbe && rightProbe);
    EXPECT_EQ(leftProbe->count, 1);
    // The count is 1 in Slot, 5 in Area's override and 9 in the level's.
    EXPECT_EQ(rightProbe->count, 9) << "the level's override comes after the area's";
    // Slot's reference to its own root must follow the copy: it leads to this left slot, not to
    // the template's node.
    EXPECT_EQ(leftProbe->node.Get(), left);
    // "truck" is an id of the level, while the field belongs to a slot two templates down. An
    // override's references are therefore looked up where the override is written.
    EXPECT_EQ(rightProbe->node.Get(), truck);
    EXPECT_EQ(areaProbe->peer.Get(), leftProbe);
    EXPECT_EQ(areaProbe->node.Get(), centre);
    ASSERT_EQ(areaProbe->nodes.size(), 3u);
    EXPECT_EQ(areaProbe->nodes[0].Get(), left);
    EXPECT_EQ(areaProbe->nodes[1].Get(), right);
    EXPECT_EQ(areaProbe->nodes[2].Get(), centre);
    EXPECT_TRUE(IsInside(rightProbe->node.Get(), copy));
    EXPECT_TRUE(IsInside(areaProbe->peer.Get(), copy));
    // The override names the left probe only, so the right one, made from the same Slot template,
    // stays enabled.
    EXPECT_FALSE(leftProbe->IsEnabled());
    EXPECT_TRUE(rightProbe->IsEnabled());
    // This override reaches the component by node and type name instead of by its id. It sets the
    // offset alone, and the count of 9 from the earlier override on the same probe stands.
    EXPECT_EQ(rightProbe->offset, Vec3(1, 2, 3));
}

// Were references not remapped for each copy, both peers would be the same probe, inside the
// template or inside one of the copies.
TEST(NestedTemplates, TwoInstancesOfOneTemplateAreIndependentCopies) {
    engine::World world;
    auto& store = world.AddSystem<engine::ResourceStore>();
    ASSERT_TRUE(LoadFiles(store, NestedFiles()).Ok());
    const Template& area = *store.FindTemplate("templates/Area");
    SceneNode& first = Scene::Instantiate(area);
    SceneNode& second = Scene::Instantiate(area);
    auto* firstProbe = first.GetComponent<LinkProbe>();
    auto* secondProbe = second.GetComponent<LinkProbe>();
    ASSERT_TRUE(firstProbe && secondProbe);
    EXPECT_TRUE(IsInside(firstProbe->peer.Get(), first));
    EXPECT_TRUE(IsInside(secondProbe->peer.Get(), second));
    EXPECT_NE(firstProbe->peer.Get(), secondProbe->peer.Get());
}

// The references form cycles: Box spawns itself and lists Crate, and Crate is an instance of Box.
// No order of the files puts every target before its user, so loading must cope with names that
// come later.
TEST(ContentOrder, ReferencesResolveWhateverTheOrderOfTheFiles) {
    const std::vector<engine::ContentFile> files = {
        {"settings/BoxArea.json",
         R"({"type": "SBoxCollectAreaSettings", "fields": {"BoxTemplate": "templates/Box"}})"},
        {"templates/Box.json", R"({"nodes": [{"components": [{"type": "LinkProbe", "fields": {
            "spawn": "templates/Box", "spawns": ["templates/Crate", "templates/Box"]}}]}]})"},
        {"templates/Crate.json", R"({"nodes": [{"instance": "templates/Box"}]})"},
    };
    for (bool reversed : {false, true}) {
        // Each pass gets its own world and store, so the second order cannot resolve against
        // assets left by the first.
        engine::World world;
        auto& store = world.AddSystem<engine::ResourceStore>();
        std::vector<engine::ContentFile> ordered = files;
        if (reversed) std::reverse(ordered.begin(), ordered.end());
        engine::ContentReport report = LoadFiles(store, ordered);
        ASSERT_TRUE(report.Ok()) << testing::PrintToString(ErrorTexts(report));
        const Template* box = store.FindTemplate("templates/Box");
        const auto* settings =
            dynamic_cast<const SBoxCollectAreaSettings*>(store.FindSettings("settings/BoxArea"));
        ASSERT_TRUE(box && settings);
        EXPECT_EQ(settings->BoxTemplate(), box);
        const auto* probe = box->Root().GetComponent<LinkProbe>();
        ASSERT_NE(probe, nullptr);
        // References to templates stay on the stored asset, even when a template refers to itself;
        // they are not remapped the way node references are in an instance.
        EXPECT_EQ(probe->spawn.Get(), box);
        ASSERT_EQ(probe->spawns.size(), 2u);
        EXPECT_EQ(probe->spawns[0].Get(), store.FindTemplate("templates/Crate"));
        // Crate gives its root no name, so the root keeps the one it has from Box, which in turn
        // comes from Box's path.
        EXPECT_EQ(store.FindTemplate("templates/Crate")->Root().Name(), "Box");
    }
}

TEST(MainScene, BuildsTheSceneNodesAsRootsWithReferencesBetweenThem) {
    const std::vector<engine::ContentFile> files = {
        {"levels/A.json", R"({"nodes": [{}]})"},
        {"levels/B.json", R"({"nodes": [{}]})"},
        {"scene.json", R"({"nodes": [
            {"id": "managers", "name": "Managers", "components": [
                {"type": "LevelManager", "fields": {"levels": ["levels/A", "levels/B"], "savePlayerProgress": true}},
                {"type": "RuntimeEditor", "fields": {"isSaveActive": true}}]},
            {"name": "Holder", "position": [0, 2, 0],
             "components": [{"type": "LinkProbe", "fields": {"node": "managers"}}]}]})"},
    };
    engine::World world;
    auto& store = world.AddSystem<engine::ResourceStore>();
    ASSERT_TRUE(LoadFiles(store, files).Ok());
    // The builder has to be set before BuildScene, which calls on it to make the scene from the
    // loaded scene.json.
    world.SetSceneBuilder(engine::BuildMainScene);
    world.BuildScene(0);

    std::vector<SceneNode*> roots = Scene::RootNodes();
    // Each entry of the scene's "nodes" becomes a root of its own, in file order, with no common
    // parent above them. The checks below rely on that order.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->Name(), "Managers");
    EXPECT_EQ(roots[1]->Name(), "Holder");
    EXPECT_EQ(roots[1]->Position(), Vec3(0, 2, 0));
    // "managers" is the id of another root, so references must resolve across the whole scene and
    // not just within one root's tree.
    EXPECT_EQ(roots[1]->GetComponent<LinkProbe>()->node.Get(), roots[0]);
    EXPECT_TRUE(RuntimeEditor::Instance().isSaveActive);
    const LevelManager& manager = LevelManager::Instance();
    // The singleton has to be the component built from the scene, not a separate default object.
    EXPECT_EQ(&manager.Node(), roots[0]);
    ASSERT_EQ(manager.levels.size(), 2u);
    EXPECT_EQ(manager.levels[1].Get(), store.FindTemplate("levels/B"));
    EXPECT_TRUE(manager.savePlayerProgress);
}

TEST(MainScene, WithoutALoadedSceneTheBuilderSaysSo) {
    engine::World world;
    world.AddSystem<engine::ResourceStore>();
    // Capturing starts before either build, so that both messages are caught.
    engine::LogCapture log;
    world.SetSceneBuilder(engine::BuildMainScene);
    world.BuildScene(0);
    // Asks for a scene number that does not exist, which is reported differently from scene 0 not
    // being loaded.
    world.BuildScene(3);
    EXPECT_TRUE(Scene::RootNodes().empty());
    // Compares the whole list, so the order of the two messages matters and an additional error
    // would fail the test.
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"the main scene is not loaded; see the errors of scene.json",
                                        "there is no scene 3; the content has the main scene (0) only"}));
}

}  // namespace
