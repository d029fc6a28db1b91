#pragma once
// The scene of the running world: creating, instantiating, destroying and finding.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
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
// Hands each active component that is a `T` to `visit`, in creation order, without making a
// list of them first; a `visit` that returns bool stops the walk by returning true. `visit`
// must not change the scene.
template <class T, class Visit>
void ForEachActive(Visit&& visit) {
    VisitActiveComponents(
        [](Component& c, void* context) {
            auto* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            auto& v = *static_cast<std::remove_reference_t<Visit>*>(context);
            if constexpr (std::is_same_v<std::invoke_result_t<Visit&, T&>, bool>) {
                return v(*t);
            } else {
                v(*t);
                return false;
            }
        },
        &visit);
}
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> out;
    ForEachActive<T>([&out](T& t) { out.push_back(&t); });
    return out;
}
template <class T>
T* FindFirst() {
    T* first = nullptr;
    ForEachActive<T>([&first](T& t) {
        first = &t;
        return true;
    });
    return first;
}
// Active nodes with the tag, in scene order (roots in creation order, each tree in pre-order).
std::vector<SceneNode*> FindNodesWithTag(std::string_view tag);
SceneNode* FindNodeWithTag(std::string_view tag);
// The scene's root nodes, in creation order.
std::vector<SceneNode*> RootNodes();
}  // namespace Scene
