// The on-screen level controls and the runtime editor's development controls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/ui/UISystem.h"
#include "game/level/LevelChangeButton.h"
#include "game/level/RuntimeEditor.h"
#include "game/level/RuntimeEditorButton.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "platform/UIRect.h"
#include "tests/game/level/LevelTestWorld.h"
#include "tests/game/level/PlayerFixture.h"

namespace {

// A button on a canvas, as a panel holds it, with the control T on its node.
template <class T>
T& PlaceButton(const char* name) {
    // A test may place several buttons, so the main camera is made only when there is none yet.
    if (!Camera::Main()) {
        SceneNode& cameraNode = Scene::CreateNode("Main Camera");
        cameraNode.SetTag("MainCamera");
        cameraNode.AddComponent<Camera>();
    }
    Canvas& canvas = Scene::CreateNode("Canvas").AddComponent<Canvas>();
    SceneNode& buttonNode = Scene::CreateNode(name, &canvas.Node());
    buttonNode.AddComponent<UIRect>().sizeDelta = {300, 120};
    buttonNode.AddComponent<Image>();
    buttonNode.AddComponent<Button>();
    // The control goes on last because it looks for the node's Button as it is added and logs an
    // error if there is none, as the last test in this file shows.
    return buttonNode.AddComponent<T>();
}

// A finger presses and lifts on the button, as a person or the autopilot does.
void Tap(LevelTestWorld& game, Component& control) {
    engine::UISystem& ui = game.World().Service<engine::UISystem>();
    // The control must have a UIRect on its own node, since the press is aimed at that rect's
    // screen position. Press and release both come before the one step, so the whole tap is
    // handled within it.
    ui.Press(control.Node().GetComponent<UIRect>()->ScreenPosition());
    ui.Release();
    game.Step();
}

// Both cases start with level A playing and the counter at 0. Next moves the counter to 1 and
// leaves B in the scene; Replay keeps the counter at 0 and leaves A.
struct ButtonCase {
    const char* name;
    LevelChange change;
    int levelAfterTap;
    std::vector<std::string> played;
};

class LevelButton : public testing::TestWithParam<ButtonCase> {};

TEST_P(LevelButton, ATapChangesTheLevel) {
    const ButtonCase& c = GetParam();
    LevelTestWorld game;
    game.PlaceManager({&game.Level("A"), &game.Level("B")});
    PlaceButton<LevelChangeButton>("Next").change = c.change;
    // Starts level A before the tap, so that the tap changes a running level.
    game.Step();
    Tap(game, *Scene::FindFirst<LevelChangeButton>());
    EXPECT_EQ(PrefsStore::GetInt(LevelState::PrefsLevelKey), c.levelAfterTap);
    EXPECT_EQ(game.LevelsInScene(), c.played);
    // One start event comes from the first level and one from the level the tap brought in.
    EXPECT_EQ(game.StartEvents(), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelButton,
                         testing::Values(ButtonCase{"Next", LevelChange::Next, 1, {"B"}},
                                         ButtonCase{"Replay", LevelChange::Replay, 0, {"A"}}),
                         [](const testing::TestParamInfo<ButtonCase>& p) {
                             return std::string(p.param.name);
                         });

TEST(RuntimeEditorControls, AddMoneyCreditsTheWalletAndAnnouncesTheTotal) {
    LevelTestWorld game;
    PlayerFixture player;
    player.Place();
    RuntimeEditor& editor = Scene::CreateNode("Editor").AddComponent<RuntimeEditor>();
    struct Listener {
        std::vector<int> totals;
        void OnMoneyUpdate(int total) { totals.push_back(total); }
    } listener;
    // The connection is a named local so that it lasts through both calls. It is declared after
    // the listener and therefore destroyed before it.
    SignalConnection connection = PlayerMoney::OnMoneyUpdate.Connect(&listener, &Listener::OnMoneyUpdate);
    editor.AddMoney(5);
    editor.AddMoney(20);
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 25);
    // The signal carries the new total, not the amount added: 5, then 5 + 20 = 25.
    EXPECT_EQ(listener.totals, (std::vector<int>{5, 25}));
}

TEST(RuntimeEditorControls, DeleteSaveFileLeavesTheRunningStateForTheNextSave) {
    LevelTestWorld game;
    PlayerFixture player;
    game.PlaceManager({&game.Level("A"), &game.Level("B")});
    player.Place();
    RuntimeEditor& editor = Scene::CreateNode("Editor").AddComponent<RuntimeEditor>();
    editor.isSaveActive = true;
    game.Step();
    PlayerMoney::AddMoney(15);
    // Pausing saves because the switch is on, which puts something in the store for the deletion
    // to remove.
    game.World().Pause(true);
    editor.DeleteSaveFile();
    EXPECT_TRUE(SaveStore::Keys().empty());
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 15) << "the wallet keeps its amount";
    game.World().Pause(false);
    // Resuming saves again from the running state, so 15 returns to the emptied store. The default
    // of 0 makes a missing key fail the check.
    EXPECT_EQ(SaveStore::GetInt(PlayerMoney::MoneyString, 0), 15);
}

TEST(RuntimeEditorControls, DevelopmentButtonsAddMoneyAndDeleteTheSaveFile) {
    LevelTestWorld game;
    PlayerFixture player;
    player.Place();
    Scene::CreateNode("Editor").AddComponent<RuntimeEditor>().isSaveActive = true;
    RuntimeEditorButton& add = PlaceButton<RuntimeEditorButton>("AddMoney");
    add.amount = 250;
    game.Step();
    Tap(game, add);
    Tap(game, add);
    // Two taps of 250 each; a tap that counted twice or not at all would give another sum.
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 500);

    game.World().Pause(true);
    // Without this check the store could have been empty all along, and the deletion below would
    // prove nothing.
    ASSERT_FALSE(SaveStore::Keys().empty());
    add.Node().SetActive(false);  // its panel closes
    PlaceButton<RuntimeEditorButton>("DeleteSave").control = RuntimeEditorControl::DeleteSaveFile;
    game.Step();
    // The node of the first button is inactive by now, so the lookup finds the delete button.
    Tap(game, *Scene::FindFirst<RuntimeEditorButton>());
    EXPECT_TRUE(SaveStore::Keys().empty());
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 500) << "the running game keeps its state";
}

TEST(LevelControls, AControlOnANodeWithoutAButtonSaysSo) {
    LevelTestWorld game;
    engine::LogCapture log;
    // Adding the component is enough to log the error, with no step needed, so the capture has to
    // be in place beforehand.
    Scene::CreateNode("Broken").AddComponent<LevelChangeButton>();
    EXPECT_TRUE(
        log.HasError("LevelChangeButton on Broken: the node has no Button, so nothing can be tapped"));
}

}  // namespace
