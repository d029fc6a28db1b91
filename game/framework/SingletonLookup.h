#pragma once
// The lookups behind the singleton bases' Instance().

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/TypeName.h"

namespace singleton_lookup {

// The first active T of the scene, or a new one on a hidden, unsaved node.
template <class T>
T& FindOrCreateHidden(Ref<T>& cache, bool reportNodes) {
    if (T* cached = cache.Get()) return *cached;
    std::vector<T*> found = Scene::FindAll<T>();
    if (!found.empty()) {
        T& first = *found.front();
        cache = &first;
        if (found.size() > 1) {
            // The class found, not the one asked for: a lookup through a base (LevelState)
            // names the class the scene actually holds twice.
            Log::Error("There is more than one " + DemangledName(typeid(first)) + " in the scene.");
            if (reportNodes) {
                for (T* t : found) {
                    SceneNode& node = t->Node();
                    Log::Error(node.Name());
                    Log::Error(node.Parent() ? node.Parent()->Name() : std::string());
                }
            }
        }
        return first;
    }
    SceneNode& node = Scene::CreateNode(TypeNameOf<T>());
    node.SetHiddenAndUnsaved(true);
    T& created = node.AddComponent<T>();
    cache = &created;
    return created;
}

}  // namespace singleton_lookup
