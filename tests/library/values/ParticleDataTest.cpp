// A particle effect as authored, played in place or spawned for its lifetime.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "library/extensions/ParticleSystemExtensions.h"
#include "library/values/ParticleData.h"
#include "platform/Scene.h"
#include "platform/SettingsAsset.h"
#include "tests/support/FieldLister.h"

namespace {

// Checks what a particle record lists as its fields and what it does when played, either by
// spawning a timed copy of its template or by playing an effect already in the scene. The fixture
// builds a template in code whose effect sits on a child of the root, points a record at it with a
// lifetime of half a second, and steps a world frame by frame to see when a copy goes. A log
// capture runs beside it, so a test can tell a reported refusal from a silent one.
struct Sparks : SettingsAsset {
    ParticleData particle;
    void Fields(FieldVisitor& v) override { particle.Fields(v); }
};

TEST(ParticleDataFieldsTest, DeclaresItsTemplateItsPlacedEffectAndLifetimeAndStartsUnassigned) {
    Sparks sparks;
    std::vector<ListedField> fields = FieldLister::Of(sparks);
    // Fields are checked by index, so the order in which the record visits them is part of what is
    // tested, not just their names.
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].name, "effect");
    EXPECT_EQ(fields[0].kind, "asset<Template>");
    EXPECT_EQ(fields[1].name, "placedEffect");
    EXPECT_EQ(fields[1].kind, "ref<ParticleEffect>");
    EXPECT_EQ(fields[2].name, "lifeTime");
    EXPECT_EQ(fields[2].kind, "float");

    Template effect("templates/Sparks");
    // Setting the field by name and reading the member back further down shows that the name is
    // bound to the right member.
    Author(sparks, "lifeTime", 1.5f);
    EXPECT_FALSE(sparks.particle.effect);
    EXPECT_FALSE(sparks.particle.placedEffect);
    sparks.particle.effect = &effect;
    EXPECT_EQ(sparks.particle.effect.Get(), &effect);
    EXPECT_EQ(sparks.particle.lifeTime, 1.5f);
}

class ParticleDataTest : public testing::Test {
protected:
    ParticleDataTest() {
        SceneNode& burst = sparks.Root().CreateChild("burst");
        burst.SetLocalPosition({0, 1, 0});
        // The effect lasts ten times as long as the record's lifeTime of 0.5, so a copy that goes
        // after half a second went because of lifeTime and not because its effect ran out.
        burst.AddComponent<ParticleEffect>().duration = 5;
        data.effect = &sparks;
        data.lifeTime = 0.5f;
    }

    void StepSeconds(float seconds) {
        // Runs whole frames until the time is reached, so 0.45 s is about 27 steps, and float
        // rounding can add one more. Keep the times in the tests a few frames away from a
        // lifetime's end.
        for (float t = 0; t < seconds; t += 1.0f / 60) world.Step(1.0f / 60);
    }

    // Members are destroyed in reverse order, so the world and the copies in it go before the
    // record and the template they came from, and the log capture goes last.
    engine::LogCapture log;
    Template sparks{"templates/Sparks"};
    ParticleData data;
    engine::World world;
    engine::RenderSystem& render = world.AddSystem<engine::RenderSystem>();
    SceneNode& level = Scene::CreateNode("level");
};

TEST_F(ParticleDataTest, WithoutAnEffectNothingIsMadeOrPlayed) {
    ParticleData none;
    EXPECT_EQ(none.CreateAndPlay({1, 2, 3}, Quat::Identity(), &level), nullptr);
    EXPECT_EQ(none.CreateAndPlay(&level), nullptr);
    none.Play();
    EXPECT_EQ(level.ChildCount(), 0u);
    // One error for each of the three calls above: Play logs the same text as the two spawning
    // forms when it has no placed effect.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>(3, "Particle effect has not been assigned")));
}

