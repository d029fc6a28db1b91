// A won level: the save store cleared in one commit, the player's records kept when asked, and
// nothing of the won level saved until the next level is set up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/store/AtomicFile.h"
#include "game/framework/EventBus.h"
#include "game/framework/SaveObject.h"
#include "game/level/LevelManager.h"
#include "game/level/RuntimeEditor.h"
#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "tests/game/level/LevelTestWorld.h"
#include "tests/game/level/PlayerFixture.h"

// A save object of the level, as a zone is: it saves what it holds under its own key.
class LevelSaver : public SaveObject {
public:
    int price = 40;

protected:
    void SaveGame() override { SaveStore::SetInt("zone", price); }
};

namespace {

using Keys = std::vector<std::string>;

struct WinWorld {
    LevelTestWorld game;
    PlayerFixture player;
    LevelManager* manager = nullptr;

    explicit WinWorld(bool savePlayerProgress) {
        Template& a = game.Level("A");
        a.Root().AddComponent<LevelSaver>();
        manager = &game.PlaceManager({&a, &game.Level("B")}, savePlayerProgress);
        Scene::CreateNode("Editor").AddComponent<RuntimeEditor>().isSaveActive = true;
        player.Place();
        game.Step();
    }
};

struct WinCase {
    const char* name;
    bool savePlayerProgress;
    Keys kept;
    int commits;  // of the win itself
};

class WinClears : public testing::TestWithParam<WinCase> {};

TEST_P(WinClears, TheSaveStoreInOneCommitKeepingThePlayersRecordsWhenAsked) {
    const WinCase& c = GetParam();
    WinWorld w(c.savePlayerProgress);
    w.game.World().Pause(true);  // the level as played so far is on disk
    ASSERT_EQ(SaveStore::Keys(), (Keys{"MoneyKey", "PlayerMove", "PlayerStack", "zone"}));
    w.player.mover->PlayerMovementSettingsInstance()->IncreasePlayerSpeed(0.25f);
    const std::uint64_t before = w.game.Save().Commits();

    EventBus::OnLevelWin.Raise();
    EXPECT_EQ(SaveStore::Keys(), c.kept);
    EXPECT_EQ(w.game.Save().Commits() - before, static_cast<std::uint64_t>(c.commits));

    w.game.Restart();
    EXPECT_EQ(SaveStore::Keys(), c.kept) << "what the disk holds";
    SPlayerMovementSettings loaded;
    if (SaveStore::LoadRecord("PlayerMove", loaded)) {
        EXPECT_FLOAT_EQ(loaded.MoveSpeed(), 1.25f) << "the upgraded runtime record, not the authored one";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WinClears,
                         testing::Values(WinCase{"Forgotten", false, {}, 0},
                                         WinCase{"Kept", true, {"PlayerMove", "PlayerStack"}, 1}),
                         [](const testing::TestParamInfo<WinCase>& p) { return std::string(p.param.name); });

TEST(LevelWin, AWinWhoseCommitFailsStillNeverLeavesTheWonLevelsSave) {
    WinWorld w(true);
    w.game.World().Pause(true);
    w.game.Save().File().FailNextWriteAt(engine::AtomicFile::Stage::Replace);
    EventBus::OnLevelWin.Raise();
    w.game.Restart();
    EXPECT_EQ(SaveStore::Keys(), Keys{}) << "the won level is gone even though its successor is not written";
}

TEST(LevelWin, OnTheWinScreenOnlyWhatOutlivesTheLevelIsSaved) {
    WinWorld w(false);
    PlayerMoney::AddMoney(30);
    EventBus::OnLevelWin.Raise();
    ASSERT_EQ(SaveStore::Keys(), Keys{});
    w.game.World().Pause(true);
    w.game.World().Pause(false);
    EXPECT_EQ(SaveStore::Keys(), (Keys{"MoneyKey", "PlayerMove", "PlayerStack"}));
    EXPECT_EQ(SaveStore::GetInt("MoneyKey", 0), 30);

    w.manager->ReplayLevel();
    w.game.Step();
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 30) << "the next level loads what the win screen saved";
    w.game.World().Quit();
    EXPECT_EQ(SaveStore::GetInt("zone", 0), 40) << "the new level saves again";
}

TEST(LevelWin, KeepsBothOfThePlayersRecordsOrNeither) {
    LevelTestWorld game;
    PlayerFixture player;
    LevelManager& manager = game.PlaceManager({&game.Level("A"), &game.Level("B")}, true);
    player.Place();
    Scene::DestroyImmediate(*player.orderer);
    game.Step();
    SaveStore::SetInt("zone", 40);
    engine::LogCapture log;
    EventBus::OnLevelWin.Raise();
    EXPECT_EQ(SaveStore::Keys(), Keys{}) << "the movement record alone is not kept";
    EXPECT_TRUE(log.HasError(
        "LevelManager: savePlayerProgress is set, but the scene has no player with both its movement and its stack record"));
    EXPECT_EQ(manager.GetCurrentLevelObject()->Name(), "A");
}

// A level starts, is won, and the player moves on or plays it again.
TEST(LevelScenario, StartWinNextAndReplay) {
    WinWorld w(true);
    int resets = 0;
    struct Counter {
        int* resets;
        void OnLevelReset() { ++*resets; }
    } counter{&resets};
    SignalConnection connection = EventBus::OnLevelReset.Connect(&counter, &Counter::OnLevelReset);

    EXPECT_EQ(w.game.StartEvents(), 1);
    EXPECT_EQ(w.game.LevelsInScene(), Keys{"A"});
    w.game.World().Pause(true);
    EventBus::OnLevelWin.Raise();
    EXPECT_EQ(SaveStore::Keys(), (Keys{"PlayerMove", "PlayerStack"}));
    EXPECT_EQ(PrefsStore::GetInt(LevelState::PrefsLevelKey), 0) << "the win itself does not advance";

    w.manager->NextLevel();
    w.game.Step();
    EXPECT_EQ(PrefsStore::GetInt(LevelState::PrefsLevelKey), 1);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(w.game.LevelsInScene(), Keys{"B"});
    EXPECT_EQ(w.game.StartEvents(), 2);

    w.manager->ReplayLevel();
    w.game.Step();
    EXPECT_EQ(PrefsStore::GetInt(LevelState::PrefsLevelKey), 1);
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(w.game.LevelsInScene(), Keys{"B"});
    EXPECT_EQ(w.game.StartEvents(), 3);
}

}  // namespace
