// Which levels a pass holds, and what the level change does with them.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/analytics/SocialSdkRecorder.h"
#include "engine/core/LogSink.h"
#include "game/framework/EventBus.h"
#include "game/level/LevelManager.h"
#include "platform/PrefsStore.h"
#include "tests/game/level/LevelTestWorld.h"

namespace {

// Checks which levels a pass holds and what happens when the level changes. Each test authors
// templates named L0, L1 and so on, places a manager over them and steps the world, since both the
// first start and later changes take effect in a step. Results are read from the level in the
// scene, the stored level counter, the manager's remaining pass, the log and the count of reset
// signals. The counter lives in the preferences, so tests that need a particular starting point
// set it before the first step.
struct ResetCounter {
    int resets = 0;
    void OnLevelReset() { ++resets; }
    // Connects as part of construction, so only resets raised after the counter is created are
    // counted; where a test creates it decides whether the first start is included.
    SignalConnection connection = EventBus::OnLevelReset.Connect(this, &ResetCounter::OnLevelReset);
    // Has to be spelled out, because declaring the copy constructor below removes the implicit
    // default constructor.
    ResetCounter() = default;
    // The connection is bound to this object's address, so a copy would hold a count that no
    // signal updates.
    ResetCounter(const ResetCounter&) = delete;
    ResetCounter& operator=(const ResetCounter&) = delete;
};

// Keeps the order of the pass. Each reference is dereferenced, so none may be null.
std::vector<std::string> Names(const std::vector<AssetRef<Template>>& levels) {
    std::vector<std::string> names;
    for (const AssetRef<Template>& level : levels) names.push_back(level->Root().Name());
    return names;
}

// The names follow the index, so a count of 3 gives L0, L1 and L2, and a count of 0 gives an empty
// list.
std::vector<const Template*> AuthoredLevels(LevelTestWorld& game, int count) {
    std::vector<const Template*> levels;
    for (int i = 0; i < count; ++i) levels.push_back(&game.Level("L" + std::to_string(i)));
    return levels;
}

struct ListCase {
    const char* name;
    int authored;
    int completed;  // the "Level" preference at start
    std::vector<std::string> expected;
    bool shuffled;  // the pass is in a random order: compare as a set
};

class LevelList : public testing::TestWithParam<ListCase> {};

TEST_P(LevelList, AtStartHoldsTheLevelsStillToPlayAndPlaysTheFirst) {
    const ListCase& c = GetParam();
    LevelTestWorld game;
    // Set before the manager's first step, because the pass is built from the counter at start.
    PrefsStore::SetInt(LevelState::PrefsLevelKey, c.completed);
    LevelManager& manager = game.PlaceManager(AuthoredLevels(game, c.authored));
    game.Step();

    std::vector<std::string> pass = Names(manager.ShuffledLevels());
    // Stops the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(pass.empty());
    EXPECT_EQ(game.LevelsInScene(), std::vector<std::string>{pass.front()});
    EXPECT_EQ(manager.GetCurrentLevelObject()->Name(), pass.front());
    // Sorting waits until the first level has been compared, because it destroys the order in
    // which the pass is played.
    if (c.shuffled) std::sort(pass.begin(), pass.end());
    EXPECT_EQ(pass, c.expected);
}

// With 5 levels and 2 completed, the pass is L2 to L4 in order. With 3 levels and a counter of 3
// or 7, the list has been played through, so L1 and L2 follow in random order. A counter of -2
// acts like 0, and a single level stays in the pass because leaving it out would empty it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelList,
    testing::Values(ListCase{"FirstStart", 3, 0, {"L0", "L1", "L2"}, false},
                    ListCase{"TwoOfFiveCompleted", 5, 2, {"L2", "L3", "L4"}, false},
                    ListCase{"AllCompletedLeavesOutTheFirst", 3, 3, {"L1", "L2"}, true},
                    ListCase{"BeyondTheListLeavesOutTheFirst", 3, 7, {"L1", "L2"}, true},
                    ListCase{"NegativeCounterPlaysFromTheStart", 3, -2, {"L0", "L1", "L2"}, false},
                    ListCase{"ASingleLevelIsNeverLeftOut", 1, 1, {"L0"}, false}),
    [](const testing::TestParamInfo<ListCase>& p) { return std::string(p.param.name); });

TEST(LevelChange, FirstStartReportsTheLevelAndAnnouncesIt) {
    LevelTestWorld game;
    LevelManager& manager = game.PlaceManager(AuthoredLevels(game, 2));
    // Created before the first step, so the one reset counted below is the one raised by the first
    // start.
    ResetCounter counter;
    EXPECT_EQ(manager.GetCurrentLevelObject(), nullptr);
    game.Step();
    EXPECT_EQ(game.StartEvents(), 1);
    EXPECT_EQ(counter.resets, 1);
    EXPECT_EQ(game.LevelsInScene(), std::vector<std::string>{"L0"});
    EXPECT_FALSE(manager.IsPackageMachineUnlocked());
    EXPECT_EQ(game.World().Service<engine::SocialSdkRecorder>().Calls(),
              std::vector<std::string>{"Initialise"});
}

