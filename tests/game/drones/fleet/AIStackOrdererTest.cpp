// The drone stack as a container: objects jump into their slots in pick-up order, leave top
// first, and fly onto their drop place.

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "game/drones/fleet/BoxDroneStackOrderer.h"
#include "game/drones/fleet/ItemDroneStackOrderer.h"
#include "platform/Tween.h"
#include "tests/game/drones/DroneWorld.h"

namespace {

// Carries marker nodes on a BoxDroneStackOrderer and steps the world to see where they end up.
// Objects enter through AddStack, come out through GetDropStack and are then sent to a target by
// DropLastStackRoutine. StackScene makes the drone and its stack, and DropRunner awaits the drop
// routine so that its end can be observed. Positions are compared within a small tolerance because
// flights and rotations end in float arithmetic.
constexpr float kNear = 1e-3f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.z, expected.z, kNear);
}

// A drone standing in the level with a box drone stack of `slots` slots.
struct StackScene {
    // The level is reset before the drone is made, so a live record exists by the time the stack
    // looks for one. The drone stands off the origin, so a slot position wrongly taken as a world
    // position would not match.
    explicit StackScene(int slots, StackTuning tuning = {}) : game(tuning) {
        game.ResetLevel();
        drone = &Scene::Instantiate(game.DroneTemplate<void, BoxDroneStackOrderer>("BoxDrone", slots),
                                    Vec3{1, 0, 2}, Quat::Identity(), &game.Manager().Node());
        stack = drone->GetComponent<BoxDroneStackOrderer>();
        game.Step();
    }
    SceneNode& Crate(const std::string& name, Vec3 at) { return game.Marker(name, at); }

    // The drone and stack pointers below refer into this world's scene and are valid only while it
    // lives.
    DroneWorld game;
    SceneNode* drone = nullptr;
    BoxDroneStackOrderer* stack = nullptr;
};

// Runs the stack's drop routine from a component of its own, so the test sees when it ends.
class DropRunner : public Component {
public:
    void Drop(AIStackOrderer& stack, SceneNode& target, SceneNode& object) {
        // The routine runs at once up to its first wait: the tests see the new parent straight
        // after this call, and without a live record even the finished flag.
        StartRoutine(Run(stack, target, object));
    }
    bool finished = false;

private:
    // The coroutine keeps these references, not copies, so all three objects must outlive the
    // flight.
    Routine Run(AIStackOrderer& stack, SceneNode& target, SceneNode& object) {
        co_await stack.DropLastStackRoutine(target, object);
        finished = true;
    }
};

TEST(AIStackOrdererTest, ObjectsInFlightTogetherEachLandOnTheirOwnSlot) {
    // Picked up every frame while each jump takes 0.3 s: three objects fly at once.
    StackScene s(4, {.collectInterval = kFrame, .collectDuration = 0.3f});
    SceneNode* crates[3];
    for (int k = 0; k < 3; ++k) {
        crates[k] = &s.Crate("Crate" + std::to_string(k), {-3.0f + static_cast<float>(k), 0, -2});
        // Turned on purpose, so the final rotation check shows that the jump also straightens the
        // crate.
        crates[k]->SetRotation(Quat::Euler({0, 90, 0}));
        s.stack->AddStack(*crates[k]);
        EXPECT_EQ(crates[k]->Parent(), s.drone) << "carried from the moment it is taken";
        s.game.Step();
    }
    EXPECT_TRUE(Tweens::IsTweening(*crates[0]) && Tweens::IsTweening(*crates[2]));
    s.game.Run(0.4f);
    for (int k = 0; k < 3; ++k) {
        ExpectNear(crates[k]->LocalPosition(), DroneWorld::SlotAt(k));
        // Compares the turned forward vector instead of the quaternions, since q and -q are the
        // same rotation.
        ExpectNear(crates[k]->LocalRotation() * Vec3::Forward(), Vec3::Forward());
    }
    EXPECT_EQ(s.stack->StackCount(), 3);
}

TEST(AIStackOrdererTest, JumpsKeepUpWithTheWalkingDrone) {
    StackScene s(3);
    SceneNode& crate = s.Crate("Crate", {-2, 0, -2});
    s.stack->AddStack(crate);
    s.game.Step(5);
    // The drone moves while the crate is in the air. A jump aimed at a world point fixed at
    // take-off would land where the drone used to stand.
    s.drone->SetPosition({6, 0, 6});
    s.game.Run(0.4f);
    // Adding the slot offset to a world position works because the drone has no rotation.
    ExpectNear(crate.Position(), Vec3{6, 0, 6} + DroneWorld::SlotAt(0));
}

TEST(AIStackOrdererTest, ObjectsLeaveTopFirstAndAnEmptyStackGivesNone) {
    StackScene s(3);
    SceneNode& bottom = s.Crate("Bottom", {});
    SceneNode& top = s.Crate("Top", {});
    s.stack->AddStack(bottom);
    s.stack->AddStack(top);
    // No frame has passed since the pick-up, so objects can be taken out while still jumping in.
    EXPECT_EQ(s.stack->GetDropStack(), &top);
    EXPECT_EQ(s.stack->GetDropStack(), &bottom);
    EXPECT_EQ(s.stack->GetDropStack(), nullptr);
    // The extra call on the empty stack must not push the count below zero.
    EXPECT_EQ(s.stack->StackCount(), 0);
}

