// The platform's Scene functions, served by the current world's scene graph.

#include "engine/core/World.h"
#include "platform/Scene.h"

namespace {
// Looked up anew on each call and kept nowhere, so a Scene function acts on whichever world is
// current at that moment.
engine::SceneGraph& Graph() {
    return engine::World::Current().GetScene();
}
}  // namespace

SceneNode& Scene::CreateNode(std::string name, SceneNode* parent) {
    return Graph().CreateNode(std::move(name), parent);
}

SceneNode& Scene::Instantiate(const Template& blueprint, SceneNode* parent) {
    // The two nulls mean that no placement was given: the root copy keeps the local position and
    // rotation of the blueprint's root.
    return Graph().Instantiate(blueprint, parent, nullptr, nullptr);
}

SceneNode& Scene::Instantiate(const Template& blueprint, Vec3 position, Quat rotation, SceneNode* parent) {
    return Graph().Instantiate(blueprint, parent, &position, &rotation);
}

void Scene::Destroy(SceneNode& node) {
    Graph().Destroy(node);
}
void Scene::Destroy(Component& component) {
    Graph().Destroy(component);
}
void Scene::DestroyImmediate(SceneNode& node) {
    Graph().DestroyImmediate(node);
}
void Scene::DestroyImmediate(Component& component) {
    Graph().DestroyImmediate(component);
}

void Scene::MarkSurvivesSceneLoad(SceneNode& node) {
    // SceneGraph::DestroyForSceneLoad looks at roots only, so the mark has to go to the topmost
    // ancestor. The whole tree the node sits in is then kept, not just the node.
    SceneNode* root = &node;
    while (root->Parent()) root = root->Parent();
    Graph().MarkSurvivor(*root);
}

void Scene::LoadScene(int index) {
    Graph().RequestSceneLoad(index);
}

std::vector<Component*> Scene::AllActiveComponents() {
    return Graph().ActiveComponents();
}
// The walk ends as soon as visit returns true; returning false goes on to the next component.
void Scene::VisitActiveComponents(bool (*visit)(Component& component, void* context), void* context) {
    Graph().VisitActiveComponents(visit, context);
}
std::vector<SceneNode*> Scene::FindNodesWithTag(std::string_view tag) {
    return Graph().NodesWithTag(tag);
}

// Gives the node FindNodesWithTag would list first, or null, without building the list.
SceneNode* Scene::FindNodeWithTag(std::string_view tag) {
    return Graph().FirstNodeWithTag(tag);
}

std::vector<SceneNode*> Scene::RootNodes() {
    return Graph().Roots();
}
