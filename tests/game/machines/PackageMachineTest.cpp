// The package machine in the yard: the boxes waiting in its box collect area and its record
// survive a restart, a box that finds every slot full is gone with its item, and the conveyor
// scrolls at the live RollSpeed.

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "game/areas/collect/BoxCollectArea.h"
#include "game/areas/drop/ItemDropArea.h"
#include "game/machines/package/PackageMachine.h"
#include "game/player/Box.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/Tween.h"
#include "tests/game/areas/AreaFixture.h"

namespace {

using area_fixture::AreaWorld;
using area_fixture::FixtureContent;
using area_fixture::YardSetup;

// The count the fixture's box area is expected to offer. The error text in the second test spells
// out 8 and 20 as plain digits, so a change here has to be made there too.
constexpr int kBoxSlots = 8;

TEST(PackageMachine, WaitingBoxesAndItsRecordSurviveARestart) {
    FixtureContent content;
    // With a stack limit of one the character can pick up only a single box, so three saved boxes
    // become exactly two waiting and one carried.
    content.Fields("settings/PlayerStack")["StackLimit"] = 1;
    AreaWorld world(content, YardSetup{.savedBoxes = 3});
    BoxCollectArea& area = world.Get<BoxCollectArea>("boxArea");
    EXPECT_EQ(area.GetObjectCount(), 3);
    for (int slot = 0; slot < 3; ++slot) {
        SceneNode& node = world.Named("boxSlot" + std::to_string(slot));
        // This has to stop the test on failure, because the next line reads the first child.
        ASSERT_EQ(node.ChildCount(), 1u) << "the first slots";
        EXPECT_FALSE(Tweens::IsTweening(node.Child(0))) << "put in place, not flown in";
    }

    // Changes the live record before the quit: MoveDuration goes from the authored 0.2 to 0.1, and
    // 0.5 is added to RollSpeed. Both results are looked for after the restart.
    world.Get<PackageMachine>("machine").PackageMachineSettingsInstance()->IncreaseMoveSpeed(2, 0.5f);
    world.WalkTo(world.Named("boxArea"));
    world.Seconds(0.5f);
    ASSERT_EQ(world.Stack().StackableCount(), 1);
    world.QuitSaving();
    // The default of -1 tells a count that was never written apart from a saved zero.
    EXPECT_EQ(SaveStore::GetInt("machineBoxCount", -1), 2) << "a carried box is not waiting";

    world.Restart();
    // The area is fetched by name again, since `area` was taken in the session before the restart.
    EXPECT_EQ(world.Get<BoxCollectArea>("boxArea").GetObjectCount(), 2);
    const SPackageMachineSettings& restored =
        *world.Get<PackageMachine>("machine").PackageMachineSettingsInstance();
    EXPECT_FLOAT_EQ(restored.MoveDuration(), 0.1f);
    EXPECT_FLOAT_EQ(restored.RollSpeed(), 1.0f);
    const auto* authored =
        dynamic_cast<const SPackageMachineSettings*>(Resources::FindSettings("settings/Machine"));
    // The cast gives null for a missing record and for one of another type, so both end the test
    // here instead of in the comparison below.
    ASSERT_NE(authored, nullptr);
    EXPECT_FLOAT_EQ(authored->MoveDuration(), 0.2f) << "the authored record is never changed";
}

TEST(PackageMachine, AStoredBoxCountIsHeldToTheSlotsOfItsArea) {
    struct Case {
        int stored;
        int placed;
        const char* logged;  // the error, or nullptr for none
    };
    // Three sides of the limit: exactly 8 fills the area silently, 8 + 12 = 20 is cut to 8 with an
    // error, and -4 places nothing and also reports.
    const Case cases[] = {
        {kBoxSlots, kBoxSlots, nullptr},
        {kBoxSlots + 12, kBoxSlots,
         "PackageMachine \"machine\": \"machineBoxCount\" holds 20 boxes, more than the 8 free slots of its box collect area; 8 are placed"},
        {-4, 0, "PackageMachine \"machine\": \"machineBoxCount\" holds -4 boxes; none are placed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The capture is set up before the world, so it also hears what the machine logs while the
        // world is being built.
        engine::LogCapture log;
        AreaWorld world({}, YardSetup{.savedBoxes = c.stored});
        EXPECT_EQ(world.Get<BoxCollectArea>("boxArea").GetObjectCount(), c.placed);
        // The area counts only the boxes it holds. Counting the boxes of the whole scene as well
        // would show one that was created but given no slot.
        EXPECT_EQ(Scene::FindAll<Box>().size(), static_cast<std::size_t>(c.placed))
            << "none left lying about";
        if (c.logged) {
            EXPECT_TRUE(log.HasError(c.logged)) << testing::PrintToString(log.Errors());
        } else {
            EXPECT_TRUE(log.Errors().empty()) << testing::PrintToString(log.Errors());
        }
    }
}

TEST(PackageMachine, ABoxThatFindsEverySlotFullIsGoneWithItsItem) {
    // Every slot is taken from the start, so the box made below is a ninth one with nowhere to go.
    AreaWorld world({}, YardSetup{.savedBoxes = kBoxSlots});
    PackageMachine& machine = world.Get<PackageMachine>("machine");
    SceneNode& item = world.Make("templates/Item");
    item.SetPosition(machine.PackageMachineItemTargetTransform()->Position());
    // The Ref can be tested after its node is destroyed, which the plain reference `item` can't.
    const Ref<SceneNode> boxed = item;
    world.Get<ItemDropArea>("itemDrop").StartRoutine(machine.BoxingRoutine(boxed));
    world.Seconds(1.5f);
    EXPECT_FALSE(boxed);
    // Still eight: the ninth box has gone, and none of the waiting ones was pushed out for it.
    EXPECT_EQ(Scene::FindAll<Box>().size(), static_cast<std::size_t>(kBoxSlots));
}

TEST(PackageMachine, TheConveyorScrollsAtTheLiveRollSpeed) {
    // Both offsets are measured from the same start, so they add up. At 0.5 the first second gives
    // -0.5; the upgrade makes the speed 1.0, and the next second adds -1.0 for -1.5 in all. A
    // conveyor authored at 0 stands still and then reaches -0.5.
    struct Case {
        float rollSpeed;
        float afterOneSecond;
        float afterAnUpgradeAndOneMore;  // the upgrade adds 0.5 to RollSpeed
    };
    for (const Case& c : {Case{0.5f, -0.5f, -1.5f}, Case{0, 0, -0.5f}}) {
        SCOPED_TRACE(c.rollSpeed);
        FixtureContent content;
        content.Fields("settings/Machine")["RollSpeed"] = c.rollSpeed;
        AreaWorld world(content);
        PackageMachine& machine = world.Get<PackageMachine>("machine");
        const Material& roll = world.Get<Renderer>("machine").GetMaterial();
        // Taken as a baseline, so any scrolling done while the world was set up does not count.
        const float start = roll.GetTextureOffset(PackageMachine::MainTex).y;
        world.Frames(60);
        EXPECT_NEAR(roll.GetTextureOffset(PackageMachine::MainTex).y - start, c.afterOneSecond, 0.001f);
        // The record is changed while the machine runs, so a speed copied once at the start would
        // fail the second check.
        machine.PackageMachineSettingsInstance()->IncreaseMoveSpeed(1, 0.5f);
        world.Frames(60);
        EXPECT_NEAR(roll.GetTextureOffset(PackageMachine::MainTex).y - start, c.afterAnUpgradeAndOneMore,
                    0.001f);
        EXPECT_EQ(roll.GetTextureOffset(PackageMachine::MainTex).x, 0);
    }
}

}  // namespace
