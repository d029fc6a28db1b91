// Content places the colliders and the motor by their class names.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "platform/CharacterMotor.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"

namespace {

template <class T>
bool Is(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
}

TEST(PhysicsContentNames, EachNamePlacesItsClass) {
    engine::RegisterPhysicsTypes();
    struct Case {
        const char* name;
        std::function<bool(const Component&)> is;
    };
    const Case cases[] = {{"BoxCollider", Is<BoxCollider>},
                          {"SphereCollider", Is<SphereCollider>},
                          {"CapsuleCollider", Is<CapsuleCollider>},
                          {"CharacterMotor", Is<CharacterMotor>}};
    engine::World world;
    for (const Case& c : cases) {
        const TypeRegistry::ComponentType* type = TypeRegistry::FindComponent(c.name);
        ASSERT_NE(type, nullptr) << c.name;
        Component& added = type->add(Scene::CreateNode(c.name));
        EXPECT_TRUE(c.is(added)) << c.name;
        EXPECT_EQ(TypeRegistry::NameOf(added), c.name);
    }
}

}  // namespace
