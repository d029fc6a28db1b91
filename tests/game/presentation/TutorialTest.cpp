// The first level's tutorial: one marker per step, the icon following the current step, the
// step saved and resumed, and the tutorial removing itself on later levels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/LevelState.h"
#include "game/framework/SaveSwitch.h"
#include "game/presentation/TutorialManager.h"
#include "game/presentation/TutorialObject.h"
#include "platform/Physics.h"
#include "platform/PrefsStore.h"
#include "platform/SaveStore.h"
#include "tests/game/presentation/PresentationWorld.h"

namespace {

using Flags = std::vector<bool>;

// A level with its tutorial and a player who can walk onto the markers. The constructor fills the
// stores, builds the level and runs one frame; Build() stands apart so that a test can build the
// level again after a restart. The Ref members turn empty when their object is destroyed, which is
// how the tests see that a marker or the manager has removed itself.
struct TutorialScene : PresentationWorld {
    Ref<TutorialManager> manager;
    std::vector<Ref<TutorialObject>> steps;
    std::vector<Ref<SceneNode>> icons;
    SceneNode* player = nullptr;

    // The level holds the manager and one marker per step, every marker authored enabled with
    // its icon hidden. `stored` is the step a previous run saved; `completed` the "Level" preference.
    explicit TutorialScene(const std::vector<TutorialType>& types, int stored = -1, int completed = 0) {
        // Both stores are written before Build(), so the values are in place when the manager
        // wakes.
        PrefsStore::SetInt(LevelState::PrefsLevelKey, completed);
        // A negative `stored` writes nothing, which leaves the store as on a first run or as a
        // previous run left it.
        if (stored >= 0) SaveStore::SetInt(TutorialManager::TutorialSaveString, stored);
        Build(types);
        Step();
    }
    void Build(const std::vector<TutorialType>& types) {
        // Authored first and then activated, as an instantiated level comes into the scene.
        SceneNode& level = Scene::CreateNode("Level");
        level.SetActive(false);
        manager = &level.AddComponent<TutorialManager>();
        for (std::size_t i = 0; i < types.size(); ++i)
            steps.push_back(&Marker(level, types[i], static_cast<int>(i)));
        // The list is handed over while the level is still inactive, so the manager wakes with
        // every step known.
        manager->tutorialObjects = steps;
        level.SetActive(true);
        player = &Scene::CreateNode("Player");
        player->SetTag("Player");
        player->AddComponent<CapsuleCollider>();
        Away();
    }
    // Makes one marker with its hidden icon and adds the icon to `icons`, but leaves it to the
    // caller to put the marker into `steps`. A second call with the same index therefore appends
    // another icon and does not replace the first.
    TutorialObject& Marker(SceneNode& parent, TutorialType type, int index) {
        SceneNode& node = Scene::CreateNode("step" + std::to_string(index), &parent);
        // Markers stand 10 apart, step 0 at x = 10 and step 5 at x = 60, so the player touches one
        // at a time.
        node.SetPosition({10.0f * static_cast<float>(index + 1), 0, 0});
        SphereCollider& trigger = node.AddComponent<SphereCollider>();
        trigger.isTrigger = true;
        SceneNode& icon = Scene::CreateNode("icon" + std::to_string(index), &node);
        icon.SetActive(false);
        icons.push_back(&icon);
        TutorialObject& marker = node.AddComponent<TutorialObject>();
        marker.tutorialIcon = &icon;
        marker.tutorialType = type;
        marker.tutorialIndex = index;
        return marker;
    }

