// The box truck in its bay: the need it shows, the places its boxes take, the visit that
// takes the full truck away and brings it back empty in a new colour.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogSink.h"
#include "game/machines/trucks/BoxTruck.h"
#include "platform/Camera.h"
#include "platform/TextLabel.h"
#include "tests/game/machines/MachineWorld.h"
#include "tests/game/machines/TruckFixture.h"

namespace {

// The truck drives 10 units along z between these two points. The tests compare positions exactly,
// so it has to end on each point and not merely near it.
constexpr Vec3 kTarget{2, 0, 0};
constexpr Vec3 kLeave{2, 0, 10};
// Magenta is none of the colours IsTruckColour accepts, so a material set to it shows whether a
// repaint really happened.
constexpr ColorRGBA kUnpainted{1, 0, 1, 1};
constexpr ColorRGBA kGrey{0.5f, 0.5f, 0.5f, 1};

// The new colour may be any of these three, so tests check membership here and then compare the
// materials with each other.
bool IsTruckColour(ColorRGBA c) {
    return c == ColorRGBA{1, 0, 0, 1} || c == ColorRGBA{0, 1, 0, 1} || c == ColorRGBA{0, 0, 1, 1};
}

// Answers the truck's callbacks the way its box drop area does: a completion draws the next
// need (when one is given).
class Bay : public Component {
public:
    Ref<BoxTruck> truck;
    // Zero means that a completion draws no new need, which leaves the truck wanting nothing.
    int nextNeed = 0;
    int completions = 0;
    int resets = 0;
    SignalConnections<2> connections;

    void Listen(BoxTruck& t) {
        truck = t;
        connections = {t.OnTruckActionComplete.Connect(this, &Bay::OnTruckActionComplete),
                       t.OnTruckReset.Connect(this, &Bay::OnTruckReset)};
    }
    void OnTruckActionComplete() {
        ++completions;
        // Runs inside the truck's own completion callback, during the last landing, so the new
        // need is set before the truck has begun to drive away.
        if (nextNeed > 0) truck->SetTruckNeed(nextNeed);
    }
    void OnTruckReset() { ++resets; }
};

class BoxTruckTest : public testing::Test {
protected:
    // Members are initialised in declaration order: the world must come first, then the rig, since
    // the truck is looked up inside it.
    MachineWorld world{TruckFixture()};
    SceneNode& handlers = world.Place("templates/Handlers");
    SceneNode& rig = world.Place("templates/BoxTruck");
    BoxTruck& truck = MachineWorld::In<BoxTruck>(rig, "Truck");

