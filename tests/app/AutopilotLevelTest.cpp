// The autopilot wins each stock level from an empty save, each started the way a player's
// progress starts it: the data folder holds no save, only the preferences with the number of
// levels already completed, and the world comes up on that folder. Only the input channel
// plays (the autopilot's finger on the joystick, then on the win panel's "next level"); the
// test only watches: the level zone is paid, the win panel shows, and "next level" starts the
// level after it with "Level" one up.
//
// Bounds are game time, counted in frames, about twice what the autopilot needs, so a slower
// machine passes as well as a fast one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>

#include "app/autopilot/Autopilot.h"
#include "app/replay/InputChannel.h"
#include "app/setup/WorldSetup.h"
#include "engine/core/LogSink.h"
#include "engine/store/PrefsStoreSystem.h"
#include "engine/ui/UISystem.h"
#include "game/economy/zones/LevelZone.h"
#include "game/framework/LevelState.h"
#include "game/presentation/UIManager.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The headless run's frame length and default seed, so the times match `packyard --headless`.
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr std::uint64_t kSeed = 1;
// A level change takes a frame or two; the first level comes up as the scene starts.
constexpr double kLevelChangeSeconds = 3.0;

struct LevelCase {
    const char* name;
    // Levels completed before this one: what the "Level" preference holds when it starts.
    int completed;
    // Game seconds allowed from the level's start until the win panel shows.
    double secondsToWin;
    // The level "next level" starts; nullptr after the last level, which begins a new pass
    // over the list in a random order without its first level.
    const char* next;
};

// Measured with seed 1 from an empty save: Level1 174 s, Level2 400 s, Level3 522 s, Level4
// 863 s. Later levels take longer here than in a run through the levels, which carries the
// character's upgrades from one level to the next.
const LevelCase kLevels[] = {
    {"Level1", 0, 350, "Level2"},
    {"Level2", 1, 800, "Level3"},
    {"Level3", 2, 1050, "Level4"},
    {"Level4", 3, 1730, nullptr},
};

void PrintTo(const LevelCase& level, std::ostream* out) {
    *out << level.name;
}

// A world on the stock content and a data folder, played by the autopilot alone.
class PilotedGame {
public:
    PilotedGame(const fs::path& data, int completedLevels) {
        // What the folder of a player who has completed that many levels holds, less the save.
        std::string error;
        EXPECT_TRUE(engine::DataFolder(data).Create(error)) << error;
        engine::PrefsStoreSystem(engine::DataFolder(data)).SetInt(LevelState::PrefsLevelKey, completedLevels);

        SetUpWorld setUp = SetUpGameWorld({.screen = std::nullopt,
                                           .policy = ContentPolicy::StopOnErrors,
                                           .seed = kSeed,
                                           .dataFolder = engine::DataFolder(data),
                                           .contentDir = fs::path(PACKYARD_SOURCE_DIR) / "content"});
        EXPECT_TRUE(setUp.sceneBuilt) << (setUp.report.Ok() ? "" : setUp.report.errors.front().Text());
        _world = std::move(setUp.world);
        _input.emplace(_world->Service<engine::UISystem>(), &_recording);
        _pilot.emplace(*_input);
    }
    ~PilotedGame() { _world->Quit(); }

    double Now() const { return static_cast<double>(_frame) * kFrameSeconds; }
    const std::string& Intent() const { return _pilot->Intent(); }
    // Every event the autopilot handed the input channel so far.
    const std::vector<InputEvent>& Input() const { return _recording.events; }

    // Plays frame by frame until `done` holds after a frame, for at most `seconds` of game time.
    template <class Done>
    bool PlayUntil(double seconds, Done done) {
        const std::uint64_t end = _frame + static_cast<std::uint64_t>(std::llround(seconds / kFrameSeconds));
        while (_frame < end) {
            _input->SetFrame(_frame);
            _pilot->Play(Now());
            _world->Step(kFrameSeconds);
            ++_frame;
            if (done()) return true;
        }
        return false;
    }

private:
    std::unique_ptr<engine::World> _world;
    InputRecording _recording;
    std::optional<InputChannel> _input;
    std::optional<Autopilot> _pilot;
    std::uint64_t _frame = 0;
};

const SceneNode* CurrentLevel() {
    return LevelState::Instance().GetCurrentLevelObject();
}

bool LevelZonePaid() {
    const std::vector<LevelZone*> zones = Scene::FindAll<LevelZone>();
    return zones.size() == 1 && zones.front()->UnlockMoney() == 0;
}

bool WinPanelShown() {
    for (const Panel& panel : UIManager::Instance().panels)
        if (panel.panelType == PanelType::Win && panel.panelObject && panel.panelObject->ActiveInHierarchy())
            return true;
    return false;
}

bool IsPointerEvent(const InputEvent& e) {
    return e.kind == InputEvent::Kind::Press || e.kind == InputEvent::Kind::Move ||
           e.kind == InputEvent::Kind::Release;
}

class AutopilotLevelTest : public testing::TestWithParam<LevelCase> {};

TEST_P(AutopilotLevelTest, WinsFromAnEmptySaveAndGoesOnToTheNextLevel) {
    const LevelCase& level = GetParam();
    TempFolder data;
    engine::LogCapture log;
    PilotedGame game(data.Path(), level.completed);

    ASSERT_TRUE(game.PlayUntil(kLevelChangeSeconds, [] { return CurrentLevel() != nullptr; }));
    const SceneNode* played = CurrentLevel();
    ASSERT_EQ(played->Name(), level.name);
    const double startedAt = game.Now();

    ASSERT_TRUE(game.PlayUntil(level.secondsToWin, WinPanelShown))
        << level.name << " not won in " << level.secondsToWin << " s of game time; the autopilot was "
        << game.Intent();
    const double secondsToWin = game.Now() - startedAt;
    std::printf("%s won in %.1f s of game time\n", level.name, secondsToWin);
    RecordProperty("secondsToWin", std::to_string(secondsToWin));
    EXPECT_TRUE(LevelZonePaid());
    EXPECT_EQ(CurrentLevel(), played) << "the win panel shows over the level that was won";
    // The joystick and the panel's controls are all it touched: pointer presses, drags, releases.
    EXPECT_TRUE(std::all_of(game.Input().begin(), game.Input().end(), IsPointerEvent));

    // By identity, not address: the next level's node may take the freed node's memory.
    const ObjectId playedId = played->Id();
    ASSERT_TRUE(game.PlayUntil(kLevelChangeSeconds, [&] {
        const SceneNode* now = CurrentLevel();
        return now && now->Id() != playedId;
    })) << "\"next level\" was not pressed or started no level";
    EXPECT_EQ(PrefsStore::GetInt(LevelState::PrefsLevelKey, -1), level.completed + 1);
    EXPECT_FALSE(WinPanelShown());
    if (level.next)
        EXPECT_EQ(CurrentLevel()->Name(), level.next);
    else
        EXPECT_NE(CurrentLevel()->Name(), kLevels[0].name);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(StockLevels, AutopilotLevelTest, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<LevelCase>& param) { return param.param.name; });

}  // namespace
