#pragma once
// Switches the character between its walking and carrying animations and drives the
// animator's "speed" parameter. The animator is authored with the float parameter "speed"
// and the states "WalkTree" and "StackTree".

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Signal.h"

class PlayerAnimator : public Component {
public:
    static constexpr int Speed = Animator::StringToHash("speed");

    Ref<Animator> animator;

    // Cross-fades only on a change: to "StackTree" when the character starts carrying, back
    // to "WalkTree" when it stops, over a tenth of the target state's length.
    void HandleAnimation(bool hasStack);
    void SetAnimationSpeed(float speed);

    bool IsStacking() const { return _isStacking; }

    // Neither a new level nor a win changes the animation: the tower goes along, and with it
    // the carrying state.
    void OnLevelReset() {}
    void OnLevelWin() {}

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;

private:
    // Kept across level changes: the carried tower survives them too.
    bool _isStacking = false;
    SignalConnections<2> _connections;
};
