// The platform side of tweens: handles and Tweens:: find the running world's tween system.
// Calls on a handle made inert by the end of its tween, or of its world, change nothing.

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "platform/SceneNode.h"
#include "platform/Tween.h"

namespace {
using engine::TweenSystem;
using Kind = TweenSystem::Kind;
}  // namespace

Tween Tween::SetEase(EaseCurve ease) const {
    if (TweenSystem* s = engine::TryCurrentService<TweenSystem>()) s->SetEase(*this, ease);
    return *this;
}

// The delay counts from this call, not from the tween's start: a delay of 2 set one second in
// begins it three seconds after the start. Zero also restarts the timing, but keeps a start value
// already read.
Tween Tween::SetDelay(float seconds) const {
    if (TweenSystem* s = engine::TryCurrentService<TweenSystem>()) s->SetDelay(*this, seconds);
    return *this;
}

// A later callback replaces an earlier one. It runs once the tween has ended, so the handle is
// already inactive inside it; a killed tween drops it uncalled.
Tween Tween::OnComplete(TweenCallback callback) const {
    if (TweenSystem* s = engine::TryCurrentService<TweenSystem>()) s->SetCallback(*this, std::move(callback));
    return *this;
}

// Starts over from the node's present value, dropping any delay left but keeping ease and
// callback. For a rotation `to` is Euler degrees; a property tween asserts.
Tween Tween::ChangeEndValue(Vec3 to, float duration) const {
    if (TweenSystem* s = engine::TryCurrentService<TweenSystem>()) s->ChangeEndValue(*this, to, duration);
    return *this;
}

bool Tween::IsActive() const {
    const TweenSystem* s = engine::TryCurrentService<TweenSystem>();
    return s && s->IsActive(*this);
}

bool TweenCompletion::await_suspend(Routine::Handle h) const noexcept {
    TweenSystem* s = engine::TryCurrentService<TweenSystem>();
    // False resumes the routine at once. The check must precede parking, since AddWaiter asserts
    // an active tween.
    if (!s || !s->IsActive(_tween)) return false;  // ended between await_ready and here
    s->AddWaiter(_tween, engine::ParkedRoutine::Park(h));
    return true;
}

namespace Tweens {

Tween Move(SceneNode& node, Vec3 to, float duration) {
    return engine::CurrentService<TweenSystem>().StartMove(node, to, duration);
}

Tween Jump(SceneNode& node, Vec3 to, float jumpPower, int jumpCount, float duration) {
    return engine::CurrentService<TweenSystem>().StartJump(Kind::Jump, node, to, jumpPower, jumpCount,
                                                           duration);
}

Tween LocalJump(SceneNode& node, Vec3 to, float jumpPower, int jumpCount, float duration) {
    return engine::CurrentService<TweenSystem>().StartJump(Kind::LocalJump, node, to, jumpPower, jumpCount,
                                                           duration);
}

Tween LocalRotate(SceneNode& node, Vec3 eulerDegrees, float duration) {
    return engine::CurrentService<TweenSystem>().StartRotation(node, Quat::Euler(eulerDegrees), duration);
}

Tween Scale(SceneNode& node, Vec3 to, float duration) {
    return engine::CurrentService<TweenSystem>().StartScale(node, to, duration);
}

Tween Scale(SceneNode& node, float to, float duration) {
    return Scale(node, Vec3{to, to, to}, duration);
}

Tween Property(Component& owner, TweenFloatProperty property, float to, float duration) {
    return engine::CurrentService<TweenSystem>().StartProperty(owner, property, to, duration);
}

// Counts property tweens of the node's components too. No callbacks run, but waiting routines are
// still queued to wake in a tween phase.
int Kill(SceneNode& node) {
    TweenSystem* s = engine::TryCurrentService<TweenSystem>();
    return s ? s->Kill(node) : 0;
}

bool IsTweening(const SceneNode& node) {
    const TweenSystem* s = engine::TryCurrentService<TweenSystem>();
    return s && s->IsTweening(node);
}

}  // namespace Tweens
