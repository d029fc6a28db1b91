// A running game takes changed content files: a tuning record applies to the running level, a
// template or a progress record restarts the level, a file that does not load changes nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "app/reload/HotReload.h"
#include "app/setup/WorldSetup.h"
#include "engine/core/LogSink.h"
#include "engine/resources/ResourceStore.h"
#include "game/economy/zones/UnlockZone.h"
#include "game/framework/LevelState.h"
#include "game/framework/records/SMoneySettings.h"
#include "game/level/LevelManager.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "tests/support/TempFolder.h"

namespace {
namespace fs = std::filesystem;

// A headless game on a copy of the stock content, with hot reload watching the copy.
class RunningGame : public testing::Test {
protected:
    // Sets the world up on the copied content, then attaches hot reload to the same folder, and
    // runs a second of play so that a level is there for the tests to keep or lose.
    void SetUp() override {
        fs::create_directories(temp.Path());
        content = temp.Path() / "content";
        fs::copy(fs::path(PACKYARD_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
        // No screen makes the game headless, the fixed seed gives each run the same random start,
        // and the data folder lies in the temporary folder so that saved progress does not pass
        // from one test to the next.
        setUp = SetUpGameWorld({.screen = std::nullopt,
                                .policy = ContentPolicy::StopOnErrors,
                                .seed = 1,
                                .dataFolder = engine::DataFolder(temp.Path() / "data"),
                                .contentDir = content});
        ASSERT_TRUE(setUp.sceneBuilt);
        // Built in place at this point because HotReload takes the world, which does not exist
        // until the set-up above has returned.
        reload.emplace(*setUp.world, content);
        Step(60);
        level = Level();
        ASSERT_TRUE(level);
    }

    // Advances the game by a fixed sixtieth of a second per frame, whatever the real time taken:
    // 60 frames are one second of play.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) setUp.world->Step(1.0f / 60);
    }
    SceneNode* Level() const { return LevelManager::Instance().GetCurrentLevelObject(); }
    // Rewrites a file of the content with `from` replaced by `to` in its text.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        std::ifstream in(content / file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t at = text.find(from);
        // A failed ASSERT leaves this function and not the test that called it. The file then
        // stays unchanged.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        // The unnamed stream is closed at the end of the statement, so the whole text is on disk
        // before the test lets the watcher look.
        std::ofstream(content / file, std::ios::binary | std::ios::trunc) << text;
    }
    // Two looks of the watcher: the change, then the folder holding still.
    std::optional<HotReloadEvent> Watch() {
        // Time is moved by hand, one look interval per call of Update, so no test has to sleep. If
        // the first look already gives an event, the second is skipped.
        now += ContentWatcher::kLookEvery;
        if (auto event = reload->Update(now)) return event;
        now += ContentWatcher::kLookEvery;
        return reload->Update(now);
    }
    // Looks the record up on every call, so a test that reads it after a reload gets the value the
    // store holds then. The record must be loaded, since the pointer is followed unchecked.
    const SMoneySettings& Money() const {
        return *dynamic_cast<const SMoneySettings*>(
            setUp.world->Service<engine::ResourceStore>().FindSettings("settings/Money"));
    }

    // The order of the members matters: they are destroyed from the last to the first, so the hot
    // reload goes before the world it refers to, and the temporary folder goes last.
    TempFolder temp;
    fs::path content;
    SetUpWorld setUp;
    std::optional<HotReload> reload;
    HotReload::Clock::time_point now = HotReload::Clock::now();
    Ref<SceneNode> level;
};

TEST_F(RunningGame, ATuningRecordAppliesToTheRunningLevel) {
    engine::LogCapture log;
    Edit("settings/Money.json", "\"MoneyTransferInterval\": 0.2", "\"MoneyTransferInterval\": 0.35");
    const std::optional<HotReloadEvent> event = Watch();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->outcome, HotReloadEvent::Outcome::AppliedLive);
    EXPECT_EQ(event->files, std::vector<std::string>{"settings/Money.json"});
    EXPECT_FLOAT_EQ(Money().MoneyTransferInterval(), 0.35f);
    EXPECT_TRUE(log.HasInfo("hot reload: settings/Money.json applied to the running level ("));
    // The test's looks come right after the write, sooner than the watcher's own would.
    EXPECT_GE(event->secondsSinceWrite, 0);
    EXPECT_LT(event->secondsSinceWrite, 10);
    Step(60);
    // After another second of play the level is still the object seen in SetUp, so the new
    // interval arrived without a restart.
    EXPECT_EQ(Level(), level.Get());
}

