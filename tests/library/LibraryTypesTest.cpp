// Content places the library's components and authors its settings record by class name.

#include "library/LibraryTypes.h"

#include "engine/resources/ResourceStore.h"
#include "library/debug/BuildManager.h"
#include "library/debug/DebugManager.h"
#include "library/debug/FPSCounter.h"
#include "library/debug/GUIDebugSettings.h"
#include "library/debug/GUIDebugger.h"
#include "library/input/CanvasReferenceScaler.h"
#include "library/input/InputPanel.h"
#include "library/pooling/PoolingManager.h"
#include "library/scene/DelayedDestroyer.h"
#include "tests/support/ContentNames.h"

namespace {

// Registers twice before checking, so the lookups also prove that a repeated registration neither
// fails nor disturbs the first.
TEST(LibraryTypesTest, EachNamePlacesItsClass) {
    RegisterLibraryTypes();
    RegisterLibraryTypes();  // again: nothing changes
    ExpectEachNamePlacesItsClass({
        Named<PoolingManager>("PoolingManager"),
        Named<DebugManager>("DebugManager"),
        Named<FPSCounter>("FPSCounter"),
        Named<BuildManager>("BuildManager"),
        Named<InputPanel>("InputPanel"),
        Named<CanvasReferenceScaler>("CanvasReferenceScaler"),
        Named<DelayedDestroyer>("DelayedDestroyer"),
    });
    // The watch list reads its settings from the resource store as it is placed.
    {
        // The inner block ends this world, and the store with it, before the settings lookup. The
        // store has to be in the world before add runs, because placing the watch list reads from
        // it.
        engine::World world;
        world.AddSystem<engine::ResourceStore>();
        const TypeRegistry::ComponentType* debugger = TypeRegistry::FindComponent("GUIDebugger");
        ASSERT_NE(debugger, nullptr);
        // add hands back a Component reference, so the cast checks which class was really built,
        // and NameOf checks the way back from object to name.
        Component& added = debugger->add(Scene::CreateNode("watch list"));
        EXPECT_NE(dynamic_cast<GUIDebugger*>(&added), nullptr);
        EXPECT_EQ(TypeRegistry::NameOf(added), "GUIDebugger");
    }
    const TypeRegistry::SettingsType* settings = TypeRegistry::FindSettings("GUIDebugSettings");
    ASSERT_NE(settings, nullptr);
    // The created record is a temporary that lives until the end of this statement, long enough
    // for the cast to look at it.
    EXPECT_NE(dynamic_cast<GUIDebugSettings*>(settings->create().get()), nullptr);
}

}  // namespace
