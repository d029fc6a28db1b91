#pragma once
// Checks that content places each class by its registered name: the registry finds the
// name, adds a component of that class, and names it back the same.

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/core/World.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"

struct NamedClass {
    const char* name;
    bool (*is)(const Component& component);
};

template <class T>
NamedClass Named(const char* name) {
    return {name, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }};
}

inline void ExpectEachNamePlacesItsClass(std::initializer_list<NamedClass> classes) {
    engine::World world;
    for (const NamedClass& c : classes) {
        const TypeRegistry::ComponentType* type = TypeRegistry::FindComponent(c.name);
        ASSERT_NE(type, nullptr) << c.name;
        Component& added = type->add(Scene::CreateNode(c.name));
        EXPECT_TRUE(c.is(added)) << c.name;
        EXPECT_EQ(TypeRegistry::NameOf(added), c.name);
    }
}
