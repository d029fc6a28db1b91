// Particle effects: their timeline from Play to the last particle.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "platform/ParticleEffect.h"
#include "platform/Scene.h"

namespace {

// Follows an effect through playing, emitting and alive by stepping the world for a given time and
// comparing the flags. The fixture's effect emits for 0.5 s and its particles live 0.3 s, so a
// single play is over after 0.8 s. The tests pick moments on either side of these limits, then
// cover looping, stopping, child effects and hidden nodes.
constexpr float kFrame = 1.0f / 50.0f;  // 0.02 s keeps the sums exact enough

struct State {
    bool playing, emitting, alive;
};

void ExpectState(const ParticleEffect& e, State s, const char* when) {
    EXPECT_EQ(e.IsPlaying(), s.playing) << when;
    EXPECT_EQ(e.IsEmitting(), s.emitting) << when;
    EXPECT_EQ(e.IsAlive(), s.alive) << when;
    // Stopped is the opposite of alive, not of playing: an effect whose last particles are fading
    // is neither playing nor stopped.
    EXPECT_EQ(e.IsStopped(), !s.alive) << when;
}

class Particles : public testing::Test {
protected:
    Particles() {
        confetti.duration = 0.5f;
        confetti.startLifetime = 0.3f;
        world.Step(kFrame);
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest step count, since a quotient such as 0.4 / 0.02 may
        // land just under 20 and the cast would drop a step.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world.Step(kFrame);
    }
    engine::World world;
    engine::RenderSystem& render = world.AddSystem<engine::RenderSystem>();
    ParticleEffect& confetti = Scene::CreateNode("confetti").AddComponent<ParticleEffect>();
};

TEST_F(Particles, APlayedEffectEmitsForItsDurationAndEndsWithItsLastParticle) {
    ExpectState(confetti, {false, false, false}, "before Play");
    confetti.Play();
    ExpectState(confetti, {true, true, true}, "played");
    Run(0.4f);
    ExpectState(confetti, {true, true, true}, "within the duration");
    // Now 0.6 s in: emission ended at 0.5 s, but the last particles live until about 0.8 s.
    Run(0.2f);
    ExpectState(confetti, {true, false, true}, "particles still out");
    Run(0.3f);
    ExpectState(confetti, {false, false, false}, "all gone");
}

TEST_F(Particles, StopLetsTheParticlesFadeOrClearsThem) {
    confetti.looping = true;
    confetti.Play();
    // Two seconds is four durations, so only looping can keep it emitting.
    Run(2);
    ExpectState(confetti, {true, true, true}, "looping");
    confetti.Stop();
    ExpectState(confetti, {false, false, true}, "stopping");
    Run(0.2f);
    ExpectState(confetti, {false, false, true}, "fading");
    // Together 0.4 s since Stop, which is longer than the 0.3 s lifetime.
    Run(0.2f);
    ExpectState(confetti, {false, false, false}, "faded");

    confetti.Play();
    confetti.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    ExpectState(confetti, {false, false, false}, "cleared");
}

TEST_F(Particles, PlayReachesChildEffectsWhenAsked) {
    ParticleEffect& sparks = Scene::CreateNode("sparks", &confetti.Node()).AddComponent<ParticleEffect>();
    confetti.Play(false);
    EXPECT_FALSE(sparks.IsPlaying());
    // The parent is already playing, yet the call must still reach the child.
    confetti.Play(true);
    EXPECT_TRUE(sparks.IsPlaying());
    Run(0.2f);
    confetti.Play();
    EXPECT_NEAR(confetti.Time(), 0.2f, 1e-4f) << "playing again does not restart it";
    confetti.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(sparks.IsStopped());
}

TEST_F(Particles, PlayOnAwakeAndHiding) {
    ParticleEffect& dust = Scene::CreateNode("dust").AddComponent<ParticleEffect>();
    EXPECT_FALSE(dust.IsPlaying());
    // The flag is set after the component was added, so it takes effect when the node is next
    // activated.
    dust.playOnAwake = true;
    dust.Node().SetActive(false);
    EXPECT_FALSE(dust.IsAlive());
    dust.Node().SetActive(true);
    EXPECT_TRUE(dust.IsPlaying());
    dust.Node().SetActive(false);
    EXPECT_TRUE(dust.IsStopped()) << "a hidden effect loses its particles";
}

}  // namespace
