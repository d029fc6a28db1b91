#pragma once
// Tweens: a node's position, rotation, scale or a component's float driven from where it is
// to an end value over a duration of scaled time, on an easing curve.
//
//   Tween t = Tweens::Jump(node, target.Position(), 1.5f, 1, 0.4f)
//                 .SetEase(settings->StackDropEase())
//                 .OnComplete([this] { Tweens::Kill(Node()); });
//   co_await t.Completion();   // also ends when the tween is killed
//
// Tweens advance in the tween phase of the frame, after the routines that wait for the next
// frame and before LateFrame, in the order they were started; completion callbacks run there,
// and the routines waiting for a tween resume there, after every tween has advanced. A tween
// started in a frame first moves in the next one, like a timed wait begun in that frame.
// A tween dies without completing when it is killed or when its node is destroyed.

#include <cstdint>

#include "platform/EaseCurve.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/TweenCallback.h"

class Component;
class SceneNode;
class TweenCompletion;

// A float on a component that a tween may drive, such as a UI image's alpha. It is read when
// the tween begins and written every frame; the tween dies with the component.
struct TweenFloatProperty {
    float (*read)(const Component& owner) = nullptr;
    void (*write)(Component& owner, float value) = nullptr;
};

// A handle to one started tween. Once the tween has completed or was killed the handle is
// inert: every call on it does nothing, and it reads as inactive.
struct Tween {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    constexpr bool operator==(const Tween&) const = default;

    // The setters return the handle so that calls chain after Tweens::Move and the others.
    // EaseCurve::Unset is the default ease, OutQuad.
    Tween SetEase(EaseCurve ease) const;
    // [Limit: >= 0] seconds of scaled time from now until the tween begins; it takes its
    // start value from the node when it begins.
    Tween SetDelay(float seconds) const;
    // Runs once, in the tween phase, when the tween reaches its end; never for a killed tween.
    Tween OnComplete(TweenCallback callback) const;
    // Re-aims a position, rotation (Euler degrees) or scale tween: it starts again from the
    // node's current value, without delay, and reaches `to` after `duration` seconds.
    Tween ChangeEndValue(Vec3 to, float duration) const;
    // Running or waiting for its delay.
    bool IsActive() const;
    // An awaitable for routines that resumes when the tween completes or is killed.
    TweenCompletion Completion() const;
};

// `co_await tween.Completion()`: resumes in the tween phase once the tween has completed or
// was killed, after every tween of that frame has advanced; an inert tween does not wait.
class TweenCompletion {
public:
    explicit TweenCompletion(Tween tween) : _tween(tween) {}
    bool await_ready() const noexcept { return !_tween.IsActive(); }
    bool await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    Tween _tween;
};

inline TweenCompletion Tween::Completion() const {
    return TweenCompletion(*this);
}
inline TweenCompletion WaitForTween(Tween tween) {
    return tween.Completion();
}

// Starting tweens. Durations are seconds of scaled time; a duration that is not a positive
// finite number completes the tween in the next tween phase (a delay that is not one is no
// delay). Every tween starts on the default ease.
namespace Tweens {
// The node's world position to `to`.
Tween Move(SceneNode& node, Vec3 to, float duration);
// A jump to world position `to`: the node follows the eased straight path and rises above it
// in `jumpCount` hops of height `jumpPower` (world units, on the world up axis), each hop a
// parabola in time; it lands exactly on `to`. [Limit: jumpCount >= 1]
Tween Jump(SceneNode& node, Vec3 to, float jumpPower, int jumpCount, float duration);
// The same jump in the parent's space: `to` is a local position, and the node keeps up with
// its parent while the parent moves.
Tween LocalJump(SceneNode& node, Vec3 to, float jumpPower, int jumpCount, float duration);
// The local rotation to the Euler angles (degrees), the shortest way round.
Tween LocalRotate(SceneNode& node, Vec3 eulerDegrees, float duration);
// The local scale to `to`, per axis or uniform.
Tween Scale(SceneNode& node, Vec3 to, float duration);
Tween Scale(SceneNode& node, float to, float duration);
// A float of a component (an image's alpha) to `to`. It counts as a tween of the
// component's node for Kill and IsTweening.
Tween Property(Component& owner, TweenFloatProperty property, float to, float duration);

// Kills every tween of the node where it stands: no completion callback runs, and the
// routines waiting for those tweens resume in the coming tween phase (the current one when
// called from a completion callback). Returns how many tweens died.
int Kill(SceneNode& node);
// Whether any tween targets the node, running or waiting for its delay.
bool IsTweening(const SceneNode& node);
}  // namespace Tweens
