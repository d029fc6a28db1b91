// Steering from the joystick relative to the camera, the movement record reloaded at every
// level reset, and the walking and carrying animations.

#include <gtest/gtest.h>

#include <cmath>

#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerMover.h"
#include "platform/Animator.h"
#include "platform/CharacterMotor.h"
#include "platform/SaveStore.h"
#include "tests/game/player/PlayerScene.h"

namespace {

constexpr float kTolerance = 1e-4f;

void ExpectVec(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// False for a NaN or an infinity in any axis, which normalising a direction of zero length could
// produce.
bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The members are initialised in the order they stand, so `player` has to come before the
// components fetched from it. Each pointer is dereferenced at once, so the spawned character must
// carry all three.
struct MoverScene : PlayerScene {
    SceneNode& player = SpawnPlayer();
    CharacterMotor& motor = *player.GetComponent<CharacterMotor>();
    PlayerMover& mover = *player.GetComponent<PlayerMover>();
    Animator& animator = *player.GetComponent<Animator>();

    // Needs a level reset first, since the record is null until then. It asks the mover on each
    // call because a reset reloads the record.
    float MoveSpeed() const { return mover.PlayerMovementSettingsInstance()->MoveSpeed(); }
    float AnimationSpeed() const { return animator.GetFloat(PlayerAnimator::Speed); }
};

TEST(PlayerMover, SteersRelativeToTheCameraWithADeadZone) {
    // The camera looks down at 45 degrees along +Z: its forward is (0, -0.707, 0.707).
    constexpr float kDown = 0.70710678f;
    struct Case {
        Vec2 stick;
        Vec3 ground;  // the move vector in units of MoveSpeed
        bool moves;
        const char* what;
    };
    // Half down gives 0.5 x 0.707 = 0.354 units towards the camera and still moves, while 0.3
    // sideways, though nearly as long, does not. The ground vector is filled in for that last case
    // too, because the turn is checked against it.
    const Case cases[] = {
        {{0, 1}, {0, 0, kDown}, true, "straight up: away from the camera, shortened by its tilt"},
        {{1, 0}, {1, 0, 0}, true, "sideways: the full length"},
        {{0, -0.5f}, {0, 0, -0.5f * kDown}, true, "half down: towards the camera"},
        {{0.3f, 0}, {0.3f, 0, 0}, false, "direction of squared length 0.09: in the dead zone"},
    };
    for (const Case& c : cases) {
        MoverScene s;
        // Loads the movement record; without it the character would hold still whatever the stick
        // says.
        s.LevelReset();
        s.UI().SetStickAxes(c.stick);
        s.Step();
        ExpectVec(s.motor.MoveInput(), c.moves ? c.ground * s.MoveSpeed() : Vec3{}, c.what);
        // The animation follows the stick itself, without the camera's tilt: half down gives 0.25,
        // and the stick in the dead zone still gives 0.09.
        EXPECT_NEAR(s.AnimationSpeed(), c.stick.SqrMagnitude(), kTolerance)
            << c.what << ": the squared length";
        // The character starts facing +Z; it turns towards the ground direction at a rate that
        // does not depend on the frame rate, dead zone or not.
        const float turn =
            1 - std::exp(-s.mover.PlayerMovementSettingsInstance()->RotationSpeed() * PlayerScene::kFrame);
        // The ground vector may be shorter than 1, so the blend is normalised before comparing.
        // The exponential form makes two half frames turn the character as far as one whole frame.
        ExpectVec(s.motor.LookInput(), Slerp({0, 0, 1}, c.ground, turn).Normalized(), c.what);
        EXPECT_NEAR(s.motor.LookInput().Magnitude(), 1, kTolerance) << c.what;
    }
}

TEST(PlayerMover, AStickAtRestKeepsTheFacing) {
    MoverScene s;
    s.LevelReset();
    s.UI().SetStickAxes({1, 0});
    s.PhysicsFrames(30);
    const Vec3 facing = s.motor.Forward();
    // Stops here if the character never turned, since keeping the starting direction would then
    // prove nothing about a stick at rest.
    ASSERT_GT(facing.x, 0.5f) << "the character has turned towards +X";
    s.UI().SetStickAxes({0, 0});
    // Ten frames rather than one, so that a slow drift of the facing would add up and show.
    s.Step(10);
    EXPECT_EQ(s.motor.MoveInput(), Vec3{});
    EXPECT_TRUE(IsFinite(s.motor.LookInput()));
    ExpectVec(s.motor.LookInput(), facing, "the look vector is the current forward");
    ExpectVec(s.motor.Forward(), facing, "the character still faces the same way");
}

TEST(PlayerMover, HoldsStillUntilTheFirstLevelResetLoadsItsRecord) {
    MoverScene s;
    // The stick is pushed fully, so the missing record is the only reason for the character to
    // stay put.
    s.UI().SetStickAxes({0, 1});
    s.Step(5);
    EXPECT_EQ(s.mover.PlayerMovementSettingsInstance(), nullptr);
    EXPECT_EQ(s.motor.MoveInput(), Vec3{});
    ExpectVec(s.motor.LookInput(), {0, 0, 1}, "the current forward");
    ExpectVec(s.player.Position(), {}, "it has not moved");
}

TEST(PlayerMover, AHiddenStickStopsTheCharacterWhateverTheKeyboardHolds) {
    MoverScene s;
    s.LevelReset();
    s.UI().SetStickAxes({0, 1});
    s.Step();
    // Makes sure the character was walking, so that the zero further down is a real stop.
    ASSERT_NE(s.motor.MoveInput(), Vec3{});
    s.UI().Press({540, 300});  // a finger on the stick as well
    s.Step();
    ASSERT_TRUE(s.Stick().IsHeld());
    // The axes set above are still at (0, 1) and the finger was never lifted, so hiding the stick
    // is the only thing that changes.
    s.Stick().Node().SetActive(false);  // a panel hides it
    s.Step();
    EXPECT_FALSE(s.Stick().IsHeld()) << "released";
    EXPECT_EQ(s.motor.MoveInput(), Vec3{});
    EXPECT_EQ(s.AnimationSpeed(), 0) << "the walk animation comes to rest too";
}

TEST(PlayerMover, LevelResetReloadsTheRecordAndPutsThePlayerAtTheOrigin) {
    MoverScene s;
    s.LevelReset();
    // Kept as a plain number, because the record it comes from is changed below.
    const float authored = s.MoveSpeed();
    s.UI().SetStickAxes({1, 0});
    s.PhysicsFrames(20);
    ASSERT_GT(s.player.Position().x, 0.1f);

    // What a win re-saves when the player's progress is kept: an upgraded record.
    s.mover.PlayerMovementSettingsInstance()->IncreasePlayerSpeed(0.3f);
    const float upgraded = s.MoveSpeed();
    // Saved between the two increases, so the file holds the first and only the live record has
    // both. The reload must therefore bring back the middle value, neither the authored speed nor
    // the latest one.
    SaveStore::SetRecord(PlayerMover::PlayerMoveSave, *s.mover.PlayerMovementSettingsInstance());
    s.mover.PlayerMovementSettingsInstance()->IncreasePlayerSpeed(0.3f);  // bought later, not saved

    s.LevelReset();
    ExpectVec(s.player.Position(), {}, "back at the origin");
    EXPECT_FLOAT_EQ(s.MoveSpeed(), upgraded);
    s.Step();
    // The stick is still held sideways from before the reset. That direction isn't shortened by
    // the camera's tilt, so the move vector is the full speed along X.
    ExpectVec(s.motor.MoveInput(), Vec3{1, 0, 0} * upgraded, "moves with the reloaded speed");

    // With the save gone the reset has to fall back to the authored record, and neither increase
    // may have leaked into it.
    SaveStore::DeleteFile();
    s.LevelReset();
    EXPECT_FLOAT_EQ(s.MoveSpeed(), authored) << "no saved record: a fresh copy of the authored one";
}

TEST(PlayerAnimator, CrossFadesOnlyWhenCarryingStartsOrStops) {
    MoverScene s;
    PlayerAnimator& playerAnimator = *s.player.GetComponent<PlayerAnimator>();
    struct Call {
        bool hasStack;
        bool fades;
        const char* state;
    };
    // The order matters, as each call is judged against the state the one before it left. The
    // first asks for the walk that is already playing, so nothing fades; after that only a change
    // of the flag does.
    const Call calls[] = {
        {false, false, "WalkTree"}, {true, true, "StackTree"},  {true, false, "StackTree"},
        {false, true, "WalkTree"},  {false, false, "WalkTree"},
    };
    for (const Call& call : calls) {
        playerAnimator.HandleAnimation(call.hasStack);
        EXPECT_EQ(s.animator.IsInTransition(), call.fades) << call.state;
        EXPECT_EQ(s.animator.CurrentStateName(), call.state);
        s.Step(12);  // a cross-fade lasts a tenth of the state's length
        // A fade still running would be counted against the next call, so the test stops if twelve
        // frames weren't enough to finish it.
        ASSERT_FALSE(s.animator.IsInTransition());
    }
}

}  // namespace
