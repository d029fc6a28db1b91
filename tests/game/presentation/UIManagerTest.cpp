// The UI layer: panels by kind, the level labels, the fade, and what the two level signals show.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/resources/ResourceStore.h"
#include "game/framework/EventBus.h"
#include "game/framework/LevelState.h"
#include "game/presentation/PresentationTypes.h"
#include "game/presentation/UIManager.h"
#include "platform/Image.h"
#include "platform/PrefsStore.h"
#include "platform/TextLabel.h"
#include "tests/game/presentation/PresentationWorld.h"

namespace {

// A manager with five panels on the canvas, all shown at first. Tests act on the manager or raise
// a level signal, then compare Shown() with a list of five flags in the order of kTypes.
struct PanelScene : PresentationWorld {
    // The order is the key to every list of flags below: the joystick is 0, the win panels are 1
    // and 4, and the panel of kind None is 3. Win stands twice to show that a kind means all its
    // panels, not the first one found.
    static constexpr PanelType kTypes[] = {PanelType::Joystick, PanelType::Win, PanelType::Gameplay,
                                           PanelType::None, PanelType::Win};
    // Made after the base class has begun its world, which CreateNode needs. The reference stays
    // with that world, so a test using this scene must not call Restart().
    UIManager& manager = Scene::CreateNode("UI").AddComponent<UIManager>();

    PanelScene() {
        for (PanelType type : kTypes) {
            SceneNode& node =
                Scene::CreateNode("panel" + std::to_string(manager.panels.size()), &UICanvas().Node());
            manager.panels.push_back({&node, type});
        }
    }
    // One flag for each entry, in order; an entry whose node has been destroyed reads as hidden.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const Panel& panel : manager.panels)
            shown.push_back(panel.panelObject && panel.panelObject->ActiveSelf());
        return shown;
    }
    TextLabel& Label(const char* name) {
        return Scene::CreateNode(name, &UICanvas().Node()).AddComponent<TextLabel>();
    }
};

// The action is a plain function pointer, so the lambdas in the cases capture nothing and work
// only on the manager they are given.
struct PanelCase {
    const char* name;
    void (*act)(UIManager&);
    std::vector<bool> shown;  // every panel starts shown; kinds as in PanelScene::kTypes
};

class Panels : public testing::TestWithParam<PanelCase> {};

TEST_P(Panels, ShowAndHideByKind) {
    PanelScene scene;
    GetParam().act(scene.manager);
    EXPECT_EQ(scene.Shown(), GetParam().shown);
}

// All matches every panel, so hiding the others leaves none to hide. None is a kind like the rest:
// showing it with the others hidden leaves panel 3 visible and not an empty screen.
INSTANTIATE_TEST_SUITE_P(Cases, Panels,
                         testing::Values(PanelCase{"ShowAllKeepsEverything",
                                                   [](UIManager& m) { m.ShowPanel(PanelType::All, false); },
                                                   {true, true, true, true, true}},
                                         PanelCase{"ShowAllHidingOthersHidesNone",
                                                   [](UIManager& m) { m.ShowPanel(PanelType::All, true); },
                                                   {true, true, true, true, true}},
                                         PanelCase{"ShowNoneHidingOthersLeavesOnlyNone",
                                                   [](UIManager& m) { m.ShowPanel(PanelType::None, true); },
                                                   {false, false, false, true, false}},
                                         PanelCase{"ShowWinHidingOthersShowsEveryWinPanel",
                                                   [](UIManager& m) { m.ShowPanel(PanelType::Win, true); },
                                                   {false, true, false, false, true}},
                                         PanelCase{"ShowAKindWithoutHidingLeavesTheRest",
                                                   [](UIManager& m) {
                                                       // Everything is hidden first, because panels start
                                                       // shown and the effect of the next call would not be
                                                       // seen.
                                                       m.HidePanel(PanelType::All);
                                                       m.ShowPanel(PanelType::Win, false);
                                                   },
                                                   {false, true, false, false, true}},
                                         PanelCase{"HideAllHidesEverything",
                                                   [](UIManager& m) { m.HidePanel(PanelType::All); },
                                                   {false, false, false, false, false}},
                                         PanelCase{"HideAKindHidesOnlyThatKind",
                                                   [](UIManager& m) { m.HidePanel(PanelType::Win); },
                                                   {true, false, true, true, false}}),
                         [](const testing::TestParamInfo<PanelCase>& p) {
                             return std::string(p.param.name);
                         });

