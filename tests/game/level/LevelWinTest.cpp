// A won level: the save store cleared in one commit, the player's records kept when asked, and
// nothing of the won level saved until the next level is set up; the win itself is never lost,
// whenever the game is quit or killed between the win and the next level's start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/resources/ResourceStore.h"
#include "engine/store/AtomicFile.h"
#include "game/economy/money/MoneyModel.h"
#include "game/economy/zones/LevelZone.h"
#include "game/framework/EventBus.h"
#include "game/framework/SaveObject.h"
#include "game/level/LevelManager.h"
#include "game/level/RuntimeEditor.h"
#include "platform/Physics.h"
#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "tests/game/level/LevelTestWorld.h"
#include "tests/game/level/PlayerFixture.h"
#include "tests/support/FieldLister.h"

// A save object of the level, as a zone is: it saves what it holds under its own key.
class LevelSaver : public SaveObject {
public:
    int price = 40;

protected:
    void SaveGame() override { SaveStore::SetInt("zone", price); }
};

// The level zone as content authors it, priced in code.
class PricedLevelZone final : public LevelZone {
public:
    explicit PricedLevelZone(int price) { unlockMoney = price; }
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

TEST(LevelWin, OnTheWinScreenNothingIsSavedUntilTheNextLevel) {
    WinWorld w(false);
    PlayerMoney::AddMoney(30);
    EventBus::OnLevelWin.Raise();
    ASSERT_EQ(SaveStore::Keys(), Keys{});
    w.game.World().Pause(true);
    w.game.World().Pause(false);
    EXPECT_EQ(SaveStore::Keys(), Keys{}) << "not the wallet, and not the player's records the win let go";

    w.manager->ReplayLevel();
    w.game.Step();
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 0) << "the win cleared the wallet";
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

// Where A's level zone stands: in play from the start, or in a wing that opens while A is played
// (as a paid unlock zone opens it) and is closed again at every start, since the win clears the
// save of what opened it.
enum class Finish { InPlay, InAWing };
const char* Named(Finish finish) {
    return finish == Finish::InPlay ? "FinishInPlay" : "FinishInAWing";
}
void PrintTo(Finish finish, std::ostream* os) {
    *os << Named(finish);
}

// Two levels: A with a level zone priced 20 (notes of 10) that the character pays from its
// wallet, then B. Made again at every start, as the game makes its scene.
class PaidWinYard {
public:
    explicit PaidWinYard(Finish finish = Finish::InPlay) : _finish(finish) { Build(); }
    PaidWinYard(const PaidWinYard&) = delete;
    PaidWinYard& operator=(const PaidWinYard&) = delete;

    LevelTestWorld game;
    PlayerFixture player;
    LevelManager* manager = nullptr;
    // Wins raised since the last start.
    int wins = 0;

    void CrashAndRestart() {
        game.CrashAndRestart();
        Build();
    }
    void Restart() {
        game.World().Quit();
        game.Restart();
        Build();
    }
    // The character, with `wallet`, walks into A's level zone.
    void WalkIntoTheZone(int wallet) {
        if (SceneNode* wing = manager->GetCurrentLevelObject()->FindChild("Wing")) wing->SetActive(true);
        PlayerMoney::AddMoney(wallet - PlayerMoney::CurrentMoney());
        player.mover->Node().SetPosition(kZoneAt);
    }
    std::vector<std::string> Played() const { return game.LevelsInScene(); }

private:
    static constexpr Vec3 kZoneAt{5, 0, 0};

    void Build() {
        wins = 0;
        auto money = std::make_unique<SMoneySettings>();
        Author(*money, "MoneyValue", 10);
        Author(*money, "MoneyTransferInterval", 0.1f);
        Author(*money, "MoneyTransferSpeedFactor", 1.0f);
        Author(*money, "MoneyTransferDuration", 0.2f);
        Author(*money, "MoneyDestroyDuration", 0.1f);
        game.World().Service<engine::ResourceStore>().Add(std::move(money), "settings/Money");
        _model = std::make_unique<Template>("templates/MoneyModel");
        _model->Root().AddComponent<MoneyModel>();

        Template& a = game.Level("A");
        SceneNode* parent = &a.Root();
        if (_finish == Finish::InAWing) {
            parent = &a.Root().CreateChild("Wing");
            parent->SetActive(false);
        }
        SceneNode& zoneNode = parent->CreateChild("LevelZone");
        zoneNode.SetPosition(kZoneAt);
        zoneNode.AddComponent<BoxCollider>().isTrigger = true;
        PricedLevelZone& zone = zoneNode.AddComponent<PricedLevelZone>(20);
        zone.saveId = "zoneA";
        zone.moneyModel = _model.get();
        manager = &game.PlaceManager({&a, &game.Level("B")}, true);
        Scene::CreateNode("Editor").AddComponent<RuntimeEditor>().isSaveActive = true;
        player.Place();
        player.mover->Node().AddComponent<CapsuleCollider>();
        _winConnection = EventBus::OnLevelWin.Connect(this, &PaidWinYard::OnLevelWin);
        game.Step();
        player.mover->Node().SetPosition({0, 0, -30});
    }
    void OnLevelWin() { ++wins; }

