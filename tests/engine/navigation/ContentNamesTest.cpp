// Content places the navigation components by their class names.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/navigation/NavigationTypes.h"
#include "platform/Navigation.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"

namespace {

template <class T>
bool Is(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
}

TEST(NavigationContentNames, EachNamePlacesItsClass) {
    engine::RegisterNavigationTypes();
    struct Case {
        const char* name;
        std::function<bool(const Component&)> is;
    };
    const Case cases[] = {{"NavigationAgent", Is<NavigationAgent>},
                          {"DestinationSetter", Is<DestinationSetter>},
                          {"PathGrid", Is<PathGrid>},
                          {"PathGridExclude", Is<PathGridExclude>}};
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
