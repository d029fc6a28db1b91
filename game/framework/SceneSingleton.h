#pragma once
// A component of which the scene holds one, reached through Instance(). When none is active a
// hidden, unsaved node with a fresh one is made; when several are, the first wins and the
// duplicates are reported.
//
// `Base` lets a singleton extend a component that lower targets already know: the level
// manager is the framework's LevelState with the level driver on top.

#include <concepts>

#include "game/framework/SingletonLookup.h"
#include "platform/Component.h"
#include "platform/Ref.h"

template <class T, class Base = Component>
requires std::derived_from<Base, Component>
class SceneSingleton : public Base {
public:
    static T& Instance() { return singleton_lookup::FindOrCreateHidden<T>(_instance, false); }

protected:
    virtual void OnLevelWin() = 0;

private:
    static inline Ref<T> _instance;
};