    Finish _finish;
    std::unique_ptr<Template> _model;
    SignalConnection _winConnection;
};

// The play from the character stepping into the level zone to the next level's first frames:
// the win, a while on the win screen with a pause and a resume, then "next level".
struct WinPlay {
    static constexpr int kPauseAt = 40;
    static constexpr int kNextAt = 60;
    static constexpr int kFrames = 80;

    // Plays frame `frame`; the pause and resume after frame kPauseAt save of their own.
    static void Frame(PaidWinYard& yard, int frame, bool pauseOnTheWinScreen = true) {
        if (frame == 0) yard.WalkIntoTheZone(50);
        if (frame == kNextAt) yard.manager->NextLevel();
        yard.game.Step();
        if (frame != kPauseAt || !pauseOnTheWinScreen) return;
        yard.game.World().Pause(true);
        yard.game.World().Pause(false);
    }
};

// After a restart the game is where the win left it: the won level with the win raised again
// (the win panel), or the next level. Never the won level to be played again from its start.
::testing::AssertionResult InTheWonState(PaidWinYard& yard) {
    yard.game.Step(3);
    const std::vector<std::string> played = yard.Played();
    const int completed = PrefsStore::GetInt(LevelState::PrefsLevelKey, 0);
    if (played == Keys{"A"} && completed == 0 && yard.wins >= 1)
        return ::testing::AssertionSuccess() << "won A";
    if (played == Keys{"B"} && completed == 1) return ::testing::AssertionSuccess() << "playing B";
    return ::testing::AssertionFailure() << "playing " << testing::PrintToString(played) << " with \"Level\" "
                                         << completed << " and " << yard.wins << " wins since the start";
}

TEST(LevelWin, AKillAtAnyMomentFromTheWinToTheNextLevelsStartRelaunchesIntoTheWin) {
    int wonAt = -1;
    {
        PaidWinYard whole;
        for (int frame = 0; frame < WinPlay::kFrames; ++frame) {
            WinPlay::Frame(whole, frame);
            if (wonAt < 0 && whole.wins == 1) wonAt = frame;
        }
        ASSERT_GE(wonAt, 0);
        ASSERT_LT(wonAt, WinPlay::kPauseAt) << "the win comes before the pause";
        ASSERT_EQ(whole.Played(), Keys{"B"});
    }
    for (int killedAt = wonAt; killedAt < WinPlay::kFrames; ++killedAt) {
        for (bool rightAfterThePause : {false, true}) {
            if (rightAfterThePause && killedAt != WinPlay::kPauseAt) continue;
            SCOPED_TRACE("killed after frame " + std::to_string(killedAt) +
                         (rightAfterThePause ? ", its pause" : ""));
            PaidWinYard yard;
            for (int frame = 0; frame <= killedAt; ++frame)
                WinPlay::Frame(yard, frame, frame < killedAt || rightAfterThePause);
            yard.CrashAndRestart();
            ASSERT_TRUE(InTheWonState(yard));
        }
    }
}

// The win cleared the wallet: the level after it starts with none, whether or not the game was
// paused (and so saved) on the win screen.
TEST(LevelWin, TheNextLevelStartsWithAnEmptyWalletWhetherOrNotTheWinScreenWasPaused) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused on the win screen" : "not paused");
        PaidWinYard yard;
        for (int frame = 0; frame < WinPlay::kFrames; ++frame) WinPlay::Frame(yard, frame, paused);
        ASSERT_EQ(yard.Played(), Keys{"B"});
        EXPECT_EQ(PlayerMoney::CurrentMoney(), 0);
    }
}

// Quitting on the win screen, the game comes back to it, and "next level" goes on from there,
// wherever the finish stood.
class QuitOnTheWinScreen : public testing::TestWithParam<Finish> {};

TEST_P(QuitOnTheWinScreen, ComesBackToIt) {
    PaidWinYard yard(GetParam());
    for (int frame = 0; frame < WinPlay::kNextAt; ++frame) WinPlay::Frame(yard, frame);
    ASSERT_EQ(yard.wins, 1);
    yard.Restart();
    ASSERT_TRUE(InTheWonState(yard));
    EXPECT_EQ(yard.Played(), Keys{"A"});
    yard.manager->NextLevel();
    yard.game.Step(2);
    EXPECT_EQ(yard.Played(), Keys{"B"});
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 0);
}

INSTANTIATE_TEST_SUITE_P(LevelWin, QuitOnTheWinScreen, testing::Values(Finish::InPlay, Finish::InAWing),
                         [](const testing::TestParamInfo<Finish>& param) { return Named(param.param); });

// A replay after a win plays the level afresh: what marks it won is gone with the change.
TEST(LevelWin, AReplayAfterAWinPlaysTheLevelFromItsStart) {
    PaidWinYard yard;
    for (int frame = 0; frame < WinPlay::kPauseAt; ++frame) WinPlay::Frame(yard, frame);
    ASSERT_EQ(yard.wins, 1);
    yard.manager->ReplayLevel();
    yard.game.Step(3);
    EXPECT_EQ(yard.Played(), Keys{"A"});
    EXPECT_EQ(yard.wins, 1) << "the replayed level is not won again at its start";
    EXPECT_EQ(Scene::FindFirst<LevelZone>()->UnlockMoney(), 20);
    yard.CrashAndRestart();
    yard.game.Step(3);
    EXPECT_EQ(yard.wins, 0);
    EXPECT_EQ(Scene::FindFirst<LevelZone>()->UnlockMoney(), 20);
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
