#pragma once
// A bump of the label on this node: its font size jumps to `grow` times the authored size and
// eases back.
// UI layout applies no node scale, so the money counter bumps through its text instead.

#include <optional>

#include "platform/Component.h"
#include "platform/EaseCurve.h"
#include "platform/TextLabel.h"

class TextPunch final : public Component {
public:
    float grow = 1.3f;
    float duration = 0.25f;  // seconds back to the authored size
    EaseCurve ease = EaseCurve::OutQuad;

    // Plays the bump of the label on `node`, when it has one.
    static void PlayOn(const SceneNode& node);
    void Play();

    void Fields(FieldVisitor& visitor) override;

private:
    // The label's size before its first bump: where every bump settles.
    std::optional<float> _restSize;
};
