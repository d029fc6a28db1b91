/*
 * Runs the clock of a particle effect through its playing, fading and stopped phases; it makes no
 * particles itself. Play and Stop change the phase of one effect or of the effects below it too.
 * Advance, called by the render system after each frame while the effect is enabled, stops it once
 * its last particles would have died.
 */
#include "platform/ParticleEffect.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "platform/Fields.h"
#include "platform/SceneNode.h"

namespace {

// Goes depth first and does not visit the starting node, so ForEachInTree calls act on its own
// effect first. Another effect on that same node is left out.
template <class F>
void VisitEffectsBelow(SceneNode& node, F& act) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        SceneNode& child = node.Child(i);
        for (std::size_t c = 0; c < child.ComponentCount(); ++c)
            if (auto* effect = dynamic_cast<ParticleEffect*>(&child.ComponentAt(c))) act(*effect);
        VisitEffectsBelow(child, act);
    }
}

}  // namespace

template <class F>
void ParticleEffect::ForEachInTree(bool withChildren, F&& act) {
    act(*this);
    if (withChildren) VisitEffectsBelow(Node(), act);
}

void ParticleEffect::Play(bool withChildren) {
    ForEachInTree(withChildren, [](ParticleEffect& e) {
        // An effect already playing keeps its time, while one that is fading out starts over from
        // 0.
        if (e._phase == Phase::Playing) return;
        e._phase = Phase::Playing;
        e._time = 0;
    });
}

void ParticleEffect::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEachInTree(withChildren, [behavior](ParticleEffect& e) {
        if (e._phase == Phase::Stopped) return;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
            e._phase = Phase::Stopped;
            return;
        }
        // A second stop must not push the end of the fade further back.
        if (e._phase == Phase::FadingOut) return;
        // A one-shot effect emits nothing after its duration, and its last particle lives
        // startLifetime longer. With duration 2 and lifetime 1, a stop at 0.5 ends at 1.5 and a
        // stop at 2.5 ends at 3.
        float emissionEnd = e.looping ? e._time : std::min(e._time, e.duration);
        e._fadeEnd = emissionEnd + e.startLifetime;
        e._phase = Phase::FadingOut;
    });
}

void ParticleEffect::Advance(float deltaTime) {
    if (_phase == Phase::Stopped) return;
    _time += deltaTime;
    float end = _phase == Phase::FadingOut ? _fadeEnd : duration + startLifetime;
    // A looping effect does not run out by itself; it ends only after Stop has set _fadeEnd.
    if ((_phase == Phase::FadingOut || !looping) && _time >= end) _phase = Phase::Stopped;
}

void ParticleEffect::Fields(FieldVisitor& v) {
    v.Field("duration", duration);
    v.Field("looping", looping);
    v.Field("startLifetime", startLifetime);
    v.Field("startSize", startSize);
    v.Field("startColor", startColor);
    v.Field("maxParticles", maxParticles);
    v.Field("playOnAwake", playOnAwake);
}

void ParticleEffect::Enabled() {
    if (auto* rs = engine::TryCurrentService<engine::RenderSystem>()) rs->Add(*this);
    // Starts this effect alone, since effects further down have a playOnAwake of their own.
    if (playOnAwake) Play(false);
}

// A hidden effect loses its particles, as on the device.
void ParticleEffect::Disabled() {
    if (auto* rs = engine::TryCurrentService<engine::RenderSystem>()) rs->Remove(*this);
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}