TEST(LevelChange, PassesRunOutIntoShuffledPassesWithoutTheFirstLevel) {
    LevelTestWorld game;
    LevelManager& manager = game.PlaceManager(AuthoredLevels(game, 3));
    game.Step();
    // Seven levels are recorded in all: this one and one for each of the six changes.
    std::vector<std::string> played{game.LevelsInScene().front()};
    for (int i = 0; i < 6; ++i) {
        manager.NextLevel();
        game.Step();
        // This has to hold before front() is read below, and it also shows that the old level does
        // not linger beside the new one.
        ASSERT_EQ(game.LevelsInScene().size(), 1u) << "the previous level is gone";
        played.push_back(game.LevelsInScene().front());
    }
    EXPECT_EQ(PrefsStore::GetInt(LevelState::PrefsLevelKey), 6);
    EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + 3),
              (std::vector<std::string>{"L0", "L1", "L2"}));
    // Entries 0 to 2 are the ordered first pass. The shuffled passes hold two levels each and take
    // entries 3 and 4, then 5 and 6, so pass + 1 stays within the seven.
    for (std::size_t pass = 3; pass < played.size(); pass += 2) {
        std::vector<std::string> two{played[pass], played[pass + 1]};
        std::sort(two.begin(), two.end());
        EXPECT_EQ(two, (std::vector<std::string>{"L1", "L2"})) << "pass starting at " << pass;
    }
}

// A restart during a shuffled pass plays the level that was being played and then the rest of
// that pass, whichever level of it was reached; once the pass is over a new one is drawn.
TEST(LevelChange, ARestartDuringAShuffledPassResumesItWhereItWas) {
    LevelTestWorld game;
    LevelManager* manager = &game.PlaceManager(AuthoredLevels(game, 4));
    game.Step();
    // Three changes reach L3, the end of the first pass; the fourth opens a shuffled pass without
    // L0, which leaves three levels.
    for (int i = 0; i < 4; ++i) {
        manager->NextLevel();
        game.Step();
    }
    ASSERT_EQ(manager->ShuffledLevels().size(), 3u) << "the second pass has begun";
    for (int position = 0; position < 3; ++position) {
        SCOPED_TRACE("level " + std::to_string(position + 1) + " of the pass");
        // The list begins with the level being played, so it shrinks from three names to two and
        // then one as the rounds go on. It is copied before the restart to compare with what the
        // new manager restores.
        const std::vector<std::string> rest = Names(manager->ShuffledLevels());
        game.World().Quit();
        game.Restart();
        // The earlier manager belonged to the world that has ended, so the pointer must be
        // replaced before it is used again.
        manager = &game.PlaceManager(AuthoredLevels(game, 4));
        game.Step();
        EXPECT_EQ(Names(manager->ShuffledLevels()), rest);
        EXPECT_EQ(game.LevelsInScene(), std::vector<std::string>{rest.front()});
        manager->NextLevel();
        game.Step();
    }
    // The last NextLevel of the loop used up the pass. The names are sorted because the order of
    // the new pass is random.
    std::vector<std::string> next = Names(manager->ShuffledLevels());
    std::sort(next.begin(), next.end());
    EXPECT_EQ(next, (std::vector<std::string>{"L1", "L2", "L3"})) << "a whole new pass";
    // Four changes before the loop and three inside it; the restarts themselves add nothing.
    EXPECT_EQ(PrefsStore::GetInt(LevelState::PrefsLevelKey), 7);
}

TEST(LevelChange, RequestsWhileAChangeRunsAreIgnoredAndSaidSo) {
    LevelTestWorld game;
    LevelManager& manager = game.PlaceManager(AuthoredLevels(game, 3));
    game.Step();
    ResetCounter counter;
    engine::LogCapture log;
    // This call starts the change, which does not finish until the step, so the two requests after
    // it arrive while it is running.
    manager.NextLevel();
    manager.NextLevel();
    manager.ReplayLevel();
    game.Step();
    EXPECT_TRUE(log.HasInfo("LevelManager: NextLevel ignored: a level change is already running"));
    EXPECT_TRUE(log.HasInfo("LevelManager: ReplayLevel ignored: a level change is already running"));
    EXPECT_EQ(PrefsStore::GetInt(LevelState::PrefsLevelKey), 1);
    EXPECT_EQ(game.LevelsInScene(), std::vector<std::string>{"L1"});
    // The counter was created after the first start, so this one reset belongs to the single
    // change that went through.
    EXPECT_EQ(counter.resets, 1);
}

