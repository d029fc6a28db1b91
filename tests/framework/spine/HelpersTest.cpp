// Helpers: the shared waits, record copies, and the save switch of save objects.

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "framework/Helpers.h"
#include "framework/RuntimeEditor.h"
#include "framework/SaveObject.h"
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

struct SwitchCase {
    const char* name;
    bool switchAuthored;  // whether the scene has a RuntimeEditor at all
    bool isSaveActive;
    int expectedSaves;  // after pause, resume and quit
};

class SaveSwitch : public testing::TestWithParam<SwitchCase> {};

TEST_P(SaveSwitch, DecidesWhetherPauseResumeAndQuitSave) {
    int saves = 0;
    engine::World world;
    if (GetParam().switchAuthored)
        Scene::CreateNode("editor").AddComponent<RuntimeEditor>().isSaveActive = GetParam().isSaveActive;
    Scene::CreateNode("a").AddComponent<CountingSaver>(&saves);
    Scene::CreateNode("b").AddComponent<CountingSaver>(&saves);
    world.Pause(true);
    world.Pause(false);
    world.Quit();
    EXPECT_EQ(saves, GetParam().expectedSaves);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveSwitch,
                         testing::Values(SwitchCase{"On", true, true, 6}, SwitchCase{"Off", true, false, 0},
                                         SwitchCase{"NoEditorMeansOff", false, false, 0}),
                         [](const testing::TestParamInfo<SwitchCase>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