TEST(UIManager, APanelWhoseNodeIsGoneIsLeftAlone) {
    PanelScene scene;
    // Entry 1, the first win panel, stays in the list with its node gone. The call must pass over
    // it and still reach the second win panel at 4.
    Scene::DestroyImmediate(*scene.manager.panels[1].panelObject);
    scene.manager.ShowPanel(PanelType::Win, true);
    EXPECT_EQ(scene.Shown()[4], true);
    EXPECT_EQ(scene.Shown()[0], false);
}

// The number of completed levels and the three labels it should give; the level's number is one
// more than the preference.
struct LevelTextCase {
    int completed;  // the "Level" preference
    const char* level;
    const char* won;
    const char* failed;
};

class LevelTexts : public testing::TestWithParam<LevelTextCase> {};

TEST_P(LevelTexts, NameTheLevelCountedFromOne) {
    const LevelTextCase& c = GetParam();
    PanelScene scene;
    // Set before the signal, since the labels are filled in when the reset is heard.
    PrefsStore::SetInt(LevelState::PrefsLevelKey, c.completed);
    scene.manager.levelText = &scene.Label("level");
    scene.manager.winLevelText = &scene.Label("won");
    scene.manager.loseLevelText = &scene.Label("failed");
    // This one signal fills all three labels, those of the win and lose panels included.
    EventBus::OnLevelReset.Raise();
    EXPECT_EQ(scene.manager.levelText->Text(), c.level);
    EXPECT_EQ(scene.manager.winLevelText->Text(), c.won);
    EXPECT_EQ(scene.manager.loseLevelText->Text(), c.failed);
}

// The last case is the largest int: adding one gives 2147483648, which no longer fits a 32-bit
// int, so the sum must be made in a wider type.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTexts,
    testing::Values(LevelTextCase{0, "Level 1", "Level 1 Completed", "Level 1 Failed"},
                    LevelTextCase{11, "Level 12", "Level 12 Completed", "Level 12 Failed"},
                    LevelTextCase{std::numeric_limits<int>::max(), "Level 2147483648",
                                  "Level 2147483648 Completed", "Level 2147483648 Failed"}));

TEST(UIManager, LevelSignalsShowTheJoystickOrTheWinPanelsAloneAndSkipMissingLabels) {
    PanelScene scene;
    // The other two labels stay unset, so both signals must pass over them.
    scene.manager.winLevelText = &scene.Label("won");
    PrefsStore::SetInt(LevelState::PrefsLevelKey, 2);
    EventBus::OnLevelReset.Raise();
    EXPECT_EQ(scene.Shown(), (std::vector<bool>{true, false, false, false, false}));
    // The preference is still 2 when the win is raised, so the label names level 3.
    EventBus::OnLevelWin.Raise();
    EXPECT_EQ(scene.Shown(), (std::vector<bool>{false, true, false, false, true}));
    EXPECT_EQ(scene.manager.winLevelText->Text(), "Level 3 Completed") << "the level just won";

    // The win panels are left on the screen. Had the manager heard the reset, the joystick would
    // be shown alone.
    scene.manager.SetEnabled(false);
    EventBus::OnLevelReset.Raise();
    EXPECT_EQ(scene.Shown(), (std::vector<bool>{false, true, false, false, true}))
        << "a disabled manager hears nothing";
}

