#pragma once
// A scene singleton that owns saved state. Duplicates are reported with their nodes and parents.

#include "game/framework/SaveObject.h"
#include "game/framework/SingletonLookup.h"
#include "platform/Ref.h"

template <class T>
class SceneSingletonSave : public SaveObject {
public:
    static T& Instance() { return singleton_lookup::FindOrCreateHidden<T>(_instance, true); }

protected:
    virtual void OnLevelWin() = 0;

private:
    static inline Ref<T> _instance;
};
