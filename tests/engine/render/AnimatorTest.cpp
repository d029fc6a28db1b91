// The animator: parameter ids, named states and cross-fades in scaled time.

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "platform/Animator.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace {

// Plays named states on an animator that hangs from a scene node and checks what it reports as the
// world steps. The fixture names the states and parameters, a test then calls the animator
// directly, and world.Step moves its clock on by one frame at a time. Bad names reach the log
// capture, so tests read their outcome both from the animator and from the logged errors.
constexpr float kFrame = 1.0f / 60.0f;

class AnimatorScene : public testing::Test {
protected:
    AnimatorScene() {
        animator.states = {"WalkTree", "StackTree"};
        animator.floatParameters = {"speed"};
        animator.stateLength = 0.6f;
    }
    // The order of these members matters. The log is made before the world so that it captures
    // from the start, the world must exist before a system is added to it, and the constructor
    // body can fill in the animator because members are initialised first.
    engine::LogCapture log;
    engine::World world;
    engine::RenderSystem& render = world.AddSystem<engine::RenderSystem>();
    Animator& animator = Scene::CreateNode("Player").AddComponent<Animator>();
};

TEST(AnimatorIds, StringToHashIsFixedAndDistinct) {
    // A constexpr id makes the hash run at compile time, so a mismatch with StringToId breaks the
    // build instead of failing a run.
    static constexpr int kSpeed = Animator::StringToHash("speed");
    static_assert(kSpeed == StringToId("speed"));
    EXPECT_NE(Animator::StringToHash("speed"), Animator::StringToHash("Speed"));
    EXPECT_NE(Animator::StringToHash("WalkTree"), Animator::StringToHash("StackTree"));
    // 2166136261 is above INT_MAX, so the cast wraps it to -2128831035; ids are signed and may be
    // negative.
    EXPECT_EQ(StringToId(""), static_cast<int>(2166136261u));
}

TEST_F(AnimatorScene, FloatParametersByIdAndName) {
    const int speed = Animator::StringToHash("speed");
    EXPECT_TRUE(animator.HasParameter(speed));
    EXPECT_EQ(animator.GetFloat(speed), 0);
    animator.SetFloat(speed, 0.09f);
    EXPECT_EQ(animator.GetFloat("speed"), 0.09f);
    animator.SetFloat("speed", 1);
    EXPECT_EQ(animator.GetFloat(speed), 1);
    EXPECT_TRUE(log.Errors().empty());

    // Three writes to a misspelled name must leave one message. Comparing the whole list also
    // shows that the valid calls above logged nothing.
    for (int i = 0; i < 3; ++i) animator.SetFloat("sped", 2);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Animator of \"Player\" has no float parameter sped"})
        << "logged once, not every frame";
    EXPECT_EQ(animator.GetFloat("sped"), 0);
}

TEST_F(AnimatorScene, CrossFadeMakesTheTargetCurrentAndFadesTheOldStateOut) {
    EXPECT_EQ(animator.CurrentStateName(), "WalkTree");
    world.Step(kFrame);
    animator.CrossFade("StackTree", 0.1f);  // 0.1 of 0.6 s: 0.06 s
    EXPECT_EQ(animator.CurrentState(), Animator::StringToHash("StackTree"));
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.PreviousState(), Animator::StringToHash("WalkTree"));
    // The fade has begun, but no time has passed since the call, so progress is still 0.
    EXPECT_EQ(animator.TransitionProgress(), 0);

    struct Frame {
        int frames;
        bool inTransition;
        float progress;
    };
    // The frame counts add up to 1, 3 and 4 steps. Progress is 0.0167 / 0.06 = 0.28, then 0.05 /
    // 0.06 = 0.83; after four steps 0.067 s exceeds the fade, so it is over and progress rests at
    // 1.
    const Frame steps[] = {{1, true, 1.0f / 60 / 0.06f}, {2, true, 3.0f / 60 / 0.06f}, {1, false, 1}};
    for (const Frame& f : steps) {
        for (int i = 0; i < f.frames; ++i) world.Step(kFrame);
        EXPECT_EQ(animator.IsInTransition(), f.inTransition) << Time::FrameCount();
        EXPECT_NEAR(animator.TransitionProgress(), f.progress, 1e-4f) << Time::FrameCount();
    }
    EXPECT_EQ(animator.PreviousState(), 0);
    // The new state's clock starts at the cross-fade, so the step before it does not count: 4 / 60
    // / 0.6 = 0.11.
    EXPECT_NEAR(animator.NormalizedTime(), 4 * kFrame / 0.6f, 1e-4f);
}

TEST_F(AnimatorScene, SpeedAndTimeScaleDriveTheClock) {
    animator.speed = 2;
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 36; ++i) world.Step(kFrame);  // 0.6 s of real time
    // Speed 2 and time scale 0.5 cancel out, so 0.6 s of steps plays the 0.6 s state exactly once.
    EXPECT_NEAR(animator.NormalizedTime(), 1.0f, 1e-3f);
}

TEST_F(AnimatorScene, UnknownStatesAreLoggedAndChangeNothing) {
    animator.CrossFade("RunTree", 0.1f);
    // Only the hash is known here, so the message shows the number where CrossFade above could
    // show the name.
    animator.Play(Animator::StringToHash("Idle"));
    EXPECT_EQ(animator.CurrentStateName(), "WalkTree");
    EXPECT_FALSE(animator.IsInTransition());
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Errors()[0], "Animator of \"Player\" has no state RunTree");
    EXPECT_EQ(log.Errors()[1],
              "Animator of \"Player\" has no state #" + std::to_string(Animator::StringToHash("Idle")));
}

TEST_F(AnimatorScene, PlayJumpsWithoutAFade) {
    animator.Play("StackTree", 0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "StackTree");
    EXPECT_FALSE(animator.IsInTransition());
    // The second argument of Play is a normalized start time; with no step in between it reads
    // back exactly.
    EXPECT_EQ(animator.NormalizedTime(), 0.5f);
    ASSERT_EQ(animator.States().size(), 2u);
    EXPECT_EQ(animator.States()[1].name, "StackTree");
    EXPECT_EQ(animator.States()[1].length, 0.6f);
}

}  // namespace