TEST_F(ParticleDataTest, ASpawnedCopyPlaysWhereItIsPutAndGoesAfterItsLifetime) {
    level.SetPosition({10, 0, 0});
    ParticleEffect* copy = data.CreateAndPlay({1, 2, 3}, Quat::Identity(), &level);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsPlaying());
    SceneNode& root = *copy->Node().Parent();
    EXPECT_EQ(root.Parent(), &level);
    // The position is taken in world space. The parent stands at x = 10, so a position applied
    // locally would have put the root at x = 11.
    EXPECT_EQ(root.Position(), (Vec3{1, 2, 3}));
    // The burst child keeps its offset of one up from the root: 2 + 1 = 3.
    EXPECT_EQ(copy->Node().Position(), (Vec3{1, 3, 3}));

    // The Ref turns false once the node is destroyed, whereas the plain reference would dangle
    // after the steps below.
    Ref<SceneNode> spawned(root);
    StepSeconds(0.45f);
    EXPECT_TRUE(spawned);
    StepSeconds(0.1f);
    EXPECT_FALSE(spawned);
    EXPECT_EQ(level.ChildCount(), 0u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ParticleDataTest, ACopyUnderAHiddenParentStillGoesAfterItsLifetime) {
    sparks.Root().SetLocalPosition({0, 0, 4});
    ParticleEffect* copy = data.CreateAndPlay(&level);
    ASSERT_NE(copy, nullptr);
    SceneNode& root = *copy->Node().Parent();
    // Without a position argument the copy keeps the local position authored on the template's
    // root.
    EXPECT_EQ(root.LocalPosition(), (Vec3{0, 0, 4}));
    Ref<SceneNode> spawned(root);
    // Hiding the parent hides the copy too, so its lifetime must be counted by something that goes
    // on while the copy is inactive.
    level.SetActive(false);
    StepSeconds(0.6f);
    EXPECT_FALSE(spawned);
}

TEST_F(ParticleDataTest, ATemplateWithoutAnEffectIsLoggedAndItsCopyStillGoes) {
    Template empty("templates/Empty");
    ParticleData plain{&empty, nullptr, 0.1f};
    EXPECT_EQ(plain.CreateAndPlay(&level), nullptr);
    // The caller gets nullptr although a copy was made, so it has no handle to remove it with; the
    // lifetime of 0.1 s has to do that.
    EXPECT_EQ(level.ChildCount(), 1u);
    EXPECT_EQ(
        log.Errors(),
        (std::vector<std::string>{"Particle template \"templates/Empty\" has no particle effect to play"}));
    StepSeconds(0.2f);
    EXPECT_EQ(level.ChildCount(), 0u);
}

TEST_F(ParticleDataTest, PlayPlaysThePlacedEffect) {
    ParticleEffect& placed = Scene::CreateNode("confetti", &level).AddComponent<ParticleEffect>();
    data.placedEffect = &placed;
    // The record has a template as well, but Play acts on the placed effect.
    data.Play();
    EXPECT_TRUE(placed.IsPlaying());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ParticleDataTest, SafeFormsNeedAnEffect) {
    // The two null calls have no expectation of their own: getting past them without a crash is
    // the check.
    ParticleSystemExtensions::SafePlay(nullptr);
    ParticleSystemExtensions::SafeStop(nullptr);
    ParticleEffect& effect = Scene::CreateNode("dust", &level).AddComponent<ParticleEffect>();
    ParticleEffect& child = Scene::CreateNode("dust child", &effect.Node()).AddComponent<ParticleEffect>();
    // Passing false leaves out effects on child nodes; the call without the argument further down
    // includes them.
    ParticleSystemExtensions::SafePlay(&effect, false);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    ParticleSystemExtensions::SafePlay(&effect);
    EXPECT_TRUE(child.IsPlaying());
    ParticleSystemExtensions::SafeStop(&effect, true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(effect.IsStopped());
    EXPECT_TRUE(child.IsStopped());
}

}  // namespace
