#pragma once
// The lookups behind the singleton bases' Instance().

#include <string>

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
        cache = found.front();
        if (found.size() > 1) {
            Log::Error("There is more than one " + TypeNameOf<T>() + " in the scene.");
            if (reportNodes) {
                for (T* t : found) {
                    SceneNode& node = t->Node();
                    Log::Error(node.Name());
                    Log::Error(node.Parent() ? node.Parent()->Name() : std::string());
                }
            }
        }
        return *found.front();
    }
    SceneNode& node = Scene::CreateNode(TypeNameOf<T>());
    node.SetHiddenAndUnsaved(true);
    T& created = node.AddComponent<T>();
    cache = &created;
    return created;
}

}  // namespace singleton_lookup