    // Fifty units from the row of markers, out of reach of their triggers.
    void Away() { player->SetPosition({0, 0, -50}); }
    // The character walks onto the marker of step `i` and off it again.
    void Touch(int i) {
        // The marker must still exist. Two frames on it and two off make about 0.07 seconds, short
        // enough for a test to look before the quarter second has passed.
        player->SetPosition(steps[static_cast<std::size_t>(i)]->Node().Position());
        Step(2);
        Away();
        Step(2);
    }
    int Index() const { return manager->GetTutorialIndex(); }
    Flags Enabled() const {
        Flags flags;
        // A destroyed marker reads as false, the same as a disabled one.
        for (const Ref<TutorialObject>& s : steps) flags.push_back(s && s->IsEnabled());
        return flags;
    }
    Flags IconsShown() const {
        Flags flags;
        for (const Ref<SceneNode>& icon : icons) flags.push_back(icon && icon->ActiveSelf());
        return flags;
    }
};

const std::vector<TutorialType> kTriggers(6, TutorialType::Trigger);

// A saved step and the state it should bring back. A `stored` equal to the number of steps, 6
// here, means the tutorial is finished.
struct ResumeCase {
    const char* name;
    int stored;
    Flags iconsShown;
    int enabledUpTo;  // steps up to this one: only the current one is enabled; later ones keep their authored
                      // state
};

class TutorialResume : public testing::TestWithParam<ResumeCase> {};

TEST_P(TutorialResume, TheStoredStepIsTheOneShown) {
    const ResumeCase& c = GetParam();
    TutorialScene scene(kTriggers, c.stored);
    EXPECT_EQ(scene.Index(), c.stored);
    EXPECT_EQ(scene.IconsShown(), c.iconsShown);
    // For the finished case no `i` from 0 to 5 equals 6, so every marker must be disabled.
    for (int i = 0; i <= c.enabledUpTo; ++i)
        EXPECT_EQ(scene.Enabled()[static_cast<std::size_t>(i)], i == c.stored) << "step " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialResume,
    testing::Values(ResumeCase{"FirstStart", 0, {true, false, false, false, false, false}, 0},
                    ResumeCase{"StepThree", 3, {false, false, false, true, false, false}, 3},
                    ResumeCase{"Finished", 6, {false, false, false, false, false, false}, 5}),
    [](const testing::TestParamInfo<ResumeCase>& p) { return std::string(p.param.name); });

TEST(Tutorial, OnlyTheCurrentEnabledMarkerAdvancesAQuarterSecondAfterTheTouch) {
    TutorialScene scene(kTriggers);
    // Step 0 is still the current one, so this touch must not count, not even later.
    scene.Touch(1);
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.Index(), 0) << "a marker of a later step";

    scene.Touch(0);
    EXPECT_EQ(scene.Index(), 0) << "not before a quarter second";
    // Together with the four frames of Touch() this makes 19 frames, about 0.32 seconds since the
    // player stepped on the marker.
    scene.Seconds(0.25f);
    EXPECT_EQ(scene.Index(), 1);
    EXPECT_EQ(scene.IconsShown(), (Flags{false, true, false, false, false, false}));
    EXPECT_FALSE(scene.Enabled()[0]);
    EXPECT_TRUE(scene.Enabled()[1]);

    // Step 1 is current by now, so being disabled is all that can hold it back.
    scene.steps[1]->SetEnabled(false);
    scene.Touch(1);
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.Index(), 1) << "a disabled marker";
}

TEST(Tutorial, AtThePickUpStepOnlyAPickUpAdvancesAndTwoPickUpsAdvanceOnce) {
    TutorialScene scene(kTriggers, TutorialManager::StackStep);
    scene.Touch(TutorialManager::StackStep);
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.Index(), TutorialManager::StackStep) << "its Trigger marker does not complete it";

    // The second pick-up arrives one frame after the first, while the first is still waiting out
    // its delay; the index must go up by one, not two.
    scene.manager->IncreaseTutorialIndex();
    scene.Step();
    scene.manager->IncreaseTutorialIndex();
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.Index(), TutorialManager::StackStep + 1);
}

TEST(Tutorial, APaidUnlockZoneAdvancesOnlyTheStepItsEnabledMarkerBelongsTo) {
    TutorialScene scene({TutorialType::Unlock, TutorialType::Unlock, TutorialType::Unlock});
    scene.steps[2]->UnlockTutorialIncrease();  // a zone paid in an earlier run, reopening at start
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.Index(), 0);

    scene.steps[0]->UnlockTutorialIncrease();
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.Index(), 1);
    // Disabled after it has become the current step, so the call fails on the marker's state and
    // not on its index.
    scene.steps[1]->SetEnabled(false);
    scene.steps[1]->UnlockTutorialIncrease();
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.Index(), 1) << "its marker is disabled";
}

