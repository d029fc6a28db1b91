// The debug panel's operations, as its buttons and slider call them.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PrefsStoreSystem.h"
#include "library/debug/DebugManager.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "tests/support/TempFolder.h"

namespace {

// Calls a DebugManager as the panel's buttons and slider would, then reads back the labels, node
// states, time scale and preferences. The constructor wires the references by hand, with the
// labels and the slider as children of the panel. Opening attaches the slider's listener, and
// closing the panel or destroying the manager detaches it, so slider moves reach the time scale
// only in between. The last-action label serves as a trace of what ran last.
class DebugManagerTest : public testing::Test {
protected:
    DebugManagerTest() {
        debug.debugPanel = &panel;
        debug.lastActionText = &Label("last action");
        debug.gizmosText = &Label("gizmos");
        debug.timeScaleText = &Label("time scale");
        debug.timeScaleSlider = &slider;
        debug.levelNameText = &Label("level");
        for (SceneNode* gizmo : gizmos) debug.gizmoObjects.emplace_back(gizmo);
        panel.SetActive(false);
    }

    TextLabel& Label(const char* name) { return Scene::CreateNode(name, &panel).AddComponent<TextLabel>(); }
    std::string LastAction() const { return debug.lastActionText->Text(); }
    // Compares each gizmo's own flag with the wanted one. With one gizmo on and one off it is
    // false for both arguments, so passing false is not the opposite of passing true. It reads
    // through raw pointers and must not be called once a gizmo has been destroyed.
    bool AllGizmosActive(bool active) const {
        for (SceneNode* gizmo : gizmos)
            if (gizmo->ActiveSelf() != active) return false;
        return true;
    }

