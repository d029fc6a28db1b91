// What tweens do to their nodes: paths, jumps, rotations, delays, re-aiming, properties.

#include "tests/engine/tween/TweenFixture.h"

namespace {

struct ArcSample {
    int frame;
    float height;
};
struct ArcCase {
    int jumpCount;
    std::vector<ArcSample> samples;
};

// A one-second jump of power 2 from the origin to (6, 0, 0) on a linear path.
TEST_F(TweenTest, JumpHopsPeakHalfwayThroughEachHopAndLandOnTheEnd) {
    const ArcCase cases[] = {
        {1, {{15, 1.5f}, {30, 2.0f}, {45, 1.5f}}},
        {2, {{15, 2.0f}, {30, 0.0f}, {45, 2.0f}}},
    };
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.jumpCount) + " hops");
        SceneNode& box = Scene::CreateNode("box");
        Tweens::Jump(box, {6, 0, 0}, 2, c.jumpCount, 1).SetEase(EaseCurve::Linear);
        int frame = 0;
        for (const ArcSample& s : c.samples) {
            Frames(s.frame - frame);
            frame = s.frame;
            ExpectNear(box.Position(), {6.0f * static_cast<float>(s.frame) / 60, s.height, 0}, 1e-3f);
        }
        Frames(60 - frame);
        EXPECT_EQ(box.Position(), Vec3(6, 0, 0));
        EXPECT_FALSE(Tweens::IsTweening(box));
    }
}

// The end value is set as given, not approached by an interpolation that rounds near it,
// also on a curve that overshoots.
TEST_F(TweenTest, JumpsLandExactlyOnAnOddEnd) {
    SceneNode& parent = Scene::CreateNode("slot");
    parent.SetPosition({0.3f, 0.1f, -2.7f});
    SceneNode& thrown = Scene::CreateNode("world box");
    SceneNode& local = Scene::CreateNode("local box", &parent);
    const Vec3 end{0.1f, 0.7f, 3.3f};
    Tweens::Jump(thrown, end, 1.3f, 1, 0.37f).SetEase(EaseCurve::OutBack);
    Tweens::LocalJump(local, end, 1.3f, 3, 0.37f).SetEase(EaseCurve::InOutElastic);
    Frames(30);
    EXPECT_EQ(thrown.Position(), end);
    EXPECT_EQ(local.LocalPosition(), end);
}

// An object jumping onto a drone's stack keeps up with the drone in local space; a world
// jump lands where it was aimed whatever its parent does.
TEST_F(TweenTest, LocalJumpFollowsAMovingParentAndWorldJumpDoesNot) {
    SceneNode& drone = Scene::CreateNode("drone");
    SceneNode& local = Scene::CreateNode("stacked", &drone);
    SceneNode& dropped = Scene::CreateNode("dropped", &drone);
    Tweens::Move(drone, {10, 0, 0}, 1).SetEase(EaseCurve::Linear);
    Tweens::LocalJump(local, {0, 1, 0}, 0.5f, 1, 1).SetEase(EaseCurve::Linear);
    Tweens::Jump(dropped, {0, 1, 0}, 0.5f, 1, 1).SetEase(EaseCurve::Linear);
    for (int frame = 1; frame <= 59; ++frame) {
        Frames(1);
        const Vec3 offset = local.Position() - drone.Position();
        EXPECT_NEAR(offset.x, 0, 1e-4);
        EXPECT_NEAR(offset.z, 0, 1e-4);
        EXPECT_NEAR(dropped.Position().x, 0, 1e-4);
    }
    Frames(1);
    ExpectNear(local.Position(), {10, 1, 0});
    ExpectNear(dropped.Position(), {0, 1, 0});
}

// A box flown in world space off a pallet that turns and grows on a truck that drives on: the
// tweens of the pallet and the truck run first in the same phase, and the truck is also moved
// between frames, so every frame the box's world-to-pallet conversion must use the frame its
// ancestors have now, never one cached from before.
TEST_F(TweenTest, AWorldMoveStaysOnItsPathWhileItsAncestorsTurnGrowAndMove) {
    SceneNode& truck = Scene::CreateNode("truck");
    truck.SetPositionAndRotation({3, 0, -2}, Quat::AngleAxis(20, Vec3::Up()));
    truck.SetLocalScale({1.5f, 1.5f, 1.5f});
    SceneNode& pallet = Scene::CreateNode("pallet", &truck);
    pallet.SetLocalPosition({0, 1, 2});
    pallet.SetLocalScale({2, 1, 0.5f});
    SceneNode& box = Scene::CreateNode("box", &pallet);
    box.SetLocalPosition({0.5f, 0.3f, 0});
    Tweens::LocalRotate(truck, {0, 110, 0}, 1).SetEase(EaseCurve::Linear);
    Tweens::Scale(pallet, {0.5f, 3, 2}, 1).SetEase(EaseCurve::Linear);
    Tweens::LocalRotate(pallet, {30, -40, 0}, 1).SetEase(EaseCurve::Linear);
    const Vec3 start = box.Position(), end{-4, 2, 6};
    Tweens::Move(box, end, 1).SetEase(EaseCurve::Linear);
    for (int frame = 1; frame <= 59; ++frame) {
        Frames(1);
        ExpectNear(box.Position(), Lerp(start, end, static_cast<float>(frame) / 60), 1e-3f);
        truck.SetPosition(truck.Position() + Vec3{0.1f, 0, 0.05f});
    }
    Frames(1);
    ExpectNear(box.Position(), end);
}