TEST(LevelChange, ReplayInstantiatesTheSameLevelAfreshAndKeepsTheCounter) {
    LevelTestWorld game;
    LevelManager& manager = game.PlaceManager(AuthoredLevels(game, 2));
    game.Step();
    manager.NextLevel();
    game.Step();
    // The replayed level has the same name as the old one, so only a reference to the old node can
    // show that a new copy was made.
    Ref<SceneNode> played = manager.GetCurrentLevelObject();
    manager.ReplayLevel();
    game.Step();
    EXPECT_FALSE(played) << "the played copy is destroyed";
    EXPECT_EQ(game.LevelsInScene(), std::vector<std::string>{"L1"});
    EXPECT_EQ(PrefsStore::GetInt(LevelState::PrefsLevelKey), 1);
    // One each for the first start, the next level and the replay.
    EXPECT_EQ(game.StartEvents(), 3);
}

TEST(LevelChange, MachineFlagIsClearedByEveryChange) {
    LevelTestWorld game;
    LevelManager& manager = game.PlaceManager(AuthoredLevels(game, 2));
    game.Step();
    EventBus::OnPackageMachineUnlock.Raise();
    EXPECT_TRUE(manager.IsPackageMachineUnlocked());
    manager.ReplayLevel();
    EXPECT_TRUE(manager.IsPackageMachineUnlocked()) << "until the new level exists";
    game.Step();
    EXPECT_FALSE(manager.IsPackageMachineUnlocked());
}

TEST(LevelChange, NoLevelAtAllIsSaidAndNothingIsPlayed) {
    LevelTestWorld game;
    LevelManager& manager = game.PlaceManager({});
    ResetCounter counter;
    engine::LogCapture log;
    game.Step();
    manager.NextLevel();
    game.Step();
    // The start and the NextLevel request each report the empty list.
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.HasError("the levels list names no level, so there is nothing to play"));
    EXPECT_EQ(counter.resets, 0);
    EXPECT_EQ(manager.GetCurrentLevelObject(), nullptr);
    // A request that finds nothing to play must not count as a completed level.
    EXPECT_EQ(PrefsStore::GetInt(LevelState::PrefsLevelKey), 0);
    EXPECT_EQ(game.StartEvents(), 0);
}

TEST(LevelChange, ASingleLevelIsPlayedAgainAndTheLogSaysWhy) {
    LevelTestWorld game;
    LevelManager& manager = game.PlaceManager(AuthoredLevels(game, 1));
    game.Step();
    engine::LogCapture log;
    manager.NextLevel();
    game.Step();
    EXPECT_TRUE(log.HasInfo("LevelManager: only one level is listed, so every pass plays it again"));
    EXPECT_EQ(game.LevelsInScene(), std::vector<std::string>{"L0"});
    // The counter still advances although the level played is the same.
    EXPECT_EQ(PrefsStore::GetInt(LevelState::PrefsLevelKey), 1);
}

TEST(LevelChange, TheCounterStopsAtItsLargestValueAndSaysSo) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    LevelTestWorld game;
    // Adding one to this value would overflow a signed int, which is undefined behaviour, so the
    // manager has to stop before the addition.
    PrefsStore::SetInt(LevelState::PrefsLevelKey, kLargest);
    LevelManager& manager = game.PlaceManager(AuthoredLevels(game, 3));
    game.Step();
    engine::LogCapture log;
    manager.NextLevel();
    game.Step();
    EXPECT_EQ(PrefsStore::GetInt(LevelState::PrefsLevelKey), kLargest);
    EXPECT_TRUE(log.HasError("LevelManager: the \"Level\" preference is at its largest value"));
    // A counter this far beyond three levels gives a shuffled pass, so the test checks that one
    // level is present and not which one.
    EXPECT_EQ(game.LevelsInScene().size(), 1u) << "the next level is played all the same";
}

TEST(LevelManagerSingleton, DuplicatesAreReportedByTheirClassAndTheFirstWins) {
    LevelTestWorld game;
    LevelManager& first = game.PlaceManager({});
    game.PlaceManager({});
    engine::LogCapture log;
    EXPECT_EQ(&LevelManager::Instance(), &first);
    EXPECT_EQ(&LevelManager::Instance(), &first);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"There is more than one LevelManager in the scene."});
    // Cleared so that the error expected below can only come from the lookup through LevelState,
    // which makes its own search and report.
    log.Clear();
    EXPECT_EQ(&LevelState::Instance(), &first) << "the state below the driver is the same object";
    // The message names LevelManager, the class of the objects found, although the lookup went
    // through LevelState.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"There is more than one LevelManager in the scene."});
}

}  // namespace
