/*
 * Passes the carrying state and the speed on to the animator, doing nothing there when no animator
 * is set. The carrying flag is the only state kept between calls.
 */
#include "game/player/PlayerAnimator.h"

#include "game/framework/EventBus.h"
#include "platform/Fields.h"

namespace {
// The cross-fade length, in lengths of the state faded into.
constexpr float kCrossFade = 0.1f;
constexpr int kWalkTree = Animator::StringToHash("WalkTree");
constexpr int kStackTree = Animator::StringToHash("StackTree");
}  // namespace

void PlayerAnimator::Fields(FieldVisitor& visitor) {
    visitor.Field("animator", animator);
}

void PlayerAnimator::Enabled() {
    _connections = {EventBus::OnLevelReset.Connect(this, &PlayerAnimator::OnLevelReset),
                    EventBus::OnLevelWin.Connect(this, &PlayerAnimator::OnLevelWin)};
}

void PlayerAnimator::Disabled() {
    _connections.Reset();
}

// Without the early return a repeated call with the same value would start the fade over. The flag
// is set before the animator is checked, so IsStacking answers with the last requested state even
// without one.
void PlayerAnimator::HandleAnimation(bool hasStack) {
    if (hasStack == _isStacking) return;
    _isStacking = hasStack;
    if (Animator* a = animator.Get()) a->CrossFade(hasStack ? kStackTree : kWalkTree, kCrossFade);
}

void PlayerAnimator::SetAnimationSpeed(float speed) {
    if (Animator* a = animator.Get()) a->SetFloat(Speed, speed);
}
