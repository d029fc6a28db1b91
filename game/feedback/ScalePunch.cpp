/*
 * Sets the model's scale at once, then tweens it back to a remembered rest scale; a disabled
 * component or a missing model plays nothing.
 */
#include "game/feedback/ScalePunch.h"

#include "platform/Fields.h"
#include "platform/Tween.h"

void ScalePunch::PlayOn(const SceneNode& object) {
    if (ScalePunch* punch = object.GetComponent<ScalePunch>()) punch->Play();
}

void ScalePunch::Fields(FieldVisitor& visitor) {
    visitor.Field("model", model);
    visitor.Field("punch", punch);
    visitor.Field("duration", duration);
    visitor.Field("ease", ease);
}

void ScalePunch::Play() {
    SceneNode* node = model.Get();
    if (!node || !IsEnabled()) return;
    // Captured once, before any jump: read during a punch, it would make a distorted scale the new
    // rest.
    if (!_rest) _rest = node->LocalScale();
    Tweens::Kill(*node);
    node->SetLocalScale(Scale(*_rest, punch));
    Tweens::Scale(*node, *_rest, duration).SetEase(ease);
}
