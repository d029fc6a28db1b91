// Helpers: the shared waits, record copies; and when save objects save: the save switch, and
// the hold between a level win and the next level reset.

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "game/framework/EventBus.h"
#include "game/framework/Helpers.h"
#include "game/framework/LevelState.h"
#include "game/framework/SaveObject.h"
#include "game/framework/SaveSwitch.h"
#include "platform/Fields.h"
#include "platform/Scene.h"
#include "platform/SettingsAsset.h"

class SExample : public SettingsAsset {
public:
    int value = 0;
    void Fields(FieldVisitor& v) override { v.Field("value", value); }
};

namespace {

TEST(HelpersTest, GetWaitSharesOneObjectPerExactDuration) {
    engine::World world;
    EXPECT_EQ(&Helpers::GetWait(0.5f), &Helpers::GetWait(0.5f));
    EXPECT_NE(&Helpers::GetWait(0.5f), &Helpers::GetWait(0.25f));
    EXPECT_EQ(Helpers::GetWait(0.25f).Seconds(), 0.25f);
}

TEST(HelpersTest, CloneIsIndependentAndKeepsTheName) {
    engine::World world;
    SExample authored;
    authored.SetName("settings/Example");
    authored.value = 3;
    auto copy = Helpers::CloneSettingsAsset(&authored);
    EXPECT_EQ(copy->Name(), "settings/Example");
    copy->value = 7;
    EXPECT_EQ(authored.value, 3);
    EXPECT_NE(copy->Id(), authored.Id());
}

TEST(HelpersTest, CloneOfNothingIsADefaultRecordAndAnError) {
    engine::World world;
    engine::LogCapture log;
    auto copy = Helpers::CloneSettingsAsset<SExample>(nullptr);
    EXPECT_EQ(copy->value, 0);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("SExample"), std::string::npos);
}

class CountingSaver : public SaveObject {
public:
    explicit CountingSaver(int* saves) : _saves(saves) {}

protected:
    void SaveGame() override { ++*_saves; }

private:
    int* _saves;
};

// What the level has gone through before the application is paused, resumed and quit.
enum class LevelMoment { Playing, Won, WonThenReset };

struct SwitchCase {
    const char* name;
    bool switchAuthored;  // whether the scene has a save switch (the runtime editor) at all
    bool isSaveActive;
    LevelMoment moment;
    int saves;  // after pause, resume and quit
};

class SaveSwitchCases : public testing::TestWithParam<SwitchCase> {};

TEST_P(SaveSwitchCases, DecideWhetherPauseResumeAndQuitSave) {
    const SwitchCase& c = GetParam();
    int saves = 0;
    engine::World world;
    if (c.switchAuthored)
        Scene::CreateNode("editor").AddComponent<SaveSwitch>().isSaveActive = c.isSaveActive;
    Scene::CreateNode("levels").AddComponent<LevelState>();
    Scene::CreateNode("wallet").AddComponent<CountingSaver>(&saves);
    if (c.moment != LevelMoment::Playing) EventBus::OnLevelWin.Raise();
    if (c.moment == LevelMoment::WonThenReset) EventBus::OnLevelReset.Raise();
    world.Pause(true);
    world.Pause(false);
    world.Quit();
    EXPECT_EQ(saves, c.saves);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveSwitchCases,
    testing::Values(SwitchCase{"On", true, true, LevelMoment::Playing, 3},
                    SwitchCase{"Off", true, false, LevelMoment::Playing, 0},
                    SwitchCase{"NoEditorMeansOff", false, false, LevelMoment::Playing, 0},
                    SwitchCase{"WinHoldsEverySave", true, true, LevelMoment::Won, 0},
                    SwitchCase{"ResetReleasesThem", true, true, LevelMoment::WonThenReset, 3},
                    SwitchCase{"OffStaysOffAfterAWin", true, false, LevelMoment::Won, 0}),
    [](const testing::TestParamInfo<SwitchCase>& p) { return std::string(p.param.name); });

// A save made at once (an upgrade bought) goes to the store with the purchase count, which is
// stored whatever the switch says, so it does not ask the switch; the hold after a win applies.
TEST(SaveNowTest, SavesWithTheSwitchOffExceptFromAWinToTheNextReset) {
    struct Case {
        LevelMoment moment;
        int saves;
    };
    for (const Case& c :
         {Case{LevelMoment::Playing, 1}, Case{LevelMoment::Won, 0}, Case{LevelMoment::WonThenReset, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.moment));
        int saves = 0;
        engine::World world;
        Scene::CreateNode("editor").AddComponent<SaveSwitch>().isSaveActive = false;
        Scene::CreateNode("levels").AddComponent<LevelState>();
        CountingSaver& saver = Scene::CreateNode("zone").AddComponent<CountingSaver>(&saves);
        if (c.moment != LevelMoment::Playing) EventBus::OnLevelWin.Raise();
        if (c.moment == LevelMoment::WonThenReset) EventBus::OnLevelReset.Raise();
        saver.SaveNow();
        EXPECT_EQ(saves, c.saves);
    }
}

}  // namespace