TEST(UIManager, FadeBlocksTouchesWhileItRunsAndLeavesTheImageActive) {
    PanelScene scene;
    Image& image = Scene::CreateNode("Fade", &scene.UICanvas().Node()).AddComponent<Image>();
    // The image starts transparent, open to touches and inactive, so each state checked below must
    // come from Fade().
    image.SetAlpha(0);
    image.SetRaycastTarget(false);
    image.Node().SetActive(false);
    scene.manager.fadeImage = &image;

    // The node is checked before a frame has run: Fade() activates it at once.
    scene.manager.Fade(FadeType::In, 0.5f, EaseCurve::Linear);
    EXPECT_TRUE(image.Node().ActiveSelf());
    // Fifteen frames are half of the fade, where a linear curve is near 0.5; the wide bounds leave
    // room for a frame more or less.
    scene.Seconds(0.25f);
    EXPECT_TRUE(image.RaycastTarget());
    EXPECT_GT(image.Alpha(), 0.2f);
    EXPECT_LT(image.Alpha(), 0.8f);
    // Now 0.55 seconds in total, just past the end, so the alpha must have landed exactly on 1 and
    // touches must pass again.
    scene.Seconds(0.3f);
    EXPECT_FLOAT_EQ(image.Alpha(), 1);
    EXPECT_FALSE(image.RaycastTarget());

    scene.manager.Fade(FadeType::Out, 0.2f, EaseCurve::Linear);
    scene.Seconds(0.3f);
    EXPECT_FLOAT_EQ(image.Alpha(), 0);
    EXPECT_FALSE(image.RaycastTarget());
    EXPECT_TRUE(image.Node().ActiveSelf()) << "a transparent image stays active";
}

// Content authors the panels as two lists of one length: their nodes and their kinds.
TEST(UIManager, AuthoredPanelsAndLabelsComeFromContent) {
    // The content names its components by type name, so the types must be registered before it is
    // loaded.
    engine::RegisterEngineTypes();
    RegisterPresentationTypes();
    // A bare world, because PanelScene would bring a manager of its own that hears the same
    // signals.
    PresentationWorld world;
    // The manager refers to its panels and label by `id`, and those ids belong to nodes further
    // down in the same text. The two lists pair up by position: "stick" with 5, which is Joystick,
    // and "win" with 3, which is Win.
    const char* json = R"({"nodes": [{"name": "UI",
        "components": [{"type": "UIManager", "fields": {
            "panels": ["stick", "win"], "panelTypes": [5, 3], "winLevelText": "wonLabel"}}],
        "children": [
            {"id": "stick", "name": "JoystickPanel"},
            {"id": "win", "name": "WinPanel", "children": [
                {"name": "WonText", "components": [{"type": "TextLabel", "id": "wonLabel"}]}]}]}]})";
    engine::ResourceStore& store = world.World().Service<engine::ResourceStore>();
    // The text is loaded from memory under a path; the template's name is that path without
    // ".json".
    engine::ContentReport report = engine::ContentLoader(store).Load({{"templates/ui/UI.json", json}});
    for (const engine::ContentError& error : report.errors) ADD_FAILURE() << error.Text();
    SceneNode& ui = Scene::Instantiate(*store.FindTemplate("templates/ui/UI"), &world.UICanvas().Node());
    UIManager& manager = *ui.GetComponent<UIManager>();
    // Stops the test here if the count is wrong, as the lines below index the list.
    ASSERT_EQ(manager.panels.size(), 2u);
    EXPECT_EQ(manager.panels[0].panelType, PanelType::Joystick);
    EXPECT_EQ(manager.panels[1].panelType, PanelType::Win);

    // No frame has run since the template was instantiated, so the manager must already be
    // listening by then.
    EventBus::OnLevelWin.Raise();
    EXPECT_FALSE(manager.panels[0].panelObject->ActiveSelf());
    EXPECT_TRUE(manager.panels[1].panelObject->ActiveSelf());
    // No level was stored in this new data folder, so the count starts at level 1.
    EXPECT_EQ(manager.winLevelText->Text(), "Level 1 Completed");
}

}  // namespace
