#pragma once
// A won level: the fanfare plays and confetti bursts where it is authored (on the camera, at the
// screen's edges around the win panel), while the panel comes up.

#include "platform/Component.h"
#include "platform/ParticleEffect.h"
#include "platform/Ref.h"
#include "platform/Signal.h"

class WinCelebration final : public Component {
public:
    Ref<ParticleEffect> confetti;  // played with its children

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;

private:
    void OnLevelWin();

    SignalConnections<1> _connections;
};
