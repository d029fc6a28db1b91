/*
 * Bumps a label by setting its font size directly and tweening it back through a property accessor
 * pair, since the size is not part of the node's transform.
 */
#include "game/feedback/TextPunch.h"

#include "platform/Fields.h"
#include "platform/SceneNode.h"
#include "platform/Tween.h"

namespace {
// The casts are unchecked, so this property may only be tweened on a TextLabel.
constexpr TweenFloatProperty kFontSize{
    [](const Component& c) { return static_cast<const TextLabel&>(c).FontSize(); },
    [](Component& c, float size) { static_cast<TextLabel&>(c).SetFontSize(size); }};
}  // namespace

void TextPunch::PlayOn(const SceneNode& node) {
    if (TextPunch* punch = node.GetComponent<TextPunch>()) punch->Play();
}

void TextPunch::Fields(FieldVisitor& visitor) {
    visitor.Field("grow", grow);
    visitor.Field("duration", duration);
    visitor.Field("ease", ease);
}

void TextPunch::Play() {
    TextLabel* label = Node().GetComponent<TextLabel>();
    if (!label || !IsEnabled()) return;
    // A size of 40 jumps to 52 at a grow of 1.3; a replay at 45 starts from 52 again, not 58.5.
    if (!_restSize) _restSize = label->FontSize();
    Tweens::Kill(Node());
    label->SetFontSize(*_restSize * grow);
    Tweens::Property(*label, kFontSize, *_restSize, duration).SetEase(ease);
}
