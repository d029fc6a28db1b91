#pragma once
// A component that outlives scene changes: the first one made becomes the Instance and its
// node survives scene loads; any later one destroys its own node.

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

template <class T>
class SceneSingletonPersistent : public Component {
public:
    static T* Instance() { return _instance.Get(); }

    void Created() override {
        if (_instance) {
            Scene::Destroy(Node());
            return;
        }
        _instance = static_cast<T*>(this);
        Scene::MarkSurvivesSceneLoad(Node());
    }

private:
    static inline Ref<T> _instance;
};
