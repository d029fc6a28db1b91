#pragma once
// A won level: confetti bursts over the character and the fanfare plays, while the win panel
// comes up.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ParticleEffect.h"
#include "platform/Ref.h"

class WinCelebration final : public Component {
public:
    Ref<ParticleEffect> confetti;  // played with its children
    float height = 3;              // above the character, world units

    void Fields(FieldVisitor& visitor) override;
    void Enabled() override;
    void Disabled() override;

private:
    void OnLevelWin();
};
