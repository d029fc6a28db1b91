#pragma once
// The utility library's singleton: the first active T of the scene, or a new one on an
// ordinary node named "T". Duplicates are not looked for.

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
