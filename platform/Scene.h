#pragma once
// The scene of the running world: creating, instantiating, destroying and finding.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/SceneNode.h"
#include "platform/Template.h"

namespace Scene {
// A new node at the scene root (or under `parent`), active.
SceneNode& CreateNode(std::string name = "", SceneNode* parent = nullptr);

// Copies the template into the scene at its own authored placement, under `parent`.
SceneNode& Instantiate(const Template& blueprint, SceneNode* parent = nullptr);
// Copies the template into the scene at a world position and rotation, under `parent`.
SceneNode& Instantiate(const Template& blueprint, Vec3 position, Quat rotation, SceneNode* parent = nullptr);

// Deferred: Disabled and Destroyed run and the object is removed at the end of the frame;
// its routines are stopped and its tweens killed first.
void Destroy(SceneNode& node);
void Destroy(Component& component);
// At once, for the few places that cannot wait for the end of the frame.
void DestroyImmediate(SceneNode& node);
void DestroyImmediate(Component& component);

void MarkSurvivesSceneLoad(SceneNode& node);
// Tears down every node not marked to survive and builds scene `index` anew (0 is the main
// scene); happens at the end of the current frame.
void LoadScene(int index);

// Components on nodes that are active in the hierarchy, in creation order.
std::vector<Component*> AllActiveComponents();
// The same components handed to `visit` one by one until it returns true, without making a
// list of them first. `visit` must not change the scene.
void VisitActiveComponents(bool (*visit)(Component& component, void* context), void* context);
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> out;
    VisitActiveComponents(
        [](Component& c, void* found) {
            if (auto* t = dynamic_cast<T*>(&c)) static_cast<std::vector<T*>*>(found)->push_back(t);
            return false;
        },
        &out);
    return out;
}
template <class T>
T* FindFirst() {
    T* first = nullptr;
    VisitActiveComponents(
        [](Component& c, void* found) {
            *static_cast<T**>(found) = dynamic_cast<T*>(&c);
            return *static_cast<T**>(found) != nullptr;
        },
        &first);
    return first;
}
// Active nodes with the tag, in scene order (roots in creation order, each tree in pre-order).
std::vector<SceneNode*> FindNodesWithTag(std::string_view tag);
SceneNode* FindNodeWithTag(std::string_view tag);
// The scene's root nodes, in creation order.
std::vector<SceneNode*> RootNodes();
}  // namespace Scene
