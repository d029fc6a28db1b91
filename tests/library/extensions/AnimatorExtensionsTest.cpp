// Animator helpers: playing by type, and state lengths for routines.

#include <gtest/gtest.h>

#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "library/extensions/AnimatorExtensions.h"
#include "platform/Scene.h"

namespace {

namespace AE = AnimatorExtensions;

// Sets up an animator with three states for helpers that start a state, report its length, or do
// both. The tests tell these apart by the returned length, the current state's name and whether a
// fade is running.
class AnimatorExtensionsTest : public testing::Test {
protected:
    AnimatorExtensionsTest() {
        // The first state is the current one until something plays, which is why the length-only
        // cases expect "Idle".
        animator.states = {"Idle", "Run", "Dance"};
        // One length serves all states, so a correct length does not prove that the right state
        // was started; the name has to be checked as well.
        animator.stateLength = 0.8f;
    }

    engine::LogCapture log;
    engine::World world;
    Animator& animator = Scene::CreateNode("character").AddComponent<Animator>();
};

// byId chooses between the name and the hash overload; current and fading are what the animator
// must report afterwards.
struct PlayCase {
    AnimationPlayType type;
    bool byId;
    const char* current;
    bool fading;
};

class AnimatorPlayTypeTest : public AnimatorExtensionsTest, public testing::WithParamInterface<PlayCase> {};

TEST_P(AnimatorPlayTypeTest, DurationStartsTheStateAsAskedAndGivesItsLength) {
    const PlayCase& c = GetParam();
    float length = c.byId ? AE::Duration(animator, Animator::StringToHash("Run"), c.type, 0.2f)
                          : AE::Duration(animator, "Run", c.type, 0.2f);
    EXPECT_FLOAT_EQ(length, 0.8f);
    EXPECT_EQ(animator.CurrentStateName(), c.current);
    EXPECT_EQ(animator.IsInTransition(), c.fading);
}

// Three play types, each through both overloads. In a cross-fade the target already counts as
// current while the fade runs, so "Run" goes with true. DurationOnly must leave "Idle" untouched
// and still return 0.8.
INSTANTIATE_TEST_SUITE_P(Types, AnimatorPlayTypeTest,
                         testing::Values(PlayCase{AnimationPlayType::CrossFade, false, "Run", true},
                                         PlayCase{AnimationPlayType::CrossFade, true, "Run", true},
                                         PlayCase{AnimationPlayType::Regular, false, "Run", false},
                                         PlayCase{AnimationPlayType::Regular, true, "Run", false},
                                         PlayCase{AnimationPlayType::DurationOnly, false, "Idle", false},
                                         PlayCase{AnimationPlayType::DurationOnly, true, "Idle", false}));

// Neither the name nor the number matches a state. The length is then 0, the yield form returns an
// empty optional, so a routine has nothing to wait for, and no error is logged.
TEST_F(AnimatorExtensionsTest, AStateThatIsNotThereIsZeroLongAndStartsNothing) {
    EXPECT_EQ(AE::Duration(animator, "Jump", AnimationPlayType::Regular, 0), 0);
    EXPECT_EQ(AE::Duration(animator, 12345, AnimationPlayType::CrossFade, 0.1f), 0);
    EXPECT_FALSE(AE::YieldDuration(animator, "Jump", AnimationPlayType::Regular, 0));
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AnimatorExtensionsTest, YieldDurationWaitsAsLongAsTheState) {
    std::optional<WaitForSeconds> byName =
        AE::YieldDuration(animator, "Dance", AnimationPlayType::Regular, 0);
    // An empty optional must not be dereferenced, so the test stops here if there is no wait.
    ASSERT_TRUE(byName);
    EXPECT_FLOAT_EQ(byName->Seconds(), 0.8f);
    EXPECT_EQ(animator.CurrentStateName(), "Dance");
    std::optional<WaitForSeconds> byId =
        AE::YieldDuration(animator, Animator::StringToHash("Idle"), AnimationPlayType::CrossFade, 0.1f);
    ASSERT_TRUE(byId);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

// The null calls pass simply by returning. The later ones show that SafePlay switches at once
// while SafeCrossFade starts a transition.
TEST_F(AnimatorExtensionsTest, SafeFormsPlayOnlyWithAnAnimator) {
    AE::SafePlay(nullptr, "Run");
    AE::SafeCrossFade(nullptr, Animator::StringToHash("Run"), 0.1f);
    AE::SafePlay(&animator, Animator::StringToHash("Dance"));
    EXPECT_EQ(animator.CurrentStateName(), "Dance");
    EXPECT_FALSE(animator.IsInTransition());
    AE::SafeCrossFade(&animator, "Run", 0.4f);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    EXPECT_TRUE(animator.IsInTransition());
}

}  // namespace
