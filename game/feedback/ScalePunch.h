#pragma once
// A squash or a pulse: the model's scale jumps to `punch` times its authored scale and springs
// back on the ease. Played again before it has settled, it starts over from the rest scale, so
// a quick run of landings or payments never leaves the model grown.
//
// On what lands (items, boxes: a squash), on zones (a pulse of the pad for each note taken).
// The model is a child of the object: the tower's follow loop kills the tweens of the object's
// own node every physics step, and a zone's trigger must not grow with its pad.

#include <optional>

#include "platform/Component.h"
#include "platform/EaseCurve.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneNode.h"

class ScalePunch final : public Component {
public:
    Ref<SceneNode> model;
    Vec3 punch{1.25f, 0.7f, 1.25f};  // per axis, times the rest scale
    float duration = 0.3f;           // seconds back to rest
    EaseCurve ease = EaseCurve::OutBack;

    // Plays the punch of `object`, when it has one.
    static void PlayOn(const SceneNode& object);
    void Play();

    void Fields(FieldVisitor& visitor) override;

private:
    // The model's scale before its first punch: where every punch settles.
    std::optional<Vec3> _rest;
};
