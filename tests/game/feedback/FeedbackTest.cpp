// The short answers to what the player does: punches that spring back, the rising "+$N"
// labels taken in turn from a few, and the win's confetti and fanfare.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/ContentLoader.h"
#include "engine/resources/ResourceStore.h"
#include "engine/world/GameWorld.h"
#include "game/feedback/FeedbackTypes.h"
#include "game/feedback/FloatingTexts.h"
#include "game/feedback/ScalePunch.h"
#include "game/feedback/TextPunch.h"
#include "game/feedback/WinCelebration.h"
#include "game/framework/EventBus.h"
#include "game/framework/FrameworkTypes.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/SoundsAsked.h"
#include "tests/support/TempFolder.h"

namespace {

// Checks that the feedback components react at the moment they are triggered and come to rest
// later. Each test makes a FeedbackWorld first, then creates its nodes through Scene, sets the
// component fields and runs a few frames, so the components start with those fields. It then
// triggers the effect, by a call or by an event, and reads the node state between further runs. A
// check with no Run since the trigger demands an immediate effect; one after a Run looks at
// progress over time.
class FeedbackWorld {
public:
    FeedbackWorld() {
        // The types are registered before the world is made and before content can name them, as
        // the label template does with "TextLabel".
        engine::RegisterEngineTypes();
        RegisterFrameworkTypes();
        RegisterFeedbackTypes();
        _world = engine::CreateGameWorld({.seed = 1, .dataFolder = engine::DataFolder(_folder.Path())});
    }
    engine::World& World() { return *_world; }
    void Run(float seconds) { frame_steps::Run(*_world, seconds); }
    // Loads content files given as text.
    const Template& TemplateFrom(const std::string& path, const std::string& json) {
        engine::ResourceStore& store = _world->Service<engine::ResourceStore>();
        // The loader takes the file name with its extension, while the store knows the template by
        // the bare path: "templates/Floating" is loaded as "templates/Floating.json".
        const engine::ContentReport report = engine::ContentLoader(store).Load({{path + ".json", json}});
        for (const engine::ContentError& error : report.errors) ADD_FAILURE() << error.Text();
        return *store.FindTemplate(path);
    }

private:
    // Declared before _world because members are destroyed in reverse order: the world goes first,
    // while its data folder still exists.
    TempFolder _folder;
    std::unique_ptr<engine::World> _world;
};

void ExpectScale(const SceneNode& node, Vec3 expected, const char* what) {
    const Vec3 s = node.LocalScale();
    EXPECT_NEAR(s.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(s.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(s.z, expected.z, 1e-4f) << what;
}

// A squash on an item's model: it springs back to the authored scale, and a second landing
// before it has settled starts again from rest instead of squashing what is squashed already.
TEST(ScalePunch, SpringsBackToTheAuthoredScaleAndStartsOverWhenPlayedAgain) {
    FeedbackWorld game;
    SceneNode& object = Scene::CreateNode("Object");
    SceneNode& model = Scene::CreateNode("Model", &object);
    model.SetLocalScale({2, 2, 2});
    ScalePunch& punch = object.AddComponent<ScalePunch>();
    punch.model = &model;
    punch.punch = {1.25f, 0.5f, 1.25f};
    punch.duration = 0.3f;
    game.Run(0.1f);
    ScalePunch::PlayOn(object);
    // The factors multiply the authored scale: 2 * 1.25 = 2.5 on x and z, 2 * 0.5 = 1 on y.
    ExpectScale(model, {2.5f, 1, 2.5f}, "squashed at once");
    game.Run(0.15f);
    EXPECT_GT(model.LocalScale().y, 1.0f) << "on its way back";
    // Half of the 0.3 s has passed. Taking the current scale as the base would squash too far:
    // from y = 1.5, say, to 0.75 instead of 1.
    ScalePunch::PlayOn(object);
    ExpectScale(model, {2.5f, 1, 2.5f}, "from rest again, not from halfway");
    game.Run(0.4f);
    ExpectScale(model, {2, 2, 2}, "settled at the authored scale");
    EXPECT_FALSE(Tweens::IsTweening(object)) << "the object's own node is never tweened";

    SceneNode& plain = Scene::CreateNode("Plain");
    ScalePunch::PlayOn(plain);  // nothing to punch: nothing happens
    ExpectScale(plain, {1, 1, 1}, "an object without a punch");
}

TEST(TextPunch, BumpsTheLabelAndEasesBackToItsAuthoredSize) {
    FeedbackWorld game;
    SceneNode& node = Scene::CreateNode("Counter");
    TextLabel& label = node.AddComponent<TextLabel>();
    label.SetFontSize(72);
    TextPunch& punch = node.AddComponent<TextPunch>();
    punch.grow = 1.5f;
    punch.duration = 0.2f;
    game.Run(0.05f);
    TextPunch::PlayOn(node);
    EXPECT_FLOAT_EQ(label.FontSize(), 108);
    game.Run(0.1f);
    // From a halfway size of 90, say, growing by 1.5 would give 135; 72 * 1.5 = 108 shows that the
    // authored size is the base.
    TextPunch::PlayOn(node);
    EXPECT_FLOAT_EQ(label.FontSize(), 108) << "a bump in a bump starts from the authored size";
    game.Run(0.3f);
    EXPECT_FLOAT_EQ(label.FontSize(), 72);
}

// The TextLabel sits on a child of the template's root, so the test reads position and activity on
// the root but searches below it for text and alpha.
constexpr const char* kLabel = R"({"nodes": [{"name": "Floating", "children": [
    {"name": "Text", "components": [{"type": "TextLabel", "fields": {"text": "", "fontSize": 90}}]}]}]})";