// Boxes flown off a turned pallet that is itself moved by a tween started between theirs: the
// box moved after the pallet in the phase lands on its path, the one moved before is carried
// by the pallet's step of that frame. Each box's world-to-pallet turn must be the pallet's as
// the walk has left it, even when siblings come one after another.
TEST_F(TweenTest, SiblingsMovedInWorldSpaceUseTheirParentAsTheWalkLeftIt) {
    SceneNode& pallet = Scene::CreateNode("pallet");
    pallet.SetPositionAndRotation({1, 0, 2}, Quat::AngleAxis(35, Vec3::Up()));
    SceneNode& before = Scene::CreateNode("box before", &pallet);
    SceneNode& after = Scene::CreateNode("box after", &pallet);
    before.SetLocalPosition({0, 0.5f, 0});
    after.SetLocalPosition({0, 1, 0});
    const Vec3 palletStart = pallet.Position(), palletEnd{7, 0, -1};
    const Vec3 beforeStart = before.Position(), beforeEnd{-3, 2, 4};
    const Vec3 afterStart = after.Position(), afterEnd{5, 3, 5};
    Tweens::Move(before, beforeEnd, 1).SetEase(EaseCurve::Linear);
    Tweens::Move(pallet, palletEnd, 1).SetEase(EaseCurve::Linear);
    Tweens::Move(after, afterEnd, 1).SetEase(EaseCurve::Linear);
    auto at = [](Vec3 from, Vec3 to, int frame) { return Lerp(from, to, static_cast<float>(frame) / 60); };
    for (int frame = 1; frame <= 59; ++frame) {
        Frames(1);
        const Vec3 palletStep = at(palletStart, palletEnd, frame) - at(palletStart, palletEnd, frame - 1);
        ExpectNear(after.Position(), at(afterStart, afterEnd, frame), 1e-3f);
        ExpectNear(before.Position(), at(beforeStart, beforeEnd, frame) + palletStep, 1e-3f);
    }
}

struct TurnCase {
    float fromYaw, toYaw, halfwayYaw;
};

TEST_F(TweenTest, LocalRotationTurnsTheShortestWay) {
    const TurnCase cases[] = {{350, 0, 355}, {90, 0, 45}, {0, 270, 315}, {10, 200, 285}};
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.fromYaw) + " to " + std::to_string(c.toYaw));
        SceneNode& box = Scene::CreateNode("box");
        box.SetLocalRotation(Quat::Euler({0, c.fromYaw, 0}));
        Tweens::LocalRotate(box, {0, c.toYaw, 0}, 1).SetEase(EaseCurve::Linear);
        Frames(30);
        EXPECT_LT(Quat::Angle(box.LocalRotation(), Quat::Euler({0, c.halfwayYaw, 0})), 0.1f);
        Frames(30);
        EXPECT_LT(Quat::Angle(box.LocalRotation(), Quat::Euler({0, c.toYaw, 0})), 1e-3f);
    }
}

// A note's appearing jump names no ease and relies on the default one.
TEST_F(TweenTest, ATweenWithoutAnEaseUsesOutQuad) {
    SceneNode& plain = Scene::CreateNode("plain");
    SceneNode& unset = Scene::CreateNode("unset");
    Tweens::Move(plain, {8, 0, 0}, 1);
    Tweens::Move(unset, {8, 0, 0}, 1).SetEase(EaseCurve::Unset);
    Frames(30);
    EXPECT_NEAR(plain.Position().x, 6, 1e-3);
    EXPECT_NEAR(unset.Position().x, 6, 1e-3);
}

// A flight to the money counter is re-aimed half way: it goes on from where the note is and
// arrives after the new duration, calling back once.
TEST_F(TweenTest, ChangeEndValueReaimsFromWhereTheNodeIs) {
    SceneNode& note = Scene::CreateNode("note");
    int arrivals = 0;
    Tween flight =
        Tweens::Move(note, {10, 0, 0}, 1).SetEase(EaseCurve::Linear).OnComplete([&] { ++arrivals; });
    Frames(30);
    ExpectNear(note.Position(), {5, 0, 0}, 1e-3f);
    flight.ChangeEndValue({0, 0, 10}, 0.5f);
    Frames(15);
    ExpectNear(note.Position(), {2.5f, 0, 5}, 1e-3f);
    EXPECT_EQ(arrivals, 0);
    Frames(15);
    EXPECT_EQ(note.Position(), Vec3(0, 0, 10));
    EXPECT_EQ(arrivals, 1);
    Frames(30);
    EXPECT_EQ(arrivals, 1);
}