    SceneNode& BoxPlace(int index) { return *MachineWorld::Find(rig, "P" + std::to_string(index)); }
    const std::string& Label() { return MachineWorld::In<TextLabel>(rig, "Label").Text(); }
    bool LabelShown() { return MachineWorld::Find(rig, "Label")->ActiveSelf(); }
    // A reference to the renderer's own list, so a test can replace an entry and the truck's next
    // repaint works on it.
    std::vector<Material>& Materials() { return MachineWorld::In<Renderer>(rig, "Truck").Materials(); }
    // A drop's box landing on the place it reserved.
    SceneNode& Land(SceneNode& place) {
        SceneNode& box = Scene::CreateNode("Box", &place);
        // Counts the landing only. Reservations are a separate count that DecreaseTempNeed lowers,
        // so a test calls that itself when it needs both.
        truck.DecreaseTruckNeed();
        return box;
    }
    // Gives up after 120 frames, about twice what the drive takes, and does not itself assert that
    // the truck arrived.
    void ArriveInTheBay() {
        world.StepUntil([&] { return truck.IsBoxTruckReadyForBoxDrop(); }, 120);
    }
};

// Follows one whole visit: a need of 2 is reserved, then landed, the bay answers the completion
// with a need of 3, and the truck drives off, is emptied and repainted, and returns for the 3.
TEST_F(BoxTruckTest, AFilledTruckLeavesWithItsBoxesAndComesBackEmptyInANewColour) {
    SceneNode& camera = Scene::CreateNode("camera");
    camera.AddComponent<Camera>();
    camera.SetRotation(Quat::Euler({50, 20, 0}));
    Bay& bay = Scene::CreateNode("bay").AddComponent<Bay>();
    bay.Listen(truck);
    bay.nextNeed = 3;
    truck.SetTruckNeed(2);
    // No frame has run yet, so this is the starting place, away from the bay.
    EXPECT_EQ(truck.Node().Position(), kLeave);

    const int arrival = world.StepUntil([&] { return truck.IsBoxTruckReadyForBoxDrop(); }, 120);
    EXPECT_NEAR(arrival, 61, 1) << "one second of driving";
    EXPECT_EQ(truck.Node().Position(), kTarget);
    EXPECT_EQ(Label(), "2");
    EXPECT_LT(Quat::Angle(MachineWorld::Find(rig, "Label")->Rotation(), camera.Rotation()), 0.01f);

    // Two drops in flight: the label counts landings, not reservations.
    truck.DecreaseTempNeed();
    EXPECT_EQ(truck.TruckBoxTargetTransform(), &BoxPlace(0));
    truck.DecreaseTempNeed();
    EXPECT_EQ(truck.TruckBoxTargetTransform(), &BoxPlace(1));
    EXPECT_EQ(truck.TempNeedCount(), 0);
    EXPECT_EQ(Label(), "2");
    Land(BoxPlace(0));
    EXPECT_EQ(Label(), "1");
    EXPECT_TRUE(truck.IsBoxTruckReadyForBoxDrop());
    // Marked before the truck leaves, so that the colour read at the far end can only come from
    // the repaint of this visit.
    Materials()[0] = Material(MaterialShader::Standard, kUnpainted);

    // The second landing uses up the need of 2. Everything checked below happens within this call,
    // with no frame stepped in between.
    Land(BoxPlace(1));
    EXPECT_EQ(bay.completions, 1);
    EXPECT_FALSE(truck.IsBoxTruckReadyForBoxDrop());
    EXPECT_FALSE(LabelShown());
    EXPECT_EQ(Label(), "3") << "the next need is drawn while the full truck is still in the bay";

    // Past the halfway point of the drive out, the truck has left the bay but has not reached the
    // place where it is emptied.
    world.StepUntil([&] { return truck.Node().Position().z > 5; }, 120);
    // Fatal because the next line reads child 0, which must exist.
    ASSERT_EQ(BoxPlace(0).ChildCount(), 1u) << "the boxes ride along until the truck is away";
    EXPECT_GT(BoxPlace(0).Child(0).Position().z, 5);
    world.StepUntil([&] { return truck.Node().Position() == kLeave; }, 120);
    EXPECT_EQ(BoxPlace(0).ChildCount(), 0u);
    EXPECT_EQ(BoxPlace(1).ChildCount(), 0u);
    const ColorRGBA repainted = Materials()[0].Color();
    EXPECT_TRUE(IsTruckColour(repainted));
    // Indices 0 and 2 are the listed ones. Comparing them shows that one colour is drawn per
    // repaint, not one per material.
    EXPECT_EQ(Materials()[2].Color(), repainted) << "every listed material takes the same colour";
    EXPECT_EQ(Materials()[1].Color(), kGrey) << "a material not listed keeps its colour";
    EXPECT_FALSE(truck.IsBoxTruckReadyForBoxDrop());

    ArriveInTheBay();
    EXPECT_EQ(truck.Node().Position(), kTarget);
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(Label(), "3");
    EXPECT_EQ(truck.TempNeedCount(), 3);
    truck.DecreaseTempNeed();
    EXPECT_EQ(truck.TruckBoxTargetTransform(), &BoxPlace(0)) << "a new visit fills from the first place";
    EXPECT_EQ(bay.completions, 1);
    EXPECT_EQ(bay.resets, 2) << "one reset at the start, one per visit";
}

// Destruction waits for the end of the frame, so a destroyed box is still in its place while
// the reset walks the places.
TEST_F(BoxTruckTest, AResetClearsThePlacesUpToTheFirstEmptyOne) {
    // The truck must be parked first, so that the only reset between placing the boxes and
    // checking them is the one called here.
    ArriveInTheBay();
    Scene::CreateNode("box", &BoxPlace(0));
    Scene::CreateNode("second box", &BoxPlace(0));
    Scene::CreateNode("box", &BoxPlace(1));
    // Place 2 stays empty, so the walk over the places stops there and never reaches this box.
    Scene::CreateNode("beyond the gap", &BoxPlace(3));
    truck.ResetTruck();
    // The destroyed boxes leave their places only when the frame ends.
    world.Step();
    EXPECT_EQ(BoxPlace(0).ChildCount(), 0u);
    EXPECT_EQ(BoxPlace(1).ChildCount(), 0u);
    EXPECT_EQ(BoxPlace(3).ChildCount(), 1u) << "places beyond the first empty one are not looked at";
}

TEST_F(BoxTruckTest, ANeedBelowOneCountsAsOne) {
    struct Case {
        int drawn;
        int taken;
        bool logged;
    };
    for (const Case& c : {Case{0, 1, true}, Case{-2, 1, true}, Case{1, 1, false}, Case{4, 4, false}}) {
        SCOPED_TRACE(c.drawn);
        // A fresh capture for each case, so the error of an earlier case cannot satisfy a later
        // one.
        engine::LogCapture log;
        truck.SetTruckNeed(c.drawn);
        EXPECT_EQ(truck.TempNeedCount(), c.taken);
        EXPECT_EQ(Label(), std::to_string(c.taken));
        // Compared with the flag both ways: 0 and -2 must be reported, while 1 and 4 must not be.
        EXPECT_EQ(log.HasError("a need of " + std::to_string(c.drawn) + " is taken as 1"), c.logged);
    }
}

// Both counts stop at zero on their own: with a need of 2, the third reservation is refused and
// the third landing is reported, and neither goes negative.
TEST_F(BoxTruckTest, ATruckNeverTakesMoreBoxesThanItsNeed) {
    Bay& bay = Scene::CreateNode("bay").AddComponent<Bay>();
    // The bay's nextNeed stays 0, so the completion sets no new need and the third landing meets a
    // truck that wants none.
    bay.Listen(truck);
    ArriveInTheBay();
    truck.SetTruckNeed(2);
    engine::LogCapture log;
    for (int drop = 0; drop < 3; ++drop) truck.DecreaseTempNeed();
    EXPECT_EQ(truck.TempNeedCount(), 0);
    EXPECT_EQ(truck.TruckBoxTargetTransform(), &BoxPlace(1)) << "the refused reservation moved nothing";
    EXPECT_TRUE(log.HasError("none left to reserve"));
    for (int landing = 0; landing < 3; ++landing) Land(BoxPlace(landing));
    EXPECT_EQ(bay.completions, 1) << "a landing past the need completes nothing";
    EXPECT_TRUE(log.HasError("a box landed on a truck that wants none"));
}

// The rig has four places, so a need of 6 fills 0 to 3 and then takes 0 and 1 again, which gives
// the two errors counted at the end.
TEST_F(BoxTruckTest, ANeedBeyondTheBoxPlacesUsesThePlacesAgainInTurn) {
    ArriveInTheBay();
    truck.SetTruckNeed(6);
    engine::LogCapture log;
    for (int expected : {0, 1, 2, 3, 0, 1}) {
        truck.DecreaseTempNeed();
        EXPECT_EQ(truck.TruckBoxTargetTransform(), &BoxPlace(expected));
    }
    EXPECT_EQ(log.Errors().size(), 2u) << "each reused place is reported";
}

TEST_F(BoxTruckTest, BrokenColourContentIsReportedAndPaintsWhatItCan) {
    ArriveInTheBay();
    engine::LogCapture log;
    // The bad index comes first, so painting index 0 shows that the truck skips an entry it cannot
    // use and goes on with the rest.
    truck.truckRendererMaterialIndices = {7, 0};
    Materials()[0] = Material(MaterialShader::Standard, kUnpainted);
    truck.ResetTruck();
    EXPECT_TRUE(log.HasError("Truck \"Truck\": material index 7 is outside its renderer's 3 materials"));
    EXPECT_TRUE(IsTruckColour(Materials()[0].Color()));

    // Without a renderer there is nothing to paint; the reset must still run through and report
    // it.
    truck.truckRenderer = nullptr;
    truck.ResetTruck();
    EXPECT_TRUE(log.HasError("Truck \"Truck\": truckRenderer is not set; the truck keeps its colour"));
}

}  // namespace
