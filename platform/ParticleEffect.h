#pragma once
// A particle effect (confetti, dust). The model keeps the effect's timeline; the front end
// draws the particles from it. Time runs with scaled game time.
//
// Once played it emits for `duration` seconds (for ever when looping); each particle lives
// `startLifetime` seconds. It is playing from Play until its last particle has died, or until
// Stop. Stopping without clearing lets the particles that are out fade away: the effect is no
// longer playing then, but not stopped until they are gone.

#include "platform/Component.h"
#include "platform/Math.h"

enum class ParticleStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleEffect final : public Component {
public:
    float duration = 1;  // [Limit: > 0] seconds
    bool looping = false;
    float startLifetime = 1;  // [Limit: >= 0] seconds
    float startSize = 0.2f;   // world units
    ColorRGBA startColor{};
    int maxParticles = 50;
    bool playOnAwake = false;  // plays each time it is enabled

    // Effects on child nodes follow when `withChildren` is set. Playing an effect that is
    // already playing changes nothing.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);

    bool IsPlaying() const { return _phase == Phase::Playing; }
    bool IsEmitting() const { return IsPlaying() && (looping || _time < duration); }
    bool IsStopped() const { return _phase == Phase::Stopped; }
    // Playing, or particles still out.
    bool IsAlive() const { return _phase != Phase::Stopped; }
    // Seconds since Play.
    float Time() const { return _time; }

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;
    // An engine moment like the lifecycle ones: the render service moves every live effect on
    // by the frame's scaled seconds, after EachFrame.
    void Advance(float deltaTime);

private:
    enum class Phase { Stopped, Playing, FadingOut };
    template <class F>
    void ForEachInTree(bool withChildren, F&& act);

    Phase _phase = Phase::Stopped;
    float _time = 0;
    float _fadeEnd = 0;  // when the last particle dies after a Stop
};