TEST(Tutorial, TheLastStepFinishesItAndTheSavedStepResumesAfterARestart) {
    TutorialScene scene({TutorialType::Trigger, TutorialType::Trigger});
    // Saving is switched on before the first touch, so that the progress of this run reaches the
    // store.
    Scene::CreateNode("Editor").AddComponent<SaveSwitch>().isSaveActive = true;
    scene.Touch(0);
    scene.Seconds(0.5f);
    // The store is read once the world has been paused. No Pause(false) follows, and the frames
    // below still run and complete the second step.
    scene.World().Pause(true);
    EXPECT_EQ(SaveStore::GetInt(TutorialManager::TutorialSaveString, -1), 1);
    scene.Touch(1);
    scene.Seconds(0.5f);
    EXPECT_TRUE(scene.manager->IsFinished());
    EXPECT_EQ(scene.Enabled(), (Flags{false, false}));
    EXPECT_EQ(scene.IconsShown(), (Flags{false, false}));
    // The last step was done after the pause, so the run is ended properly before its world is
    // dropped; the next run has to find the finished state.
    scene.World().Quit();

    scene.Restart();
    // Build() appends to both lists, so the entries of the ended world must go first; it sets
    // `manager` and `player` anew by itself.
    scene.steps.clear();
    scene.icons.clear();
    // Nothing is written to the store here: the finished state can come only from the data folder
    // that both runs share.
    scene.Build({TutorialType::Trigger, TutorialType::Trigger});
    scene.Step();
    EXPECT_TRUE(scene.manager->IsFinished());
    EXPECT_EQ(scene.Enabled(), (Flags{false, false}));
}

TEST(Tutorial, MoneyMarkersGoOnceTheirOwnStepIsSaved) {
    // The saved step is 1, so the money marker of step 0 is already done and removes itself, while
    // that of step 2 stays.
    TutorialScene scene({TutorialType::Money, TutorialType::Trigger, TutorialType::Money}, 1);
    scene.Step();
    EXPECT_FALSE(scene.steps[0]) << "step 0 is behind the saved step";
    EXPECT_TRUE(scene.steps[2]) << "a later money step can still be completed";
}

// The marker leaves its parent before the children are counted. With 2 siblings, 2 remain and the
// step completes; with 3 siblings, 3 remain and the index stays 0.
struct MoneyCase {
    int siblings;  // other children of the marker's parent
    int expectedIndex;
};

class MoneyMarker : public testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyMarker, CompletesWhenItsParentIsLeftWithTwoChildren) {
    TutorialScene scene({TutorialType::Trigger, TutorialType::Trigger});
    SceneNode& notes = Scene::CreateNode("Notes");
    for (int i = 0; i < GetParam().siblings; ++i) Scene::CreateNode("note" + std::to_string(i), &notes);
    TutorialObject& marker = scene.Marker(notes, TutorialType::Money, 0);
    // Marker() put it at x = 10, on top of the original step 0, so it is moved clear of the row.
    marker.Node().SetPosition({0, 0, 20});
    // The original marker of step 0 would otherwise still be able to complete the step.
    scene.steps[0]->SetEnabled(false);
    // The marker is replaced in both lists: Touch() finds it through `steps`, the manager through
    // `tutorialObjects`.
    scene.steps[0] = &marker;
    scene.manager->tutorialObjects[0] = &marker;
    scene.Step();

    scene.Touch(0);
    scene.Seconds(0.5f);
    EXPECT_NE(marker.Node().Parent(), &notes) << "the marker leaves its parent";
    EXPECT_EQ(scene.Index(), GetParam().expectedIndex);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoneyMarker, testing::Values(MoneyCase{2, 1}, MoneyCase{3, 0}));

// The cash of the first step flies off to the counter before the step is done; the icon over
// the pile still goes when the step is done.
TEST(Tutorial, AStepWhoseObjectIsGoneStillHidesItsIconWhenItIsDone) {
    TutorialScene scene({TutorialType::Trigger, TutorialType::Trigger});
    SceneNode& icon = *scene.icons[0];
    // Detached before the marker is destroyed, since a child node would be destroyed along with it
    // and `icon` would refer to nothing.
    icon.SetParent(nullptr, true);  // the icon stands over the pile, not on the note
    ASSERT_TRUE(icon.ActiveSelf());
    Scene::DestroyImmediate(scene.steps[0]->Node());
    // With its marker gone the step cannot be touched, so the manager's own routine finishes it.
    scene.manager->StartRoutine(scene.manager->IncreaseTutorialIndexRoutine(0));
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.Index(), 1);
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_TRUE(scene.icons[1]->ActiveSelf());
}

TEST(Tutorial, OnLaterLevelsItRemovesItself) {
    // One completed level is enough: after the single frame of the constructor the manager and all
    // six markers are gone.
    TutorialScene scene(kTriggers, -1, 1);
    EXPECT_FALSE(scene.manager);
    for (const Ref<TutorialObject>& step : scene.steps) EXPECT_FALSE(step);
}

}  // namespace