// Labels rise by `rise`, fade out and hide; with every label out, the oldest is taken again.
TEST(FloatingTexts, RiseFadeAndAreTakenInTurnFromAFew) {
    FeedbackWorld game;
    SceneNode& node = Scene::CreateNode("Feedback");
    FloatingTexts& texts = node.AddComponent<FloatingTexts>();
    texts.label = &game.TemplateFrom("templates/Floating", kLabel);
    texts.count = 2;
    texts.rise = 2;
    texts.duration = 0.6f;
    game.Run(0.05f);
    // An ASSERT, which ends the test on failure, because the lines below index children 0 and 1.
    ASSERT_EQ(node.ChildCount(), 2u) << "made once, at start";
    const auto label = [&](std::size_t i) {
        return node.Child(i).GetComponentsInChildren<TextLabel>(true).front();
    };

    texts.Show({1, 0, 1}, 5);
    EXPECT_TRUE(node.Child(0).ActiveSelf());
    EXPECT_EQ(label(0)->Text(), "+$5");
    game.Run(0.3f);
    EXPECT_GT(node.Child(0).Position().y, 0.5f) << "rising";
    EXPECT_FLOAT_EQ(label(0)->Alpha(), 1) << "whole for the first half";
    // The first label is 0.3 s into its 0.6 s and still out, so $30 takes child 1 and $10 has to
    // take child 0 again.
    texts.Show({4, 0, 4}, 30);
    texts.Show({6, 0, 6}, 10);  // both are out: the oldest is taken
    EXPECT_EQ(label(0)->Text(), "+$10");
    EXPECT_EQ(label(1)->Text(), "+$30");
    EXPECT_NEAR(node.Child(0).Position().x, 6, 1e-4f) << "moved to where the new money is";
    // 0.7 s outlasts the 0.6 s of both labels. Child 0 started again at y = 0, so it ends at 0 + 2
    // with nothing kept from its first rise.
    game.Run(0.7f);
    EXPECT_NEAR(node.Child(0).Position().y, 2, 1e-3f) << "risen by `rise`";
    EXPECT_FALSE(node.Child(0).ActiveSelf()) << "hidden once done";
    EXPECT_FALSE(node.Child(1).ActiveSelf());
    EXPECT_LT(label(1)->Alpha(), 0.01f) << "faded out";
}

TEST(WinCelebration, AWinPlaysTheFanfareAndEveryBurstOfConfetti) {
    FeedbackWorld game;
    SceneNode& node = Scene::CreateNode("Celebration");
    WinCelebration& celebration = node.AddComponent<WinCelebration>();
    ParticleEffect& left = Scene::CreateNode("Left", &node).AddComponent<ParticleEffect>();
    // Placed below `left` and not named in `confetti`, so that one reference has to start the
    // nested effect as well.
    ParticleEffect& right = Scene::CreateNode("Right", &left.Node()).AddComponent<ParticleEffect>();
    celebration.confetti = &left;
    game.Run(0.05f);
    // Made before the win is raised, so that the request for the sound falls within its watch.
    SoundsAsked sounds(game.World());
    EXPECT_FALSE(left.IsPlaying());
    EventBus::OnLevelWin.Raise();
    EXPECT_TRUE(sounds.AskedNow(SoundId::LevelWon));
    EXPECT_TRUE(left.IsPlaying());
    EXPECT_TRUE(right.IsPlaying());
}

}  // namespace
