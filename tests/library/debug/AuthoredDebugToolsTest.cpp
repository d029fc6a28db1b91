// The debug tools as content authors them: the watch list's settings record and a panel
// template wired by ids, through the real content loader.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceStore.h"
#include "engine/world/GameWorld.h"
#include "library/LibraryTypes.h"
#include "library/debug/DebugManager.h"
#include "library/debug/GUIDebugger.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace {

// Loads two authored JSON texts through the real content loader and checks what the debug tools
// make of them. The fixture registers the types, then loads both texts under file paths; the panel
// is later looked up by its path without the extension. One test reads the settings back from the
// watch list. The other instantiates the panel template and works its gizmo toggle and slider, so
// a wrongly wired reference shows as a wrong text or node state.
const char* kSettings = R"({
  "type": "GUIDebugSettings",
  "fields": {
    "guiItemHeight": 50, "guiItemWidth": 180, "fontSize": 28,
    "border.left": 1, "border.right": 1, "border.top": 1, "border.bottom": 1,
    "padding.left": 2, "padding.right": 2, "padding.top": 0, "padding.bottom": 0,
    "margin.left": 6, "margin.right": 6, "margin.top": 3, "margin.bottom": 3,
    "overflow.left": 0, "overflow.right": 0, "overflow.top": 0, "overflow.bottom": 0
  }
})";

// Field values such as "panel" and "slider" refer to the ids of nodes further down in the same
// template. The panel and the marker start inactive, so the test can see them being switched on. A
// gizmosVisibility of 1 is the state that one toggle turns into ON.
const char* kPanel = R"({
  "nodes": [{
    "name": "Debug",
    "components": [{"type": "DebugManager", "fields": {
      "debugPanel": "panel", "lastActionText": "last", "gizmosText": "gizmos", "gizmosVisibility": 1,
      "gizmoObjects": ["marker"], "timeScaleText": "scale", "timeScaleSlider": "slider", "levelNameText": "level"
    }}],
    "children": [
      {"id": "panel", "active": false, "children": [
        {"id": "last", "components": [{"type": "TextLabel"}]},
        {"id": "gizmos", "components": [{"type": "TextLabel"}]},
        {"id": "scale", "components": [{"type": "TextLabel"}]},
        {"id": "level", "components": [{"type": "TextLabel"}]},
        {"id": "slider", "components": [{"type": "Slider", "fields": {"minValue": 0, "maxValue": 4}}]}
      ]},
      {"id": "marker", "active": false}
    ]
  }]
})";

class AuthoredDebugToolsTest : public testing::Test {
protected:
    AuthoredDebugToolsTest() {
        // Both registrations come before the load, because the JSON names its records and
        // components by type.
        engine::RegisterEngineTypes();
        RegisterLibraryTypes();
        // store is declared further down but is already set here: member initialisers run before
        // the constructor body.
        engine::ContentReport report = engine::ContentLoader(store).Load(
            {{"settings/GUIDebugSettings.json", kSettings}, {"templates/DebugPanel.json", kPanel}});
        // ADD_FAILURE does not stop the test, so every load error is listed at once.
        for (const auto& e : report.errors) ADD_FAILURE() << e.Text();
    }

    engine::World world;
    engine::ResourceStore& store = world.AddSystem<engine::ResourceStore>();
};

TEST_F(AuthoredDebugToolsTest, TheWatchListTakesTheAuthoredRecord) {
    GUIDebugger& debugger = GUIDebugger::Instance();
    EXPECT_EQ(debugger.LayoutOptions(), (GUILayoutOptions{50, 180}));
    EXPECT_EQ(debugger.Settings().guiStyle.fontSize, 28);
    // The four numbers follow the record's left, right, top and bottom: margins of 6, 6, 3 and 3.
    EXPECT_EQ(debugger.Settings().guiStyle.margin, (RectOffset{6, 6, 3, 3}));
    EXPECT_EQ(debugger.Settings().guiStyle.padding, (RectOffset{2, 2, 0, 0}));
}

TEST_F(AuthoredDebugToolsTest, TheAuthoredPanelIsWiredToItsOwnNodes) {
    const Template* blueprint = store.FindTemplate("templates/DebugPanel");
    ASSERT_NE(blueprint, nullptr);
    DebugManager* debug = Scene::Instantiate(*blueprint).GetComponent<DebugManager>();
    ASSERT_NE(debug, nullptr);
    debug->ToggleGizmosVisibility();
    // Opening has to come before the slider moves, as it attaches the listener that passes the
    // slider's value on to the time scale.
    debug->OpenDebugMenu();
    EXPECT_TRUE(debug->debugPanel->ActiveSelf());
    EXPECT_TRUE(debug->gizmoObjects.at(0)->ActiveSelf());
    EXPECT_EQ(debug->gizmosText->Text(), "Gizmos\nON");
    // 2.5 lies inside the authored range of 0 to 4, so the slider can take it unchanged.
    debug->timeScaleSlider->SetValue(2.5f);
    EXPECT_EQ(Time::TimeScale(), 2.5f);
    EXPECT_EQ(debug->timeScaleText->Text(), "Current Time Scale : 2.5");
    EXPECT_EQ(debug->lastActionText->Text(), "Last Action\nTime Scale set to : 2.5");
}

}  // namespace