    // The order of these members matters: prefs stores into the folder, the slider is created
    // under the panel, and the folder is removed only after the world has gone.
    TempFolder folder;
    engine::World world;
    engine::PrefsStoreSystem& prefs =
        world.AddSystem<engine::PrefsStoreSystem>(engine::DataFolder(folder.Path()));
    SceneNode& panel = Scene::CreateNode("debug panel");
    Slider& slider = Scene::CreateNode("time scale slider", &panel).AddComponent<Slider>();
    std::vector<SceneNode*> gizmos{&Scene::CreateNode("gizmo a"), &Scene::CreateNode("gizmo b")};
    DebugManager& debug = Scene::CreateNode("debug").AddComponent<DebugManager>();
};

TEST_F(DebugManagerTest, OpeningWithGizmosOffHidesThemAndLetsTheSliderDriveTheTimeScale) {
    ASSERT_EQ(debug.gizmosVisibility, DebugState::Off);
    // The fixture does not hide the gizmos itself, so the check below sees the work of opening the
    // panel.
    debug.OpenDebugMenu();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(AllGizmosActive(false));
    EXPECT_TRUE(slider.Interactable());
    EXPECT_EQ(LastAction(), "Last Action\nDebug Panel Opened");

    slider.SetValue(0.5f);
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_EQ(debug.timeScaleText->Text(), "Current Time Scale : 0.5");
    EXPECT_EQ(LastAction(), "Last Action\nTime Scale set to : 0.5");
}

TEST_F(DebugManagerTest, ClosedTheSliderNoLongerDrivesTheTimeScale) {
    debug.OpenDebugMenu();
    debug.OpenDebugMenu();  // twice: still one listener
    EXPECT_EQ(slider.onValueChanged.ListenerCount(), 1u);
    debug.CloseDebugMenu();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(slider.Interactable());
    EXPECT_EQ(slider.onValueChanged.ListenerCount(), 0u);
    EXPECT_EQ(LastAction(), "Last Action\nDebug Panel Closed");
    // With the listener gone, the move to 0.25 changes only the slider, and the time scale stays
    // at its normal 1.
    slider.SetValue(0.25f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(DebugManagerTest, TogglingShowsAndHidesTheGizmosAndTellsTheListeners) {
    std::vector<DebugState> heard;
    debug.onGizmosVisibilityChange.Add([&](DebugState s) { heard.push_back(s); });
    debug.ToggleGizmosVisibility();
    EXPECT_EQ(debug.gizmosVisibility, DebugState::On);
    EXPECT_EQ(debug.gizmosText->Text(), "Gizmos\nON");
    EXPECT_TRUE(AllGizmosActive(true));
    EXPECT_EQ(LastAction(), "Last Action\nToggle Gizmos Visibility to <b>On</b>");

    Scene::DestroyImmediate(*gizmos[0]);  // left in the list: skipped
    // gizmos[0] dangles from here on while the manager's list still has its entry. The toggle must
    // pass over that entry and still reach the second gizmo, so the checks below use gizmos[1]
    // alone.
    debug.ToggleGizmosVisibility();
    EXPECT_EQ(debug.gizmosText->Text(), "Gizmos\nOFF");
    EXPECT_FALSE(gizmos[1]->ActiveSelf());
    EXPECT_EQ(LastAction(), "Last Action\nToggle Gizmos Visibility to <b>Off</b>");
    EXPECT_EQ(heard, (std::vector{DebugState::On, DebugState::Off}));

    // Opening applies the current state again, and with Off it must not bring the gizmos back.
    debug.OpenDebugMenu();
    EXPECT_FALSE(gizmos[1]->ActiveSelf());
}

// The scale and its text are kept apart because only the text is rounded: 0.25 stays 0.25 as a
// scale and reads "0.3".
struct TimeScaleCase {
    float value;
    float scale;
    const char* shown;
};

class DebugManagerTimeScaleTest : public DebugManagerTest,
                                  public testing::WithParamInterface<TimeScaleCase> {};

TEST_P(DebugManagerTimeScaleTest, ShowsTheScaleWithOneDecimal) {
    const TimeScaleCase& c = GetParam();
    // The handler is called directly, so the range of a slider cannot hold back values such as -2
    // or NaN.
    debug.OnTimeScaleValueChanged(c.value);
    EXPECT_EQ(Time::TimeScale(), c.scale);
    EXPECT_EQ(debug.timeScaleText->Text(), std::string("Current Time Scale : ") + c.shown);
    EXPECT_EQ(LastAction(), std::string("Last Action\nTime Scale set to : ") + c.shown);
}

// Negative values and NaN end as scale 0. 0.25 and 1.75 are exact in binary and so true halves;
// they round away from zero to 0.3 and 1.8, where rounding halves to even would give 0.2 for the
// first.
INSTANTIATE_TEST_SUITE_P(Values, DebugManagerTimeScaleTest,
                         testing::Values(TimeScaleCase{-2, 0, "0.0"}, TimeScaleCase{0, 0, "0.0"},
                                         TimeScaleCase{0.25f, 0.25f, "0.3"},
                                         TimeScaleCase{1.75f, 1.75f, "1.8"}, TimeScaleCase{3, 3, "3.0"},
                                         TimeScaleCase{std::numeric_limits<float>::quiet_NaN(), 0, "0.0"}));

TEST_F(DebugManagerTest, ResettingTheTimeScaleWhileOpenGoesThroughTheSlider) {
    debug.OpenDebugMenu();
    slider.SetValue(0.5f);
    ASSERT_EQ(Time::TimeScale(), 0.5f);
    // Moving the slider back to 1 also fires its listener, which reports "set to". The label must
    // end with "reset to", so the reset has to write its own text after that.
    debug.ResetTimeScale();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(slider.Value(), 1.0f);
    EXPECT_EQ(debug.timeScaleText->Text(), "Current Time Scale : 1.0");
    EXPECT_EQ(LastAction(), "Last Action\nTime Scale reset to : 1.0");
}

// Two unrelated keys show that the whole store is emptied. The listener must hear of it exactly
// once.
TEST_F(DebugManagerTest, ResettingSavedDataDeletesEveryPreference) {
    PrefsStore::SetInt("Level", 3);
    PrefsStore::SetInt("Sound", 1);
    int resets = 0;
    debug.onDataReset.Add([&] { ++resets; });
    debug.ResetSavedData();
    EXPECT_FALSE(PrefsStore::HasKey("Level"));
    EXPECT_FALSE(PrefsStore::HasKey("Sound"));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(LastAction(), "Last Action\nReset saved data");
}

TEST_F(DebugManagerTest, ShowsTheLevelName) {
    debug.SetCurrentLevelName("Warehouse 2");
    EXPECT_EQ(debug.levelNameText->Text(), "Warehouse 2");
}

TEST_F(DebugManagerTest, ASliderThatOutlivesThePanelCallsNothingThatIsGone) {
    debug.OpenDebugMenu();
    // This destroys the manager but not the slider, which hangs under the panel. debug is a
    // dangling reference afterwards, so the rest touches only the slider and the time scale.
    Scene::DestroyImmediate(debug.Node());
    EXPECT_EQ(slider.onValueChanged.ListenerCount(), 0u);
    slider.SetValue(0.3f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// None of the references is set, so each call must cope with a null panel, slider or label. The
// state still has to change: one toggle leaves the gizmos On.
TEST(DebugManagerUnwiredTest, EveryReferenceMayBeMissing) {
    engine::World world;
    DebugManager& debug = Scene::CreateNode("debug").AddComponent<DebugManager>();
    debug.OpenDebugMenu();
    debug.ToggleGizmosVisibility();
    debug.OnTimeScaleValueChanged(2);
    // There is no slider to go through, so the reset itself must bring the scale from 2 back to 1.
    debug.ResetTimeScale();
    debug.SetCurrentLevelName("none");
    debug.CloseDebugMenu();
    EXPECT_EQ(debug.gizmosVisibility, DebugState::On);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