// Scale and rotation tweens take their new ends the same way.
TEST_F(TweenTest, ChangeEndValueOfScaleAndRotation) {
    SceneNode& box = Scene::CreateNode("box");
    Tween grow = Tweens::Scale(box, 3, 1).SetEase(EaseCurve::Linear);
    Tween turn = Tweens::LocalRotate(box, {0, 90, 0}, 1).SetEase(EaseCurve::Linear);
    Frames(30);
    grow.ChangeEndValue({2, 2, 0}, 0.5f);
    turn.ChangeEndValue({0, 0, 0}, 0.5f);
    Frames(15);
    ExpectNear(box.LocalScale(), {2, 2, 1}, 1e-3f);
    EXPECT_LT(Quat::Angle(box.LocalRotation(), Quat::Euler({0, 22.5f, 0})), 0.1f);
    Frames(15);
    EXPECT_EQ(box.LocalScale(), Vec3(2, 2, 0));
    EXPECT_LT(Quat::Angle(box.LocalRotation(), Quat::Identity()), 1e-3f);
}

// A delayed tween leaves the node alone until its delay is over and then starts from
// wherever the node is at that moment.
TEST_F(TweenTest, DelayedTweenStartsFromTheValueAtItsStart) {
    SceneNode& note = Scene::CreateNode("note");
    note.SetLocalScale({0, 0, 0});
    int grown = 0;
    Tweens::Scale(note, 1, 0.5f).SetEase(EaseCurve::Linear).SetDelay(0.5f).OnComplete([&] { ++grown; });
    Frames(10);
    EXPECT_TRUE(Tweens::IsTweening(note));
    note.SetLocalScale({0.5f, 0.5f, 0.5f});
    Frames(19);
    EXPECT_EQ(note.LocalScale(), Vec3(0.5f, 0.5f, 0.5f));
    Frames(16);
    ExpectNear(note.LocalScale(), {0.75f, 0.75f, 0.75f}, 1e-3f);
    Frames(14);
    EXPECT_EQ(grown, 0);
    Frames(1);
    EXPECT_EQ(note.LocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(grown, 1);
}

// Tweens run on scaled time: at half speed a second lasts 120 frames.
TEST_F(TweenTest, TweensFollowTheTimeScale) {
    SceneNode& truck = Scene::CreateNode("truck");
    Tween drive = Tweens::Move(truck, {1, 0, 0}, 1);
    Time::SetTimeScale(0.5f);
    Frames(119);
    EXPECT_TRUE(drive.IsActive());
    Frames(1);
    EXPECT_FALSE(drive.IsActive());
    Time::SetTimeScale(1);
}

// A stand-in for a UI image: the tween drives its alpha through the property accessors.
class Fader : public Component {
public:
    float alpha = 0;
    static constexpr TweenFloatProperty kAlpha{
        [](const Component& c) { return static_cast<const Fader&>(c).alpha; },
        [](Component& c, float value) { static_cast<Fader&>(c).alpha = value; },
    };
};

TEST_F(TweenTest, PropertyTweenDrivesAComponentFloat) {
    Fader& fade = Scene::CreateNode("fade").AddComponent<Fader>();
    fade.alpha = 0.2f;
    int done = 0;
    Tweens::Property(fade, Fader::kAlpha, 1, 0.5f).SetEase(EaseCurve::Linear).OnComplete([&] { ++done; });
    EXPECT_TRUE(Tweens::IsTweening(fade.Node()));
    Frames(15);
    EXPECT_NEAR(fade.alpha, 0.6f, 1e-3);
    Frames(15);
    EXPECT_EQ(fade.alpha, 1.0f);
    EXPECT_EQ(done, 1);
}

// A property whose reader starts tweens, enough to move the tween arrays each time it is read.
class Crowded : public Component {
public:
    float alpha = 0.5f;
    static constexpr TweenFloatProperty kAlpha{
        [](const Component& c) {
            for (int i = 0; i < 300; ++i) Tweens::Move(c.Node(), {1, 0, 0}, 10);
            return static_cast<const Crowded&>(c).alpha;
        },
        [](Component& c, float value) { static_cast<Crowded&>(c).alpha = value; },
    };
};

// The start value is read when the tween starts and again when its delay is over, in the tween
// phase; it must land in the tween even when the reader moved the arrays meanwhile.
TEST_F(TweenTest, APropertyReaderThatStartsTweensKeepsTheStartValue) {
    Crowded& crowded = Scene::CreateNode("crowded").AddComponent<Crowded>();
    Tweens::Property(crowded, Crowded::kAlpha, 1, 0.5f).SetEase(EaseCurve::Linear).SetDelay(0.25f);
    Frames(15);
    EXPECT_EQ(crowded.alpha, 0.5f);
    Frames(15);
    EXPECT_NEAR(crowded.alpha, 0.75f, 1e-3);
    Frames(15);
    EXPECT_EQ(crowded.alpha, 1.0f);
}

}  // namespace