TEST_F(RunningGame, ALayoutChangeRestartsTheLevelWithTheNewTemplate) {
    engine::LogCapture log;
    Edit("templates/zones/UnlockZone.json", "\"waitBeforeInteraction\": 0.4",
         "\"waitBeforeInteraction\": 0.9");
    const std::optional<HotReloadEvent> event = Watch();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->outcome, HotReloadEvent::Outcome::LevelRestarted);
    EXPECT_TRUE(log.HasInfo("hot reload: templates/zones/UnlockZone.json changed: the level restarts"));
    // The event announces the restart; the frames run here let the old level go and the new one be
    // built before either is looked at.
    Step(30);
    EXPECT_FALSE(level);  // the old level is gone
    ASSERT_TRUE(Level());
    const std::vector<UnlockZone*> zones = Scene::FindAll<UnlockZone>();
    // Without a zone the loop below would check nothing and pass.
    ASSERT_FALSE(zones.empty());
    for (const UnlockZone* zone : zones) EXPECT_FLOAT_EQ(zone->waitBeforeInteraction, 0.9f);
}

TEST_F(RunningGame, AProgressRecordRestartsTheLevelSoItsOwnersCopyItAgain) {
    engine::LogCapture log;
    Edit("settings/PlayerMovement.json", "\"RotationSpeed\": 12", "\"RotationSpeed\": 10");
    const std::optional<HotReloadEvent> event = Watch();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->outcome, HotReloadEvent::Outcome::LevelRestarted);
    EXPECT_TRUE(log.HasInfo("hot reload: settings/PlayerMovement.json changed: the level restarts"));
    Step(30);
    // The reference kept from SetUp turns false once its level is destroyed, which tells a restart
    // apart from a value applied in place.
    EXPECT_FALSE(level);
}

TEST_F(RunningGame, AChangedMainSceneIsBuiltAgain) {
    Edit("scene.json", "\"fieldOfView\": 40", "\"fieldOfView\": 55");
    const std::optional<HotReloadEvent> event = Watch();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->outcome, HotReloadEvent::Outcome::SceneRebuilt);
    Step(2);
    ASSERT_TRUE(Camera::Main());
    EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 55);
    // Building the scene again also takes the old level away, not just the camera.
    EXPECT_FALSE(level);
}

TEST_F(RunningGame, AFileThatDoesNotLoadChangesNothing) {
    engine::LogCapture log;
    const float interval = Money().MoneyTransferInterval();
    // A string in place of the number keeps the file valid JSON, so the refusal comes from the
    // field's type and the error can name the field.
    Edit("settings/Money.json", "\"MoneyTransferInterval\": 0.2", "\"MoneyTransferInterval\": \"slow\"");
    const std::optional<HotReloadEvent> event = Watch();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->outcome, HotReloadEvent::Outcome::Failed);
    EXPECT_TRUE(
        log.HasError("content/settings/Money.json: /fields/MoneyTransferInterval: expected a number"));
    EXPECT_TRUE(log.HasError("hot reload: settings/Money.json not taken; the game runs on as it was"));
    // The value from before the edit is still in the store, and the level checked below was not
    // restarted either.
    EXPECT_FLOAT_EQ(Money().MoneyTransferInterval(), interval);
    Step(60);
    EXPECT_EQ(Level(), level.Get());
}

TEST_F(RunningGame, ANewFileWaitsForTheNextStart) {
    std::ofstream(content / "settings/Extra.json")
        << "{\"type\": \"SAIMovementSettings\", \"fields\": {\"MoveSpeed\": 2}}\n";
    const std::optional<HotReloadEvent> event = Watch();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->outcome, HotReloadEvent::Outcome::Failed);
    EXPECT_NE(event->lines.front().find("settings/Extra is new"), std::string::npos);
    // The refused file leaves nothing behind under its asset path.
    EXPECT_EQ(setUp.world->Service<engine::ResourceStore>().FindSettings("settings/Extra"), nullptr);
}

TEST_F(RunningGame, AHeldTextIsTakenInPlaceOfTheDisks) {
    std::ifstream in(content / "settings/Money.json", std::ios::binary);
    std::string money((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 28 is the length of the text replaced: 23 characters for the quoted name, 2 for the colon
    // and space, 3 for 0.2.
    money.replace(money.find("\"MoneyTransferInterval\": 0.2"), 28, "\"MoneyTransferInterval\": 0.5");
    // Holding a text writes nothing to disk, where the interval stays 0.2. The edit of the
    // template below is what the watcher sees, and the reload it starts must take 0.5 from the
    // held text.
    reload->HoldText("settings/Money.json", money);
    Edit("templates/zones/UnlockZone.json", "\"waitBeforeInteraction\": 0.4",
         "\"waitBeforeInteraction\": 0.9");
    ASSERT_TRUE(Watch());
    EXPECT_FLOAT_EQ(Money().MoneyTransferInterval(), 0.5f);
}

TEST_F(RunningGame, NothingChangedIsNoEvent) {
    // Each call makes two looks, so the untouched folder is looked at four times.
    EXPECT_FALSE(Watch());
    EXPECT_FALSE(Watch());
}

}  // namespace