TEST(AIStackOrdererTest, ADroppedObjectFliesOntoItsTargetAndTheRoutineEndsWhenItLands) {
    StackScene s(3, {.dropDuration = 0.3f});
    SceneNode& crate = s.Crate("Crate", {});
    s.stack->AddStack(crate);
    // Lets the pick-up jump end first, so that only the drop is in flight later.
    s.game.Run(0.5f);
    SceneNode& place = s.game.Marker("TruckPlace", {-4, 0.5f, 3});
    place.SetRotation(Quat::Euler({0, 45, 0}));
    DropRunner& runner = s.game.Marker("Runner", {}).AddComponent<DropRunner>();

    SceneNode* dropped = s.stack->GetDropStack();
    ASSERT_EQ(dropped, &crate);
    runner.Drop(*s.stack, place, *dropped);
    EXPECT_EQ(crate.Parent(), &place) << "belongs to its place from the start of the flight";
    // 0.2 s is short of the 0.3 s flight; the second run brings the total to 0.4 s, past its end.
    s.game.Run(0.2f);
    EXPECT_FALSE(runner.finished);
    s.game.Run(0.2f);
    EXPECT_TRUE(runner.finished);
    ExpectNear(crate.Position(), place.Position());
    ExpectNear(crate.LocalRotation() * Vec3::Forward(), Vec3::Forward());
    EXPECT_FALSE(Tweens::IsTweening(crate));
}

TEST(AIStackOrdererTest, ObjectsBeyondTheLastSlotCarryOnItsSpacing) {
    struct Case {
        int slots;
        int objects;
        // Given in the drone's own space: with no slots at all, the object sits at the drone's
        // origin.
        Vec3 lastAt;
    };
    const Case cases[] = {
        {3, 3, DroneWorld::SlotAt(2)},
        {3, 5, DroneWorld::SlotAt(4)},  // the last two slots are 0.5 apart: on it goes
        {1, 2, DroneWorld::SlotAt(0)},  // no spacing to carry on: onto the one slot
        {0, 1, Vec3::Zero()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slots) + " slots, " + std::to_string(c.objects) + " objects");
        // A capture for each case, so an error logged by one cannot satisfy the next.
        engine::LogCapture log;
        StackScene s(c.slots);
        SceneNode* last = nullptr;
        for (int k = 0; k < c.objects; ++k) {
            last = &s.Crate("Crate" + std::to_string(k), {});
            s.stack->AddStack(*last);
        }
        s.game.Run(0.5f);
        ExpectNear(last->LocalPosition(), c.lastAt);
        // The error is expected exactly when objects outnumber slots: 5 on 3 reports it, 3 on 3
        // does not.
        EXPECT_EQ(log.HasError("stack slot(s) for"), c.objects > c.slots);
    }
}

TEST(AIStackOrdererTest, WithoutALiveRecordObjectsAreStillCarriedAndDropped) {
    StackScene s(3);
    EventBus::OnLevelWin.Raise();
    ASSERT_EQ(s.stack->GetAIStackSettings(), nullptr);
    SceneNode& crate = s.Crate("Crate", {5, 0, 5});
    s.stack->AddStack(crate);
    // Checked without stepping a frame: with no record to time a jump, the crate is put on its
    // slot at once.
    ExpectNear(crate.LocalPosition(), DroneWorld::SlotAt(0));

    SceneNode& place = s.game.Marker("Place", {-1, 0, -1});
    DropRunner& runner = s.game.Marker("Runner", {}).AddComponent<DropRunner>();
    runner.Drop(*s.stack, place, *s.stack->GetDropStack());
    // The drop also completes inside the call that starts it.
    EXPECT_TRUE(runner.finished);
    ExpectNear(crate.Position(), place.Position());
}

TEST(AIStackOrdererTest, EachKindReadsItsOwnLiveRecordAndALevelResetsRecordReplacesTheOld) {
    StackScene s(3);
    ItemDroneStackOrderer& itemStack = s.game.Marker("ItemDrone", {}).AddComponent<ItemDroneStackOrderer>();
    s.game.Step();
    EXPECT_EQ(s.stack->GetAIStackSettings(), s.game.Manager().BoxDroneStackSettingsInstance());
    EXPECT_EQ(itemStack.GetAIStackSettings(), s.game.Manager().ItemDroneStackSettingsInstance());

    s.game.Manager().BoxDroneStackSettingsInstance()->UpdateAIStack(2);
    EventBus::OnAIUpgrade.Raise();
    // Read through the stack, 3 + 2 = 5 shows that it uses the manager's record itself and not a
    // private copy.
    EXPECT_EQ(s.stack->GetAIStackSettings()->StackLimit(), 5);

    s.game.ResetLevel();
    // Compares addresses, since a stack holding on to its earlier pointer would still refer to the
    // replaced record.
    EXPECT_EQ(s.stack->GetAIStackSettings(), s.game.Manager().BoxDroneStackSettingsInstance())
        << "the record a level reset loaded, not the one it replaced";
}

}  // namespace
