#pragma once
// The singleton for scene components that the library and the game share: the first active T
// of the scene, or a new one on an ordinary node named "T" (the letter, whatever T is).
// Duplicates are not looked for. Once found, the instance is kept until it is destroyed.
//
//   PoolingManager::Instance().GetObject(crateTemplate);

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

template <class T>
class NodeSingleton : public Component {
public:
    static T& Instance() {
        if (T* cached = instance.Get()) return *cached;
        if (T* found = Scene::FindFirst<T>()) {
            instance = found;
            return *found;
        }
        T& created = Scene::CreateNode("T").AddComponent<T>();
        instance = &created;
        return created;
    }

private:
    static inline Ref<T> instance;
};
