// A fade image's alpha tween: what a panel's fade relies on.

#include <gtest/gtest.h>

#include "engine/tween/TweenSystem.h"
#include "platform/GraphicTweens.h"
#include "tests/support/UIScene.h"

namespace {

// Runs a linear alpha tween on a full-screen image and watches it through the image's alpha, a
// completion callback and a routine awaiting the tween. The routine needs a component to run on,
// which is this class's only job.
class Waiter : public Component {};

TEST(FadeTest, AlphaReachesItsEndAndTheWaitEndsWithTheTween) {
    UIScene scene;
    scene.world.AddSystem<engine::TweenSystem>();
    Image& fade = scene.ImagePanel("fade", {0, 0}, {1080, 1920});
    fade.SetAlpha(0);
    int callbacks = 0;
    bool waited = false;
    Tween tween = Tweens::Fade(fade, 1, 0.5f).SetEase(EaseCurve::Linear).OnComplete([&] { ++callbacks; });
    // The tween is passed by value and the flag by pointer, with no captures, so the suspended
    // routine keeps no reference to the lambda object.
    auto wait = [](Tween t, bool* done) -> Routine {
        co_await t.Completion();
        *done = true;
    };
    Scene::CreateNode("waiter").AddComponent<Waiter>().StartRoutine(wait(tween, &waited));
    for (int i = 0; i < 15; ++i) scene.world.Step(kFrame);
    EXPECT_NEAR(fade.Alpha(), 0.5f, 0.05f);
    EXPECT_FALSE(waited);
    for (int i = 0; i < 16; ++i) scene.world.Step(kFrame);
    EXPECT_FLOAT_EQ(fade.Alpha(), 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(waited);
}

}  // namespace
